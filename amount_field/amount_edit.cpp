// SPDX-License-Identifier: GPL-3.0-or-later
// An amount's edit box: the text it shows, entering and leaving, grouping and writes. What the keyboard does is in amount_edit_keys.cpp, what comes in from outside in amount_edit_intake.cpp.
#include "amount_field/amount_edit.h"

#include "platform/fonts.h"
#include "platform/services.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QMouseEvent>

#include <utility>

AmountEdit::AmountEdit(QWidget* parent)
    : FontChangesBatched(parent), m_model(platform::currentSeparators())
{
    // Room for the longest text the field takes once it is grouped.
    setMaxLength(edit_rules::kMaxTextLength * 2);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // The edit box's own changes of its text (a key, a cut, an input
    // method): the field's own writes (setText) are no edits.
    connect(this, &QLineEdit::textEdited, this, &AmountEdit::editBoxChanged);
    // Any other change is someone else's: a text set through the edit box's
    // accessible. Compared with the text as it is now, since a change the
    // field makes while it is told of one (grouping) is told first.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (text() != m_shown && !std::exchange(m_outsideSetPending, true))
            QMetaObject::invokeMethod(this, &AmountEdit::textSetFromOutside, Qt::QueuedConnection);
    });
    align();
    resetHistory();
}

bool AmountEdit::event(QEvent* e)
{
    const bool handled = FontChangesBatched::event(e);
    // The display text is laid out first in the font the window's design
    // gives the field, once that is set: laid out before, it would load a
    // font that nothing shows.
    if (e->type() == QEvent::Polish && !isEntered())
        showDisplay();
    return handled;
}

void AmountEdit::showDisplay()
{
    if (testAttribute(Qt::WA_WState_Polished))
        show(displayText());
}

QString AmountEdit::editText() const
{
    if (m_behind)
        return m_behind->text;
    return isEntered() ? text() : m_model.editText();
}

void AmountEdit::show(const QString& t)
{
    m_shown = t;
    if (t != text())
        setText(t);
}

void AmountEdit::align()
{
    const bool right = hasStandIn() ? false : isEntered() ? formatOnEditing() : true;
    setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void AmountEdit::setSeparators(platform::Separators s)
{
    m_model.setSeparators(s);
    if (!isEntered())
        showDisplay();
}

void AmountEdit::setDisplayFormat(const QString& f)
{
    settings().displayFormat = f;
    if (!isEntered())
        showDisplay();
}

void AmountEdit::setFormatOnEditing(bool on)
{
    settings().formatOnEditing = on;
    align();
}

void AmountEdit::setValue(Amount value)
{
    const QString before = editText();
    m_model.setValue(value);
    const QString t = m_model.editText();
    if (t != before) {
        put({t, int(t.size())}, TextOrigin::Program);
        resetHistory();
    } else if (!isEntered()) {
        showDisplay();
    }
}

AmountEdit::Place AmountEdit::insertionPlace() const
{
    if (hasSelectedText())
        return {selectionStart(), selectionLength()};
    return {cursorPosition(), 0};
}

void AmountEdit::place(const edit_rules::TextAndCaret& t)
{
    show(t.text);
    if (hasFocus())
        setCursorPosition(t.caret);
}

void AmountEdit::editBoxChanged()
{
    m_shown = text();
    const auto c = m_model.changed(text(), insertionPlace().start, TextOrigin::User, false);
    if (c.regrouped)
        place(*c.regrouped);
    follow(c, text());
}

void AmountEdit::put(const edit_rules::TextAndCaret& t, TextOrigin origin)
{
    const auto c = m_model.changed(t.text, t.caret, origin, hasStandIn());
    const edit_rules::TextAndCaret& now = c.regrouped ? *c.regrouped : t;
    if (m_behind)
        m_behind = Behind{now.text, now.caret};
    else if (isEntered())
        place(now);
    else
        showDisplay();
    follow(c, now.text);
}

void AmountEdit::follow(const AmountEditModel::Change& c, const QString& text)
{
    if (c.record)
        m_model.history().record(text);
    if (c.announced)
        emit valueChanged(c.value);
    if (c.edited)
        emit valueEdited(c.value);
}

void AmountEdit::putUserText(const QString& t)
{
    put({t, int(t.size())}, TextOrigin::User);
}

void AmountEdit::showStandIn(const QString& t)
{
    if (!m_behind) {
        m_behind = Behind{text(), cursorPosition(), hasSelectedText() ? selectionStart() : -1,
                          int(selectedText().size())};
        setReadOnly(true);
        align();
    }
    show(t);
    end(false); // a display, with nothing selected in it
}

void AmountEdit::endStandIn()
{
    if (!m_behind)
        return;
    const Behind b = *std::exchange(m_behind, std::nullopt);
    setReadOnly(false);
    align();
    show(b.text);
    if (b.selectionStart < 0) {
        setCursorPosition(b.cursor);
    } else if (b.cursor == b.selectionStart) { // selected towards the start
        setSelection(b.selectionStart + b.selectionLength, -b.selectionLength);
    } else {
        setSelection(b.selectionStart, b.selectionLength);
    }
}

void AmountEdit::enter(Qt::FocusReason reason)
{
    m_model.enter();
    align();
    show(m_model.editText());
    if (formatOnEditing())
        place(m_model.grouped(text(), insertionPlace().start));
    resetHistory();
    // Only a press of the left button on the edit box keeps the caret where
    // it was clicked; a press on a control inside the field is told by
    // takeEnteredByPress(), as its own press comes after the focus.
    m_enteredByPress = reason == Qt::MouseFocusReason && (QGuiApplication::mouseButtons() & Qt::LeftButton);
    if (!m_enteredByPress)
        selectAll();
}

void AmountEdit::leave()
{
    if (const auto refused = m_model.leave(text())) {
        selectAll();
        setFocus(Qt::OtherFocusReason);
        platform::showError(*refused);
        return;
    }
    resetHistory(); // what was typed in the field is not kept past leaving it
    align();
    showDisplay();
    // The caret at the end of the display text, as the edit box puts it in a
    // text it is given: one too long for the field shows its end.
    end(false);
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

void AmountEdit::mousePressEvent(QMouseEvent* e)
{
    m_enteredByPress = false; // the press did reach the edit box
    QLineEdit::mousePressEvent(e);
}

void AmountEdit::changeEvent(QEvent* e)
{
    FontChangesBatched::changeEvent(e);
    if (e->type() == QEvent::LocaleChange)
        setSeparators(platform::currentSeparators());
}
