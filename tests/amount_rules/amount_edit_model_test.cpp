// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: an amount edit box's state without a widget: what follows a change of its text, entering and leaving, its texts.
#include "amount_rules/amount_edit_model.h"
#include "support/separators.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

using Origin = AmountEditModel::TextOrigin;
using Change = AmountEditModel::Change;
using Intake = AmountEditModel::Intake;
using Answer = AmountEditModel::Intake::Answer;
using edit_rules::TextAndCaret;

} // namespace

namespace edit_rules {
// GoogleTest finds a printer by the namespace of the type printed, so this one has to stay in
// edit_rules. The text is cut to 40 characters to keep a failure on a very long text readable.
void PrintTo(const TextAndCaret& t, std::ostream* os)
{
    *os << '"' << t.text.left(40).toStdString() << "\" caret " << t.caret;
}
} // namespace edit_rules

void PrintTo(const AmountEditModel::Intake& i, std::ostream* os)
{
    // The answer's numeric value is the index here, so these words must keep the order of the
    // enumerators of Answer, and a new enumerator needs its word too.
    const char* answers[] = {"unchanged", "refused", "taken"};
    *os << answers[int(i.answer)];
    // A result means something only for a taken text, so the other two answers print as a bare
    // word.
    if (i.answer == Answer::Taken) {
        *os << ' ';
        // This is no recursion: the argument's namespace leads to the printer in edit_rules above.
        PrintTo(i.result, os);
    }
}

// What follows a change of the edit text, by where it came from: whether it
// is grouped and where the caret goes, the value it stands for (and that the
// model keeps), whether undo records it, and who is told.
TEST(AmountEditModel, WhatFollowsAChangeOfTheText)
{
    const struct Case {
        const char* what;
        Origin origin;
        bool formatOnEditing;
        bool entered;
        // True stands for an open calculator: the text is still regrouped, read and recorded, but
        // neither edited nor announced is set.
        bool paused;
        const char16_t* text;
        // Regrouping keeps the caret's distance from the end of the text: in "1.0000" with caret 3
        // three digits follow it, and in "10.000" caret 3 again has three after it.
        int caret;
        // Where the text is to be read this differs from the expected value, so a stale value
        // shows. The rows for a written value and for Esc expect it back unchanged: 1000.25
        // survives although the text only says 1000.
        Amount valueBefore;
        // In order: the regrouped text with its caret, or nullopt where the text stays as it is;
        // the value; then record, edited and announced.
        Change change;
    } cases[] = {
        {"typed, grouping field", Origin::User, true, true, false, u"1000", 4, 7,
         {TextAndCaret{QStringLiteral("1.000"), 5}, 1000, true, true, true}},
        {"typed in the middle, grouping field", Origin::User, true, true, false, u"1.0000", 3, 7,
         {TextAndCaret{QStringLiteral("10.000"), 3}, 10000, true, true, true}},
        {"typed, already grouped", Origin::User, true, true, false, u"1.000", 5, 7,
         {std::nullopt, 1000, true, true, true}},
        {"typed, plain field", Origin::User, false, true, false, u"12,5", 4, 7,
         {std::nullopt, 12.5L, true, true, true}},
        {"typed into no number", Origin::User, false, true, false, u"E5", 0, 7,
         {std::nullopt, 0, true, true, true}},
        {"typed while the calculator is open", Origin::User, true, true, true, u"1000", 4, 7,
         {TextAndCaret{QStringLiteral("1.000"), 5}, 1000, true, false, false}},
        {"dropped on a field not entered", Origin::User, true, false, false, u"2500", 4, 0,
         {std::nullopt, 2500, true, true, true}},
        {"a value written, field not entered", Origin::Program, true, false, false, u"1000", 4, 1000.25L,
         {std::nullopt, 1000.25L, false, false, true}},
        {"a value written into the entered field", Origin::Program, true, true, false, u"1000", 4, 1000.25L,
         {TextAndCaret{QStringLiteral("1.000"), 5}, 1000.25L, false, false, true}},
        {"undo", Origin::History, true, true, false, u"1000", 4, 7,
         {TextAndCaret{QStringLiteral("1.000"), 5}, 1000, false, true, true}},
        {"undo, plain field", Origin::History, false, true, false, u"6,0", 3, 7,
         {std::nullopt, 6, false, true, true}},
        {"Esc's rewrite from the value", Origin::Escape, false, true, false, u"6,01", 4, 6.0101L,
         {std::nullopt, 6.0101L, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AmountEditModel m(kSpanish);
        m.settings().formatOnEditing = c.formatOnEditing;
        // Dots are put in only under a display format that groups, so the rows that expect "1.000"
        // depend on this one.
        m.settings().displayFormat = QStringLiteral(",0");
        if (c.entered)
            m.enter();
        // The value has to be in place before changed() runs, because for some origins it is kept
        // instead of being read from the text.
        m.setValue(c.valueBefore);
        const Change got = m.changed(QString::fromUtf16(c.text), c.caret, c.origin, c.paused);
        EXPECT_EQ(got.regrouped, c.change.regrouped);
        EXPECT_EQ(got.value, c.change.value);
        // The value handed back and the one the model keeps must agree, so both are held against
        // the same expectation.
        EXPECT_EQ(m.value(), c.change.value);
        EXPECT_EQ(got.record, c.change.record);
        EXPECT_EQ(got.edited, c.change.edited);
        EXPECT_EQ(got.announced, c.change.announced);
    }
}

// A paste or a drop: the whole result is checked before anything changes.
TEST(AmountEditModel, PastesAndDropsAnswerTheTextToShowOrARefusal)
{
    // Zeros ending in a 1 are a number at any length, so when one more zero in front gets the text
    // refused, only its length can be the reason.
    const QString longest = QString(edit_rules::kMaxTextLength - 1, u'0') + u'1';
    const struct Case {
        const char* what;
        QString text;
        // The selection replaced is start and length, and a length of 0 is a bare caret. After a
        // taken text the caret stands behind what was inserted: "25" over the "6" of "6,01" gives
        // "25,01" with caret 0 + 2 = 2.
        int start;
        int length;
        QString inserted;
        Intake answer;
    } cases[] = {
        {"at the caret", QStringLiteral("6"), 1, 0, QStringLiteral(",01"), {Answer::Taken, {QStringLiteral("6,01"), 4}}},
        {"over the selection", QStringLiteral("6,01"), 0, 1, QStringLiteral("25"),
         {Answer::Taken, {QStringLiteral("25,01"), 2}}},
        {"into the middle", QStringLiteral("1000"), 1, 0, QStringLiteral("5"), {Answer::Taken, {QStringLiteral("15000"), 2}}},
        {"grouped and blank-padded", QString(), 0, 0, QStringLiteral(" 1.000,5 "),
         {Answer::Taken, {QStringLiteral(" 1.000,5 "), 9}}},
        {"letters", QStringLiteral("6,01"), 4, 0, QStringLiteral("abc"), {Answer::Refused, {}}},
        {"a result that is no number", QStringLiteral("6,01"), 4, 0, QStringLiteral(",5"), {Answer::Refused, {}}},
        {"nothing over nothing", QStringLiteral("6,01"), 2, 0, QString(), {}},
        {"nothing over a selection", QStringLiteral("6,01"), 0, 4, QString(), {Answer::Taken, {QString(), 0}}},
        {"the longest text taken", QString(), 0, 0, longest, {Answer::Taken, {longest, int(longest.size())}}},
        {"one character past it", QStringLiteral("0"), 0, 0, longest, {Answer::Refused, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The model is const: insertion() only answers, and putting the text into the field is
        // left to the caller.
        const AmountEditModel m(kSpanish);
        EXPECT_EQ(m.insertion(c.text, c.start, c.length, c.inserted), c.answer);
    }
}

// Text dragged within the field moves: taken out, put in where it lands.
TEST(AmountEditModel, AMoveWithinTheField)
{
    const struct Case {
        const char* what;
        const char16_t* text;
        int start;
        int length;
        // Counted in the text before anything is taken out. Moving the "1" of "1234" to 3 leaves
        // "234", where the place becomes 3 - 1 = 2, giving "2314" with the caret behind the moved
        // digit at 3. A place from start to start + length changes nothing.
        int at;
        Intake answer;
    } cases[] = {
        {"to the right", u"1234", 0, 1, 3, {Answer::Taken, {QStringLiteral("2314"), 3}}},
        {"to the left", u"1234", 2, 2, 0, {Answer::Taken, {QStringLiteral("3412"), 2}}},
        {"to the end", u"12,5", 0, 1, 4, {Answer::Taken, {QStringLiteral("2,51"), 4}}},
        {"onto itself", u"1234", 1, 2, 2, {}},
        {"onto its own end", u"1234", 1, 2, 3, {}},
        {"into no number", u"-5", 0, 1, 2, {Answer::Refused, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AmountEditModel m(kSpanish);
        EXPECT_EQ(m.move(QString::fromUtf16(c.text), c.start, c.length, c.at), c.answer);
    }
}

// leave() hands back nothing when it accepts the text, which also ends the entered state, and the
// message to show when it refuses. An empty text and a lone minus count as zero, not as errors.
TEST(AmountEditModel, LeavingReadsTheTextOrRefusesIt)
{
    const struct Case {
        const char16_t* text;
        std::optional<Amount> value; // kept on leaving, or refused
        // Without a closing full stop, unlike the sentence the error box shows in the field's own
        // tests.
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
        // No row's text reads as 7, so a value that was replaced and one that was kept can be told
        // apart.
        m.setValue(7);
        m.enter();
        const auto refused = m.leave(c.text);
        if (c.value) {
            EXPECT_FALSE(refused) << QString::fromUtf16(c.text).toStdString();
            EXPECT_EQ(m.value(), *c.value);
            EXPECT_FALSE(m.isEntered());
        } else {
            // The message is dereferenced next, so the test has to stop here if there is none.
            ASSERT_TRUE(refused);
            EXPECT_EQ(*refused, QString::fromUtf8(c.message));
            EXPECT_EQ(m.value(), 7.0L) << "the value stays";
            EXPECT_TRUE(m.isEntered()) << "the field stays entered";
        }
    }
}

// readValue() both returns the value and stores it. Unlike leave(), which keeps the old value when
// it refuses a text, it overwrites 12.5 with 0 on "doce".
TEST(AmountEditModel, ReadingAValueFallsBackToZero)
{
    AmountEditModel m(kSpanish);
    m.setValue(7);
    EXPECT_EQ(m.readValue(u"12,5"), 12.5L);
    EXPECT_EQ(m.value(), 12.5L);
    EXPECT_EQ(m.readValue(u"doce"), 0.0L);
    EXPECT_EQ(m.value(), 0.0L);
}

TEST(AmountEditModel, TextsOfAValue)
{
    // Zero is an empty edit text but "0,00" on display. With no decimals 1234.5 rounds up to 1235
    // in both texts. The format is written with a comma for grouping and a point for decimals,
    // while the texts carry the Spanish separators.
    const struct Case {
        Amount value;
        int places;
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

TEST(AmountEditModel, TypedCharacters)
{
    AmountEditModel m(kSpanish);
    // The arguments are the text, the caret, the length of the selection and the key typed. The
    // answer is the character to insert, here the Spanish decimal comma for a typed point, or
    // nullopt to refuse it.
    EXPECT_EQ(m.acceptedCharacter(u"6", 1, 0, u'.'), QChar(u','));
    EXPECT_EQ(m.acceptedCharacter(u"6,01", 4, 0, u'5'), std::nullopt) << "a third decimal";
    EXPECT_EQ(m.acceptedCharacter(u"6,", 2, 0, u'1'), QChar(u'1'));
    // The setting counts from the next call on: the same "1" after "6," that was just accepted is
    // now refused.
    m.settings().decimalPlaces = 0;
    EXPECT_EQ(m.acceptedCharacter(u"6,", 2, 0, u'1'), std::nullopt) << "no decimals at all";
}

TEST(AmountEditModel, GroupsOnlyWhereTheDisplayFormatDoes)
{
    AmountEditModel m(kSpanish);
    m.settings().displayFormat = QStringLiteral(",0");
    EXPECT_EQ(m.grouped(u"1000", 4), (edit_rules::TextAndCaret{QStringLiteral("1.000"), 5}));
    m.settings().displayFormat = QStringLiteral("0");
    // A format without grouping also takes out dots already there, and the caret moves back with
    // the text, from 5 to 4.
    EXPECT_EQ(m.grouped(u"1.000", 5), (edit_rules::TextAndCaret{QStringLiteral("1000"), 4}));
}
