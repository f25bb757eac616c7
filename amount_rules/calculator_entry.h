// SPDX-License-Identifier: GPL-3.0-or-later
// The number being typed into the pocket calculator, kept as it is typed. No arithmetic, no display of results.
#pragma once

#include <QChar>
#include <QString>

// The number typed so far into the calculator: its digits, where its decimal
// separator stands and its sign, exactly as typed, so that what the display
// shows is what goes on being typed ("12," then "_" shows "-12," and "5"
// makes it -12,5). It does not know results or operations, holds no leading
// zero and never shows an exponent: the engine writes results itself.
class CalculatorEntry {
public:
    // Most characters an entry may show, not counting its minus sign.
    static constexpr int kMaxLength = 15;

    // Appends a digit. A leading "0" is dropped silently; a digit that
    // would make the entry longer than kMaxLength is refused (false).
    bool typeDigit(QChar digit);
    // The decimal separator, once; a second one is ignored.
    void typeSeparator();
    // Negates the entry as typed. Nothing typed yet is a zero without sign
    // and stays one.
    void changeSign();
    // Drops the last typed character: a digit, or the separator. Once
    // nothing typed is left the entry is 0 again, without its sign.
    void backspace();

    // The entry as the display shows it: ("-", "12", point 2) -> "-12,";
    // nothing typed -> "0"; digits after a separator typed first -> "0,5".
    QString text(QChar decimal) const;
    // The number the entry reads as; 0 while nothing is typed.
    double number() const;

    friend bool operator==(const CalculatorEntry&, const CalculatorEntry&) = default;

private:
    bool nothingTyped() const { return m_digits.isEmpty() && m_point < 0; }

    bool m_negative = false;
    QString m_digits;  // as typed, without a leading "0"
    int m_point = -1;  // digits before the decimal separator, or -1 for none
};
