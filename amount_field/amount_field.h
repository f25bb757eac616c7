// SPDX-License-Identifier: GPL-3.0-or-later
// The amount field: an amount edit box with a calculator that drops down from its button, and its own caret. No arithmetic of its own.
#pragma once

#include "amount_field/amount_edit.h"
#include "amount_field/field_looks.h"

class CalculatorDropDown;
class CalculatorPopup;
class QToolButton;

// The button at the field's right end (or Alt+Down) drops down a
// pocket calculator whose accepted result becomes the edit text and raises
// valueEdited once, like typed input; while it is open the field shows the
// calculator's display and sends it the calculator keys. While entered it
// draws its own caret, of the height the edit box cannot give its own.
class AmountField : public AmountEdit {
    Q_OBJECT
    Q_PROPERTY(int buttonWidth READ buttonWidth WRITE setButtonWidth)

public:
    explicit AmountField(QWidget* parent = nullptr);

    int buttonWidth() const { return m_buttonWidth; }
    void setButtonWidth(int w);

    bool isCalculatorOpen() const;
    // The calculator's display text while it is open.
    QString calculatorDisplay() const;
    CalculatorPopup* calculatorPopup() const;
    QToolButton* calculatorButton() const;
    // Drops the calculator down, starting from the number in the edit text.
    void openCalculator();
    // Closes it; with `accept`, its number becomes the edit text.
    void closeCalculator(bool accept);

    // The caret the field draws while it is entered, in its own coordinates:
    // where the edit box has its cursor (scrolled with the text), 1 pixel
    // wide (2 in a bold font), as high as the smaller of the system font's
    // and the field font's text height, centred on the text line.
    QRect caretRect() const;
    // Where the edit box lays out its text: its contents less the room for
    // the button.
    QRect textArea() const;

    // A new text from outside closes an open calculator first, its number
    // not taken.
    bool replaceChecked(const QString& replacement) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusGained() override;
    void focusLost() override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void closeCalculator(bool accept, bool refocus);
    void placeButton();

    FieldStyle* m_style = nullptr;
    CalculatorDropDown* m_dropDown = nullptr;
    CalculatorButton* m_button = nullptr;
    CaretBlink* m_caret = nullptr;
    int m_buttonWidth = 20;
};
