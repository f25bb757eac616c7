// SPDX-License-Identifier: GPL-3.0-or-later
// An amount's edit box: entering and leaving, the typing check, grouping, writes and the field's own undo.
#include "amount_field/amount_edit.h"

#include "amount_field/field_keys.h"
#include "platform/fonts.h"
#include "platform/services.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <utility>

AmountEdit::AmountEdit(QWidget* parent)
    : FontChangesBatched(parent), m_model(platform::currentSeparators())
{
    // Room for the longest text the field takes once it is grouped.
    setMaxLength(edit_rules::kMaxTextLength * 2);
    setFormatOnEditing(formatOnEditing());
    setContextMenuPolicy(Qt::DefaultContextMenu);
    connect(this, &QLineEdit::textChanged, this, &AmountEdit::editBoxChanged);
    resetHistory();
    showEditText(false);
    layOutUnshaped();
}

void AmountEdit::layOutUnshaped()
{
    // A field holds digits, separators, a sign and an exponent letter only,
    // which no face it is shown in joins or kerns, so the text shaper has
    // nothing to do: its layouts, the edit box's and the display text's, one
    // of each on every keystroke, are made without it. (The Windows
    // program's Qt has no shaper at all.) Unless no face on the desk has one
    // of them (a narrow no-break space as the thousands separator, where
    // only the program's own face is installed): for a missing space the
    // shaper puts in a space of that width, so there the texts are shaped.
    QFont f = font();
    const QFontMetrics metrics(f);
    const platform::Separators s = separators();
    const bool drawable = metrics.inFont(s.decimal) && metrics.inFont(s.thousands);
    const bool unshaped = f.styleStrategy() & QFont::PreferNoShaping;
    if (unshaped == drawable)
        return;
    f.setStyleStrategy(QFont::StyleStrategy(drawable ? f.styleStrategy() | QFont::PreferNoShaping
                                                     : f.styleStrategy() & ~QFont::PreferNoShaping));
    setFont(f);
}

void AmountEdit::showEditText(bool shown)
{
    // While the field is not entered it draws its display text itself: the
    // edit box then lays out no text of its own, where every conversion
    // writes a new one.
    setEchoMode(shown ? QLineEdit::Normal : QLineEdit::NoEcho);
}

void AmountEdit::setSeparators(platform::Separators s)
{
    m_model.setSeparators(s);
    layOutUnshaped();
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
    const QScopedValueRollback<bool> writing(m_rewriting, true);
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
    if (m_rewriting)
        return;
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
    if (c.edited) {
        if (m_keyHeld)
            m_keyEdit = c.value; // the key's last change is told once it is shown
        else
            emit valueEdited(c.value);
    }
}

void AmountEdit::putUserText(const QString& t)
{
    put({t, int(t.size())}, TextOrigin::User);
}

void AmountEdit::enter(Qt::FocusReason reason)
{
    m_model.enter();
    showEditText(true);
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
    showEditText(false);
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

template <class Take> void AmountEdit::showKeyThenTell(Take take)
{
    const QString before = text();
    {
        const QScopedValueRollback held(m_keyHeld, true);
        take();
    }
    if (m_keyHeld)
        return; // a key inside another's handling: told with it
    if (text() != before)
        repaint(textRegion());
    if (const auto edit = std::exchange(m_keyEdit, std::nullopt)) {
        emit valueEdited(*edit);
        // Whatever the change made the window do is painted now too.
        QEvent paint(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window(), &paint);
    }
}

void AmountEdit::keyPressEvent(QKeyEvent* e)
{
    showKeyThenTell([&] { takeKey(e); });
}

void AmountEdit::takeKey(QKeyEvent* e)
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

bool AmountEdit::event(QEvent* e)
{
    // Before every key Qt asks whether the focused control wants it ahead of
    // any shortcut. The edit box answers by asking for each of its own
    // shortcuts in turn, which builds the platform's key lists each time; a
    // key that types or deletes is answered here, the same way.
    if (e->type() == QEvent::ShortcutOverride && claimedBeforeShortcuts(static_cast<QKeyEvent*>(e))) {
        e->setAccepted(!isReadOnly());
        return true;
    }
    return FontChangesBatched::event(e);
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
    showKeyThenTell([&] { typeText(commit); });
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
    if (e->type() == QEvent::FontChange)
        layOutUnshaped();
    FontChangesBatched::changeEvent(e);
    if (e->type() == QEvent::LocaleChange)
        setSeparators(platform::currentSeparators());
}
