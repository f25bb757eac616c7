// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator engine on any key sequence: the display never holds more
// than 15 significant digits, a typed number never passes its length limit,
// and the error state lasts until "C".
#include "amount_rules/calculator_engine.h"
#include "amount_rules/calculator_keys.h"
#include "amount_rules/edit_rules.h"
#include "fuzz_support.h"

#include <iterator>

namespace {

// Significant digits shown: leading zeros do not count, nor the exponent.
int significantDigits(const QString& display)
{
    int digits = 0;
    bool leading = true;
    for (QChar c : display) {
        if (c == u'E')
            break;
        if (!c.isDigit())
            continue;
        leading = leading && c == u'0';
        digits += !leading;
    }
    return digits;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    CalculatorEngine engine(data[0] & 1 ? u',' : u'.');
    engine.start(0);
    for (std::size_t i = 1; i < size; ++i) {
        // Every key of the calculator, and a character that is none.
        constexpr std::size_t kKeys = std::size(kCalculatorKeys);
        const std::size_t pick = data[i] % (kKeys + 1);
        const QChar key = pick < kKeys ? QChar(kCalculatorKeys[pick].key) : QChar(u'a');
        const bool wasError = engine.inError();
        const auto outcome = engine.press(key);
        if (outcome.error)
            FUZZ_CHECK(*outcome.error == edit_rules::overflowMessage());
        const QString& d = engine.display();
        if (engine.inError()) {
            FUZZ_CHECK(d == QStringLiteral("Error"));
            FUZZ_CHECK(engine.number() == 0);
        } else {
            FUZZ_CHECK(significantDigits(d) <= CalculatorEngine::kDigits);
            FUZZ_CHECK(d.size() <= 24);
        }
        if (wasError && key.toUpper() != u'C')
            FUZZ_CHECK(engine.inError());
        if (wasError && key.toUpper() == u'C')
            FUZZ_CHECK(!engine.inError() && d == QStringLiteral("0"));
    }
    return 0;
}
