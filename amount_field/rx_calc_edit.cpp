// SPDX-License-Identifier: GPL-3.0-or-later
#include "rx_calc_edit.h"

#include "amount_field/amount_text.h"
#include "amount_field/calculator_dropdown.h"
#include "amount_field/calculator_popup.h"
#include "amount_field/edit_rules.h"
#include "amount_field/field_looks.h"
#include "platform/exception.h"
#include "platform/fonts.h"
#include "platform/services.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <cmath>
#include <functional>

namespace {

// QLineEdit's own horizontal margin inside its contents rectangle.
constexpr int kLineEditMargin = 2;

// Whether a key types characters, as opposed to a control key or a shortcut.
bool typesText(const QKeyEvent* e)
{
    const QString t = e->text();
    return !t.isEmpty() && t.front().unicode() >= 32 && t.front().unicode() != 127
           && !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
}

} // namespace

// Runs `f` with its text changes counted as coming from `origin`; inside the
// field's own grouping everything counts as grouping.
template <class F>
void TRxCalcEdit::changing(TextOrigin origin, F&& f)
{
    const QScopedValueRollback<TextOrigin> rollback(m_origin,
                                                    m_origin == TextOrigin::Grouping ? m_origin : origin);
    f();
}

template <class F>
void TRxCalcEdit::formatting(F&& f)
{
    changing(TextOrigin::Grouping, std::forward<F>(f));
}

TRxCalcEdit::TRxCalcEdit(QWidget* parent)
    : QLineEdit(parent), m_separators(platform::currentSeparators())
{
    auto* style = new CaretStyle;
    style->setParent(this);
    setStyle(style);
    // Room for the longest text the field takes once it is grouped.
    setMaxLength(kMaxTextLength * 2);
    m_caret = new CaretBlink(this, [this] { update(); });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { m_caret->restart(hasFocus()); });
    setFormatOnEditing(m_formatOnEditing);
    setButtonWidth(m_buttonWidth);
    setContextMenuPolicy(Qt::DefaultContextMenu);

    m_button = new QToolButton(this);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setAccessibleName(QStringLiteral("Calculadora"));
    m_button->setCursor(Qt::ArrowCursor);
    m_button->setIcon(calculatorIcon(palette()));
    m_button->setIconSize(QSize(12, 14));
    // Pressing the button enters the field; releasing it opens (or accepts).
    connect(m_button, &QToolButton::pressed, this,
            [this] { platform::guarded([this] { setFocus(Qt::OtherFocusReason); }); });
    connect(m_button, &QToolButton::clicked, this, [this] {
        platform::guarded([this] {
            if (isCalculatorOpen())
                closeCalculator(true);
            else if (hasFocus())
                openCalculator();
        });
    });
    m_dropDown = new CalculatorDropDown(this, m_button);
    connect(m_dropDown, &CalculatorDropDown::finished, this,
            [this](bool accept) { platform::guarded([this, accept] { closeCalculator(accept); }); });
    connect(m_dropDown, &CalculatorDropDown::displayChanged, this, [this] { update(); });
    connect(m_dropDown, &CalculatorDropDown::refused, this, [this] { refuse(); });
    placeButton();
    connect(this, &QLineEdit::textChanged, this,
            [this] { platform::guarded([this] { editTextChanged(); }); });
    resetHistory();
}

void TRxCalcEdit::setSeparators(platform::Separators s)
{
    m_separators = s;
    update();
}

void TRxCalcEdit::setFormatOnEditing(bool on)
{
    m_formatOnEditing = on;
    setAlignment((on ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void TRxCalcEdit::setButtonWidth(int w)
{
    m_buttonWidth = qMax(0, w);
    setTextMargins(0, 0, m_buttonWidth, 0);
    placeButton();
}

void TRxCalcEdit::placeButton()
{
    if (m_button)
        placeCalculatorButton(this, m_button, m_buttonWidth);
}

void TRxCalcEdit::resizeEvent(QResizeEvent* e)
{
    QLineEdit::resizeEvent(e);
    placeButton();
}

bool TRxCalcEdit::isCalculatorOpen() const
{
    return m_dropDown && m_dropDown->isOpen();
}

QString TRxCalcEdit::calculatorDisplay() const
{
    return m_dropDown->display();
}

CalculatorPopup* TRxCalcEdit::calculatorPopup() const
{
    return m_dropDown->popup();
}

void TRxCalcEdit::openCalculator()
{
    if (isReadOnly() || isCalculatorOpen() || m_buttonWidth <= 0)
        return;
    const auto start = amount_text::read(text(), m_separators);
    const double number = start && std::isfinite(double(*start)) ? double(*start) : 0.0;
    setFocus(Qt::OtherFocusReason);
    m_dropDown->open(number, m_separators.decimal);
    setReadOnly(true);
    update();
}

void TRxCalcEdit::closeCalculator(bool accept)
{
    closeCalculator(accept, true);
}

void TRxCalcEdit::closeCalculator(bool accept, bool refocus)
{
    if (!isCalculatorOpen())
        return;
    // Counted as open until the end: the text it writes raises one OnChange.
    const QScopedValueRollback<bool> closing(m_closingCalculator, true);
    const double number = m_dropDown->close();
    // A field losing the focus lets it go; otherwise it keeps or takes it back.
    if (refocus && !hasFocus() && isEnabled() && isVisible())
        setFocus(Qt::OtherFocusReason);
    setReadOnly(false);
    update();

    if (accept && !isReadOnly()) {
        const QString result = m_dropDown->text(number);
        if (result != text()) {
            setText(result); // grouped, but no OnChange while the calculator counts as open
            m_closingCalculator = false;
            emit OnChange();
        }
        if (hasFocus())
            selectAll();
    }
}

void TRxCalcEdit::setFontHeight(int pixels)
{
    platform::setFontPixelHeight(this, pixels);
}

Amount TRxCalcEdit::readOr(Amount fallback) const
{
    const auto v = amount_text::read(text(), m_separators);
    return v ? *v : fallback;
}

Amount TRxCalcEdit::Value()
{
    m_value = readOr(m_minValue);
    return m_value;
}

void TRxCalcEdit::setValue(Amount value)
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

QString TRxCalcEdit::DisplayText() const
{
    return amount_text::format(m_value, m_displayFormat, m_separators);
}

void TRxCalcEdit::rewriteFromValue()
{
    const QString t = amount_text::editText(m_value, m_decimalPlaces, m_zeroEmpty, m_separators);
    if (t != text()) {
        changing(TextOrigin::Program, [&] { setText(t); });
        resetHistory();
    }
}

// Runs after every change of the edit text, by the user or the program.
void TRxCalcEdit::editTextChanged()
{
    if (m_origin == TextOrigin::Grouping)
        return; // the field's own rewriting raises nothing
    if (m_formatOnEditing && m_entered)
        group();
    if (m_origin == TextOrigin::User)
        m_history.record(text());
    if (isCalculatorOpen() || m_closingCalculator)
        return;
    emit OnChange();
}

void TRxCalcEdit::userChanged()
{
    changing(TextOrigin::User, [this] { editTextChanged(); });
}

void TRxCalcEdit::group()
{
    formatting([this] {
        const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
        const auto g = edit_rules::group(text(), caret, m_separators,
                                         m_displayFormat.contains(u','));
        if (g.text != text())
            setText(g.text);
        if (hasFocus())
            setCursorPosition(g.caret);
    });
}

void TRxCalcEdit::enter(Qt::FocusReason reason)
{
    m_entered = true;
    formatting([this] { rewriteFromValue(); });
    if (m_formatOnEditing)
        group();
    resetHistory();
    // Only a press of the left button keeps the caret where it was clicked.
    const bool leftPress = reason == Qt::MouseFocusReason && (QGuiApplication::mouseButtons() & Qt::LeftButton);
    if (m_autoSelect && !leftPress)
        selectAll();
    update();
}

void TRxCalcEdit::leave()
{
    const auto v = amount_text::read(text(), m_separators);
    if (!v) {
        selectAll();
        setFocus(Qt::OtherFocusReason);
        throw platform::Exception(edit_rules::notANumberMessage(text(), m_separators));
    }
    m_value = *v;
    m_entered = false;
    formatting([this] { rewriteFromValue(); });
    setCursorPosition(0);
    resetHistory(); // what was typed in the field is not kept past leaving it
    update();
}

void TRxCalcEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    m_caret->restart(true);
    platform::guarded([&] {
        if (!m_entered)
            enter(e->reason());
    });
}

void TRxCalcEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    m_caret->stop();
    // Losing the focus in any way, even to another application, drops the calculator.
    if (isCalculatorOpen())
        platform::guarded([this] { closeCalculator(false, false); });
    // Another application or a pop-up menu taking the focus does not leave the field.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    platform::guarded([&] {
        if (m_entered)
            leave();
    });
}

void TRxCalcEdit::refuse()
{
    if (m_beepOnError)
        platform::beep();
}

bool TRxCalcEdit::typedTextValid(QChar typed) const
{
    const QChar c = edit_rules::mapTyped(typed, m_separators);
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int length = hasSelectedText() ? int(selectedText().size()) : 0;
    const QString result = edit_rules::withTyped(text(), start, length, QStringView(&c, 1));
    return c.unicode() >= 32 && result.size() <= kMaxTextLength
           && edit_rules::isValidTypedText(result, m_separators, m_decimalPlaces, m_minValue, m_maxValue);
}

void TRxCalcEdit::typeCharacter(QChar typed)
{
    if (!typedTextValid(typed)) {
        refuse();
        return;
    }
    insert(QString(edit_rules::mapTyped(typed, m_separators)));
}

void TRxCalcEdit::escape()
{
    rewriteFromValue();
    selectAll();
}

void TRxCalcEdit::keyPressEvent(QKeyEvent* e)
{
    platform::guarded([&] {
        if (isCalculatorOpen()) {
            if (QKeySequence(e->keyCombination()) == m_clickKey) {
                closeCalculator(true);
                return;
            }
            if (m_dropDown->keyPress(e))
                return;
            // Any other character goes to the typing check, which beeps at
            // one it refuses; the edit box, read-only meanwhile, takes none.
            if (typesText(e)) {
                for (QChar c : e->text())
                    if (!typedTextValid(c))
                        refuse();
                e->accept();
                return;
            }
            QLineEdit::keyPressEvent(e);
            return;
        }
        if (QKeySequence(e->keyCombination()) == m_clickKey) {
            openCalculator();
            e->accept();
            return;
        }
        const int key = e->key();
        const auto mods = e->modifiers();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (mods & Qt::ControlModifier) {
                // Ctrl+Enter would type a line break, which no amount holds.
                refuse();
                e->accept();
            } else {
                e->ignore(); // offered to the window, which has no use for it
            }
            return;
        }
        if (key == Qt::Key_Escape) {
            escape();
            e->accept();
            return;
        }
        if (e->matches(QKeySequence::Paste)) {
            if (!isReadOnly())
                pasteChecked();
            e->accept();
            return;
        }
        if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)) {
            if (!isReadOnly())
                e->matches(QKeySequence::Undo) ? undoEdit() : redoEdit();
            e->accept();
            return;
        }
        if (typesText(e) && !isReadOnly()) {
            for (QChar c : e->text())
                typeCharacter(c);
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
    });
}

void TRxCalcEdit::inputMethodEvent(QInputMethodEvent* e)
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
        for (QChar c : commit)
            typeCharacter(c);
    });
}

void TRxCalcEdit::pasteChecked(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QString clip = QGuiApplication::clipboard()->text(mode);
    if (clip.isEmpty() && !hasSelectedText())
        return;
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int length = hasSelectedText() ? int(selectedText().size()) : 0;
    if (insertChecked(start, length, clip))
        Value();
}

// The check comes before the change: a text that is refused is never put in
// the edit box, so nothing (the undo history, the other field) ever sees it.
bool TRxCalcEdit::insertChecked(int start, int length, const QString& inserted)
{
    return replaceChecked(edit_rules::withTyped(text(), start, length, inserted), start + int(inserted.size()));
}

bool TRxCalcEdit::replaceChecked(const QString& result, int caret)
{
    if (result.size() > kMaxTextLength || !amount_text::read(result, m_separators)) {
        selectAll();
        refuse();
        return false;
    }
    formatting([&] {
        setText(result);
        setCursorPosition(caret);
    });
    userChanged();
    return true;
}

void TRxCalcEdit::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()
        && !isReadOnly()) {
        platform::guarded([&] {
            deselect();
            pasteChecked(QClipboard::Selection);
        });
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void TRxCalcEdit::dragEnterEvent(QDragEnterEvent* e)
{
    if (isReadOnly() || !e->mimeData()->hasText()) {
        e->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(e);
}

void TRxCalcEdit::dragMoveEvent(QDragMoveEvent* e)
{
    if (isReadOnly() || !e->mimeData()->hasText()) {
        e->ignore();
        return;
    }
    QLineEdit::dragMoveEvent(e);
}

// A drop is checked like a paste. Text dragged within the field moves.
void TRxCalcEdit::dropEvent(QDropEvent* e)
{
    platform::guarded([&] {
        if (isReadOnly() || !e->mimeData()->hasText()) {
            e->ignore();
            return;
        }
        const QString dropped = e->mimeData()->text();
        int at = cursorPositionAt(e->position().toPoint());
        if (e->source() == this && e->dropAction() == Qt::MoveAction && hasSelectedText()) {
            const int start = selectionStart(), length = int(selectedText().size());
            if (at >= start && at <= start + length) {
                e->ignore(); // onto itself
                return;
            }
            // Taken out first, then put in where it was dropped.
            const QString without = edit_rules::withTyped(text(), start, length, {});
            at = at > start ? at - length : at;
            if (replaceChecked(edit_rules::withTyped(without, at, 0, dropped), at + int(dropped.size())))
                e->acceptProposedAction();
            else
                e->ignore();
            return;
        }
        if (insertChecked(at, 0, dropped)) {
            setFocus(Qt::MouseFocusReason);
            e->acceptProposedAction();
        } else {
            e->ignore();
        }
    });
}

void TRxCalcEdit::contextMenuEvent(QContextMenuEvent* e)
{
    platform::guarded([&] { showContextMenu(e->globalPos()); });
}

// The menu is the field's own: each entry runs the field's own path (the
// checked paste, the field's undo history), whatever Qt calls its entries.
void TRxCalcEdit::showContextMenu(const QPoint& globalPos)
{
    QMenu menu(this);
    const bool editable = !isReadOnly();
    const auto add = [&](const QString& label, QKeySequence::StandardKey key, bool enabled,
                         std::function<void()> run) {
        QAction* a = menu.addAction(label);
        a->setShortcut(key); // shown beside the entry; the keys themselves reach keyPressEvent
        a->setShortcutContext(Qt::WidgetShortcut);
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, [run] { platform::guarded(run); });
    };
    const bool selection = hasSelectedText();
    add(QStringLiteral("&Deshacer"), QKeySequence::Undo, editable && m_history.canUndo(), [this] { undoEdit(); });
    add(QStringLiteral("&Rehacer"), QKeySequence::Redo, editable && m_history.canRedo(), [this] { redoEdit(); });
    menu.addSeparator();
    add(QStringLiteral("Cor&tar"), QKeySequence::Cut, editable && selection && echoMode() == Normal,
        [this] { cut(); });
    add(QStringLiteral("&Copiar"), QKeySequence::Copy, selection && echoMode() == Normal, [this] { copy(); });
    add(QStringLiteral("&Pegar"), QKeySequence::Paste,
        editable && !QGuiApplication::clipboard()->text().isEmpty(), [this] { pasteChecked(); });
    add(QStringLiteral("Borrar"), QKeySequence::Delete, editable && selection, [this] { del(); });
    menu.addSeparator();
    add(QStringLiteral("Seleccionar todo"), QKeySequence::SelectAll, !text().isEmpty(), [this] { selectAll(); });
    menu.exec(globalPos);
}

void TRxCalcEdit::resetHistory()
{
    m_history.reset(text());
}

void TRxCalcEdit::restoreHistory(const QString& t)
{
    changing(TextOrigin::History, [&] { setText(t); });
}

void TRxCalcEdit::undoEdit()
{
    if (const auto t = m_history.undo())
        restoreHistory(*t);
}

void TRxCalcEdit::redoEdit()
{
    if (const auto t = m_history.redo())
        restoreHistory(*t);
}

QRect TRxCalcEdit::shownTextArea() const
{
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
    return r.marginsRemoved(textMargins()).adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
}

Qt::Alignment TRxCalcEdit::shownTextAlignment() const
{
    if (isCalculatorOpen())
        return Qt::AlignLeft | Qt::AlignVCenter;
    return m_entered ? alignment() : Qt::AlignRight | Qt::AlignVCenter;
}

QRect TRxCalcEdit::caretRect() const
{
    return caretGeometry(shownTextArea(), font(), text(), cursorPosition(), alignment());
}

void TRxCalcEdit::paintEvent(QPaintEvent* e)
{
    if (m_entered && !isCalculatorOpen()) {
        QLineEdit::paintEvent(e);
        if (m_caret->shown() && hasFocus() && !isReadOnly()) {
            QPainter p(this);
            p.fillRect(caretRect(), palette().color(QPalette::Text));
        }
        return;
    }
    QPainter p(this);
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
    const QRect r = shownTextArea();
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // The calculator's display reads from the left, whatever the alignment.
    p.drawText(r, shownTextAlignment(), isCalculatorOpen() ? m_dropDown->display() : DisplayText());
}

bool TRxCalcEdit::event(QEvent* e)
{
    const bool handled = QLineEdit::event(e);
    if (e->type() == QEvent::Polish && m_fontChangePending) {
        m_fontChangePending = false;
        QEvent fontChange(QEvent::FontChange);
        QLineEdit::changeEvent(&fontChange);
    }
    return handled;
}

void TRxCalcEdit::changeEvent(QEvent* e)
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
    else if (e->type() == QEvent::PaletteChange && m_button)
        m_button->setIcon(calculatorIcon(palette()));

}
