// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the locale's separators.
#include "platform/locale_separators.h"

#include <QLocale>

#include "support/printers.h"

#include <gtest/gtest.h>

using platform::Separators;

// Checks separators read from a QLocale and from a pair of strings, each against a table; a string
// not exactly one character long gives '.' for decimals or ',' for thousands.
TEST(Separators, FromLocales)
{
    struct Case {
        const char* locale;
        Separators expected;
    } cases[] = {
        {"es_ES", {u',', u'.'}},
        {"en_US", {u'.', u','}},
        {"fr_FR", {u',', QChar(0x202F)}},
        {"de_CH", {u'.', QChar(0x2019)}},
        {"C", {u'.', u','}},
    };
    for (const auto& c : cases) {
        const Separators s = platform::separatorsOf(QLocale(QString::fromLatin1(c.locale)));
        // The locale is streamed so that a failure names its row.
        EXPECT_EQ(s.decimal, c.expected.decimal) << c.locale;
        EXPECT_EQ(s.thousands, c.expected.thousands) << c.locale;
    }
}

// Each string falls back without regard to the other, so both may come out equal: ",," with "."
// gives '.' twice. In the last row U+200F before U+066C makes two characters, hence ','.
TEST(Separators, OnlyOneCharacterSettingsAreTaken)
{
    struct Case {
        QString decimal;
        QString thousands;
        Separators expected;
    } cases[] = {
        {",", ".", {u',', u'.'}},
        {",,", ".", {u'.', u'.'}},
        {",", "..", {u',', u','}},
        {"", "", {u'.', u','}},
        {QString::fromUtf16(u"\u066B"), QString::fromUtf16(u"\u200F\u066C"), {QChar(0x066B), u','}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::separatorsFrom(c.decimal, c.thousands), c.expected)
            << c.decimal.toStdString() << " / " << c.thousands.toStdString();
}
