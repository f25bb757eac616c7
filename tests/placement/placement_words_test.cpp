// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the placement file's words, its integers and the keys a save writes.
#include "placement/placement_words.h"
#include "placement/restore_rule.h"

#include "support/printers.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace placement_rules;

TEST(PlacementWords, FileName)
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
        {"/trocalia", "trocalia.INI"},                // at the root of the file system
    };
    for (const auto& c : cases)
        EXPECT_EQ(iniFileName(QString::fromUtf8(c.path)), c.name) << c.path;
}

TEST(PlacementWords, Integers)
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
        {"$abcdef", 0xabcdef},          // lower-case digits
        {"0xfF", 255},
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

TEST(PlacementWords, Words)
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

TEST(PlacementWords, SaveKeysInOrder)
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
    // A normal place written back as it was read: both of its keys, nothing else.
    auto asRead = expected;
    asRead[6].value = asRead[7].value = QStringLiteral("100, 200");
    EXPECT_EQ(saveKeys(0, r, 2, 96, QSize(1024, 768), true, QStringLiteral("100, 200")), asRead);
}

TEST(PlacementWords, StateForShowCmd)
{
    using placement::WindowState;
    for (int cmd : {1, 5, 9, 0, 4, 8, -1, 10, 1000})
        EXPECT_EQ(stateForShowCmd(cmd), WindowState::Normal) << cmd;
    for (int cmd : {2, 6, 7})
        EXPECT_EQ(stateForShowCmd(cmd), WindowState::Minimized) << cmd;
    EXPECT_EQ(stateForShowCmd(3), WindowState::Maximized);
}

// A key kept per screen size falls back to the plain key only when the sized
// one is missing or empty; the plain key never hides a sized one.
TEST(PlacementWords, KeyForTheScreenSizeThenThePlainKey)
{
    const struct Case {
        const char* what;
        QMap<QString, QString> file;
        const char* normPos;
        const char* minMaxPos;
    } cases[] = {
        {"nothing stored", {}, "", ""},
        {"only the plain keys", {{"NormPos", "1,2,3,4"}, {"MinMaxPos", "5,6,7,8"}}, "1,2,3,4", "5,6,7,8"},
        {"the sized keys win", {{"NormPos", "1,2,3,4"}, {"NormPos(1024x768)", "9,9,9,9"}}, "9,9,9,9", ""},
        {"another size is not this one", {{"NormPos", "1,2,3,4"}, {"NormPos(800x600)", "9,9,9,9"}}, "1,2,3,4", ""},
        {"an empty sized key falls back", {{"NormPos", "1,2,3,4"}, {"NormPos(1024x768)", ""}}, "1,2,3,4", ""},
        {"only the sized key", {{"MinMaxPos(1024x768)", "-1,-1,-8,-8"}}, "", "-1,-1,-8,-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto value = [&](const QString& key) { return c.file.value(key); };
        const StoredPosition stored = readStoredPosition(value, QSize(1024, 768));
        EXPECT_EQ(stored.normPos, c.normPos);
        EXPECT_EQ(stored.minMaxPos, c.minMaxPos);
        EXPECT_EQ(storedForScreen(value, QStringLiteral("NormPos"), QSize(1024, 768)), c.normPos);
    }
    EXPECT_EQ(readStoredPosition([](const QString& k) { return k == u"PixelsPerInch" ? QStringLiteral("120") : QString(); },
                                 QSize(1024, 768))
                  .pixelsPerInch,
              120);
}
