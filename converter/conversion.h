// SPDX-License-Identifier: GPL-3.0-or-later
// The two currencies as the program knows them: the rate, each one's decimals and display pattern, and the two conversions as pure functions. No rounding for display: that is amount_text's.
#pragma once

#include "amount_rules/amount.h"

#include <optional>

// The fixed conversion rate, as the Amount nearest to 166.386.
inline constexpr Amount kPesetasPerEuro = 166.386L;

namespace conversion {

// What the program knows of a currency: the decimals a field takes for it
// and the pattern its amounts are shown in (the field's display format, and
// the command line's results). The window's design gives each field the same
// settings, held to these by a test.
struct Currency {
    int decimalPlaces;
    const char* displayPattern;
};
// Whole pesetas, grouped: 1234 -> "1.234" (es_ES).
inline constexpr Currency kPesetas{0, ",0"};
// Euros with cents, grouped: 1234.5 -> "1.234,50" (es_ES).
inline constexpr Currency kEuros{2, ",0.00"};

// pesetas -> euros: p / kPesetasPerEuro.
Amount toEuros(Amount pesetas);

// euros -> pesetas: e × kPesetasPerEuro, or nothing when the product lies
// beyond the Amount's range (an overflow, not an infinity).
std::optional<Amount> toPesetas(Amount euros);

// A way from one currency to the other.
enum class Direction { ToEuros, ToPesetas };

// The currency a direction converts into.
const Currency& target(Direction d);
// The amount in the target currency, each conversion one operation in the
// Amount type, rounded to nearest; nothing on an overflow.
std::optional<Amount> convert(Direction d, Amount amount);

} // namespace conversion
