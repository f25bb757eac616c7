// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the placement keys' formats and the restore rule.
#include "placement/placement_rules.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace placement_rules;

namespace {

// What a restore of `normPos` (none stored when null) applies to the window:
// its normal rectangle as "left,top,right,bottom", or "" for nothing applied.
QString applied(const char* normPos, const WindowNow& now)
{
    // The fields are the minimised and maximised positions, the normal position and the pixels per
    // inch they were saved at. With the last one empty there is nothing to compare with the
    // window's own pixels per inch.
    const StoredPosition stored{{}, normPos ? QString::fromLatin1(normPos) : QString(), std::nullopt};
    const auto r = restoredPosition(stored, now);
    // A null QString compares equal to an empty one, so a restore that applies nothing matches ""
    // in the tables.
    return r ? QStringLiteral("%1,%2,%3,%4").arg(r->left).arg(r->top).arg(r->right).arg(r->bottom) : QString();
}

} // namespace

// The directory ends at the last slash, backslash or colon, and what follows the last dot of the
// remaining name is replaced by INI: /x/euro.tar.gz gives euro.tar.INI. A name without a dot gets
// the ending added.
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
        {"/trocalia", "trocalia.INI"},                // at the root of the file system
    };
    for (const auto& c : cases)
        EXPECT_EQ(iniFileName(QString::fromUtf8(c.path)), c.name) << c.path;
}

// Accepted are leading spaces, then either an optional sign with decimal digits, or a prefix ($, x
// or 0x, in either case) with one to eight hexadecimal digits. Decimals outside 32 bits are
// refused, while hexadecimal digits fill the 32 bits as they stand, so $FFFFFFFF is -1.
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
    // The non-ASCII digits are UTF-8 bytes in the table; fromUtf8 makes one character of them,
    // which is what the parser has to refuse.
    for (const auto& c : cases)
        EXPECT_EQ(parseInt(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
}

// Words are counted from 1, and a run of commas and spaces is one separator, so "100,,200,,366"
// has 200 as its second word and not an empty one. Asking past the last word gives an empty word.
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
    // List equality compares place by place, so the order of the keys is tested along with their
    // values. Both positions are written twice, once under a name with the screen size and once
    // under the plain name.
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
    // Entries 6 and 7 are the two NormPos keys; a change of order in the list above has to be
    // followed here. The given text replaces the record's edges as it stands, with its blank and
    // without right and bottom.
    asRead[6].value = asRead[7].value = QStringLiteral("100, 200");
    EXPECT_EQ(saveKeys(0, r, 2, 96, QSize(1024, 768), true, QStringLiteral("100, 200")), asRead);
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

// A fixed-size window takes just left and top from the stored text and keeps its own size:
// 1500,900 with 266 by 132 gives 1500,900,1766,1032. A sizeable one takes all four edges. A place
// that cannot be used is replaced by the first screen's corner, 0,0, with the window's size; but a
// sizeable rectangle whose right edge is not past its left applies nothing at all.
TEST(PlacementRules, RestoredPositionStaysOnAScreenWhateverIsStored)
{
    // The window: 266 by 132 at 10,20, on one 1024x768 screen beside a
    // second one at its right.
    placement::PlacementRecord current;
    current.left = 10;
    current.top = 20;
    // Right and bottom are one past the last pixel and must agree with the frame passed in
    // WindowNow below: 10 + 266 and 20 + 132. QRect::right() would give 275, one less.
    current.right = 276;
    current.bottom = 152;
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
        {"the title bar's row on the screen's last one", false, "-265,767,0,0", "-265,767,1,899"},
        {"a corner on the screen, the title bar above it", false, "-265,-131,0,0", "0,0,266,132"},
        {"just outside it", false, "-266,-132,0,0", "0,0,266,132"},
        {"hexadecimal wrapping to negative", false, "$FFFFFF00,10,0,0", "-256,10,10,142"},
        {"sizeable: the size comes back too", true, "100,200,500,400", "100,200,500,400"},
        {"sizeable: right at its left, nothing applied", true, "100,200,100,400", ""},
        {"sizeable: right before its left", true, "100,200,50,400", ""},
        {"sizeable: wider than any screen", true, "-2147483648,0,2147483647,100", "0,0,266,132"},
        {"sizeable: bottom above top", true, "100,400,500,200", "0,0,266,132"},
        {"sizeable: missing words are the current edges", true, "100,50", "100,50,276,152"},
        {"sizeable: three words, the bottom the current one", true, "100,50,300", "100,50,300,152"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The top of the window decides, not its body: at -265,767 column 0 of row 767 is still on
        // the first screen, while at -265,-131 only the body's last row reaches it and the corner
        // is used.
        const WindowNow now{current, QRect(10, 20, 266, 132), c.sizeable, 96, screens};
        EXPECT_EQ(applied(c.normPos, now), QString::fromLatin1(c.applied));
    }
}

// Desks with several monitors, in the window system's pixels, the primary first.
namespace {
// Order matters in these lists: the first entry is taken as the primary monitor. Here the second
// is 168 rows shorter, so points right of column 1023 and below row 599 are on no monitor.
const QList<QRect> kSideBySide = {QRect(0, 0, 1024, 768), QRect(1024, 0, 800, 600)};
// A laptop panel aligned to the bottom of a taller monitor at its right.
const QList<QRect> kLaptopBelow = {QRect(0, 312, 1366, 768), QRect(1366, 0, 1920, 1080)};
// The primary monitor right of the other one.
const QList<QRect> kPrimaryRight = {QRect(1280, 0, 1024, 768), QRect(0, 0, 1280, 1024)};
} // namespace

// The corner comes from the first entry of the list, not from the leftmost or topmost monitor:
// with the primary on the right it is 1280,0. An empty list gives 0,0.
TEST(PlacementRules, DesignedPlaceIsThePrimaryMonitorsCorner)
{
    EXPECT_EQ(designedPlace({}), QPoint(0, 0));
    EXPECT_EQ(designedPlace({QRect(0, 0, 1024, 768)}), QPoint(0, 0));
    EXPECT_EQ(designedPlace(kSideBySide), QPoint(0, 0));
    EXPECT_EQ(designedPlace(kLaptopBelow), QPoint(0, 312));
    EXPECT_EQ(designedPlace(kPrimaryRight), QPoint(1280, 0));
}

// A strip as high as the title bar, at the frame's top, has to share at least one pixel with a
// monitor. With 20 rows and the top at -19 the strip ends on row 0 and counts; at -20 it ends on
// row -1 and does not. A height of 0 is taken as one row, and a height above the frame's is cut to
// it. With no monitors known the answer is true.
TEST(PlacementRules, TitleBarReachable)
{
    struct Case {
        const char* what;
        QRect frame;
        int titleBar;
        QList<QRect> screens;
        bool reachable;
    } cases[] = {
        {"on the primary monitor", QRect(100, 100, 266, 132), 20, kSideBySide, true},
        {"on the second monitor", QRect(1200, 200, 266, 132), 20, kSideBySide, true},
        {"across both", QRect(900, 10, 266, 132), 20, kSideBySide, true},
        {"title bar above the top, body on it", QRect(40, -30, 266, 132), 20, kSideBySide, false},
        {"title bar's last row on the top row", QRect(40, -19, 266, 132), 20, kSideBySide, true},
        {"one row higher", QRect(40, -20, 266, 132), 20, kSideBySide, false},
        {"under the shorter monitor, reaching the taller", QRect(900, 650, 266, 132), 20, kSideBySide, true},
        {"under the shorter monitor only", QRect(1500, 650, 266, 132), 20, kSideBySide, false},
        {"title bar in the dead space above the laptop", QRect(0, 200, 266, 132), 20, kLaptopBelow, false},
        {"title bar reaching the laptop's top row", QRect(0, 293, 266, 132), 20, kLaptopBelow, true},
        {"right edge at the monitor's left", QRect(1100, 100, 266, 132), 20, kLaptopBelow, false},
        {"one column onto the monitor", QRect(1101, 100, 266, 132), 20, kLaptopBelow, true},
        {"left of every monitor by one", QRect(-266, 400, 266, 132), 20, kLaptopBelow, false},
        {"no height given: the top row", QRect(40, -1, 266, 132), 0, kSideBySide, false},
        {"no height given: the top row on it", QRect(40, 0, 266, 132), 0, kSideBySide, true},
        {"a title bar taller than the frame stops at its bottom", QRect(40, -132, 266, 132), 500, kSideBySide,
         false},
        {"no monitors known", QRect(-5000, -5000, 266, 132), 20, {}, true},
        {"near the end of the coordinate range", QRect(INT_MAX - 300, INT_MAX - 300, 266, 132), 20, kSideBySide,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(titleBarReachable(c.frame, c.titleBar, c.screens), c.reachable);
    }
}

TEST(PlacementRules, RestoredPositionOnSeveralMonitors)
{
    // The window starts at 0,0, which is the primary's corner on kSideBySide but not on
    // kLaptopBelow. That is why a lost monitor gives "" on the first and 0,312,266,444 on the
    // second: a fallback to the place the window already has counts as nothing to apply.
    placement::PlacementRecord current;
    current.right = 266;
    current.bottom = 132;
    struct Case {
        const char* what;
        QList<QRect> screens;
        const char* normPos; // nothing stored when null
        // The height can change the outcome: from 282, 20 rows end on row 301, above the laptop's
        // first row 312, while 40 rows reach row 321.
        int titleBar;
        const char* applied;
    } cases[] = {
        {"first start on one monitor: already at its corner", {QRect(0, 0, 1024, 768)}, nullptr, 20, ""},
        {"first start: the primary monitor's corner", kLaptopBelow, nullptr, 20, "0,312,266,444"},
        {"first start, the primary right of the other", kPrimaryRight, nullptr, 20, "1280,0,1546,132"},
        {"on the second monitor", kLaptopBelow, "2000,400,0,0", 20, "2000,400,2266,532"},
        {"in the dead space above the laptop", kLaptopBelow, "100,100,0,0", 20, "0,312,266,444"},
        {"a monitor that is gone, the window at the corner", kSideBySide, "3000,100,0,0", 20, ""},
        {"a monitor that is gone", kLaptopBelow, "3500,100,0,0", 20, "0,312,266,444"},
        {"the title bar above every monitor", kLaptopBelow, "40,282,0,0", 20, "0,312,266,444"},
        {"its last row on the laptop's top row", kLaptopBelow, "40,293,0,0", 20, "40,293,306,425"},
        {"the same place with a taller title bar", kLaptopBelow, "40,282,0,0", 40, "40,282,306,414"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowNow now{current, QRect(0, 0, 266, 132), false, 96, c.screens, true, c.titleBar};
        EXPECT_EQ(applied(c.normPos, now), QString::fromLatin1(c.applied));
    }
}

// Before the window manager has drawn the frame the window knows only its
// own area, which lacks the frame: the size stored with the place is the
// better one, and a size from neither is a guess.
TEST(PlacementRules, SizeOfAWindowNotYetOnTheScreen)
{
    placement::PlacementRecord current;
    // This is the window's area without its frame, 2 columns and 21 rows less than the 266 by 132
    // it has once the frame is drawn.
    current.right = 264;
    current.bottom = 111;
    struct Case {
        const char* what;
        bool frameKnown;
        bool sizeable;
        const char* normPos;
        const char* applied;
        // False when the size had to be taken from the undrawn window: "100,400" then becomes 100
        // + 264 and 400 + 111, so 100,400,364,511. A stored size is believed when its right and
        // bottom are numbers past left and top and within the range a window can have; one row is
        // enough.
        bool measured;
    } cases[] = {
        {"frame drawn: its own size", true, false, "100,400,999,999", "100,400,366,532", true},
        {"not drawn: the stored size", false, false, "100,400,366,532", "100,400,366,532", true},
        {"not drawn, no size stored: a guess", false, false, "100,400", "100,400,364,511", false},
        {"not drawn, a size no window has", false, false, "100,400,40000,500", "100,400,364,511", false},
        {"not drawn, right before left", false, false, "100,400,50,500", "100,400,364,511", false},
        {"not drawn, bottom at top", false, false, "100,400,366,400", "100,400,364,511", false},
        {"not drawn, a stored size one pixel high", false, false, "100,400,366,401", "100,400,366,401", true},
        {"not drawn, a word not a number", false, false, "100,400,x,532", "100,400,364,511", false},
        {"sizeable, size stored", false, true, "100,400,500,600", "100,400,500,600", true},
        {"sizeable, edges missing: the current ones, here above the top", false, true, "100,400", "0,312,264,423",
         false},
        {"no place stored, not drawn", false, false, nullptr, "0,312,264,423", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The record keeps 264 by 111 in both cases, so the 266 by 132 expected for a drawn frame
        // must come from this rectangle.
        const QRect frame = c.frameKnown ? QRect(0, 0, 266, 132) : QRect(0, 0, 264, 111);
        // On kLaptopBelow the corner is 0,312. A sizeable window with "100,400" gets its current
        // bottom, 111, which is above 400, so it goes to that corner as 0,312,264,423.
        const WindowNow now{current, frame, c.sizeable, 96, kLaptopBelow, c.frameKnown, 20};
        EXPECT_EQ(applied(c.normPos, now), QString::fromLatin1(c.applied));
        const StoredPosition stored{{}, c.normPos ? QString::fromLatin1(c.normPos) : QString(), std::nullopt};
        EXPECT_EQ(restoredSizeMeasured(stored, now), c.measured);
    }
}

// A point is scaled around the origin of its monitor, not around 0,0: on the second at twice the
// scale, 1200 becomes 1024 + 176 / 2, or 1112. The origin itself therefore stays put. A point on
// no monitor goes by the nearest one: 1030,700 is 7 columns from the first and 101 rows below the
// second.
TEST(PlacementRules, ToolkitCoordinatesPerMonitor)
{
    // Two monitors side by side, the second at twice the toolkit's scale.
    const QList<ScaledScreen> twice = {{QRect(0, 0, 1024, 768), 1.0}, {QRect(1024, 0, 800, 600), 2.0}};
    const QList<ScaledScreen> half = {{QRect(0, 0, 1024, 768), 1.5}, {QRect(1024, 0, 800, 600), 1.5}};
    struct Case {
        const char* what;
        const QList<ScaledScreen>& screens;
        QPoint native;
        int screen;
        QPoint toolkit;
    } cases[] = {
        {"on the first, unscaled", twice, QPoint(100, 200), 0, QPoint(100, 200)},
        {"on the second, around its origin", twice, QPoint(1200, 200), 1, QPoint(1112, 100)},
        {"its origin", twice, QPoint(1024, 0), 1, QPoint(1024, 0)},
        {"the first's last column", twice, QPoint(1023, 0), 0, QPoint(1023, 0)},
        {"under the second: the nearest is the first", twice, QPoint(1030, 700), 0, QPoint(1030, 700)},
        {"right of everything: the second", twice, QPoint(2000, 100), 1, QPoint(1512, 50)},
        {"above everything, left of the first", twice, QPoint(-100, -50), 0, QPoint(-100, -50)},
        {"at 1.5 on the second", half, QPoint(1200, 300), 1, QPoint(1141, 200)},
        {"at 1.5 on the first", half, QPoint(300, 150), 0, QPoint(200, 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(screenAt(c.native, c.screens), c.screen);
        EXPECT_EQ(toToolkit(c.native, c.screens), c.toolkit);
        EXPECT_EQ(toNative(c.toolkit, c.screens[c.screen]), c.native);
    }
    EXPECT_EQ(screenAt(QPoint(5, 5), {}), -1);
    EXPECT_EQ(toToolkit(QPoint(5, 5), {}), QPoint(5, 5));

    // Every place on a monitor comes back where it was when unscaled. Scaled,
    // a toolkit pixel is more than one: a place between two comes back at the
    // nearest, one off at most.
    for (const double scale : {1.0, 2.0, 1.5}) {
        const QList<ScaledScreen> screens = {{QRect(0, 0, 1024, 768), 1.0}, {QRect(1024, 0, 800, 600), scale}};
        int worst = 0;
        for (int x = 1024; x < 1824; x += 7)
            for (int y = 0; y < 600; y += 11) {
                const QPoint back = toNative(toToolkit(QPoint(x, y), screens), screens[1]);
                worst = std::max({worst, std::abs(back.x() - x), std::abs(back.y() - y)});
            }
        // For a scaled screen exactly 1 is expected, not at most 1: offset 7 at scale 2 is 3.5
        // toolkit pixels and comes back as 6 or 8.
        EXPECT_EQ(worst, scale == 1.0 ? 0 : 1) << scale;
    }
}

// With no monitor known any place counts, so what is left to stop a place is
// the window system's coordinate range: -32767 to 32767.
TEST(PlacementRules, RestoredPositionAtTheCoordinateLimits)
{
    placement::PlacementRecord current;
    // Left is 10 so that the fallback, 0,0, differs from where the window is; from 0,0 a refused
    // place would give "" instead of 0,0,266,132.
    current.left = 10;
    current.right = 276;
    current.bottom = 132;
    struct Case {
        const char* what;
        bool sizeable;
        // The limits hold for the computed edges too: 32501 + 266 is 32767 and stays, while 32502
        // ends one past it and is refused. A sizeable window's width is bound by the same number:
        // -16384 to 16384 is 32768 wide and refused, though both edges are in range.
        const char* normPos;
        const char* applied;
    } cases[] = {
        {"right edge at the limit", false, "32501,0", "32501,0,32767,132"},
        {"one past it", false, "32502,0", "0,0,266,132"},
        {"bottom edge at the limit", false, "0,32635", "0,32635,266,32767"},
        {"one past it", false, "0,32636", "0,0,266,132"},
        {"left at the lowest", false, "-32767,0", "-32767,0,-32501,132"},
        {"one below it", false, "-32768,0", "0,0,266,132"},
        {"top at the lowest", false, "0,-32767", "0,-32767,266,-32635"},
        {"one below it", false, "0,-32768", "0,0,266,132"},
        {"sizeable: as wide as the range allows", true, "-16383,0,16384,100", "-16383,0,16384,100"},
        {"sizeable: one wider", true, "-16384,0,16384,100", "0,0,266,132"},
        {"sizeable: no height", true, "0,100,266,100", "0,0,266,132"},
        {"sizeable: one row", true, "0,100,266,101", "0,100,266,101"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowNow now{current, QRect(10, 0, 266, 132), c.sizeable, 96, {}};
        EXPECT_EQ(applied(c.normPos, now), QString::fromLatin1(c.applied));
    }
}

TEST(PlacementRules, RestoredPositionNeedsPositionDataAtTheSamePixelsPerInch)
{
    const WindowNow now{{}, QRect(0, 0, 266, 132), false, 96, {QRect(0, 0, 1024, 768)}};
    // Nothing is applied because the window already sits at the monitor's corner; with nothing
    // stored and the window elsewhere, the corner would be applied.
    EXPECT_FALSE(restoredPosition({{}, {}, std::nullopt}, now));
    // A place saved at 120 pixels per inch is not used for a window at 96. Where no number is
    // stored, as in the MinMaxPos calls below, the position is accepted.
    EXPECT_FALSE(restoredPosition({{}, QStringLiteral("100,200"), 120}, now));
    EXPECT_TRUE(restoredPosition({{}, QStringLiteral("100,200"), 96}, now));
    const auto minMax = restoredPosition({QStringLiteral("1,2,3"), {}, std::nullopt}, now);
    ASSERT_TRUE(minMax);
    EXPECT_EQ(QList<int>({minMax->minX, minMax->minY, minMax->maxX, minMax->maxY}), QList<int>({1, 2, 3, 0}));
    EXPECT_EQ(minMax->left, 0); // the normal rectangle is the window's own
    EXPECT_EQ(minMax->right, 266);
    const auto four = restoredPosition({QStringLiteral("1,2,3,4"), {}, std::nullopt}, now);
    ASSERT_TRUE(four);
    EXPECT_EQ(QList<int>({four->minX, four->minY, four->maxX, four->maxY}), QList<int>({1, 2, 3, 4}));
    const auto one = restoredPosition({QStringLiteral("7"), {}, std::nullopt}, now);
    ASSERT_TRUE(one);
    EXPECT_EQ(QList<int>({one->minX, one->minY, one->maxX, one->maxY}), QList<int>({7, 0, 0, 0}));
}

// The minimised and maximised positions: each word as stored, a word missing
// or no integer read as 0.
TEST(PlacementRules, MinMaxPosWords)
{
    placement::PlacementRecord current;
    // -9 appears in no stored text of the table, so a result of -9 shows that the window's own
    // position was kept, as opposed to the 0 of a missing word.
    current.minX = current.minY = current.maxX = current.maxY = -9;
    current.right = 266;
    current.bottom = 132;
    struct Case {
        const char* minMaxPos;
        int minX, minY, maxX, maxY;
    } cases[] = {
        {"1,2,3,4", 1, 2, 3, 4},
        {"-1,-1,-4,-4", -1, -1, -4, -4},
        {"7", 7, 0, 0, 0},
        {"x,5,6,7", 0, 5, 6, 7},
        {"", -9, -9, -9, -9}, // none stored: the window's own
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minMaxPos);
        // The ordinary NormPos makes sure there is something to apply. Without it the case with no
        // MinMaxPos would give no record, as the window is already at the corner, and ASSERT_TRUE
        // would fail.
        const StoredPosition stored{QString::fromLatin1(c.minMaxPos), QStringLiteral("100,200"), std::nullopt};
        const WindowNow now{current, QRect(0, 0, 266, 132), false, 96, {QRect(0, 0, 1024, 768)}};
        const auto r = restoredPosition(stored, now);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->minX, c.minX);
        EXPECT_EQ(r->minY, c.minY);
        EXPECT_EQ(r->maxX, c.maxX);
        EXPECT_EQ(r->maxY, c.maxY);
    }
}
