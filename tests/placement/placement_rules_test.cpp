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
    platform::PlacementRecord r;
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
    using platform::WindowState;
    for (int cmd : {1, 5, 9, 0, 4, 8, -1, 10, 1000})
        EXPECT_EQ(stateForShowCmd(cmd), WindowState::Normal) << cmd;
    for (int cmd : {2, 6, 7})
        EXPECT_EQ(stateForShowCmd(cmd), WindowState::Minimized) << cmd;
    EXPECT_EQ(stateForShowCmd(3), WindowState::Maximized);
}
