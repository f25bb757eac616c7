// SPDX-License-Identifier: GPL-3.0-or-later
// The pocket calculator's keys, one row each: the character that presses it, what it does, its button. No arithmetic, no widget.
#pragma once

#include <QChar>
#include <QStringView>

#include <optional>

// What a calculator key does. The engine does the arithmetic; the pop-up
// draws the buttons; both read the table below.
enum class CalculatorOp {
    Digit,       // 0-9: types a digit
    Decimal,     // types the decimal separator
    ChangeSign,  // "±"
    Add,
    Subtract,
    Multiply,
    Divide,
    Equals,      // "=" and Enter: finish the calculation
    Percent,     // "%": the typed number as a percentage, then finish
    Backspace,   // drops the last typed character
    Clear,       // "C": back to 0, leaving the error state
    SquareRoot,
    Reciprocal,
};

// One key: the character that presses it (upper case), what it does, and
// its button's text and cell in the grid (a key without a label has no button).
struct CalculatorKey {
    char16_t key;
    CalculatorOp op;
    const char16_t* label = nullptr;
    int row = 0;
    int column = 0;
    int rowSpan = 1;
};

// Every key of the calculator. A new key is one row here and one case in
// the engine's switch on CalculatorOp.
inline constexpr CalculatorKey kCalculatorKeys[] = {
    // The buttons, row by row; "=" runs down two rows. The decimal
    // separator's button shows the separator in use.
    {u'C', CalculatorOp::Clear, u"C", 0, 0},
    {u'\b', CalculatorOp::Backspace, u"\u2190", 0, 1},
    {u'/', CalculatorOp::Divide, u"\u00F7", 0, 2},
    {u'*', CalculatorOp::Multiply, u"\u00D7", 0, 3},
    {u'7', CalculatorOp::Digit, u"7", 1, 0},
    {u'8', CalculatorOp::Digit, u"8", 1, 1},
    {u'9', CalculatorOp::Digit, u"9", 1, 2},
    {u'-', CalculatorOp::Subtract, u"\u2212", 1, 3},
    {u'4', CalculatorOp::Digit, u"4", 2, 0},
    {u'5', CalculatorOp::Digit, u"5", 2, 1},
    {u'6', CalculatorOp::Digit, u"6", 2, 2},
    {u'+', CalculatorOp::Add, u"+", 2, 3},
    {u'1', CalculatorOp::Digit, u"1", 3, 0},
    {u'2', CalculatorOp::Digit, u"2", 3, 1},
    {u'3', CalculatorOp::Digit, u"3", 3, 2},
    {u'=', CalculatorOp::Equals, u"=", 3, 3, 2},
    {u'0', CalculatorOp::Digit, u"0", 4, 0},
    {u',', CalculatorOp::Decimal, u",", 4, 1},
    {u'_', CalculatorOp::ChangeSign, u"\u00B1", 4, 2},
    // Keys of the keyboard only.
    {u'.', CalculatorOp::Decimal},
    {u'\r', CalculatorOp::Equals},
    {u'%', CalculatorOp::Percent},
    {u'Q', CalculatorOp::SquareRoot},
    {u'R', CalculatorOp::Reciprocal},
};

// The key that `typed` presses, upper-cased, or nullptr when the calculator
// has none: 'q' -> "Q" (SquareRoot); the locale's `decimal` separator, like
// "," and ".", is the Decimal key; 'a' -> nullptr.
const CalculatorKey* calculatorKey(QChar typed, QChar decimal);

// The character a keyboard key sends the open calculator: Backspace, Return
// and Enter by their key codes (`qtKey`, a Qt::Key), any other key by the one
// character it types, when that presses a calculator key. Nothing for the
// rest: (Qt::Key_Return, "\r") -> "\r"; (Qt::Key_Q, "q") -> "Q"; (Qt::Key_A, "a") -> nothing.
std::optional<QChar> calculatorKeyFor(int qtKey, QStringView text, QChar decimal);
