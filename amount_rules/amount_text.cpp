// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and formatting amounts.
#include "amount_rules/amount_text.h"
#include "platform/ascii.h"

#include "amount_rules/powers_of_ten.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace amount_text {
namespace {

// Scales by 10^n in the rounded steps of the reading rule.
Amount scaleByPowerOfTen(Amount x, std::int64_t n)
{
    if (n == 0)
        return x;
    // The power is split as 512·i + 32·j + k, with one table step for each part that is not zero:
    // 600 is 512 + 2·32 + 24.
    const std::uint64_t a = n < 0 ? std::uint64_t(-n) : std::uint64_t(n);
    const bool up = n > 0;
    // A negative power divides by the positive one, because 0.01 has no exact binary form while
    // 100 has; 1250 scaled by -2 is then rounded once.
    auto step = [&](Amount p) { x = up ? x * p : x / p; };
    if (a % 32)
        step(powers_of_ten::kPow1[a % 32]);
    if ((a / 32) % 16)
        step(powers_of_ten::kPow32[(a / 32) % 16]);
    // Scaling up by infinity gives a value that parse() turns down as not finite; scaling down by
    // it gives 0.
    if (const std::uint64_t i = a / 512) {
        // Beyond 10^4608 no power of ten is an Amount: it counts as infinite.
        step(i < powers_of_ten::kPow512.size() ? powers_of_ten::kPow512[i] : std::numeric_limits<Amount>::infinity());
    }
    return x;
}

} // namespace

QStringView trimBlanks(QStringView text)
{
    // The second loop stops at b, so a text of blanks alone ends as an empty view. The result
    // points into the caller's characters and is valid only as long as they are.
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == u' ')
        ++b;
    while (e > b && text[e - 1] == u' ')
        --e;
    return text.mid(b, e - b);
}

QString clean(QStringView text, Separators s)
{
    text = trimBlanks(text);
    QString r;
    r.reserve(text.size());
    // With equal separators, dropping the thousands one would delete the decimal separator too.
    const bool dropThousands = s.decimal != s.thousands;
    // A "." that already serves as a separator keeps its meaning. With "," for decimals and a
    // space for thousands, "12.5" becomes "12,5".
    const bool mapDot = s.decimal != u'.' && s.thousands != u'.';
    const bool mapComma = s.decimal != u',' && s.thousands != u',';
    for (QChar c : text) {
        if (dropThousands && c == s.thousands)
            continue;
        if ((mapDot && c == u'.') || (mapComma && c == u','))
            c = s.decimal;
        r.append(c);
    }
    // Tested after the loop, so a text made up of thousands separators alone also counts as empty
    // and reads as "0".
    if (r.isEmpty())
        return QStringLiteral("0");
    if (r == u"-")
        return QStringLiteral("-0");
    return r;
}

std::optional<Amount> parse(QStringView t, QChar decimal)
{
    // A single cursor, i, moves through the text. Each stage takes what it recognises and leaves
    // the rest to the next, so a misplaced character stops the cursor and is caught by the end
    // test.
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

    // The separator is not applied while summing: "12,5" gives mantissa 125 and decimals 1, and
    // the scaling at the end makes it 12.5.
    Amount mantissa = 0;
    std::int64_t decimals = 0;
    bool sawDigitOrSeparator = false;
    for (; i < n && platform::isAsciiDigit(t[i]); ++i) {
        mantissa = mantissa * 10 + (t[i].unicode() - u'0');
        sawDigitOrSeparator = true;
    }
    // One separator is accepted; a second one ends the digit loop and fails the end test.
    if (i < n && t[i] == decimal) {
        sawDigitOrSeparator = true;
        for (++i; i < n && platform::isAsciiDigit(t[i]); ++i) {
            mantissa = mantissa * 10 + (t[i].unicode() - u'0');
            ++decimals;
        }
    }
    if (!sawDigitOrSeparator)
        return std::nullopt;

    std::int64_t exponent = 0;
    if (i < n && (t[i] == u'E' || t[i] == u'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            negativeExponent = t[i++] == u'-';
        // Digits are taken while the exponent is below 500; one more digit
        // after that is too many.
        for (; i < n && platform::isAsciiDigit(t[i]); ++i) {
            // The test comes before the digit is taken, so the largest exponent is 4999 and the
            // sum cannot overflow however many digits follow.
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

    // Exponent and decimals are joined before scaling, which saves rounding: "1,25E2" is 125
    // scaled by 10^0, exactly 125.
    Amount value = scaleByPowerOfTen(mantissa, exponent - decimals);
    if (!std::isfinite(value))
        return std::nullopt;
    // The sign goes on last, so that "-0" keeps its sign, which a mantissa of 0 could not carry.
    return negative ? -value : value;
}

std::optional<Amount> read(QStringView text, Separators s)
{
    // Both calls need the same decimal separator, since clean() maps to the one parse() then looks
    // for.
    return parse(clean(text, s), s.decimal);
}

namespace {

// A value as decimal digits: value = 0.d1 d2 d3 ... x 10^point.
struct Decimal {
    // Characters '0' to '9', not numbers, and without a terminator: count tells how many are in
    // use. 1234.5 is 12345 with point 4; 0.05 is 5 with point -1.
    char digits[24] = {};
    int count = 0;     // significant digits held
    int point = 0;     // digits before the decimal point
    bool negative = false;
};

// The value taken to `sig` significant digits, rounded to nearest; no more
// than the Decimal holds, which is more than the Amount has.
Decimal toDecimal(Amount v, int sig)
{
    Decimal d;
    // At least 1, or the precision passed below would be negative; at most what the array holds.
    sig = std::clamp(sig, 1, int(sizeof d.digits));
    // signbit also sees the sign of -0, which a comparison with 0 would miss. The magnitude alone
    // is printed.
    d.negative = std::signbit(v);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Le", sig - 1, std::fabs(v));
    // buf: d.ddddde[+-]x
    const char* p = buf;
    // Stopping at 'e' keeps the exponent's digits out, and taking digits alone skips the decimal
    // character, whichever the C locale uses. 1234.5 at six digits prints 1.23450e+03: digits
    // 123450, exponent 3.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && d.count < int(sizeof d.digits))
            d.digits[d.count++] = *p;
    const int exp10 = *p == 'e' ? std::atoi(p + 1) : 0;
    // Scientific form has one digit before its point and this struct has none, hence one more:
    // exponent 3 becomes point 4.
    d.point = exp10 + 1;
    // Zero has no significant digits.
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    if (d.count == 0)
        d.point = 0;
    return d;
}

// Rounds to `decimals` places, half away from zero (on the magnitude).
void roundTo(Decimal& d, int decimals)
{
    const int keep = d.point + decimals;
    // Also guards the read of digits[keep] below, which must lie within the digits held.
    if (keep >= d.count)
        return;
    if (keep < 0) {
        d.count = 0;
        d.point = 0;
        return;
    }
    // The first dropped digit alone decides; the ones after it cannot change a half-away-from-zero
    // result.
    const bool up = d.digits[keep] >= '5';
    d.count = keep;
    if (up) {
        int k = keep - 1;
        // Looks left for a digit that can take the carry; the nines on the way fall off with the
        // new count.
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
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    // 0.04 at one decimal ends with no digits but point -1. Left so, format() would count one
    // decimal and write it even under "#".
    if (d.count == 0)
        d.point = 0;
}

QString nonFinite(Amount v)
{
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
    if (d.count == 0)
        return QStringLiteral("0");
    if (d.negative)
        r += u'-';
    // The exponent belongs to the first digit, so it is one less than point: 1234.5 has point 4
    // and exponent 3.
    const int exp10 = d.point - 1;
    if (exp10 < -5 || exp10 >= digits) {
        r += QChar(d.digits[0]);
        if (d.count > 1) {
            r += s.decimal;
            for (int k = 1; k < d.count; ++k)
                r += QChar(d.digits[k]);
        }
        r += u'E';
        r += QString::number(exp10);
        return r;
    }
    if (d.point <= 0) {
        r += u'0';
        r += s.decimal;
        r += QString(-d.point, u'0');
        for (int k = 0; k < d.count; ++k)
            r += QChar(d.digits[k]);
        return r;
    }
    // Trailing zeros are not held as digits, so 1200 (12 with point 4) is filled up here.
    for (int k = 0; k < d.point; ++k)
        r += k < d.count ? QChar(d.digits[k]) : QChar(u'0');
    if (d.count > d.point) {
        r += s.decimal;
        for (int k = d.point; k < d.count; ++k)
            r += QChar(d.digits[k]);
    }
    return r;
}

QString format(Amount value, QStringView pattern, Separators s)
{
    if (!std::isfinite(value))
        return nonFinite(value);

    // What the pattern asks for.
    const qsizetype dot = pattern.indexOf(u'.');
    const bool grouping = pattern.contains(u',');
    int minInt = 0, maxDecimals = 0, minDecimals = 0;
    for (qsizetype k = 0; k < pattern.size(); ++k) {
        const QChar c = pattern[k];
        if (c != u'0' && c != u'#')
            continue;
        if (dot < 0 || k < dot) {
            if (c == u'0')
                ++minInt;
        } else {
            ++maxDecimals;
            if (c == u'0')
                minDecimals = maxDecimals;
        }
    }

    // Taking 18 digits first hides the binary error: 1.005, which has no exact binary form, reads
    // as 1.005 again and rounds to 1.01 at two decimals.
    Decimal d = toDecimal(value, 18);
    roundTo(d, maxDecimals);
    if (d.point >= 19)
        return general(value, 15, s);

    // At most 18 integer digits with their separators, and the decimals.
    const int intCount = std::max(d.point, minInt);
    const int decCount = std::max(d.count - d.point, minDecimals);
    // Room for the longest case: sign, digits, a separator for every three digits, the decimal
    // separator and the decimals. What stays unused is cut off at the end.
    QString r(1 + intCount + intCount / 3 + 1 + std::max(decCount, 0), Qt::Uninitialized);
    QChar* out = r.data();
    if (d.negative && d.count > 0)
        *out++ = u'-';
    // Digit k of the number, counting from its first integer digit.
    const auto digit = [&d](int k) { return k >= 0 && k < d.count ? QChar(d.digits[k]) : QChar(u'0'); };
    // Counting from the end puts separators before digits 1 and 4 of 1234567.
    for (int k = 0; k < intCount; ++k) {
        if (grouping && k > 0 && (intCount - k) % 3 == 0)
            *out++ = s.thousands;
        *out++ = digit(d.point - intCount + k);
    }
    if (decCount > 0) {
        *out++ = s.decimal;
        for (int k = 0; k < decCount; ++k)
            *out++ = digit(d.point + k);
    }
    // The characters past out were never initialized and must not reach the caller.
    r.truncate(out - r.constData());
    return r;
}

QString editPattern(int decimalPlaces)
{
    if (decimalPlaces <= 0)
        return QStringLiteral("0");
    return QStringLiteral("0.") + QString(decimalPlaces, u'#');
}

QString editText(Amount value, int decimalPlaces, bool zeroEmpty, Separators s)
{
    if (zeroEmpty && value == 0)
        return QString();
    // The edit pattern has no ",", so 1234.5 comes out ungrouped.
    return format(value, editPattern(decimalPlaces), s);
}

} // namespace amount_text
