// SPDX-License-Identifier: GPL-3.0-or-later
// Writing an amount as text: the field's number patterns, general notation and the edit text.
#include "amount_rules/amount_format.h"

#include "amount_rules/amount_read.h"
#include "amount_rules/decimal_digits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace amount_text {

namespace {

// Rounds to `decimals` places, half away from zero (on the magnitude).
void roundTo(Decimal& d, int decimals)
{
    // keep is the index of the first digit to go: 12.345 has point 2, so two decimals give keep 4,
    // and the '5' there makes it 12.35.
    const int keep = d.point + decimals;
    if (keep >= d.count)
        return;
    // Even the first digit lies beyond the place that decides, as with 0.004 at one decimal (point
    // -2, keep -1). A keep of 0 goes on, since 0.06 still rounds to 0.1.
    if (keep < 0) {
        d.count = 0;
        d.point = 0;
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.count = keep;
    if (up) {
        // The nines passed by the carry are cut off rather than turned into zeros: 1.995 at two
        // decimals becomes the single digit 2.
        int k = keep - 1;
        while (k >= 0 && d.digits[k] == '9')
            --k;
        if (k < 0) {
            // 999.5 -> 1000: one more integer digit.
            d.digits[0] = '1';
            d.count = 1;
            ++d.point;
        } else {
            ++d.digits[k];
            d.count = k + 1;
        }
    }
    // Cutting without a carry can leave zeros at the end, as 1.004 at two decimals leaves 100.
    // Counted as digits, they would show under a "#".
    dropTrailingZeros(d);
}

QString nonFinite(Amount v)
{
    // NaN has to be tested first: it compares false with 0 and would come out as "INF".
    if (std::isnan(v))
        return QStringLiteral("NAN");
    return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

} // namespace

QString general(Amount value, int digits, Separators s)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    Decimal d = toDecimal(value, digits);
    QString r;
    // Returning before the sign is looked at keeps -0 from being written as "-0".
    if (d.count == 0)
        return QStringLiteral("0");
    if (d.negative)
        r += u'-';
    const int exp10 = d.point - 1;
    // With 15 digits, 1E15 takes an exponent while 123456789012345 does not; 0.00001 is still
    // written out and 0.000001 becomes "1E-6".
    if (exp10 < -5 || exp10 >= digits) {
        r += QChar(d.digits[0]);
        if (d.count > 1) {
            r += s.decimal;
            for (int k = 1; k < d.count; ++k)
                r += QChar(d.digits[k]);
        }
        r += kExponentLetter;
        r += QString::number(exp10);
        return r;
    }
    if (d.point <= 0) {
        r += u'0';
        r += s.decimal;
        // A point of zero or less counts the zeros after the separator: 0.00123 has digits 123 and
        // point -2.
        r += QString(-d.point, u'0');
        for (int k = 0; k < d.count; ++k)
            r += QChar(d.digits[k]);
        return r;
    }
    for (int k = 0; k < d.point; ++k)
        r += k < d.count ? QChar(d.digits[k]) : QChar(u'0');
    if (d.count > d.point) {
        r += s.decimal;
        for (int k = d.point; k < d.count; ++k)
            r += QChar(d.digits[k]);
    }
    return r;
}

NumberPattern readPattern(QStringView pattern)
{
    NumberPattern p;
    const qsizetype dot = pattern.indexOf(u'.');
    p.grouping = pattern.contains(u',');
    for (qsizetype k = 0; k < pattern.size(); ++k) {
        const QChar c = pattern[k];
        if (c != u'0' && c != u'#')
            continue;
        // Without a "." the whole pattern is integer part, where a "#" asks for nothing.
        if (dot < 0 || k < dot) {
            if (c == u'0')
                ++p.minInteger;
        } else {
            ++p.maxDecimals;
            // The last "0" sets the minimum, so "0.#0" shows two decimals at least.
            if (c == u'0')
                p.minDecimals = p.maxDecimals;
        }
    }
    return p;
}

QString format(Amount value, QStringView pattern, Separators s)
{
    return format(value, readPattern(pattern), s);
}

QString format(Amount value, const NumberPattern& pattern, Separators s)
{
    QString r;
    format(value, pattern, s, r);
    return r;
}

void format(Amount value, const NumberPattern& pattern, Separators s, QString& into)
{
    if (!std::isfinite(value)) {
        into = nonFinite(value);
        return;
    }

    Decimal d = toDecimal(value, 18);
    roundTo(d, pattern.maxDecimals);
    // The general text starts again from value, not from the digits rounded above.
    if (d.point >= 19) {
        into = general(value, 15, s);
        return;
    }

    // At most 18 integer digits with their separators, and the decimals.
    const int intCount = std::max(d.point, pattern.minInteger);
    // The difference is negative for 1200, held as 12 with point 4; the pattern's minimum then
    // wins.
    const int decCount = std::max(d.count - d.point, pattern.minDecimals);
    const bool sign = d.negative && d.count > 0;
    const int separators = pattern.grouping && intCount > 0 ? (intCount - 1) / 3 : 0;
    // The length must match exactly what is written below through the raw pointer: 1.234.567,50
    // takes 7 digits, 2 separators and 3 more characters.
    into.resize(int(sign) + intCount + separators + (decCount > 0 ? 1 + decCount : 0));
    QChar* out = into.data();
    if (sign)
        *out++ = u'-';
    // Digit k of the number, counting from its first integer digit.
    const auto digit = [&d](int k) { return k >= 0 && k < d.count ? QChar(d.digits[k]) : QChar(u'0'); };
    // Where the pattern wants more digits than there are, the index starts negative and digit()
    // supplies zeros: 7 under "000" starts at -2.
    for (int k = 0; k < intCount; ++k) {
        if (pattern.grouping && thousandsSeparatorBefore(k, intCount))
            *out++ = s.thousands;
        *out++ = digit(d.point - intCount + k);
    }
    if (decCount > 0) {
        *out++ = s.decimal;
        for (int k = 0; k < decCount; ++k)
            *out++ = digit(d.point + k);
    }
}

QString editPattern(int decimalPlaces)
{
    if (decimalPlaces <= 0)
        return QStringLiteral("0");
    return QStringLiteral("0.") + QString(decimalPlaces, u'#');
}

QString editText(Amount value, int decimalPlaces, Separators s)
{
    // Only an exact zero is empty; 0.001 at two places is rounded by format() and gives "0".
    if (value == 0)
        return QString();
    return format(value, editPattern(decimalPlaces), s);
}

} // namespace amount_text
