// SPDX-License-Identifier: GPL-3.0-or-later
// The two conversions at PesetasPerEuro.
#include "converter/conversion.h"

#include <cmath>

namespace conversion {

Amount toEuros(Amount pesetas)
{
    return pesetas / PesetasPerEuro;
}

std::optional<Amount> toPesetas(Amount euros)
{
    const Amount p = euros * PesetasPerEuro;
    if (std::isinf(p))
        return std::nullopt;
    return p;
}

} // namespace conversion
