// SPDX-License-Identifier: GPL-3.0-or-later
// The placement file's number parsers: any text, no crash; what parses as a
// decimal integer is written back the same; words never hold a separator.
#include "fuzz_support.h"
#include "placement/monitor_coordinates.h"
#include "placement/placement_words.h"
#include "placement/restore_rule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = textFrom(data, size);
    if (const auto v = placement_rules::parseInt(text)) {
        FUZZ_CHECK(placement_rules::parseInt(QString::number(*v)) == v);
    }
    for (int n = 1; n <= 5; ++n) {
        const QStringView w = placement_rules::word(text, n);
        FUZZ_CHECK(!w.contains(u' ') && !w.contains(u','));
        (void)placement_rules::wordInt(text, n, -7);
        if (w.isEmpty())
            FUZZ_CHECK(placement_rules::word(text, n + 1).isEmpty());
    }
    return 0;
}
