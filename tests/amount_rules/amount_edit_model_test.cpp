// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: an amount edit box's state without a widget: what follows a change of its text, entering and leaving, its texts.
#include "amount_rules/amount_edit_model.h"
#include "support/separators.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

using Origin = AmountEditModel::TextOrigin;
using After = AmountEditModel::AfterChange;

} // namespace

// In these rows the first flag needs grouping on, the field entered and an origin other than
// Grouping. The second is set for User alone. The third drops out while paused or for Grouping.
TEST(AmountEditModel, WhatFollowsAChangeOfTheText)
{
    const struct Case {
        const char* what;
        Origin origin;
        bool formatOnEditing;
        bool entered;
        bool paused;
        After after;
    } cases[] = {
        {"typed, grouping field", Origin::User, true, true, false, {true, true, true}},
        {"typed, plain field", Origin::User, false, true, false, {false, true, true}},
        {"typed while the calculator is open", Origin::User, true, true, true, {true, true, false}},
        {"a value written, field not entered", Origin::Program, true, false, false, {false, false, true}},
        {"a value written into the entered field", Origin::Program, true, true, false, {true, false, true}},
        {"undo", Origin::History, true, true, false, {true, false, true}},
        {"undo, plain field", Origin::History, false, true, false, {false, false, true}},
        {"the field's own grouping", Origin::Grouping, true, true, false, {false, false, false}},
    };
    for (const Case& c : cases) {
        AmountEditModel m(kSpanish);
        m.settings().formatOnEditing = c.formatOnEditing;
        if (c.entered)
            m.enter();
        After after;
        // afterChange() has to be asked inside the callback, because the origin passed to
        // changing() holds only while that callback runs.
        m.changing(c.origin, [&] { after = m.afterChange(c.paused); });
        EXPECT_EQ(after, c.after) << c.what;
        EXPECT_EQ(m.origin(), Origin::User) << c.what << ": the origin is the user's again after the change";
    }
}

// A Grouping change overrides the origin of changes nested in it, while under History the inner
// origin counts.
TEST(AmountEditModel, InsideItsOwnGroupingEveryChangeIsGrouping)
{
    AmountEditModel m(kSpanish);
    m.settings().formatOnEditing = true;
    m.enter();
    m.changing(Origin::Grouping, [&] {
        // The field is entered with grouping on, so a Program change on its own would set flags
        // here; the enclosing Grouping suppresses them.
        m.changing(Origin::Program, [&] { EXPECT_EQ(m.afterChange(false), After{}); });
        EXPECT_EQ(m.origin(), Origin::Grouping);
    });
    // The end of an inner change brings back the origin that was in force before it, here History,
    // rather than resetting to User.
    m.changing(Origin::History, [&] {
        m.changing(Origin::User, [&] { EXPECT_EQ(m.origin(), Origin::User); });
        EXPECT_EQ(m.origin(), Origin::History);
    });
}

TEST(AmountEditModel, LeavingReadsTheTextOrRefusesIt)
{
    const struct Case {
        const char16_t* text;
        std::optional<Amount> value; // kept on leaving, or refused
        // Null for accepted texts; it is read only in the refused branch.
        const char* message;
    } cases[] = {
        {u"1.234,5", 1234.5L, nullptr},
        {u"", 0.0L, nullptr},
        {u" -0,5 ", -0.5L, nullptr},
        {u"E5", std::nullopt, "'E5' no es un valor punto flotante válido"},
        {u"abc", std::nullopt, "'abc' no es un valor punto flotante válido"},
        {u"-", -0.0L, nullptr},
    };
    for (const Case& c : cases) {
        AmountEditModel m(kSpanish);
        // No row reads as 7, so a kept value cannot be mistaken for a newly read one.
        m.setValue(7);
        m.enter();
        // leave() returns the message when it refuses the text and an empty optional when it takes
        // it.
        const auto refused = m.leave(c.text);
        if (c.value) {
            EXPECT_FALSE(refused) << QString::fromUtf16(c.text).toStdString();
            EXPECT_EQ(m.value(), *c.value);
            EXPECT_FALSE(m.isEntered());
        } else {
            ASSERT_TRUE(refused);
            EXPECT_EQ(*refused, QString::fromUtf8(c.message));
            EXPECT_EQ(m.value(), 7.0L) << "the value stays";
            EXPECT_TRUE(m.isEntered()) << "the field stays entered";
        }
    }
}

// Unlike leave(), readValue() has no refusal: unreadable text overwrites the 12.5 read just before
// with 0.
TEST(AmountEditModel, ReadingAValueFallsBackToZero)
{
    AmountEditModel m(kSpanish);
    m.setValue(7);
    EXPECT_EQ(m.readValue(u"12,5"), 12.5L);
    EXPECT_EQ(m.value(), 12.5L);
    EXPECT_EQ(m.readValue(u"doce"), 0.0L);
    EXPECT_EQ(m.value(), 0.0L);
}

// The edit text follows decimalPlaces and has no thousands separators, while the display text
// follows displayFormat. Zero is empty for editing but still displayed, and 1234.5 with no places
// rounds up to 1235 in both.
TEST(AmountEditModel, TextsOfAValue)
{
    const struct Case {
        Amount value;
        int places;
        // Patterns use "," for thousands and "." for decimals whatever the locale, so ",0.00"
        // gives "1.234,50" here.
        const char16_t* displayFormat;
        const char* edit;
        const char* display;
    } cases[] = {
        {1234.5L, 2, u",0.00", "1234,5", "1.234,50"},
        {1234.5L, 0, u",0", "1235", "1.235"},
        {0, 2, u",0.00", "", "0,00"},
        {-6.01L, 2, u"0.##", "-6,01", "-6,01"},
    };
    for (const Case& c : cases) {
        AmountEditModel m(kSpanish);
        m.settings().decimalPlaces = c.places;
        m.settings().displayFormat = QString::fromUtf16(c.displayFormat);
        m.setValue(c.value);
        EXPECT_EQ(m.editText(), c.edit);
        EXPECT_EQ(m.displayText(), c.display);
    }
}

TEST(AmountEditModel, TypingAndWholeReplacements)
{
    AmountEditModel m(kSpanish);
    // typed() returns the character to insert, here the locale's separator for a typed ".", or
    // nothing when the key is refused.
    EXPECT_EQ(m.typed(u"6", 1, 0, u'.'), QChar(u','));
    EXPECT_EQ(m.typed(u"6,01", 4, 0, u'5'), std::nullopt) << "a third decimal";
    EXPECT_EQ(m.typed(u"6,", 2, 0, u'1'), QChar(u'1'));
    // The key accepted after "6," a line earlier is now refused, so a changed setting applies from
    // the next call.
    m.settings().decimalPlaces = 0;
    EXPECT_EQ(m.typed(u"6,", 2, 0, u'1'), std::nullopt) << "no decimals at all";

    // Places are still 0, yet a whole text with a decimal is taken.
    EXPECT_TRUE(m.takesWhole(u"1.000,5"));
    EXPECT_FALSE(m.takesWhole(u"uno"));
    // Leading zeros keep the value at 1, so only the length can decide.
    const QString longest = QString(AmountEditModel::kMaxTextLength - 1, u'0') + u'1';
    EXPECT_TRUE(m.takesWhole(longest));
    EXPECT_FALSE(m.takesWhole(u'0' + longest)) << "one character past the bound";
}

TEST(AmountEditModel, GroupsOnlyWhereTheDisplayFormatDoes)
{
    AmountEditModel m(kSpanish);
    m.settings().displayFormat = QStringLiteral(",0");
    // The caret moves with the separators: one added before it takes 4 to 5, and one removed below
    // takes 5 back to 4.
    EXPECT_EQ(m.grouped(u"1000", 4), (edit_rules::TextAndCaret{QStringLiteral("1.000"), 5}));
    m.settings().displayFormat = QStringLiteral("0");
    EXPECT_EQ(m.grouped(u"1.000", 5), (edit_rules::TextAndCaret{QStringLiteral("1000"), 4}));
}
