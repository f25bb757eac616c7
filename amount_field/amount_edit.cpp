// SPDX-License-Identifier: GPL-3.0-or-later
// An amount's edit box: entering and leaving, the typing check, grouping, writes, the field's own undo, and what comes in from outside (pastes, drops, the context menu).
#include "amount_field/amount_edit.h"

#include "amount_field/edit_menu.h"
#include "amount_field/field_keys.h"
#include "platform/fonts.h"
#include "platform/services.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <utility>

AmountEdit::AmountEdit(QWidget* parent)
    : FontChangesBatched(parent), m_model(platform::currentSeparators())
{
    // Room for the longest text the field takes once it is grouped.
    setMaxLength(edit_rules::kMaxTextLength * 2);
    setFormatOnEditing(formatOnEditing());
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // The edit box's own changes of its text (a key, a cut, an input
    // method): the field's own writes (setText) are no edits.
    connect(this, &QLineEdit::textEdited, this, &AmountEdit::editBoxChanged);
    resetHistory();
}

void AmountEdit::setSeparators(platform::Separators s)
{
    m_model.setSeparators(s);
    update(textRegion());
}

void AmountEdit::setDisplayFormat(const QString& f)
{
    settings().displayFormat = f;
    update(textRegion());
}

void AmountEdit::setFormatOnEditing(bool on)
{
    settings().formatOnEditing = on;
    setAlignment((on ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void AmountEdit::setValue(Amount value)
{
    // Formatting the display text twice on every write is kept off the
    // typing path unless assistive technology listens.
    const bool tell = !isEntered() && QAccessible::isActive();
    const QString before = tell ? displayText() : QString();
    m_model.setValue(value);
    const QString t = m_model.editText();
    if (t != text()) {
        put({t, int(t.size())}, TextOrigin::Program);
        resetHistory();
    }
    update(textRegion());
    if (tell && displayText() != before) {
        QAccessibleTextUpdateEvent e(this, 0, before, displayText());
        QAccessible::updateAccessibility(&e);
    }
}

AmountEdit::Place AmountEdit::insertionPlace() const
{
    if (hasSelectedText())
        return {selectionStart(), selectionLength()};
    return {cursorPosition(), 0};
}

void AmountEdit::rewrite(const QString& t)
{
    if (t != text())
        setText(t);
}

void AmountEdit::place(const edit_rules::TextAndCaret& t)
{
    rewrite(t.text);
    if (hasFocus())
        setCursorPosition(t.caret);
}

void AmountEdit::editBoxChanged()
{
    const auto c = m_model.changed(text(), insertionPlace().start, TextOrigin::User, changesPaused());
    if (c.regrouped)
        place(*c.regrouped);
    follow(c);
}

void AmountEdit::put(const edit_rules::TextAndCaret& t, TextOrigin origin)
{
    const auto c = m_model.changed(t.text, t.caret, origin, changesPaused());
    place(c.regrouped ? *c.regrouped : t);
    follow(c);
}

void AmountEdit::follow(const AmountEditModel::Change& c)
{
    if (c.record)
        m_model.history().record(text());
    if (c.announced)
        emit valueChanged(c.value);
    if (c.edited)
        emit valueEdited(c.value);
}

void AmountEdit::putUserText(const QString& t)
{
    put({t, int(t.size())}, TextOrigin::User);
}

void AmountEdit::enter(Qt::FocusReason reason)
{
    m_model.enter();
    rewrite(m_model.editText());
    if (formatOnEditing())
        place(m_model.grouped(text(), insertionPlace().start));
    resetHistory();
    // Only a press of the left button keeps the caret where it was clicked.
    const bool leftPress = reason == Qt::MouseFocusReason && (QGuiApplication::mouseButtons() & Qt::LeftButton);
    if (!leftPress)
        selectAll();
    update();
}

void AmountEdit::leave()
{
    if (const auto refused = m_model.leave(text())) {
        selectAll();
        setFocus(Qt::OtherFocusReason);
        platform::showError(*refused);
        return;
    }
    rewrite(m_model.editText());
    setCursorPosition(0);
    resetHistory(); // what was typed in the field is not kept past leaving it
    update();
}

void AmountEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    focusGained();
    if (!isEntered())
        enter(e->reason());
}

void AmountEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    focusLost();
    // Another application or a pop-up menu taking the focus does not leave the field.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    if (isEntered())
        leave();
}

std::optional<QChar> AmountEdit::acceptedCharacter(QChar c) const
{
    const auto at = insertionPlace();
    return m_model.acceptedCharacter(text(), at.start, at.length, c);
}

void AmountEdit::typeText(const QString& t)
{
    for (QChar c : t) {
        if (const auto put = acceptedCharacter(c))
            insert(QString(*put));
        else
            platform::beep();
    }
}

void AmountEdit::escape()
{
    const QString t = m_model.editText();
    if (t != text()) {
        put({t, int(t.size())}, TextOrigin::Escape);
        resetHistory();
    }
    selectAll();
}

void AmountEdit::keyPressEvent(QKeyEvent* e)
{
    switch (fieldKey(e)) {
    case FieldKey::LineBreak: platform::beep(); break;
    case FieldKey::Enter: e->ignore(); return; // offered to the window, which has no use for it
    case FieldKey::Escape: escape(); break;
    case FieldKey::Paste: pasteChecked(); break;
    case FieldKey::Undo: if (!isReadOnly()) undoEdit(); break;
    case FieldKey::Redo: if (!isReadOnly()) redoEdit(); break;
    case FieldKey::Text:
        if (isReadOnly())
            return QLineEdit::keyPressEvent(e);
        typeText(e->text());
        break;
    case FieldKey::Backspace: if (!isReadOnly()) backspace(); break;
    case FieldKey::Delete: if (!isReadOnly()) del(); break;
    case FieldKey::Other: // the edit box's own keys: the caret's, cutting, deleting words
        return QLineEdit::keyPressEvent(e);
    }
    e->accept();
}

void AmountEdit::inputMethodEvent(QInputMethodEvent* e)
{
    const QString commit = e->commitString();
    if (commit.isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    // The composed text goes through the same check as typed characters.
    QInputMethodEvent rest(e->preeditString(), e->attributes());
    QLineEdit::inputMethodEvent(&rest);
    typeText(commit);
}

void AmountEdit::resetHistory()
{
    m_model.history().reset(text());
}

void AmountEdit::undoEdit()
{
    if (const auto t = m_model.history().undo())
        put({*t, int(t->size())}, TextOrigin::History);
}

void AmountEdit::redoEdit()
{
    if (const auto t = m_model.history().redo())
        put({*t, int(t->size())}, TextOrigin::History);
}

void AmountEdit::changeEvent(QEvent* e)
{
    FontChangesBatched::changeEvent(e);
    if (e->type() == QEvent::LocaleChange)
        setSeparators(platform::currentSeparators());
}

// What comes in from outside: the clipboard's pastes, the middle click,
// drops, the context menu. Each is checked before it changes anything.

// The check comes before the change: a text that is refused is never put in
// the edit box, so nothing (the undo history, the other field) ever sees it.
bool AmountEdit::take(const AmountEditModel::Intake& intake)
{
    switch (intake.answer) {
    case AmountEditModel::Intake::Answer::Unchanged:
        return false;
    case AmountEditModel::Intake::Answer::Refused:
        selectAll();
        platform::beep();
        return false;
    case AmountEditModel::Intake::Answer::Taken:
        put(intake.result, TextOrigin::User);
        return true;
    }
    return false;
}

void AmountEdit::pasteChecked(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const Place at = insertionPlace();
    take(m_model.insertion(text(), at.start, at.length, QGuiApplication::clipboard()->text(mode)));
}

bool AmountEdit::replaceChecked(const QString& replacement)
{
    if (isReadOnly())
        return false;
    if (isActiveWindow() && !hasFocus()) {
        setFocus(Qt::OtherFocusReason);
        if (!hasFocus())
            return false; // the other field may not be left: it said why
    }
    return take(m_model.insertion(text(), 0, int(text().size()), replacement));
}

// A middle click pastes the X11 selection where the desktop has one.
void AmountEdit::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection() || isReadOnly())
        return QLineEdit::mouseReleaseEvent(e);
    deselect();
    pasteChecked(QClipboard::Selection);
    e->accept();
}

bool AmountEdit::acceptsDrop(const QDropEvent* e) const
{
    return !isReadOnly() && e->mimeData()->hasText();
}

void AmountEdit::dragEnterEvent(QDragEnterEvent* e)
{
    acceptsDrop(e) ? QLineEdit::dragEnterEvent(e) : e->ignore();
}

void AmountEdit::dragMoveEvent(QDragMoveEvent* e)
{
    acceptsDrop(e) ? QLineEdit::dragMoveEvent(e) : e->ignore();
}

// A drop into the field the user is in is a paste where it lands; text
// dragged within the field moves. A drop onto the field the user is not in
// replaces the amount it shows, as a paste into a field just entered does.
// A drop from another program lands while that program is active: the field
// takes it all the same and the window converts it; in the active window the
// field is entered first, as by a click.
void AmountEdit::dropEvent(QDropEvent* e)
{
    e->ignore();
    if (!acceptsDrop(e))
        return;
    const bool wasEntered = isEntered();
    if (isActiveWindow() && !hasFocus()) {
        setFocus(Qt::MouseFocusReason);
        if (!hasFocus())
            return; // the other field may not be left: it said why
    }
    const QString dropped = e->mimeData()->text();
    AmountEditModel::Intake intake;
    if (!wasEntered) {
        intake = m_model.insertion(text(), 0, int(text().size()), dropped);
    } else if (e->source() == this && e->dropAction() == Qt::MoveAction && hasSelectedText()) {
        const Place moved = insertionPlace();
        intake = m_model.move(text(), moved.start, moved.length, cursorPositionAt(e->position().toPoint()));
    } else {
        intake = m_model.insertion(text(), cursorPositionAt(e->position().toPoint()), 0, dropped);
    }
    if (take(intake))
        e->acceptProposedAction();
}

void AmountEdit::contextMenuEvent(QContextMenuEvent* e)
{
    const bool editable = !isReadOnly();
    const bool selection = hasSelectedText();
    const bool shown = isEntered();
    QMenu menu(this);
    const EditMenuActions a = addEditEntries(
        menu, {editable && history().canUndo(), editable && history().canRedo(), editable && selection && shown,
               selection && shown, editable && !QGuiApplication::clipboard()->text().isEmpty(),
               editable && selection, !text().isEmpty()});
    connect(a.undo, &QAction::triggered, this, &AmountEdit::undoEdit);
    connect(a.redo, &QAction::triggered, this, &AmountEdit::redoEdit);
    connect(a.cut, &QAction::triggered, this, &QLineEdit::cut);
    connect(a.copy, &QAction::triggered, this, &QLineEdit::copy);
    connect(a.paste, &QAction::triggered, this, [this] { pasteChecked(); });
    connect(a.erase, &QAction::triggered, this, &QLineEdit::del);
    connect(a.selectAll, &QAction::triggered, this, &QLineEdit::selectAll);
    menu.exec(e->globalPos());
}
