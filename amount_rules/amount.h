// SPDX-License-Identifier: GPL-3.0-or-later
// The type amounts of money are held in. Only the type: reading is amount_read.h's, writing amount_format.h's.
#pragma once

#include <limits>

// Amounts of money are held in the widest floating-point type at hand: the
// 80-bit extended type (64-bit significand) on x86-64.
using Amount = long double;

static_assert(std::numeric_limits<Amount>::digits >= std::numeric_limits<double>::digits,
              "Amount must be at least as precise as double");
static_assert(std::numeric_limits<Amount>::is_iec559 || std::numeric_limits<Amount>::has_infinity,
              "Amount must be able to signal an overflow");
