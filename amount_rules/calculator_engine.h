// SPDX-License-Identifier: GPL-3.0-or-later
// The pocket calculator's key-by-key arithmetic: keys in, a display out. No widget, no placement.
#pragma once

#include "amount_rules/calculator_entry.h"
#include "amount_rules/calculator_keys.h"

#include <QChar>
#include <QString>

#include <optional>

// The pocket calculator behind an amount field, key by key: numbers and
// operations. It keeps a display text, the number being typed (a
// CalculatorEntry, which knows the typing) or the last result, and one
// pending operation.
//
// Its numbers are doubles, while an amount is a long double: the calculator
// is a pocket calculator of 15 significant digits, as its display shows them,
// and a double holds every 15-digit number exactly as typed; the field reads
// the accepted result back from the text it writes (at most 15 digits), so
// the amount gets no digit the display did not show.
//
// It does not draw, beep or close anything: press() says when a key should
// beep, ends the calculation or failed, and the field does the rest. It does
// not know thousands separators: its display has none.
class CalculatorEngine {
public:
    // What a key did.
    struct Outcome {
        bool beep = false;    // refused, or the calculation went into the error state
        bool accept = false;  // "=", Enter or "%" finished the calculation
        // The message to show when the result is beyond the range of double
        // ("Desbordamiento de punto flotante"); the display then stays as it was.
        std::optional<QString> error;
    };

    // Most characters a typed number may take, not counting a minus sign.
    static constexpr int kMaxTypedLength = CalculatorEntry::kMaxLength;
    // Significant digits of a result.
    static constexpr int kDigits = 15;

    explicit CalculatorEngine(QChar decimal = u'.') : m_decimal(decimal) {}

    // Starts from `number` with nothing pending: the first digit typed starts a
    // new number, an operator works on this one.
    void start(double number);

    // Takes one key of kCalculatorKeys, as a button or the keyboard gives
    // it. In the error state only "C" is taken.
    Outcome press(const CalculatorKey& key);
    // The key that `typed` presses, by its character (upper-cased; the
    // decimal separator, "," and "." all type the separator); any other
    // character does nothing.
    Outcome press(QChar typed);

    const QString& display() const { return m_display; }
    // The number shown; 0 in the error state.
    double number() const;
    bool inError() const { return m_status == Status::Error; }

    // A number as the display writes it: at most 15 significant digits, the
    // decimal separator, no grouping, an exponent where needed ("1E20").
    static QString text(double number, QChar decimal);

private:
    enum class Status { First, Typing, Error };

    void beginTyping();
    void showEntry();
    // Shows a result; false, and nothing shown, for one beyond double's range.
    [[nodiscard]] bool show(double number);
    Outcome fail();
    static Outcome overflowed();
    Outcome operate(CalculatorOp op);

    QChar m_decimal;
    QString m_display = QStringLiteral("0");
    Status m_status = Status::First;
    CalculatorEntry m_entry;
    double m_shown = 0; // the number a result shows, as shown
    CalculatorOp m_operator = CalculatorOp::Equals;
    double m_operand = 0;
};
