// SPDX-License-Identifier: GPL-3.0-or-later
// The two conversions at kPesetasPerEuro.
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
