// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the rate and the two conversions, against MPFR and the worked examples.
#include "converter/conversion.h"
#include "support/separators.h"
#include "amount_rules/amount_read.h"
#include "amount_rules/amount_format.h"
#include "support/exact_amounts.h"
#include "support/worked_examples.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace {


} // namespace

TEST(Conversion, RateIsTheAmountNearest166_386)
{
    EXPECT_EQ(digits(kPesetasPerEuro), digits(nearest("166.386")));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.21Lf", kPesetasPerEuro);
    EXPECT_STREQ(buf, "166.385999999999999995892");
}


// The conversions of the window, one operation each in the Amount type: the
// typed text read, converted, and written into the other field.
TEST(Conversion, WorkedExamples)
{
    for (const WorkedExample& c : kWorkedExamples) {
        SCOPED_TRACE(c.typed);
        const auto typed = amount_text::read(QString::fromLatin1(c.typed), kSpanish);
        ASSERT_TRUE(typed);
        const Amount written = c.intoPesetas ? conversion::toEuros(*typed) : *conversion::toPesetas(*typed);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.30Lf", written);
        EXPECT_EQ(std::string(buf).substr(0, std::strlen(c.writtenDigits)), c.writtenDigits);
        const char16_t* display = c.intoPesetas ? u",0.00" : u",0";
        const int places = c.intoPesetas ? 2 : 0;
        EXPECT_EQ(amount_text::format(written, display, kSpanish), c.otherDisplay);
        EXPECT_EQ(amount_text::editText(written, places, kSpanish), c.otherEdit);
    }
}

TEST(Conversion, EurosBeyondTheRangeOverflow)
{
    EXPECT_FALSE(conversion::toPesetas(*amount_text::read(u"8E4929", kSpanish)));
    EXPECT_FALSE(conversion::toPesetas(-*amount_text::read(u"8E4929", kSpanish)));
    EXPECT_TRUE(conversion::toPesetas(*amount_text::read(u"7E4929", kSpanish)));
    EXPECT_EQ(*conversion::toPesetas(1000.0L), 166386.0L);
}
