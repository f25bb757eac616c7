// SPDX-License-Identifier: GPL-3.0-or-later
// An amount's leading decimal digits, rounded to nearest (ties to even) as the C library prints them, fast where whole numbers suffice.
#pragma once

#include "amount_rules/amount.h"

namespace amount_text {

// A value as decimal digits: value = 0.d1 d2 d3 ... x 10^point.
struct Decimal {
    char digits[24] = {};
    int count = 0;     // significant digits held, without trailing zeros
    int point = 0;     // digits before the decimal point
    bool negative = false;
};

// The finite value taken to `sig` significant digits (at most 24), rounded to
// nearest with ties to even: the digits "%.*Le" prints, trailing zeros
// dropped. 6.0101 at 3 digits -> "601", point 1. Zero has no digits.
// From about 1E-19 to 2^63 (every amount a field shows, at up to 19 digits)
// the digits come from whole-number arithmetic on the value's significand
// times a power of ten; beyond, from the C library (zero from neither).
Decimal toDecimal(Amount v, int sig);

// Drops the zeros at the end of the digits; a value left with none is 0.
inline void dropTrailingZeros(Decimal& d)
{
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    if (d.count == 0)
        d.point = 0;
}

// The same from the C library alone, for comparison.
Decimal toDecimalByPrintf(Amount v, int sig);

} // namespace amount_text
