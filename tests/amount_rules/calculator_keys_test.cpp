// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: which character presses which calculator key, and the buttons' grid.
#include "amount_rules/calculator_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>

TEST(CalculatorKeys, WhatEachCharacterPresses)
{
    using Op = CalculatorOp;
    const struct Case {
        char16_t typed;
        char16_t decimal;
        std::optional<Op> op;
    } cases[] = {
        {u'0', u',', Op::Digit},       {u'9', u',', Op::Digit},
        {u',', u',', Op::Decimal},     {u'.', u',', Op::Decimal},      {u',', u'.', Op::Decimal},
        {u'\u066B', u'\u066B', Op::Decimal}, // the locale's own separator
        {u'\u066B', u',', std::nullopt},
        {u'+', u',', Op::Add},         {u'-', u',', Op::Subtract},     {u'*', u',', Op::Multiply},
        {u'/', u',', Op::Divide},      {u'=', u',', Op::Equals},       {u'\r', u',', Op::Equals},
        {u'%', u',', Op::Percent},     {u'_', u',', Op::ChangeSign},   {u'\b', u',', Op::Backspace},
        {u'C', u',', Op::Clear},       {u'c', u',', Op::Clear},        {u'Q', u',', Op::SquareRoot},
        {u'q', u',', Op::SquareRoot},  {u'R', u',', Op::Reciprocal},   {u'r', u',', Op::Reciprocal},
        {u'a', u',', std::nullopt},    {u'E', u',', std::nullopt},     {u'e', u',', std::nullopt},
        {u' ', u',', std::nullopt},    {u'(', u',', std::nullopt},     {u'x', u',', std::nullopt},
        {u'\t', u',', std::nullopt},   {u'\u00B1', u',', std::nullopt}, // a button's label is not its key
    };
    for (const Case& c : cases) {
        const CalculatorKey* key = calculatorKey(QChar(c.typed), QChar(c.decimal));
        EXPECT_EQ(key ? std::optional(key->op) : std::nullopt, c.op) << "typed U+" << std::hex << int(c.typed);
    }
}

TEST(CalculatorKeys, WhatTheKeyboardSendsTheOpenCalculator)
{
    const struct Case {
        int qtKey;
        const char16_t* text;
        std::optional<char16_t> sent;
    } cases[] = {
        {Qt::Key_Backspace, u"", u'\b'},
        {Qt::Key_Backspace, u"\b", u'\b'},
        {Qt::Key_Return, u"\r", u'\r'},
        {Qt::Key_Enter, u"\r", u'\r'},
        {Qt::Key_Enter, u"", u'\r'},        // the keypad's Enter, whatever it types
        {Qt::Key_Q, u"q", u'Q'},            // upper-cased
        {Qt::Key_Comma, u",", u','},
        {Qt::Key_Period, u".", u'.'},
        {Qt::Key_5, u"5", u'5'},
        {Qt::Key_A, u"a", std::nullopt},
        {Qt::Key_Left, u"", std::nullopt},
        {Qt::Key_Escape, u"\x1b", std::nullopt}, // the drop-down's own: it cancels
        {Qt::Key_unknown, u"12", std::nullopt}, // two characters at once are no key
    };
    for (const Case& c : cases) {
        const auto sent = calculatorKeyFor(c.qtKey, c.text, u',');
        EXPECT_EQ(sent ? std::optional(sent->unicode()) : std::nullopt, c.sent) << "key " << c.qtKey;
    }
}

// The buttons fill the pop-up's grid, four columns by five rows, each cell
// once: no button hides another and no cell is left empty.
TEST(CalculatorKeys, ButtonsFillTheGridOnce)
{
    std::map<std::pair<int, int>, char16_t> cells;
    for (const CalculatorKey& k : kCalculatorKeys) {
        if (!k.label)
            continue;
        for (int row = k.row; row < k.row + k.rowSpan; ++row) {
            const auto [at, added] = cells.emplace(std::pair(row, k.column), k.key);
            EXPECT_TRUE(added) << "cell " << row << "," << k.column << " twice";
        }
    }
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_TRUE(cells.count({row, column})) << "cell " << row << "," << column << " empty";
    EXPECT_EQ(cells.size(), 20u);
}
