// SPDX-License-Identifier: GPL-3.0-or-later
// The rate, and pesetas to euros and back as two pure functions. No rounding for display: that is amount_text's.
#pragma once

#include "amount_rules/amount.h"

#include <optional>

// The fixed conversion rate, as the Amount nearest to 166.386. Another
// currency would get its rate and its two conversions here.
inline constexpr Amount kPesetasPerEuro = 166.386L;

// The window's two conversions, each one operation in the Amount type,
// rounded to nearest: what the handlers write into the other field.
namespace conversion {

// pesetas -> euros: p / kPesetasPerEuro.
Amount toEuros(Amount pesetas);

// euros -> pesetas: e × kPesetasPerEuro, or nothing when the product lies
// beyond the Amount's range (an overflow, not an infinity).
std::optional<Amount> toPesetas(Amount euros);

} // namespace conversion
