// SPDX-License-Identifier: GPL-3.0-or-later
// The two conversions at kPesetasPerEuro, and which way goes from which currency to which.
#include "converter/conversion.h"

#include <cmath>

namespace conversion {

Amount toEuros(Amount pesetas)
{
    return pesetas / kPesetasPerEuro;
}

std::optional<Amount> toPesetas(Amount euros)
{
    const Amount p = euros * kPesetasPerEuro;
    if (std::isinf(p))
        return std::nullopt;
    return p;
}

} // namespace conversion

namespace conversion {

const Currency& target(Direction d)
{
    return d == Direction::ToEuros ? kEuros : kPesetas;
}

std::optional<Amount> convert(Direction d, Amount amount)
{
    if (d == Direction::ToEuros)
        return toEuros(amount);
    return toPesetas(amount);
}

} // namespace conversion
