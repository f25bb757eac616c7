// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an amount from text: cleaning it with the locale's separators and parsing it.
#include "amount_rules/amount_read.h"
#include "platform/ascii.h"

#include "amount_rules/powers_of_ten.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

namespace amount_text {
namespace {

// Scales by 10^n in the rounded steps of the reading rule.
Amount scaleByPowerOfTen(Amount x, std::int64_t n)
{
    if (n == 0)
        return x;
    const std::uint64_t a = n < 0 ? std::uint64_t(-n) : std::uint64_t(n);
    const bool up = n > 0;
    auto step = [&](Amount p) { x = up ? x * p : x / p; };
    if (a % 32)
        step(powers_of_ten::kPow1[a % 32]);
    if ((a / 32) % 16)
        step(powers_of_ten::kPow32[(a / 32) % 16]);
    if (const std::uint64_t i = a / 512) {
        // Beyond 10^4608 no power of ten is an Amount: it counts as infinite.
        step(i < powers_of_ten::kPow512.size() ? powers_of_ten::kPow512[i] : std::numeric_limits<Amount>::infinity());
    }
    return x;
}

// Digits summed as mantissa × 10 + digit: in whole numbers for the first 19,
// in Amounts after them.
class Digits {
public:
    void add(unsigned digit)
    {
        if (m_count < 19) {
            m_whole = m_whole * 10 + digit;
            if (++m_count == 19)
                m_amount = Amount(m_whole);
        } else {
            m_amount = m_amount * 10 + Amount(digit);
        }
    }
    Amount value() const { return m_count < 19 ? Amount(m_whole) : m_amount; }

private:
    static_assert(std::numeric_limits<Amount>::digits >= 64, "every whole number below 10^19 must be an Amount");
    std::uint64_t m_whole = 0;
    Amount m_amount = 0;
    int m_count = 0;
};

// Step 2 and 3 of cleaning, for one character: a thousands separator is
// dropped when the two separators differ; a "." or "," that is neither
// separator becomes the decimal one.
struct Cleaning {
    explicit Cleaning(Separators s)
        : thousands(s.thousands), dropThousands(s.decimal != s.thousands),
          mapDot(s.decimal != u'.' && s.thousands != u'.'), mapComma(s.decimal != u',' && s.thousands != u',') {}
    bool drops(QChar c) const { return dropThousands && c == thousands; }
    bool maps(QChar c) const { return (mapDot && c == u'.') || (mapComma && c == u','); }

    QChar thousands;
    bool dropThousands, mapDot, mapComma;
};

} // namespace

QStringView trimBlanks(QStringView text, QStringView blanks)
{
    qsizetype b = 0, e = text.size();
    while (b < e && blanks.contains(text[b]))
        ++b;
    while (e > b && blanks.contains(text[e - 1]))
        --e;
    return text.mid(b, e - b);
}

QString clean(QStringView text, Separators s)
{
    text = trimBlanks(text);
    QString r;
    r.reserve(text.size());
    const Cleaning cleaning(s);
    for (QChar c : text) {
        if (cleaning.drops(c))
            continue;
        if (cleaning.maps(c))
            c = s.decimal;
        r.append(c);
    }
    if (r.isEmpty())
        return QStringLiteral("0");
    if (r == u"-")
        return QStringLiteral("-0");
    return r;
}

std::optional<Amount> parse(QStringView t, QChar decimal)
{
    const qsizetype n = t.size();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < n && t[i] == u' ')
            ++i;
    };

    skipBlanks();
    bool negative = false;
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        negative = t[i++] == u'-';

    // The digits, integer and decimal alike, are summed one by one into the
    // mantissa, each step rounded to an Amount. The first 19 are summed as a
    // whole number: below 10^19 every step is exact either way.
    Digits mantissa;
    std::int64_t decimals = 0;
    bool sawDigitOrSeparator = false;
    for (; i < n && platform::isAsciiDigit(t[i]); ++i) {
        mantissa.add(t[i].unicode() - u'0');
        sawDigitOrSeparator = true;
    }
    if (i < n && t[i] == decimal) {
        sawDigitOrSeparator = true;
        for (++i; i < n && platform::isAsciiDigit(t[i]); ++i) {
            mantissa.add(t[i].unicode() - u'0');
            ++decimals;
        }
    }
    if (!sawDigitOrSeparator)
        return std::nullopt;

    std::int64_t exponent = 0;
    if (i < n && isExponentLetter(t[i])) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            negativeExponent = t[i++] == u'-';
        // Digits are taken while the exponent is below 500; one more digit
        // after that is too many.
        for (; i < n && platform::isAsciiDigit(t[i]); ++i) {
            if (exponent >= 500)
                return std::nullopt;
            exponent = exponent * 10 + (t[i].unicode() - u'0');
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    skipBlanks();
    if (i != n)
        return std::nullopt;

    Amount value = scaleByPowerOfTen(mantissa.value(), exponent - decimals);
    if (!std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

namespace {

// Whether clean() would give the text back as it is: no blank at either end,
// nothing it deletes or maps, not empty, not a lone "-". Most amounts are.
bool cleanAlready(QStringView text, Separators s)
{
    if (text.isEmpty() || text.front() == u' ' || text.back() == u' ' || text == u"-")
        return false;
    const Cleaning cleaning(s);
    for (const QChar c : text)
        if (!platform::isAsciiDigit(c) && (cleaning.drops(c) || cleaning.maps(c))) // digits first: most of a text
            return false;
    return true;
}

} // namespace

std::optional<Amount> read(QStringView text, Separators s)
{
    if (cleanAlready(text, s)) // the same reading, without the copy
        return parse(text, s.decimal);
    return parse(clean(text, s), s.decimal);
}

} // namespace amount_text
