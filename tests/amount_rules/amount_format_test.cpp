// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: writing amounts in the field's formats and in general notation.
#include "amount_rules/amount_format.h"
#include "amount_rules/amount_read.h"

#include "support/exact_amounts.h"
#include "support/printers.h"
#include "support/separators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct FormatRow {
    Amount value;
    const char* display0;  // ",0"
    const char* display2;  // ",0.00"
    const char* edit0;     // "0"
    const char* edit2;     // "0.##"
};

// The window's four formats on a Spanish system.
const FormatRow kFormatTable[] = {
    {0.0L, "0", "0,00", "0", "0"},
    {1000.0L / 166.386L, "6", "6,01", "6", "6,01"},
    {100.0L / 166.386L, "1", "0,60", "1", "0,6"},
    {999.97986L, "1.000", "999,98", "1000", "999,98"},
    {1234567.5L, "1.234.568", "1.234.567,50", "1234568", "1234567,5"},
    {-166.386L, "-166", "-166,39", "-166", "-166,39"},
    {-0.004L, "0", "0,00", "0", "0"},
};

// A Spanish text as a locale with separators `s` writes it.
QString inLocale(const char* spanish, platform::Separators s)
{
    QString r = QString::fromUtf8(spanish);
    for (QChar& c : r)
        c = c == u',' ? s.decimal : c == u'.' ? s.thousands : c;
    return r;
}

} // namespace

// The window's four formats, with the locale's separators as a column.
TEST(Format, WindowFormatsInEachLocale)
{
    for (const platform::Separators seps : {kSpanish, kEnglish, kFrench, kSwissGerman}) {
        for (const auto& r : kFormatTable) {
            SCOPED_TRACE(digits(r.value) + " with " + QString(seps.decimal).toStdString());
            EXPECT_EQ(amount_text::format(r.value, u",0", seps), inLocale(r.display0, seps));
            EXPECT_EQ(amount_text::format(r.value, u",0.00", seps), inLocale(r.display2, seps));
            EXPECT_EQ(amount_text::format(r.value, u"0", seps), inLocale(r.edit0, seps));
            EXPECT_EQ(amount_text::format(r.value, u"0.##", seps), inLocale(r.edit2, seps));
        }
    }
}

TEST(Format, PatternsAndRoundingHalfAwayFromZeroAfterEighteenDigits)
{
    struct Case {
        Amount value;
        const char16_t* pattern;
        const char* expected;
    } cases[] = {
        {0.5L, u"0", "1"},
        {-0.5L, u"0", "-1"},
        {2.5L, u"0", "3"},
        {0.125L, u",0.00", "0,13"},
        {-0.125L, u",0.00", "-0,13"},
        // Held just below 0.125: the eighteenth digit is rounded first.
        {nearest("0.1249999999999999999"), u"0.00", "0,13"},
        {nearest("0.12499999999999999"), u"0.00", "0,12"},
        // 1.005 is held a little below 1.005; at 18 digits it is 1.005 and rounds up.
        {1.005L, u"0.##", "1,01"},
        {0.001L, u"0.##", "0"},
        {-0.001L, u"0.##", "0"},
        {999.995L, u",0.00", "1.000,00"},
        {0.5L, u"#.##", ",5"},
        {1234.0L, u"0.0#", "1234,0"},
        {1234.5678L, u"#,##0.0#", "1.234,57"},
        {1e17L, u",0", "100.000.000.000.000.000"},
        {999999999999999999.0L, u",0", "999.999.999.999.999.999"},
        // Nineteen integer digits: general notation instead.
        {999999999999999999.5L, u",0", "1E18"},
        {1e20L, u",0", "1E20"},
        {1e20L, u"0", "1E20"},
        {-1.5e20L, u",0.00", "-1,5E20"},
        {123456789012345678901.0L, u"0.##", "1,23456789012346E20"},
        {8e4929L, u",0", "8E4929"},
        // Zero, and amounts that round to zero, show no digit where the
        // pattern asks for none; a pattern may start at its decimal point.
        {0.0L, u"#.##", ""},
        {0.0L, u",#", ""},
        {0.0L, u".##", ""},
        {0.0L, u"0.00", "0,00"},
        {-0.0L, u"0.00", "0,00"},
        {1e-30L, u"#.##", ""},
        {1e-30L, u"0.##", "0"},
        {-1e-30L, u"0.00", "0,00"},
        {0.5L, u".00", ",50"},
        {12.5L, u".00", "12,50"},
        // Nothing the fields take gives these, but they are named, not drawn as digits.
        {std::numeric_limits<Amount>::infinity(), u",0.00", "INF"},
        {-std::numeric_limits<Amount>::infinity(), u",0.00", "-INF"},
        {std::numeric_limits<Amount>::quiet_NaN(), u",0.00", "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(amount_text::format(c.value, c.pattern, kSpanish), c.expected)
            << digits(c.value) << " with " << QString::fromUtf16(c.pattern).toStdString();
}

TEST(General, DigitsAndExponent)
{
    struct Case {
        Amount value;
        int digits;
        const char* expected;
    } cases[] = {
        {0.0L, 15, "0"},
        {1.0L, 15, "1"},
        {1.0L / 3.0L, 15, "0,333333333333333"},
        {2000.0L, 15, "2000"},
        {-1234.5L, 15, "-1234,5"},
        {1e15L, 15, "1E15"},
        {123456789012345.0L, 15, "123456789012345"},
        {1e-5L, 15, "0,00001"},
        {1.5e-6L, 15, "1,5E-6"},
        // With one significant digit the exponent starts at ten.
        {5.0L, 1, "5"},
        {0.96L, 1, "1"},
        {9.6L, 1, "1E1"},
        {1234.5L, 1, "1E3"},
        {-0.04L, 1, "-0,04"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(amount_text::general(c.value, c.digits, kSpanish), c.expected)
            << digits(c.value) << " to " << c.digits << " digits";
}

// Asked for more digits than an Amount holds, the text has the digits there
// are, and nothing is written past them.
TEST(General, MoreDigitsThanTheAmountHas)
{
    for (int asked : {24, 25, 40, 200}) {
        const QString t = amount_text::general(1.0L / 3.0L, asked, kSpanish);
        EXPECT_TRUE(t.startsWith(u"0,333333333333333333")) << asked;
        EXPECT_LE(t.size(), 2 + 24) << asked;
        EXPECT_NEAR(double(*amount_text::read(t, kSpanish) * 3 - 1), 0.0, 1e-18) << asked;
    }
}

TEST(EditText, ZeroIsEmptyAndPatterns)
{
    EXPECT_EQ(amount_text::editPattern(0), "0");
    EXPECT_EQ(amount_text::editPattern(2), "0.##");
    EXPECT_EQ(amount_text::editText(0.0L, 2, kSpanish), "");
    EXPECT_EQ(amount_text::editText(-0.0L, 0, kSpanish), "");
    EXPECT_EQ(amount_text::editText(6.01L, 2, kSpanish), "6,01");
    EXPECT_EQ(amount_text::editText(999.97986L, 0, kSpanish), "1000");
    // Rounds to nothing but is not exactly zero: written, without a sign.
    EXPECT_EQ(amount_text::editText(-0.004L, 2, kSpanish), "0");
}
