// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the restore rule, where a window opens for what the file holds.
#include "placement/placement_words.h"
#include "placement/restore_rule.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace placement_rules;

namespace {

// What a restore of `normPos` (none stored when null) applies to the window:
// its normal rectangle as "left,top,right,bottom", or "" for nothing applied.
QString applied(const char* normPos, const WindowNow& now)
{
    // The members are the minimised and maximised positions, the normal place and the pixels per
    // inch. The first and last stay unset, so normPos alone decides what comes back. A null
    // pointer becomes a null QString, which stands for a key the file lacks.
    const StoredPosition stored{{}, normPos ? QString::fromLatin1(normPos) : QString(), std::nullopt};
    // Only the rectangle is kept here; a test that also needs sizeMeasured has to call restore()
    // itself.
    const auto r = restore(stored, now).applied;
    // "" stands for an empty optional, which differs from a window sent back to the corner: that
    // one gives its four numbers, such as "0,0,266,132".
    return r ? QStringLiteral("%1,%2,%3,%4").arg(r->left).arg(r->top).arg(r->right).arg(r->bottom) : QString();
}

} // namespace

// A fixed-size window takes only left and top from the file and keeps its own size: "1500,900,0,0"
// ends at 1500+266=1766 and 900+132=1032. A sizeable one takes all four edges. A place that fails
// the rule goes to the primary screen's corner with the window's own size, except that a sizeable
// window whose right edge is not past its left gets nothing applied.
TEST(RestoreRule, RestoredPositionStaysOnAScreenWhateverIsStored)
{
    // The window: 266 by 132 at 10,20, on one 1024x768 screen beside a
    // second one at its right.
    placement::PlacementRecord current;
    // Right and bottom lie one past the last pixel: 10+266=276 and 20+132=152. These four edges
    // must describe the same window as the frame rectangle built in the loop. They are also what a
    // sizeable window falls back on for missing words, so "100,50" becomes 100,50,276,152.
    current.left = 10;
    current.top = 20;
    current.right = 276;
    current.bottom = 152;
    // The second screen covers columns 1024 to 2303, so a left edge of 1500 is on it and 5000 is
    // past both.
    const QList<QRect> screens = {QRect(0, 0, 1024, 768), QRect(1024, 0, 1280, 1024)};
    struct Case {
        const char* what;
        bool sizeable;
        // Numbers run to the ends of the 32-bit range, where adding a width or subtracting two
        // edges would overflow an int. Hexadecimal wraps to negative: $FFFFFF00 is -256, so the
        // right edge is -256+266=10 and ten columns still show.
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
        // The members for a known frame and for the title bar's height are left at their defaults;
        // the later tests set them. 96 is the window's pixels per inch, which has nothing to be
        // compared with here because the stored position carries none.
        const WindowNow now{current, QRect(10, 20, 266, 132), c.sizeable, 96, screens};
        EXPECT_EQ(applied(c.normPos, now), QString::fromLatin1(c.applied));
    }
}

// Desks with several monitors, in the window system's pixels, the primary first.
namespace {
// The second monitor is shorter, so below row 599 the columns 1024 to 1823 belong to no monitor.
const QList<QRect> kSideBySide = {QRect(0, 0, 1024, 768), QRect(1024, 0, 800, 600)};
// A laptop panel aligned to the bottom of a taller monitor at its right.
const QList<QRect> kLaptopBelow = {QRect(0, 312, 1366, 768), QRect(1366, 0, 1920, 1080)};
// The primary monitor right of the other one.
const QList<QRect> kPrimaryRight = {QRect(1280, 0, 1024, 768), QRect(0, 0, 1280, 1024)};
} // namespace

TEST(RestoreRule, DesignedPlaceIsThePrimaryMonitorsCorner)
{
    // An empty list has no first monitor to ask, and the answer is then the origin.
    EXPECT_EQ(designedPlace({}), QPoint(0, 0));
    EXPECT_EQ(designedPlace({QRect(0, 0, 1024, 768)}), QPoint(0, 0));
    EXPECT_EQ(designedPlace(kSideBySide), QPoint(0, 0));
    EXPECT_EQ(designedPlace(kLaptopBelow), QPoint(0, 312));
    EXPECT_EQ(designedPlace(kPrimaryRight), QPoint(1280, 0));
}

// What counts is whether a row of the title bar shares a pixel with a monitor; a visible body is
// not enough. At top -19 a 20-row bar covers rows -19 to 0 and touches row 0, while at -20 it ends
// at row -1. Columns work alike: 1100+266=1366, so the last column is 1365, one short of the
// monitor that starts at 1366.
TEST(RestoreRule, TitleBarReachable)
{
    struct Case {
        const char* what;
        QRect frame;
        // Height in rows, counted from the frame's top. 0 still tests the top row, and a height
        // beyond the frame is cut at its bottom: 132 rows from -132 end at row -1, whatever the
        // 500 says.
        int titleBar;
        // With an empty list each place counts as reachable, since there is nothing to measure it
        // against.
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

TEST(RestoreRule, RestoredPositionOnSeveralMonitors)
{
    // The window stands at 0,0. Where the designed place is 0,0 too, falling back moves nothing
    // and "" is expected; on kLaptopBelow the same fallback is a move to 0,312, with the bottom at
    // 312+132=444.
    placement::PlacementRecord current;
    current.right = 266;
    current.bottom = 132;
    struct Case {
        const char* what;
        QList<QRect> screens;
        const char* normPos; // nothing stored when null
        // The height can decide the outcome: from top 282, 20 rows end at 301, above the laptop's
        // first row 312, while 40 rows reach 321 and the place stands.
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
TEST(RestoreRule, SizeOfAWindowNotYetOnTheScreen)
{
    // The bare area is 264 by 111, against 266 by 132 with the frame. The sizes differ so that
    // each expected rectangle shows its source: from 100,400 the stored size ends at 366,532 and
    // the guess at 364,511.
    placement::PlacementRecord current;
    current.right = 264;
    current.bottom = 111;
    struct Case {
        const char* what;
        // True makes the window's own size win over the stored one, which is why 999,999 is
        // ignored. False prefers the stored size if it is a possible one.
        bool frameKnown;
        bool sizeable;
        const char* normPos;
        const char* applied;
        // Expected sizeMeasured: false where the size came from the bare area. It holds for the
        // sizeable row as well, where the current bottom 111 lies above the stored top 400 and the
        // window goes to the corner with 264 by 111.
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
        const QRect frame = c.frameKnown ? QRect(0, 0, 266, 132) : QRect(0, 0, 264, 111);
        const WindowNow now{current, frame, c.sizeable, 96, kLaptopBelow, c.frameKnown, 20};
        EXPECT_EQ(applied(c.normPos, now), QString::fromLatin1(c.applied));
        const StoredPosition stored{{}, c.normPos ? QString::fromLatin1(c.normPos) : QString(), std::nullopt};
        // Checked even when no place is stored, as the corner a first start moves to still uses a
        // guessed size.
        EXPECT_EQ(restore(stored, now).sizeMeasured, c.measured);
    }
}

// With no monitor known any place counts, so what is left to stop a place is
// the window system's coordinate range: -32767 to 32767.
TEST(RestoreRule, RestoredPositionAtTheCoordinateLimits)
{
    // The window stands at column 10, not 0, so that a refused place shows as a move to
    // 0,0,266,132 instead of "".
    placement::PlacementRecord current;
    current.left = 10;
    current.right = 276;
    current.bottom = 132;
    struct Case {
        const char* what;
        bool sizeable;
        // Both edges must be in range: 32501+266=32767 passes and 32502 does not. The extent is
        // limited too: -16383 to 16384 is 32767 wide, and one column more is refused although both
        // edges are in range.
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

TEST(RestoreRule, RestoredPositionNeedsPositionDataAtTheSamePixelsPerInch)
{
    // The record is left at its defaults, so the right edge of 266 expected below has to come from
    // the frame rectangle.
    const WindowNow now{{}, QRect(0, 0, 266, 132), false, 96, {QRect(0, 0, 1024, 768)}};
    EXPECT_FALSE(restore({{}, {}, std::nullopt}, now).applied);
    // A stored value that differs from the window's 96 rejects the position, however good its
    // numbers are. A missing value rejects nothing, as the calls with std::nullopt and a position
    // show.
    EXPECT_FALSE(restore({{}, QStringLiteral("100,200"), 120}, now).applied);
    EXPECT_TRUE(restore({{}, QStringLiteral("100,200"), 96}, now).applied);
    // The minimised and maximised positions count as position data on their own, without a normal
    // place.
    const auto minMax = restore({QStringLiteral("1,2,3"), {}, std::nullopt}, now).applied;
    // An ASSERT, because the lines after it dereference the optional.
    ASSERT_TRUE(minMax);
    EXPECT_EQ(QList<int>({minMax->minX, minMax->minY, minMax->maxX, minMax->maxY}), QList<int>({1, 2, 3, 0}));
    EXPECT_EQ(minMax->left, 0); // the normal rectangle is the window's own
    EXPECT_EQ(minMax->right, 266);
    const auto four = restore({QStringLiteral("1,2,3,4"), {}, std::nullopt}, now).applied;
    ASSERT_TRUE(four);
    EXPECT_EQ(QList<int>({four->minX, four->minY, four->maxX, four->maxY}), QList<int>({1, 2, 3, 4}));
    const auto one = restore({QStringLiteral("7"), {}, std::nullopt}, now).applied;
    ASSERT_TRUE(one);
    EXPECT_EQ(QList<int>({one->minX, one->minY, one->maxX, one->maxY}), QList<int>({7, 0, 0, 0}));
}

// The minimised and maximised positions: each word as stored, a word missing
// or no integer read as 0.
TEST(RestoreRule, MinMaxPosWords)
{
    placement::PlacementRecord current;
    // -9 occurs in no stored row, so it tells the window's own values apart from the 0 given for a
    // missing or unreadable word.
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
        // A normal place is stored in each case so that something is applied even when minMaxPos
        // is empty; otherwise that row would have no record to inspect.
        const StoredPosition stored{QString::fromLatin1(c.minMaxPos), QStringLiteral("100,200"), std::nullopt};
        const WindowNow now{current, QRect(0, 0, 266, 132), false, 96, {QRect(0, 0, 1024, 768)}};
        const auto r = restore(stored, now).applied;
        ASSERT_TRUE(r);
        EXPECT_EQ(r->minX, c.minX);
        EXPECT_EQ(r->minY, c.minY);
        EXPECT_EQ(r->maxX, c.maxX);
        EXPECT_EQ(r->maxY, c.maxY);
    }
}
