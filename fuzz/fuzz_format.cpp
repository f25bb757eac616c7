// SPDX-License-Identifier: GPL-3.0-or-later
// The number formats on any Amount bit pattern. Reading never gives a NaN or
// an infinity (see fuzz_read_amount), so only finite values are formatted.
// Formatting then reading gives the value back to the format's precision.
#include "amount_rules/amount_read.h"
#include "amount_rules/amount_format.h"
#include "fuzz_support.h"

#include <cmath>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 11)
        return 0;
    const auto seps = separatorsFor(data[0]);
    if (seps.decimal == seps.thousands)
        return 0;
    Amount v = 0;
    std::memcpy(&v, data + 1, 10); // the 80-bit pattern, padding left zero
    if (!std::isfinite(v))
        return 0;

    for (const char16_t* pattern : {u",0", u",0.00", u"0", u"0.##"}) {
        const QString t = amount_text::format(v, pattern, seps);
        FUZZ_CHECK(!t.isEmpty() && t.size() < 40);
        for (QChar c : t)
            FUZZ_CHECK(c.isDigit() || c == seps.decimal || c == seps.thousands || c == u'-' || c == u'E');
        const auto back = amount_text::read(t, seps);
        FUZZ_CHECK(back.has_value());
        const bool general = t.contains(u'E') || std::fabs(v) >= 1e18L;
        const Amount decimalsTolerance = QStringView(pattern).contains(u'.') ? 0.005L : 0.5L;
        const Amount tolerance = general ? std::fabs(v) * 1e-14L : decimalsTolerance + std::fabs(v) * 1e-17L;
        FUZZ_CHECK(std::fabs(*back - v) <= tolerance * (1 + 1e-12L) || std::fabs(*back - v) <= 1e-4900L);
        // A value that rounds to zero carries no sign.
        if (*back == 0)
            FUZZ_CHECK(!t.startsWith(u'-'));
    }
    const QString g = amount_text::general(v, 15, seps);
    const auto back = amount_text::read(g, seps);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(std::fabs(*back - v) <= std::fabs(v) * 1e-14L || std::fabs(v) < 1e-4900L);
    return 0;
}
