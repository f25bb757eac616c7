// SPDX-License-Identifier: GPL-3.0-or-later
// The amount field's calculator button and drop-down, its keys and its caret.
#include "amount_field/amount_field.h"

#include "amount_field/calculator_dropdown.h"
#include "amount_field/calculator_popup.h"
#include "amount_field/field_keys.h"
#include "amount_field/field_looks.h"
#include "platform/services.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <cmath>

AmountField::AmountField(QWidget* parent) : AmountEdit(parent)
{
    m_style = new FieldStyle;
    m_style->setParent(this);
    setStyle(m_style);
    m_caret = new CaretBlink(this, [this] { update(textArea()); });
    // A caret is drawn only in the field that has the focus: a program write
    // into the other field moves no caret that shows.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        if (hasFocus())
            m_caret->restart(true);
    });
    setButtonWidth(m_buttonWidth);

    m_button = new CalculatorButton(this);
    m_button->setStyle(m_style);
    // Pressing the button enters the field; releasing it opens (or accepts).
    // A press on the button that enters the field enters it other than by a
    // press on its edit box: the whole text is selected.
    connect(m_button, &QToolButton::pressed, this, [this] {
        setFocus(Qt::OtherFocusReason);
        if (takeEnteredByPress())
            selectAll();
    });
    connect(m_button, &QToolButton::clicked, this, [this] {
        if (isCalculatorOpen())
            closeCalculator(true);
        else if (hasFocus())
            openCalculator();
    });
    m_dropDown = new CalculatorDropDown(this, m_button);
    connect(m_dropDown, &CalculatorDropDown::finished, this,
            [this](bool accept) { closeCalculator(accept); });
    connect(m_dropDown, &CalculatorDropDown::displayChanged, this, [this] {
        if (isCalculatorOpen())
            showStandIn(calculatorDisplay());
    });
    connect(m_dropDown, &CalculatorDropDown::refused, this, [] { platform::beep(); });
    placeButton();
}

void AmountField::setButtonWidth(int w)
{
    // A width of 0 or less also turns the calculator off: -5 is stored as 0, the text gets the
    // whole width, and openCalculator() returns at once.
    m_buttonWidth = qMax(0, w);
    setTextMargins(0, 0, m_buttonWidth, 0);
    placeButton();
}

void AmountField::placeButton()
{
    if (!m_button)
        return;
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    placeCalculatorButton(this, opt, m_button, m_buttonWidth);
}

void AmountField::resizeEvent(QResizeEvent* e)
{
    QLineEdit::resizeEvent(e);
    placeButton();
}

QToolButton* AmountField::calculatorButton() const
{
    return m_button;
}

bool AmountField::isCalculatorOpen() const
{
    // The null check covers calls made before the constructor has created the drop-down; they
    // count as closed.
    return m_dropDown && m_dropDown->isOpen();
}

QString AmountField::calculatorDisplay() const
{
    return m_dropDown->display();
}

CalculatorPopup* AmountField::calculatorPopup() const
{
    return m_dropDown->popup();
}

void AmountField::openCalculator()
{
    if (isReadOnly() || isCalculatorOpen() || m_buttonWidth <= 0)
        return;
    const auto start = editedNumber();
    const double number = start && std::isfinite(double(*start)) ? double(*start) : 0.0;
    setFocus(Qt::OtherFocusReason);
    m_dropDown->open(number, separators().decimal);
    showStandIn(calculatorDisplay());
}

void AmountField::closeCalculator(bool accept)
{
    closeCalculator(accept, true);
}

void AmountField::closeCalculator(bool accept, bool refocus)
{
    if (!isCalculatorOpen())
        return;
    const double number = m_dropDown->close();
    // A field losing the focus lets it go; otherwise it keeps or takes it back.
    if (refocus && !hasFocus() && isEnabled() && isVisible())
        setFocus(Qt::OtherFocusReason);
    endStandIn();
    m_caret->restart(hasFocus());

    if (accept && !isReadOnly()) {
        // Like typed input: grouped, recorded for undo, converted once.
        const QString result = m_dropDown->text(number);
        if (result != text())
            putUserText(result);
        if (hasFocus())
            selectAll();
    }
}

// Each key is sorted once, here, and goes to one place: the calculator's
// key, the open calculator, or the edit text.
void AmountField::keyPressEvent(QKeyEvent* e)
{
    const FieldKey key = fieldKey(e);
    if (key == FieldKey::DropDown) {
        isCalculatorOpen() ? closeCalculator(true) : openCalculator();
        e->accept();
    } else if (!isCalculatorOpen()) {
        editKey(key, e);
    } else if (m_dropDown->keyPress(e)) {
        // the calculator took it
    } else if (key == FieldKey::Text) {
        // Any other character goes to the typing check, which beeps at
        // one it refuses; the edit box, read-only meanwhile, takes none.
        for (QChar c : e->text())
            if (!acceptedCharacter(c))
                platform::beep();
        e->accept();
    } else {
        QLineEdit::keyPressEvent(e);
    }
}

void AmountField::focusGained()
{
    m_caret->restart(true);
}

void AmountField::focusLost()
{
    m_caret->stop();
    // Losing the focus in any way, even to another application, drops the calculator.
    if (isCalculatorOpen())
        closeCalculator(false, false);
}

QRect AmountField::textArea() const
{
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    return editBoxTextArea(this, opt);
}

QRect AmountField::caretRect() const
{
    return caretGeometry(cursorRect(), textArea(), font());
}

bool AmountField::replaceChecked(const QString& replacement)
{
    if (isCalculatorOpen())
        closeCalculator(false);
    return AmountEdit::replaceChecked(replacement);
}

void AmountField::paintEvent(QPaintEvent* e)
{
    QLineEdit::paintEvent(e);
    if (isEntered() && m_caret->shown() && hasFocus() && !isReadOnly()) {
        QPainter p(this);
        p.fillRect(caretRect(), palette().color(QPalette::Text));
    }
}

void AmountField::changeEvent(QEvent* e)
{
    AmountEdit::changeEvent(e);
    // The icon is made from the palette, so a new palette needs a new icon. The event may come
    // before the constructor has made the button.
    if (e->type() == QEvent::PaletteChange && m_button)
        m_button->setIcon(calculatorIcon(palette()));
}

bool AmountField::eventFilter(QObject* watched, QEvent* e)
{
    // The application's style is set anew: the field, which has a style of
    // its own over it, is not told, but its window is.
    if (watched == window() && e->type() == QEvent::StyleChange) {
        m_style->followApplicationStyle();
        placeButton();
        updateGeometry();
        update();
    }
    return AmountEdit::eventFilter(watched, e);
}

void AmountField::showEvent(QShowEvent* e)
{
    AmountEdit::showEvent(e);
    window()->removeEventFilter(this);
    window()->installEventFilter(this);
}
