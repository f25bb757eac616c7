// SPDX-License-Identifier: GPL-3.0-or-later
// Typing a number into the pocket calculator.
#include "amount_rules/calculator_entry.h"

#include "amount_rules/amount_read.h"

bool CalculatorEntry::typeDigit(QChar digit)
{
    // Once a separator is typed, zeros count: after "0," this test fails and "0" is stored.
    if (digit == u'0' && nothingTyped())
        return true; // no pile of leading zeros
    // Tried on a copy, so a refused digit leaves the entry unchanged.
    CalculatorEntry longer = *this;
    longer.m_digits += digit;
    // The shown text is measured, separator and supplied "0" included: "0," leaves room for 13
    // digits.
    if (longer.text(u'.').size() > kMaxLength + (m_negative ? 1 : 0))
        return false;
    *this = longer;
    return true;
}

void CalculatorEntry::typeSeparator()
{
    if (m_point < 0)
        m_point = int(m_digits.size());
}

void CalculatorEntry::changeSign()
{
    if (!nothingTyped())
        m_negative = !m_negative;
}

void CalculatorEntry::backspace()
{
    // A point equal to the digit count means the separator was typed last: "12," loses it and
    // keeps both digits.
    if (m_point == int(m_digits.size()))
        m_point = -1;
    else if (!m_digits.isEmpty())
        m_digits.chop(1);
    if (nothingTyped())
        *this = CalculatorEntry(); // 0, without a sign
}

QString CalculatorEntry::text(QChar decimal) const
{
    QString r = m_negative ? QStringLiteral("-") : QString();
    if (m_point == 0)
        r += u'0';
    for (int k = 0; k < m_digits.size(); ++k) {
        if (k == m_point)
            r += decimal;
        r += m_digits[k];
    }
    // The loop ends before reaching a separator that follows the last digit.
    if (m_point == m_digits.size())
        r += decimal;
    if (nothingTyped())
        r += u'0';
    return r;
}

double CalculatorEntry::number() const
{
    const auto v = amount_text::parse(text(u'.'), u'.');
    return v ? double(*v) : 0;
}
