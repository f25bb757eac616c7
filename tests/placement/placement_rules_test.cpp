// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the placement keys' formats and the restore rule.
#include "placement/placement_rules.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace placement_rules;

TEST(PlacementRules, FileName)
{
    struct Case {
        const char* path;
        const char* name;
    } cases[] = {
        {"/usr/bin/trocalia", "trocalia.INI"},
        {"/opt/x/Trocalia.bin", "Trocalia.INI"},
        {"/home/a.b/trocalia", "trocalia.INI"},     // a dot in a directory is no extension
        {"/x/euro.tar.gz", "euro.tar.INI"},
        {"C:\\Programas\\trocalia.exe", "trocalia.INI"},
        {"C:trocalia.exe", "trocalia.INI"},
        {"trocalia", "trocalia.INI"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(iniFileName(QString::fromUtf8(c.path)), c.name) << c.path;
}

TEST(PlacementRules, Integers)
{
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"0", 0},
        {"96", 96},
        {"  96", 96},
        {"-1", -1},
        {"+7", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"$FF", 255},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"x10", 16},
        {"X10", 16},
        {"0x1f", 31},
        {"0X1F", 31},
        {"$123456789", std::nullopt},  // more than eight digits
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"-$1", std::nullopt},         // a sign or a prefix, not both
        {"$G", std::nullopt},
        {"$\u0661", std::nullopt},      // an Arabic-Indic digit is no hexadecimal digit
        {"0x\uFF11", std::nullopt},     // nor a full-width one
        {"", std::nullopt},
        {" ", std::nullopt},
        {"+", std::nullopt},
        {"12 ", std::nullopt},          // trailing blank
        {"1a", std::nullopt},
        {"1\t", std::nullopt},
        {"\t1", std::nullopt},          // only spaces are skipped
        {"00012", 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseInt(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
}

TEST(PlacementRules, Words)
{
    struct Case {
        const char* text;
        int n;
        const char* word;
    } cases[] = {
        {"100,200,366,332", 1, "100"},
        {"100,200,366,332", 4, "332"},
        {"100,200,366,332", 5, ""},
        {"100, 200, 366, 332", 2, "200"},     // blanks after commas
        {"100,,200,,366", 2, "200"},          // doubled commas
        {" ,, 100 , 200", 1, "100"},          // leading separators skipped
        {"100\t200,5", 1, "100\t200"},        // a tab belongs to the word
        {"", 1, ""},
        {"  ,,  ", 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(word(QString::fromUtf8(c.text), c.n).toString(), QString::fromUtf8(c.word))
            << c.text << " #" << c.n;
    EXPECT_EQ(wordInt(u"100\t200,5", 1, -9), -9);
    EXPECT_EQ(wordInt(u"100", 2, -9), -9);
    EXPECT_EQ(wordInt(u"$10", 1, -9), 16);
}

TEST(PlacementRules, SaveKeysInOrder)
{
    placement::PlacementRecord r;
    r.flags = 0;
    r.showCmd = 1;
    r.minX = r.minY = r.maxX = r.maxY = -1;
    r.left = 100;
    r.top = 200;
    r.right = 366;
    r.bottom = 332;
    const QList<Key> expected = {
        {"FormVersion", "0"},
        {"Flags", "0"},
        {"ShowCmd", "2"},
        {"PixelsPerInch", "96"},
        {"MinMaxPos(1024x768)", "-1,-1,-1,-1"},
        {"MinMaxPos", "-1,-1,-1,-1"},
        {"NormPos(1024x768)", "100,200,366,332"},
        {"NormPos", "100,200,366,332"},
        {"Visible", "1"},
    };
    EXPECT_EQ(saveKeys(0, r, 2, 96, QSize(1024, 768), true), expected);
    EXPECT_EQ(saveKeys(0, r, 1, 96, QSize(1024, 768), false).last().value, "0");
}

TEST(PlacementRules, StateForShowCmd)
{
    using placement::WindowState;
    for (int cmd : {1, 5, 9, 0, 4, 8, -1, 10, 1000})
        EXPECT_EQ(stateForShowCmd(cmd), WindowState::Normal) << cmd;
    for (int cmd : {2, 6, 7})
        EXPECT_EQ(stateForShowCmd(cmd), WindowState::Minimized) << cmd;
    EXPECT_EQ(stateForShowCmd(3), WindowState::Maximized);
}

TEST(PlacementRules, RestoredPositionStaysOnAScreenWhateverIsStored)
{
    // The window: 266 by 132 at the designed place, on one 1024x768 screen
    // beside a second one at its right.
    placement::PlacementRecord current;
    current.right = 266;
    current.bottom = 132;
    const QList<QRect> screens = {QRect(0, 0, 1024, 768), QRect(1024, 0, 1280, 1024)};
    struct Case {
        const char* what;
        bool sizeable;
        const char* normPos;
        const char* applied; // left,top,right,bottom, or "" for nothing applied
    } cases[] = {
        {"an ordinary place", false, "100,200,366,332", "100,200,366,332"},
        {"on the second screen", false, "1500,900,0,0", "1500,900,1766,1032"},
        {"over a panel at the top still counts", false, "100,0,0,0", "100,0,366,132"},
        {"partly off the screen stays", false, "1000,700,0,0", "1000,700,1266,832"},
        {"wholly off every screen", false, "5000,5000,0,0", "0,0,266,132"},
        {"the smallest numbers", false, "-2147483648,-2147483648,0,0", "0,0,266,132"},
        {"the largest numbers", false, "2147483647,2147483647,0,0", "0,0,266,132"},
        {"below the screen, near the top of the range", false, "100,2147483600,0,0", "0,0,266,132"},
        {"beyond what a window system shows", false, "40000,100,0,0", "0,0,266,132"},
        {"just inside a screen's last pixel", false, "-265,-131,0,0", "-265,-131,1,1"},
        {"just outside it", false, "-266,-132,0,0", "0,0,266,132"},
        {"hexadecimal wrapping to negative", false, "$FFFFFF00,10,0,0", "-256,10,10,142"},
        {"sizeable: the size comes back too", true, "100,200,500,400", "100,200,500,400"},
        {"sizeable: right at its left, nothing applied", true, "100,200,100,400", ""},
        {"sizeable: right before its left", true, "100,200,50,400", ""},
        {"sizeable: wider than any screen", true, "-2147483648,0,2147483647,100", "0,0,266,132"},
        {"sizeable: bottom above top", true, "100,400,500,200", "0,0,266,132"},
        {"sizeable: missing words are the current edges", true, "100,50", "100,50,266,132"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowNow now{current, QRect(0, 0, 266, 132), c.sizeable, 96, screens};
        const auto r = restoredPosition({{}, QString::fromLatin1(c.normPos), std::nullopt}, now);
        if (!*c.applied) {
            EXPECT_FALSE(r.has_value());
            continue;
        }
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(QStringLiteral("%1,%2,%3,%4").arg(r->left).arg(r->top).arg(r->right).arg(r->bottom),
                  QString::fromLatin1(c.applied));
    }
}

TEST(PlacementRules, RestoredPositionNeedsPositionDataAtTheSamePixelsPerInch)
{
    const WindowNow now{{}, QRect(0, 0, 266, 132), false, 96, {QRect(0, 0, 1024, 768)}};
    EXPECT_FALSE(restoredPosition({{}, {}, std::nullopt}, now));
    EXPECT_FALSE(restoredPosition({{}, QStringLiteral("100,200"), 120}, now));
    EXPECT_TRUE(restoredPosition({{}, QStringLiteral("100,200"), 96}, now));
    const auto minMax = restoredPosition({QStringLiteral("1,2,3"), {}, std::nullopt}, now);
    ASSERT_TRUE(minMax);
    EXPECT_EQ(QList<int>({minMax->minX, minMax->minY, minMax->maxX, minMax->maxY}), QList<int>({1, 2, 3, 0}));
    EXPECT_EQ(minMax->left, 0); // the normal rectangle is the window's own
    EXPECT_EQ(minMax->right, 266);
}
