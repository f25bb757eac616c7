// SPDX-License-Identifier: GPL-3.0-or-later
// The pocket calculator's arithmetic, a key at a time.
#include "amount_rules/calculator_engine.h"

#include "amount_rules/amount_read.h"
#include "amount_rules/amount_format.h"
#include "amount_rules/edit_rules.h"
#include "platform/exception.h"

#include <cmath>

QString CalculatorEngine::text(double number, QChar decimal)
{
    // general() writes no thousands separator, so the decimal one can fill both places.
    return amount_text::general(number, kDigits, platform::Separators{decimal, decimal});
}

QString CalculatorEngine::Entry::text(QChar decimal) const
{
    // point is the index in digits that the separator goes before; a negative one means no
    // separator. Digits 125 with point 1 read 1.25, and 5 with point 0 reads 0.5.
    QString r = negative ? QStringLiteral("-") : QString();
    if (point == 0)
        r += u'0';
    for (int k = 0; k < digits.size(); ++k) {
        if (k == point)
            r += decimal;
        r += digits[k];
    }
    // The loop does not reach this position, so a separator with no digit after it yet, as in
    // "12.", is added here.
    if (point == digits.size())
        r += decimal;
    if (digits.isEmpty() && point < 0)
        r += u'0';
    if (hasExponent)
        r += amount_text::kExponentLetter + QString::number(exponent);
    return r;
}

// The entry that shows `number` as the display writes it.
CalculatorEngine::Entry CalculatorEngine::Entry::of(double number)
{
    // Written with a fixed '.', so taking the text apart does not depend on the user's separator.
    const QString written = CalculatorEngine::text(number, u'.');
    QStringView t = written;
    Entry e;
    if (t.startsWith(u'-')) {
        e.negative = true;
        t = t.mid(1);
    }
    const qsizetype exp = t.indexOf(amount_text::kExponentLetter);
    if (exp >= 0) {
        e.hasExponent = true;
        e.exponent = t.mid(exp + 1).toInt();
        t = t.left(exp);
    }
    const qsizetype dot = t.indexOf(u'.');
    const QStringView whole = dot < 0 ? t : t.left(dot);
    // The "0" before a separator is not stored, because text() puts it back when point is 0: 0.05
    // is held as digits 05 with point 0.
    const QString wholeDigits = whole == u"0" ? QString() : whole.toString();
    e.digits = wholeDigits + (dot < 0 ? QString() : t.mid(dot + 1).toString());
    e.point = dot < 0 ? -1 : int(wholeDigits.size());
    return e;
}

void CalculatorEngine::start(double number)
{
    m_status = Status::First;
    // Equals stands for nothing pending: operate() has no calculation for it.
    m_operator = CalculatorOp::Equals;
    m_operand = 0;
    show(number);
}

double CalculatorEngine::number() const
{
    // The number comes from a different place in each state, so callers read it before they change
    // m_status.
    if (m_status == Status::Error)
        return 0;
    if (m_status == Status::First)
        return m_shown;
    const auto v = amount_text::parse(m_entry.text(u'.'), u'.');
    return v ? double(*v) : 0;
}

void CalculatorEngine::show(double number)
{
    // Thrown before the display or the shown number changes, so both keep their former content.
    if (!std::isfinite(number))
        throw platform::Exception(edit_rules::overflowMessage());
    m_display = text(number, m_decimal);
    // What is shown is the number from now on, to its 15 digits.
    const auto shown = amount_text::parse(m_display, m_decimal);
    // Later steps calculate with what the user sees: 1 / 3 goes on as 0.333333333333333, and three
    // times that gives 0.999999999999999.
    m_shown = shown ? double(*shown) : number;
}

void CalculatorEngine::showEntry()
{
    m_display = m_entry.text(m_decimal);
}

// The first digit, separator or Backspace after a result starts a new number.
void CalculatorEngine::beginTyping()
{
    if (m_status == Status::First) {
        m_status = Status::Typing;
        m_entry = Entry();
    }
}

CalculatorEngine::Outcome CalculatorEngine::fail()
{
    // The pending operator and operand are left as they are; press() accepts only Clear from here,
    // and start() resets them.
    m_status = Status::Error;
    m_display = QStringLiteral("Error");
    return {true, false};
}

CalculatorEngine::Outcome CalculatorEngine::press(QChar typed)
{
    const CalculatorKey* key = calculatorKey(typed, m_decimal);
    if (!key)
        return {};
    if (m_status == Status::Error) {
        if (key->op == CalculatorOp::Clear)
            start(0);
        return {};
    }

    switch (key->op) {
    case CalculatorOp::Decimal:
        beginTyping();
        // A second separator, or one after an exponent, changes nothing.
        if (m_entry.point < 0 && !m_entry.hasExponent)
            m_entry.point = int(m_entry.digits.size());
        showEntry();
        return {};
    case CalculatorOp::Digit: {
        const QChar digit(key->key);
        beginTyping();
        if (m_entry.hasExponent) {
            showEntry();
            return {}; // an exponent takes no more digits
        }
        // Once there is a separator zeros do count, so 0.05 can be typed.
        if (digit == u'0' && m_entry.digits.isEmpty() && m_entry.point < 0) {
            showEntry(); // no pile of leading zeros
            return {};
        }
        // The digit is tried on a copy, so one that does not fit leaves the entry as it was.
        Entry longer = m_entry;
        longer.digits += digit;
        // The limit applies to the displayed text, separator and leading "0" included; a minus
        // sign gets a place of its own.
        const int limit = kMaxTypedLength + (longer.negative ? 1 : 0);
        if (longer.text(m_decimal).size() > limit) {
            showEntry();
            return {true, false};
        }
        m_entry = longer;
        showEntry();
        return {};
    }
    case CalculatorOp::Backspace:
        beginTyping();
        if (m_entry.hasExponent) {
            m_entry = Entry(); // part of an exponent would read as another number
        } else if (m_entry.point == int(m_entry.digits.size())) {
            m_entry.point = -1;
        } else if (!m_entry.digits.isEmpty()) {
            m_entry.digits.chop(1);
        }
        if (m_entry.digits.isEmpty() && m_entry.point < 0)
            m_entry = Entry(); // nothing typed is left: 0, without a sign
        showEntry();
        return {};
    case CalculatorOp::ChangeSign:
        // A typed number stays an entry, so more digits can follow and the next operator still
        // counts it as typed. A result is negated as a result and stays one.
        if (m_status == Status::Typing) {
            m_entry = Entry::of(-number()); // a negated finite number cannot overflow
            showEntry();
        } else {
            show(-number());
        }
        return {};
    case CalculatorOp::Clear:
        start(0);
        return {};
    case CalculatorOp::SquareRoot: {
        // Read first: once the status is First, number() would return the last shown value instead
        // of the typed one.
        const double x = number();
        m_status = Status::First;
        if (x < 0)
            return fail();
        show(std::sqrt(x));
        return {};
    }
    case CalculatorOp::Reciprocal: {
        const double x = number();
        m_status = Status::First;
        if (x == 0)
            return fail();
        show(1.0 / x);
        return {};
    }
    case CalculatorOp::Add:
    case CalculatorOp::Subtract:
    case CalculatorOp::Multiply:
    case CalculatorOp::Divide:
    case CalculatorOp::Equals:
    case CalculatorOp::Percent:
        return operate(key->op);
    }
    return {};
}

// An operator, "=", Enter or "%": finishes the pending operation if a number
// was typed since, then becomes the pending one.
CalculatorEngine::Outcome CalculatorEngine::operate(CalculatorOp op)
{
    // With nothing typed since, an operator just replaces the pending one: after 5 + ×, the
    // multiplication waits with 5 as operand.
    if (m_status == Status::Typing) {
        double r = number();
        m_status = Status::First;
        m_shown = r; // the typed number stands as shown until a result replaces it
        // After + or -, the percentage is taken of the first operand: 200 + 10 % adds 20 and gives
        // 220. After × or ÷ it is a plain hundredth: 200 × 10 % gives 20.
        if (op == CalculatorOp::Percent) {
            if (m_operator == CalculatorOp::Add || m_operator == CalculatorOp::Subtract)
                r = m_operand * r / 100.0;
            else if (m_operator == CalculatorOp::Multiply || m_operator == CalculatorOp::Divide)
                r = r / 100.0;
        }
        // Should show() throw on overflow, the pending operator and operand are still the old
        // ones, as they are replaced only after this.
        switch (m_operator) {
        case CalculatorOp::Add: show(m_operand + r); break;
        case CalculatorOp::Subtract: show(m_operand - r); break;
        case CalculatorOp::Multiply: show(m_operand * r); break;
        case CalculatorOp::Divide:
            if (r == 0)
                return fail();
            show(m_operand / r);
            break;
        // Nothing was pending: the display keeps the text as typed and m_shown already holds its
        // value.
        default:
            break;
        }
    }
    m_operator = op;
    // The result just shown becomes the left operand, so a chain runs from left to right: 2 + 3 ×
    // 4 = gives 20.
    m_operand = number();
    const bool result = op == CalculatorOp::Equals || op == CalculatorOp::Percent;
    return {false, result};
}
