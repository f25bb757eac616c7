// SPDX-License-Identifier: GPL-3.0-or-later
// An amount's edit box: entering and leaving, the typing check, grouping and the field's own undo.
#include "amount_field/amount_edit.h"

#include "amount_field/amount_text.h"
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
    : QLineEdit(parent), m_separators(platform::currentSeparators())
{
    // Room for the longest text the field takes once it is grouped.
    setMaxLength(kMaxTextLength * 2);
    setFormatOnEditing(m_formatOnEditing);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    connect(this, &QLineEdit::textChanged, this,
            [this] { platform::guarded([this] { editTextChanged(); }); });
    resetHistory();
}

void AmountEdit::setSeparators(platform::Separators s)
{
    m_separators = s;
    update();
}

void AmountEdit::setFormatOnEditing(bool on)
{
    m_formatOnEditing = on;
    setAlignment((on ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void AmountEdit::setFontHeight(int pixels)
{
    platform::setFontPixelHeight(this, pixels);
}

Amount AmountEdit::readOr(Amount fallback) const
{
    const auto v = amount_text::read(text(), m_separators);
    return v ? *v : fallback;
}

Amount AmountEdit::Value()
{
    m_value = readOr(m_minValue);
    return m_value;
}

void AmountEdit::setValue(Amount value)
{
    // Formatting the display text twice on every write is kept off the
    // typing path unless assistive technology listens.
    const bool tell = !m_entered && QAccessible::isActive();
    const QString before = tell ? DisplayText() : QString();
    m_value = value;
    rewriteFromValue();
    update();
    if (tell && DisplayText() != before) {
        QAccessibleTextUpdateEvent e(this, 0, before, DisplayText());
        QAccessible::updateAccessibility(&e);
    }
}

QString AmountEdit::DisplayText() const
{
    return amount_text::format(m_value, m_displayFormat, m_separators);
}

void AmountEdit::rewriteFromValue()
{
    const QString t = amount_text::editText(m_value, m_decimalPlaces, m_zeroEmpty, m_separators);
    if (t != text()) {
        changing(TextOrigin::Program, [&] { setText(t); });
        resetHistory();
    }
}

// Runs after every change of the edit text, by the user or the program.
void AmountEdit::editTextChanged()
{
    if (m_origin == TextOrigin::Grouping)
        return; // the field's own rewriting raises nothing
    if (m_formatOnEditing && m_entered)
        group();
    if (m_origin == TextOrigin::User)
        m_history.record(text());
    if (!changesPaused())
        emit OnChange();
}

void AmountEdit::userChanged()
{
    changing(TextOrigin::User, [this] { editTextChanged(); });
}

void AmountEdit::group()
{
    changing(TextOrigin::Grouping, [this] {
        const auto g = edit_rules::group(text(), text_intake::insertionPlace(this).start, m_separators,
                                         m_displayFormat.contains(u','));
        if (g.text != text())
            setText(g.text);
        if (hasFocus())
            setCursorPosition(g.caret);
    });
}

void AmountEdit::enter(Qt::FocusReason reason)
{
    m_entered = true;
    changing(TextOrigin::Grouping, [this] { rewriteFromValue(); });
    if (m_formatOnEditing)
        group();
    resetHistory();
    // Only a press of the left button keeps the caret where it was clicked.
    const bool leftPress = reason == Qt::MouseFocusReason && (QGuiApplication::mouseButtons() & Qt::LeftButton);
    if (m_autoSelect && !leftPress)
        selectAll();
    update();
}

void AmountEdit::leave()
{
    const auto v = amount_text::read(text(), m_separators);
    if (!v) {
        selectAll();
        setFocus(Qt::OtherFocusReason);
        throw platform::Exception(edit_rules::notANumberMessage(text(), m_separators));
    }
    m_value = *v;
    m_entered = false;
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
        if (!m_entered)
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
        if (m_entered)
            leave();
    });
}

void AmountEdit::refuse()
{
    if (m_beepOnError)
        platform::beep();
}

std::optional<QChar> AmountEdit::typed(QChar c) const
{
    const auto at = text_intake::insertionPlace(this);
    return edit_rules::typedCharacter(text(), at.start, at.length, c,
                                      {m_separators, m_decimalPlaces, m_minValue, m_maxValue, kMaxTextLength});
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
        Value();
}

// The check comes before the change: a text that is refused is never put in
// the edit box, so nothing (the undo history, the other field) ever sees it.
bool AmountEdit::replaceChecked(const QString& result, int caret)
{
    if (result.size() > kMaxTextLength || !amount_text::read(result, m_separators)) {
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
    m_history.reset(text());
}

void AmountEdit::restoreHistory(const QString& t)
{
    changing(TextOrigin::History, [&] { setText(t); });
}

void AmountEdit::undoEdit()
{
    if (const auto t = m_history.undo())
        restoreHistory(*t);
}

void AmountEdit::redoEdit()
{
    if (const auto t = m_history.redo())
        restoreHistory(*t);
}

bool AmountEdit::event(QEvent* e)
{
    const bool handled = QLineEdit::event(e);
    if (e->type() == QEvent::Polish && m_fontChangePending) {
        m_fontChangePending = false;
        QEvent fontChange(QEvent::FontChange);
        QLineEdit::changeEvent(&fontChange);
    }
    return handled;
}

void AmountEdit::changeEvent(QEvent* e)
{
    // Until the field is polished, just before it is first shown, the text is
    // laid out again only once for all font changes: the window's design sets
    // the family, the weight and the height one after another, and each would
    // load a font of its own.
    if (e->type() == QEvent::FontChange && !testAttribute(Qt::WA_WState_Polished)) {
        m_fontChangePending = true;
        QWidget::changeEvent(e);
    } else {
        QLineEdit::changeEvent(e);
    }
    if (e->type() == QEvent::LocaleChange)
        setSeparators(platform::currentSeparators());
}
