// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: an amount's leading decimal digits by whole numbers agree with the C library's, ties included.
#include "amount_rules/decimal_digits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

std::string shown(const amount_text::Decimal& d)
{
    return (d.negative ? "-0." : "0.") + std::string(d.digits, size_t(d.count)) + "e" + std::to_string(d.point);
}

} // namespace

TEST(DecimalDigits, ExactTiesGoToEven)
{
    const struct Case {
        Amount value;
        int sig;
        const char* digits;
    } cases[] = {
        {2.5L, 1, "0.2e1"},   {3.5L, 1, "0.4e1"},     {0.125L, 2, "0.12e0"}, {0.375L, 2, "0.38e0"},
        {9.5L, 1, "0.1e2"},   {999.5L, 3, "0.1e4"},   {-6.015625L, 4, "-0.6016e1"},
        {1000.0L / 166.386L, 18, "0.601012104383782289e1"},
        {6.01L * 166.386L, 18, "0.99997986e3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shown(amount_text::toDecimal(c.value, c.sig)), c.digits) << double(c.value) << " " << c.sig;
        EXPECT_EQ(shown(amount_text::toDecimal(c.value, c.sig)), shown(amount_text::toDecimalByPrintf(c.value, c.sig)));
    }
}

// Amounts of every size a list holds and far beyond, at the digit counts the
// formats ask for, and values made to sit on a tie of the last digit.
TEST(DecimalDigits, AgreeWithTheCLibrary)
{
    std::mt19937_64 random(166386);
    std::uniform_real_distribution<double> exponent(-30.0, 30.0);
    for (int i = 0; i < 200000; ++i) {
        Amount v = std::pow(10.0L, Amount(exponent(random))) * (random() & 1 ? 1 : -1);
        if (i % 4 == 0) // a whole number of cents converted at the rate
            v = Amount(std::int64_t(random() % 100000000000ULL)) / 100 / 166.386L;
        if (i % 4 == 1) // a short binary fraction: exact ties at some digit
            v = std::ldexp(Amount(random() % 100000), -int(random() % 20));
        for (const int sig : {1, 2, 8, 15, 16, 18, 19}) { // 8 and 16: whole words of digits
            ASSERT_EQ(shown(amount_text::toDecimal(v, sig)), shown(amount_text::toDecimalByPrintf(v, sig)))
                << std::to_string(double(v)) << " at " << sig;
        }
    }
}

// Zero, the extremes of the type, infinities and NaN, signs kept: as the C
// library gives them.
TEST(DecimalDigits, ValuesAtTheEdgesOfTheType)
{
    using limits = std::numeric_limits<Amount>;
    const struct Case {
        Amount value;
        const char* digits; // at 3 digits
    } cases[] = {
        {0.0L, "0.e0"},
        {-0.0L, "-0.e0"},
        {limits::denorm_min(), "0.365e-4950"},
        {-limits::min(), "-0.336e-4931"},
        {limits::max(), "0.119e4933"},
        {limits::infinity(), "0.e0"},
        {-limits::infinity(), "-0.e0"},
    };
    for (const Case& c : cases) {
        const auto digits = shown(amount_text::toDecimal(c.value, 3));
        EXPECT_EQ(digits, c.digits) << double(c.value);
        EXPECT_EQ(digits, shown(amount_text::toDecimalByPrintf(c.value, 3))) << double(c.value);
    }
    EXPECT_EQ(amount_text::toDecimal(limits::quiet_NaN(), 3).count, 0);
}
