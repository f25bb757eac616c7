// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: reading amounts from text, against MPFR where precision matters.
#include "amount_rules/amount_read.h"
#include "amount_rules/powers_of_ten.h"

#include "support/exact_amounts.h"
#include "support/printers.h"
#include "support/separators.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using amount_text::Separators;

namespace {

Amount nearestPowerOfTen(unsigned k)
{
    mpfr_t x;
    mpfr_init2(x, std::numeric_limits<Amount>::digits);
    mpfr_ui_pow_ui(x, 10, k, MPFR_RNDN);
    const Amount r = mpfr_get_ld(x, MPFR_RNDN);
    mpfr_clear(x);
    return r;
}

} // namespace

TEST(Constants, PowersOfTenAreTheNearestAmounts)
{
    for (unsigned k = 0; k < powers_of_ten::kPow1.size(); ++k)
        EXPECT_EQ(powers_of_ten::kPow1[k], nearestPowerOfTen(k)) << "10^" << k;
    for (unsigned j = 0; j < powers_of_ten::kPow32.size(); ++j)
        EXPECT_EQ(powers_of_ten::kPow32[j], nearestPowerOfTen(32 * j)) << "10^" << 32 * j;
    for (unsigned i = 0; i < powers_of_ten::kPow512.size(); ++i)
        EXPECT_EQ(powers_of_ten::kPow512[i], nearestPowerOfTen(512 * i)) << "10^" << 512 * i;
}

TEST(Clean, TrimsDropsThousandsAndMapsSeparators)
{
    struct Case {
        const char16_t* text;
        Separators seps;
        const char16_t* expected;
    } cases[] = {
        {u"", kSpanish, u"0"},
        {u"   ", kSpanish, u"0"},
        {u"-", kSpanish, u"-0"},
        {u" 12,5 ", kSpanish, u"12,5"},
        {u"1.000", kSpanish, u"1000"},
        {u"1.0.00", kSpanish, u"1000"},
        {u"1,000.5", kEnglish, u"1000.5"},
        {u"1.5", kFrench, u"1,5"},             // "." reads as the decimal separator
        {u"1\u202F000,5", kFrench, u"1000,5"},
        {u"1,5", kSwissGerman, u"1.5"},        // "," reads as the decimal separator
        {u"1\u2019000.5", kSwissGerman, u"1000.5"},
        {u"1.5", Separators{u'.', u'.'}, u"1.5"}, // equal separators: nothing dropped
        {u"\t5", kSpanish, u"\t5"},            // only blanks are trimmed
    };
    for (const auto& c : cases)
        EXPECT_EQ(amount_text::clean(c.text, c.seps), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.text).toStdString();
}

TEST(Read, NumbersAndNotNumbers)
{
    struct Case {
        const char16_t* text;
        Separators seps;
        std::optional<Amount> expected;
    } cases[] = {
        {u"", kSpanish, 0.0L},
        {u",", kSpanish, 0.0L},
        {u"12,", kSpanish, 12.0L},
        {u"1E", kSpanish, 1.0L},
        {u"1e3", kSpanish, 1000.0L},
        {u"1E+3", kSpanish, 1000.0L},
        {u"1E0000000003", kSpanish, 1000.0L},
        {u"1,5E2", kSpanish, 150.0L},
        {u",E5", kSpanish, 0.0L},
        {u"+5", kSpanish, 5.0L},
        {u" 12 ", kSpanish, 12.0L},
        {u"1.000", kSpanish, 1000.0L},
        {u"1.0.00", kSpanish, 1000.0L},
        {u"6,01", kSpanish, nearest("6.01")},
        {u"0,03", kSpanish, nearest("0.03")},
        {u"1e-2", kSpanish, nearest("0.01")},
        {u"6.01", kEnglish, nearest("6.01")},
        {u"1,000.5", kEnglish, 1000.5L},
        {u"1.5", kFrench, 1.5L},
        {u"1\u2019000.5", kSwissGerman, 1000.5L},
        {u"8E4929", kSpanish, 8.0L * powers_of_ten::kPow1[1] * powers_of_ten::kPow32[10]
                                  * powers_of_ten::kPow512[9]},
        {u"E5", kSpanish, std::nullopt},
        {u"+", kSpanish, std::nullopt},
        {u"-E", kSpanish, std::nullopt},
        {u"1 2", kSpanish, std::nullopt},
        {u"abc", kSpanish, std::nullopt},
        {u"--1", kSpanish, std::nullopt},
        {u"1-", kSpanish, std::nullopt},
        {u"1,2,3", kSpanish, std::nullopt},
        {u"1E5E5", kSpanish, std::nullopt},
        {u"\t5", kSpanish, std::nullopt},
        {u"1E4999", kSpanish, std::nullopt},  // beyond the Amount's range
        {u"1E5000", kSpanish, std::nullopt},  // a digit after the exponent reached 500
    };
    for (const auto& c : cases) {
        const auto got = amount_text::read(c.text, c.seps);
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(digits(*got), digits(*c.expected));
        }
    }
}

TEST(Read, LoneMinusIsMinusZero)
{
    const auto v = amount_text::read(u"-", kSpanish);
    ASSERT_TRUE(v);
    EXPECT_EQ(*v, 0.0L);
    EXPECT_TRUE(std::signbit(*v));
}

TEST(Read, ScalesInThreeRoundedSteps)
{
    using namespace powers_of_ten;
    // 10^500 = 10^20 * 10^(32*15): two rounded steps.
    EXPECT_EQ(*amount_text::read(u"1E500", kSpanish), 1.0L * kPow1[20] * kPow32[15]);
    // Each step alone, and each at the edge of the next one.
    struct Case {
        const char16_t* text;
        Amount value;
    } steps[] = {
        {u"1E31", kPow1[31]},
        {u"1E32", kPow32[1]},
        {u"1E33", 1.0L * kPow1[1] * kPow32[1]},
        {u"1E-33", 1.0L / kPow1[1] / kPow32[1]},
        {u"1E511", 1.0L * kPow1[31] * kPow32[15]},
        {u"1E512", kPow512[1]},
        {u"1E544", 1.0L * kPow32[1] * kPow512[1]},
        {u"1E-544", 1.0L / kPow32[1] / kPow512[1]},
    };
    for (const auto& c : steps)
        EXPECT_EQ(*amount_text::read(c.text, kSpanish), c.value) << QString::fromUtf16(c.text).toStdString();
    // 10^-4940 = / 10^12 / 10^(32*10) / 10^(512*9): underflows to a tiny number without error.
    const auto tiny = amount_text::read(u"1E-4940", kSpanish);
    ASSERT_TRUE(tiny);
    EXPECT_EQ(*tiny, 1.0L / kPow1[12] / kPow32[10] / kPow512[9]);
    EXPECT_GT(*tiny, 0.0L);
    // So many decimals that no power of ten holds them: the value underflows to 0.
    const QString manyDecimals = QStringLiteral("0,") + QString(6000, u'0') + u'1';
    EXPECT_EQ(*amount_text::read(manyDecimals, kSpanish), 0.0L);
    // So many digits that their sum overflows: not a number.
    EXPECT_FALSE(amount_text::read(QString(5000, u'9'), kSpanish));
}

// Long mantissas: the digits are taken one by one, each step rounded to an
// Amount, and the sum is then scaled in the rounded steps of the reading
// rule. Around 19 digits the sum first needs rounding (2^64 is about
// 1.8 x 10^19). The expected value is worked out step by step with MPFR at
// the Amount's precision.
TEST(Read, LongMantissasAreAccumulatedDigitByDigit)
{
    struct Case {
        QString text;
        std::string digits;      // the mantissa's digits, in order
        std::vector<int> powers; // the scaling steps: 10^p each, a division where negative
    } cases[] = {
        {QStringLiteral("9999999999999999999"), "9999999999999999999", {}},
        {QStringLiteral("18446744073709551615"), "18446744073709551615", {}}, // 2^64 - 1, still exact
        {QStringLiteral("98765432109876543219"), "98765432109876543219", {}}, // first rounded step
        {QStringLiteral("-98765432109876543219"), "98765432109876543219", {}},
        {QStringLiteral("987654321098765432,1987"), "9876543210987654321987", {-4}},
        {QStringLiteral("123456789012345678901234567"), "123456789012345678901234567", {}},
        {QStringLiteral("0000000000000000000000000000001,5"), "00000000000000000000000000000015", {-1}},
        // 4800 = 32 * 6 + 512 * 9: two steps, by the nearest Amounts to 10^192 and 10^4608.
        {QStringLiteral("1") + QString(59, u'0') + QStringLiteral("E4800"), "1" + std::string(59, '0'), {192, 4608}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const auto v = amount_text::read(c.text, kSpanish);
        ASSERT_TRUE(v);

        mpfr_t x, p;
        mpfr_inits2(std::numeric_limits<Amount>::digits, x, p, static_cast<mpfr_ptr>(nullptr));
        mpfr_set_ui(x, 0, MPFR_RNDN);
        for (const char d : c.digits) {
            mpfr_mul_ui(x, x, 10, MPFR_RNDN);
            mpfr_add_ui(x, x, unsigned(d - '0'), MPFR_RNDN);
        }
        for (const int power : c.powers) {
            mpfr_set_ld(p, nearestPowerOfTen(unsigned(std::abs(power))), MPFR_RNDN);
            if (power > 0)
                mpfr_mul(x, x, p, MPFR_RNDN);
            else
                mpfr_div(x, x, p, MPFR_RNDN);
        }
        if (c.text.startsWith(u'-'))
            mpfr_neg(x, x, MPFR_RNDN);
        const Amount expected = mpfr_get_ld(x, MPFR_RNDN);
        mpfr_clears(x, p, static_cast<mpfr_ptr>(nullptr));
        EXPECT_EQ(digits(*v), digits(expected));
    }
}
