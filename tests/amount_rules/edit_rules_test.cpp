// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: grouping, the typing check and the leave message.
#include "amount_rules/edit_rules.h"

#include "support/printers.h"
#include "support/separators.h"

#include <gtest/gtest.h>

using edit_rules::Separators;
using edit_rules::TextAndCaret;

TEST(Group, DigitsAndCaret)
{
    struct Case {
        const char16_t* text;
        int caret;
        Separators seps;
        const char16_t* expected;
        int expectedCaret;
    } cases[] = {
        {u"", 0, kSpanish, u"", 0},
        {u"-", 1, kSpanish, u"-", 1},
        {u" ", 1, kSpanish, u"0", 1},
        {u"1", 1, kSpanish, u"1", 1},
        {u"100", 3, kSpanish, u"100", 3},
        {u"1000", 4, kSpanish, u"1.000", 5},
        {u"1000", 1, kSpanish, u"1.000", 2},
        {u"1.0000", 6, kSpanish, u"10.000", 6},
        {u"1000000", 7, kSpanish, u"1.000.000", 9},
        {u"-1234567", 8, kSpanish, u"-1.234.567", 10},
        {u"+1234", 5, kSpanish, u"+1.234", 6},
        // A sign before digits that fill whole groups: no separator after it.
        {u"-123456", 7, kSpanish, u"-123.456", 8},
        {u"+123456", 1, kSpanish, u"+123.456", 2},
        {u"12345,678", 9, kSpanish, u"12.345,678", 10},
        {u"12345E10", 8, kSpanish, u"12.345E10", 9},
        {u"12345e1000", 10, kSpanish, u"12.345e1000", 11},
        {u"E5", 0, kSpanish, u"E5", 0},
        {u" 1000 ", 5, kSpanish, u"1.000", 4},
        {u"1000.5", 6, kEnglish, u"1,000.5", 7},
        {u"1000,5", 6, kFrench, u"1\u202F000,5", 7},
        {u"1.5", 3, kFrench, u"1,5", 3},
        {u"1", 5, kSpanish, u"1", 1}, // the caret stays inside the text
    };
    for (const auto& c : cases) {
        const auto got = edit_rules::group(c.text, c.caret, c.seps, true);
        EXPECT_EQ(got, (TextAndCaret{QString::fromUtf16(c.expected), c.expectedCaret}))
            << QString::fromUtf16(c.text).toStdString() << " -> " << got.text.toStdString() << " caret "
            << got.caret;
    }
}

TEST(Group, WithoutGroupingOnlyCleans)
{
    EXPECT_EQ(edit_rules::group(u"1.000", 5, kSpanish, false), (TextAndCaret{"1000", 4}));
    EXPECT_EQ(edit_rules::group(u"12345", 5, kSpanish, false), (TextAndCaret{"12345", 5}));
}

TEST(Group, IsIdempotent)
{
    for (const char16_t* t : {u"1000", u"-1234567,5", u"12345E10", u"1.2.3.4"}) {
        const auto once = edit_rules::group(t, 0, kSpanish, true);
        const auto twice = edit_rules::group(once.text, once.caret, kSpanish, true);
        EXPECT_EQ(twice, once) << QString::fromUtf16(t).toStdString();
    }
}

TEST(Typing, MapsSeparatorsAndSplicesSelection)
{
    EXPECT_EQ(edit_rules::mapTyped(u'.', kSpanish), u',');
    EXPECT_EQ(edit_rules::mapTyped(u',', kEnglish), u'.');
    EXPECT_EQ(edit_rules::mapTyped(u'.', kFrench), u',');
    EXPECT_EQ(edit_rules::mapTyped(u'5', kSpanish), u'5');
    EXPECT_EQ(edit_rules::withTyped(u"6,01", 0, 4, u"1"), "1");
    EXPECT_EQ(edit_rules::withTyped(u"12", 1, 0, u"5"), "152");
    EXPECT_EQ(edit_rules::withTyped(u"12", 2, 0, u","), "12,");
    EXPECT_EQ(edit_rules::withTyped(u"12", 7, 3, u"3"), "123");
}

TEST(Typing, ValidTexts)
{
    struct Case {
        const char16_t* text;
        int decimals;
        bool valid;
    } cases[] = {
        {u"1", 0, true},
        {u"1000", 0, true},
        {u"1.000", 0, true},     // thousands separators are dropped first
        {u"12,", 0, true},       // a separator at the end reads as 12
        {u"12,5", 0, false},     // no decimals in the peseta field
        {u"6,01", 2, true},
        {u"6,012", 2, false},    // a third decimal
        {u"6,01E3", 2, true},    // decimals end at the exponent letter
        {u",", 2, true},
        {u"-", 2, true},         // a lone minus reads as minus zero
        {u"-5", 2, true},
        {u"5-", 2, false},
        {u"1E-", 2, true},
        {u"1E-5", 2, true},
        {u"+", 2, false},        // a lone plus is not a number
        {u"+5", 2, true},
        {u" 5", 2, true},        // blanks at either end are trimmed
        {u"5 ", 2, true},
        {u"5 5", 2, false},      // a blank inside is not
        {u"a", 2, false},
        {u"1E3", 2, true},
        {u"E", 2, false},
        {u"1x", 2, false},
        {u"1\n", 2, false},      // a line break is no part of an amount
        {u"1E500", 2, true},
        {u"1E5000", 2, false},
        {u"1E4999", 2, false},   // beyond the range
    };
    for (const auto& c : cases)
        EXPECT_EQ(edit_rules::isValidTypedText(c.text, kSpanish, c.decimals), c.valid)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(Typing, OnlyTheFirst63CharactersAreParsed)
{
    // 60 digits and an exponent that puts the number beyond the range: the
    // check sees only "1000...E49", which is a number.
    const QString t = QStringLiteral("1") + QString(59, u'0') + QStringLiteral("E4900");
    EXPECT_TRUE(edit_rules::isValidTypedText(t, kSpanish, 2));
    const QString bad = QStringLiteral("1") + QString(64, u'0') + u'x';
    EXPECT_FALSE(edit_rules::isValidTypedText(bad, kSpanish, 2));
    // At the edge: a text that is a number up to its 63rd character and no
    // number from its 64th is taken; one that is no number at its 63rd is not.
    const QString number63 = QStringLiteral("1") + QString(61, u'0') + u'E';
    EXPECT_TRUE(edit_rules::isValidTypedText(number63 + u'E', kSpanish, 2));
    EXPECT_FALSE(edit_rules::isValidTypedText(number63.left(61) + QStringLiteral("EE"), kSpanish, 2));
}

TEST(Typing, NegativeAmountsTaken)
{
    EXPECT_TRUE(edit_rules::isValidTypedText(u"-1", kSpanish, 2));
    EXPECT_TRUE(edit_rules::isValidTypedText(u"-1,5E-3", kSpanish, 2));
}

// The whole check of one typed character, as the field makes it.
TEST(Typing, TypedCharacterTakenOrRefused)
{
    const edit_rules::TypingLimits euros{kSpanish, 2, 8};
    struct Case {
        const char16_t* text;
        int start, length;
        char16_t typed;
        std::optional<char16_t> put;
    } cases[] = {
        {u"6", 1, 0, u'.', u','},        // either separator types the locale's
        {u"6", 1, 0, u',', u','},
        {u"6,01", 4, 0, u'5', {}},       // a third decimal
        {u"6,01", 3, 1, u'5', u'5'},     // over a selected decimal
        {u"6,01", 0, 4, u'a', {}},
        {u"6", 1, 0, u'\t', {}},         // a control character never
        {u"6", 1, 0, u'\x7f', {}},
        {u"1234567", 7, 0, u'8', u'8'},  // up to the length the field takes
        {u"12345678", 8, 0, u'9', {}},   // and no further
        {u"12345678", 0, 8, u'9', u'9'}, // a selection typed over stays within it
    };
    for (const auto& c : cases) {
        const auto put = edit_rules::typedCharacter(c.text, c.start, c.length, QChar(c.typed), euros);
        EXPECT_EQ(put ? std::optional<char16_t>(put->unicode()) : std::nullopt, c.put)
            << QString::fromUtf16(c.text).toStdString() << " + " << int(c.typed);
    }
}

TEST(Leaving, MessageNamesTheCleanedText)
{
    EXPECT_EQ(edit_rules::notANumberMessage(u"E5", kSpanish),
              QString::fromUtf8("'E5' no es un valor punto flotante válido"));
    EXPECT_EQ(edit_rules::notANumberMessage(u" 1.000x ", kSpanish),
              QString::fromUtf8("'1000x' no es un valor punto flotante válido"));
}

TEST(Group, BlanksLeftByDroppedSeparatorsGoSoGroupingIsIdempotent)
{
    // ", 1000" drops its "," and leaves " 1000": grouped once, it stays so.
    const auto once = edit_rules::group(u", 1000", 6, kEnglish, true);
    EXPECT_EQ(once.text, "1,000");
    EXPECT_EQ(edit_rules::group(once.text, once.caret, kEnglish, true), once);
    // Only blanks go: other white space keeps a text from being a number.
    EXPECT_EQ(edit_rules::group(u"\u30005", 2, kSpanish, true).text, QString::fromUtf16(u"\u30005"));
}

TEST(Group, TextsThatAreNoNumberStayAsTheyAre)
{
    // Cleaned and trimmed, these would read as 0 and -0, which they do not.
    EXPECT_EQ(edit_rules::group(u", , ", 4, kEnglish, true), (TextAndCaret{", , ", 4}));
    EXPECT_EQ(edit_rules::group(u",  -", 4, kEnglish, true), (TextAndCaret{",  -", 4}));
    EXPECT_EQ(edit_rules::group(u"12345-6", 7, kSpanish, true), (TextAndCaret{"12345-6", 7}));
    EXPECT_EQ(edit_rules::group(u",,", 2, kEnglish, true), (TextAndCaret{"0", 1}));
}
