// SPDX-License-Identifier: GPL-3.0-or-later
// Amounts worked out independently with MPFR, and printed with enough digits to tell a wrong rounding apart.
#pragma once

#include "amount_rules/amount.h"
#include "support/amount_digits.h"

#include <mpfr.h>

#include <limits>
#include <string>

// The Amount nearest to a decimal number, computed independently with MPFR.
inline Amount nearest(const char* decimal)
{
    mpfr_t x;
    mpfr_init2(x, std::numeric_limits<Amount>::digits);
    mpfr_strtofr(x, decimal, nullptr, 10, MPFR_RNDN);
    const Amount r = mpfr_get_ld(x, MPFR_RNDN);
    mpfr_clear(x);
    return r;
}
