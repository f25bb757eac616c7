// SPDX-License-Identifier: GPL-3.0-or-later
// An Amount printed with enough digits to tell a wrong rounding apart.
#pragma once

#include "amount_rules/amount.h"

#include <cstdio>
#include <string>

// Twenty-five significant digits: "6.010121043837104083282253".
inline std::string digits(Amount v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.25Lg", v);
    return buf;
}

// Thirty decimals, for comparing the leading digits of amounts of any size.
inline std::string fixedDigits(Amount v)
{
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.30Lf", v);
    return buf;
}
