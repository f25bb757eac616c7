// SPDX-License-Identifier: GPL-3.0-or-later
// The pocket calculator's key-by-key arithmetic: keys in, a display out. No widget, no placement.
#pragma once

#include "amount_rules/calculator_keys.h"

#include <QChar>
#include <QString>

// The pocket calculator behind an amount field, key by key, in 64-bit double
// arithmetic. It keeps a display text, the number being typed or the last
// result, and one pending operation.
//
// It does not draw, beep or close anything: press() says when a key should
// beep or ends the calculation, and the field does the rest. It does not know
// thousands separators: its display has none.
class CalculatorEngine {
public:
    // What a key did.
    struct Outcome {
        bool beep = false;    // refused, or the calculation went into the error state
        bool accept = false;  // "=", Enter or "%" finished the calculation
    };

    // Most characters a typed number may take, not counting a minus sign.
    static constexpr int kMaxTypedLength = 15;
    // Significant digits of a result.
    static constexpr int kDigits = 15;

    explicit CalculatorEngine(QChar decimal = u'.') : m_decimal(decimal) {}

    // Starts from `number` with nothing pending: the first digit typed starts a
    // new number, an operator works on this one.
    void start(double number);

    // Takes one key of kCalculatorKeys, by its character (upper-cased; the
    // decimal separator, "," and "." all type the separator); any other
    // character does nothing. In the error state only "C" is taken. Throws
    // platform::Exception(edit_rules::overflowMessage()) for a result
    // beyond the range of double; the display then stays as it was.
    Outcome press(QChar key);

    const QString& display() const { return m_display; }
    // The number shown; 0 in the error state.
    double number() const;
    bool inError() const { return m_status == Status::Error; }

    // A number as the display writes it: at most 15 significant digits, the
    // decimal separator, no grouping, an exponent where needed ("1E20").
    static QString text(double number, QChar decimal);

private:
    enum class Status { First, Typing, Error };

    // The number being typed, held as typed: the display is written from it
    // and its value read from it, never the other way round. A sign change
    // while typing can give it an exponent ("-1E-8"); it then takes no more
    // digits or separators, and Backspace starts it over.
    struct Entry {
        bool negative = false;
        QString digits;      // as typed, without a leading "0"
        int point = -1;      // digits before the decimal separator, or -1 for none
        int exponent = 0;
        bool hasExponent = false;

        QString text(QChar decimal) const;
        static Entry of(double number);
    };

    void beginTyping();
    void showEntry();
    void show(double number);
    Outcome fail();
    Outcome operate(CalculatorOp op);

    QChar m_decimal;
    QString m_display = QStringLiteral("0");
    Status m_status = Status::First;
    Entry m_entry;
    double m_shown = 0; // the number a result shows, as shown
    CalculatorOp m_operator = CalculatorOp::Equals;
    double m_operand = 0;
};
