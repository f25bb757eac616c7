// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an amount from any text: never a crash or undefined behaviour; a
// short text that the typing check accepts is a number; a value is never
// infinite or NaN, so the formats never meet one.
#include "amount_rules/edit_rules.h"
#include "amount_rules/amount_read.h"
#include "fuzz_support.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const auto seps = separatorsFor(data[0]);
    const int decimals = data[1] % 4;
    const QString text = textFrom(data + 2, size - 2);

    const auto value = amount_text::read(text, seps);
    if (value)
        FUZZ_CHECK(std::isfinite(*value));
    if (text.size() <= 63 && edit_rules::isValidTypedText(text, seps, decimals))
        FUZZ_CHECK(value.has_value());
    return 0;
}
