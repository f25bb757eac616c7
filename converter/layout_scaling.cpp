// SPDX-License-Identifier: GPL-3.0-or-later
// Scaling factors and scaled rectangles for the designed layout.
#include "converter/layout_scaling.h"

#include <cstdint>
#include <cstdlib>

namespace layout_scaling {

int mulDiv(int v, int m, int d)
{
    if (d == 0)
        return -1;
    const std::int64_t p = std::int64_t(v) * m;
    const std::int64_t q = (std::llabs(p) * 2 + std::llabs(d)) / (2 * std::llabs(std::int64_t(d)));
    return int(((p < 0) != (d < 0)) ? -q : q);
}

} // namespace layout_scaling
