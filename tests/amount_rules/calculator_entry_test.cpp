// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the number being typed into the calculator, key by key, as typed.
#include "amount_rules/calculator_entry.h"

#include "support/printers.h"

#include <gtest/gtest.h>

// Each step is one key: a digit, "," (the separator), "_" (the sign) or "<"
// (Backspace); the entry then shows `text`, reads as `number`, and a digit it
// refused is counted.
TEST(CalculatorEntry, TypedAsItIsShown)
{
    const struct Case {
        const char* keys;
        const char* text;
        double number;
        int refused;
    } cases[] = {
        {"", "0", 0, 0},
        {"000", "0", 0, 0},
        {"12,", "12,", 12, 0},
        {"12,_", "-12,", -12, 0},
        {"12,_5", "-12,5", -12.5, 0},
        {"0,0_5", "-0,05", -0.05, 0},
        {"1,50_1", "-1,501", -1.501, 0},
        {"_", "0", 0, 0},             // nothing typed: no sign
        {"_5", "5", 5, 0},
        {"5__", "5", 5, 0},
        {",", "0,", 0, 0},
        {",_", "-0,", 0, 0},          // a separator is typed: the sign shows
        {"1,,5", "1,5", 1.5, 0},
        {",5,", "0,5", 0.5, 0},       // also after a separator typed first
        {"12,5<", "12,", 12, 0},
        {"12,5<<", "12", 12, 0},
        {"5_<", "0", 0, 0},           // nothing left: 0 again, without the sign
        {"<", "0", 0, 0},
        {"123456789012345", "123456789012345", 123456789012345.0, 0},
        {"1234567890123456", "123456789012345", 123456789012345.0, 1},
        {"_123456789012345", "123456789012345", 123456789012345.0, 0},
        {"1_23456789012345", "-123456789012345", -123456789012345.0, 0},
        {",12345678901234", "0,1234567890123", 0.1234567890123, 1}, // "0" and "," count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        CalculatorEntry e;
        int refused = 0;
        for (const char* k = c.keys; *k; ++k) {
            switch (*k) {
            case ',': e.typeSeparator(); break;
            case '_': e.changeSign(); break;
            case '<': e.backspace(); break;
            default: refused += e.typeDigit(QChar::fromLatin1(*k)) ? 0 : 1;
            }
        }
        EXPECT_EQ(e.text(u','), QString::fromLatin1(c.text));
        EXPECT_DOUBLE_EQ(e.number(), c.number);
        EXPECT_EQ(refused, c.refused);
    }
}
