// SPDX-License-Identifier: GPL-3.0-or-later
// Pesetas to euros and back, as two pure functions. No rounding for display: that is amount_text's.
#pragma once

#include "amount_field/amount.h"

#include <optional>

// The window's two conversions, each one operation in the Amount type,
// rounded to nearest: what the handlers write into the other field.
namespace conversion {

// pesetas -> euros: p / PesetasPerEuro.
Amount toEuros(Amount pesetas);

// euros -> pesetas: e × PesetasPerEuro, or nothing when the product lies
// beyond the Amount's range (an overflow, not an infinity).
std::optional<Amount> toPesetas(Amount euros);

} // namespace conversion
