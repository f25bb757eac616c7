// SPDX-License-Identifier: GPL-3.0-or-later
// The pocket calculator's arithmetic, a key at a time.
#include "amount_rules/calculator_engine.h"

#include "amount_rules/amount_read.h"
#include "amount_rules/amount_format.h"
#include "amount_rules/edit_rules.h"

#include <cmath>

QString CalculatorEngine::text(double number, QChar decimal)
{
    // The decimal separator fills both places because general notation does not group, so the
    // thousands separator is never written.
    return amount_text::general(number, kDigits, platform::Separators{decimal, decimal});
}

// Equals as the operator stands for nothing pending: operate() has no case for it and leaves the
// typed number as the result.
void CalculatorEngine::start(double number)
{
    m_status = Status::First;
    m_operator = CalculatorOp::Equals;
    m_operand = 0;
    if (!show(number))
        (void)show(0); // the field hands in finite numbers only
}

// The source depends on m_status, so callers that change the status must read the number first.
double CalculatorEngine::number() const
{
    if (m_status == Status::Error)
        return 0;
    if (m_status == Status::First)
        return m_shown;
    return m_entry.number();
}

bool CalculatorEngine::show(double number)
{
    // Refused before anything is assigned, so the display and m_shown keep their earlier values
    // when the caller reports an overflow.
    if (!std::isfinite(number))
        return false;
    m_display = text(number, m_decimal);
    // What is shown is the number from now on, to its 15 digits.
    const auto shown = amount_text::parse(m_display, m_decimal);
    // Later steps work on the rounded number: 1 / 3 is kept as 0.333333333333333, and multiplying
    // that by 3 shows 0.999999999999999, not 1.
    m_shown = shown ? double(*shown) : number;
    return true;
}

void CalculatorEngine::showEntry()
{
    m_display = m_entry.text(m_decimal);
}

// The first digit, separator or Backspace after a result starts a new number.
void CalculatorEngine::beginTyping()
{
    // Only the entry is replaced; the pending operator and its operand stay, so in 2 + 3 the 3
    // starts afresh while the 2 waits in m_operand.
    if (m_status == Status::First) {
        m_status = Status::Typing;
        m_entry = CalculatorEntry();
    }
}

CalculatorEngine::Outcome CalculatorEngine::overflowed()
{
    return {false, false, edit_rules::overflowMessage()};
}

CalculatorEngine::Outcome CalculatorEngine::fail()
{
    // The pending operation needs no reset here: press() then takes nothing but Clear, whose
    // start() resets it.
    m_status = Status::Error;
    m_display = QStringLiteral("Error");
    return {true, false, {}};
}

CalculatorEngine::Outcome CalculatorEngine::press(QChar typed)
{
    const CalculatorKey* key = calculatorKey(typed, m_decimal);
    return key ? press(*key) : Outcome{};
}

CalculatorEngine::Outcome CalculatorEngine::press(const CalculatorKey& key)
{
    if (m_status == Status::Error) {
        if (key.op == CalculatorOp::Clear)
            start(0);
        return {};
    }

    switch (key.op) {
    case CalculatorOp::Decimal:
        beginTyping();
        m_entry.typeSeparator();
        showEntry();
        return {};
    case CalculatorOp::Digit: {
        beginTyping();
        const bool taken = m_entry.typeDigit(QChar(key.key));
        showEntry();
        return {!taken, false, {}};
    }
    case CalculatorOp::Backspace:
        beginTyping();
        m_entry.backspace();
        showEntry();
        return {};
    case CalculatorOp::ChangeSign:
        if (m_status == Status::Typing) {
            m_entry.changeSign();
            showEntry();
        } else {
            (void)show(-number()); // a negated finite number is finite
        }
        return {};
    case CalculatorOp::Clear:
        start(0);
        return {};
    case CalculatorOp::SquareRoot: {
        const double x = number();
        m_status = Status::First;
        if (x < 0)
            return fail();
        (void)show(std::sqrt(x)); // the root of a finite number is finite
        return {};
    }
    case CalculatorOp::Reciprocal: {
        const double x = number();
        m_status = Status::First;
        if (x == 0)
            return fail();
        if (!show(1.0 / x))
            return overflowed();
        return {};
    }
    case CalculatorOp::Add:
    case CalculatorOp::Subtract:
    case CalculatorOp::Multiply:
    case CalculatorOp::Divide:
    case CalculatorOp::Equals:
    case CalculatorOp::Percent:
        return operate(key.op);
    }
    return {};
}

// An operator, "=", Enter or "%": finishes the pending operation if a number
// was typed since, then becomes the pending one.
CalculatorEngine::Outcome CalculatorEngine::operate(CalculatorOp op)
{
    // With no number typed since the last operator, nothing is calculated and the new operator
    // replaces the old one: 5 + * 3 = gives 15.
    if (m_status == Status::Typing) {
        double r = number();
        m_status = Status::First;
        m_shown = r; // the typed number stands as shown until a result replaces it
        // After + or - the percentage is taken of the first operand: 200 + 10 % makes r 20 and
        // shows 220. After * or / it is a plain fraction: 200 * 10 % makes r 0.1 and shows 20.
        if (op == CalculatorOp::Percent) {
            if (m_operator == CalculatorOp::Add || m_operator == CalculatorOp::Subtract)
                r = m_operand * r / 100.0;
            else if (m_operator == CalculatorOp::Multiply || m_operator == CalculatorOp::Divide)
                r = r / 100.0;
        }
        bool shown = true;
        switch (m_operator) {
        case CalculatorOp::Add: shown = show(m_operand + r); break;
        case CalculatorOp::Subtract: shown = show(m_operand - r); break;
        case CalculatorOp::Multiply: shown = show(m_operand * r); break;
        case CalculatorOp::Divide:
            if (r == 0)
                return fail();
            shown = show(m_operand / r);
            break;
        default:
            break;
        }
        // Returning here leaves the pending operator and operand unchanged.
        if (!shown)
            return overflowed();
    }
    m_operator = op;
    // The status is First by now, so this is the result just shown. Operations therefore run
    // strictly left to right: in 2 + 3 * 4 = the * stores 5, and the result is 20.
    m_operand = number();
    const bool result = op == CalculatorOp::Equals || op == CalculatorOp::Percent;
    return {false, result, {}};
}
