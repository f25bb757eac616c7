// SPDX-License-Identifier: GPL-3.0-or-later
// Grouping the edit text with its caret: idempotent, keeps the value, the
// caret stays inside the text.
#include "amount_rules/edit_rules.h"
#include "amount_rules/amount_read.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const auto seps = separatorsFor(data[0]);
    if (seps.decimal == seps.thousands)
        return 0;
    const QString text = textFrom(data + 2, size - 2);
    const int caret = data[1] % (text.size() + 1);

    const auto once = edit_rules::group(text, caret, seps, true);
    FUZZ_CHECK(once.caret >= 0 && once.caret <= once.text.size());
    const auto twice = edit_rules::group(once.text, once.caret, seps, true);
    FUZZ_CHECK(twice == once);
    const auto before = amount_text::read(text, seps);
    const auto after = amount_text::read(once.text, seps);
    FUZZ_CHECK(before.has_value() == after.has_value());
    if (before) // reading never gives a NaN (fuzz_read_amount): the values are equal
        FUZZ_CHECK(*before == *after);
    return 0;
}
