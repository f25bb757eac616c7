// SPDX-License-Identifier: GPL-3.0-or-later
// An amount's edit box: entering and leaving, the typing check, grouping and the field's own undo.
#include "amount_field/amount_edit.h"

#include "amount_field/field_keys.h"
#include "platform/exception.h"
#include "platform/fonts.h"
#include "platform/services.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

AmountEdit::AmountEdit(QWidget* parent)
    : FontChangesBatched(parent), m_model(platform::currentSeparators())
{
    // Room for the longest text the field takes once it is grouped.
    setMaxLength(kMaxTextLength * 2);
    setFormatOnEditing(formatOnEditing());
    setContextMenuPolicy(Qt::DefaultContextMenu);
    connect(this, &QLineEdit::textChanged, this,
            [this] { platform::guarded([this] { editTextChanged(); }); });
    resetHistory();
}

void AmountEdit::setSeparators(platform::Separators s)
{
    m_model.setSeparators(s);
    update();
}

void AmountEdit::setDisplayFormat(const QString& f)
{
    settings().displayFormat = f;
    update();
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
    rewriteFromValue();
    update();
    if (tell && displayText() != before) {
        QAccessibleTextUpdateEvent e(this, 0, before, displayText());
        QAccessible::updateAccessibility(&e);
    }
}

void AmountEdit::rewriteFromValue()
{
    const QString t = m_model.editText();
    if (t != text()) {
        changing(TextOrigin::Program, [&] { setText(t); });
        resetHistory();
    }
}

// Runs after every change of the edit text, by the user or the program.
void AmountEdit::editTextChanged()
{
    const auto after = m_model.afterChange(changesPaused());
    std::optional<edit_rules::Grouped> grouped;
    if (after.group)
        grouped = group();
    if (after.record)
        m_model.history().record(text());
    if (after.announce)
        emit valueChanged(m_model.valueAfterChange(text(), grouped ? &*grouped : nullptr));
}

void AmountEdit::userChanged()
{
    changing(TextOrigin::User, [this] { editTextChanged(); });
}

edit_rules::Grouped AmountEdit::group()
{
    edit_rules::Grouped g;
    changing(TextOrigin::Grouping, [&] {
        g = m_model.grouped(text(), text_intake::insertionPlace(this).start);
        if (g.text != text())
            setText(g.text);
        if (hasFocus())
            setCursorPosition(g.caret);
    });
    return g;
}

void AmountEdit::enter(Qt::FocusReason reason)
{
    m_model.enter();
    changing(TextOrigin::Grouping, [this] { rewriteFromValue(); });
    if (formatOnEditing())
        group();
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
        throw platform::Exception(*refused);
    }
    changing(TextOrigin::Grouping, [this] { rewriteFromValue(); });
    setCursorPosition(0);
    resetHistory(); // what was typed in the field is not kept past leaving it
    update();
}

void AmountEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    focusGained();
    platform::guarded([&] {
        if (!isEntered())
            enter(e->reason());
    });
}

void AmountEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    focusLost();
    // Another application or a pop-up menu taking the focus does not leave the field.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    platform::guarded([&] {
        if (isEntered())
            leave();
    });
}

void AmountEdit::refuse()
{
    platform::beep();
}

std::optional<QChar> AmountEdit::typed(QChar c) const
{
    const auto at = text_intake::insertionPlace(this);
    return m_model.typed(text(), at.start, at.length, c);
}

void AmountEdit::typeText(const QString& t)
{
    for (QChar c : t) {
        if (const auto put = typed(c))
            insert(QString(*put));
        else
            refuse();
    }
}

void AmountEdit::escape()
{
    rewriteFromValue();
    selectAll();
}

void AmountEdit::keyPressEvent(QKeyEvent* e)
{
    platform::guarded([&] {
        switch (fieldKey(e)) {
        case FieldKey::LineBreak: refuse(); break;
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
        case FieldKey::Other: return QLineEdit::keyPressEvent(e);
        }
        e->accept();
    });
}

void AmountEdit::inputMethodEvent(QInputMethodEvent* e)
{
    platform::guarded([&] {
        const QString commit = e->commitString();
        if (commit.isEmpty() || isReadOnly()) {
            QLineEdit::inputMethodEvent(e);
            return;
        }
        // The composed text goes through the same check as typed characters.
        QInputMethodEvent rest(e->preeditString(), e->attributes());
        QLineEdit::inputMethodEvent(&rest);
        typeText(commit);
    });
}

void AmountEdit::pasteChecked(QClipboard::Mode mode)
{
    if (!isReadOnly() && text_intake::paste(*this, mode))
        readValue();
}

// The check comes before the change: a text that is refused is never put in
// the edit box, so nothing (the undo history, the other field) ever sees it.
bool AmountEdit::replaceChecked(const QString& result, int caret)
{
    if (!m_model.takesWhole(result)) {
        selectAll();
        refuse();
        return false;
    }
    changing(TextOrigin::Grouping, [&] {
        setText(result);
        setCursorPosition(caret);
    });
    userChanged();
    return true;
}

void AmountEdit::mouseReleaseEvent(QMouseEvent* e)
{
    if (!text_intake::middleClick(*this, e))
        QLineEdit::mouseReleaseEvent(e);
}

void AmountEdit::dragEnterEvent(QDragEnterEvent* e)
{
    text_intake::acceptsDrag(*this, e) ? QLineEdit::dragEnterEvent(e) : e->ignore();
}

void AmountEdit::dragMoveEvent(QDragMoveEvent* e)
{
    text_intake::acceptsDrag(*this, e) ? QLineEdit::dragMoveEvent(e) : e->ignore();
}

void AmountEdit::dropEvent(QDropEvent* e)
{
    text_intake::drop(*this, e);
}

void AmountEdit::contextMenuEvent(QContextMenuEvent* e)
{
    platform::guarded([&] { text_intake::showContextMenu(*this, e->globalPos()); });
}

void AmountEdit::resetHistory()
{
    m_model.history().reset(text());
}

void AmountEdit::restoreHistory(const QString& t)
{
    changing(TextOrigin::History, [&] { setText(t); });
}

void AmountEdit::undoEdit()
{
    if (const auto t = m_model.history().undo())
        restoreHistory(*t);
}

void AmountEdit::redoEdit()
{
    if (const auto t = m_model.history().redo())
        restoreHistory(*t);
}

void AmountEdit::changeEvent(QEvent* e)
{
    FontChangesBatched::changeEvent(e);
    if (e->type() == QEvent::LocaleChange)
        setSeparators(platform::currentSeparators());
}
