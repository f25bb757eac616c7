// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the window system's plane and the toolkit's coordinates per monitor.
#include "placement/monitor_coordinates.h"

#include <QList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace placement_rules;

TEST(MonitorCoordinates, ToolkitCoordinatesPerMonitor)
{
    // Two monitors side by side, the second at twice the toolkit's scale.
    const QList<platform::Monitor> twice = {{QRect(0, 0, 1024, 768), 1.0}, {QRect(1024, 0, 800, 600), 2.0}};
    const QList<platform::Monitor> half = {{QRect(0, 0, 1024, 768), 1.5}, {QRect(1024, 0, 800, 600), 1.5}};
    // Two monitors a pixel apart, the right one listed first.
    const QList<platform::Monitor> apart = {{QRect(101, 0, 100, 100), 1.0}, {QRect(0, 0, 100, 100), 1.0}};
    // Two monitors with a wide gap between them, and one above another.
    const QList<platform::Monitor> gap = {{QRect(0, 0, 100, 100), 1.0}, {QRect(200, 0, 100, 100), 1.0}};
    const QList<platform::Monitor> stacked = {{QRect(0, 0, 100, 100), 1.0}, {QRect(0, 200, 100, 100), 1.0}};
    const QList<platform::Monitor> gapRightFirst = {{QRect(200, 0, 100, 100), 1.0}, {QRect(0, 0, 100, 100), 1.0}};
    struct Case {
        const char* what;
        const QList<platform::Monitor>& screens;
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
        {"one past the right edge of the last", twice, QPoint(1824, 100), 1, QPoint(1424, 50)},
        {"in the gap, as near to each: the first listed", apart, QPoint(100, 50), 0, QPoint(100, 50)},
        {"one past the left one's bottom: the left one", apart, QPoint(50, 100), 1, QPoint(50, 100)},
        // A monitor's last pixel is a pixel short of its edge: counted from
        // it, a point half way across a gap is nearer the next monitor.
        {"half way past the right edge: the next one", gap, QPoint(150, 50), 1, QPoint(150, 50)},
        {"a pixel short of half way: the first", gap, QPoint(149, 50), 0, QPoint(149, 50)},
        {"the same, the right one listed first", gapRightFirst, QPoint(149, 50), 1, QPoint(149, 50)},
        {"half way past the bottom edge: the one below", stacked, QPoint(50, 150), 1, QPoint(50, 150)},
        {"a pixel short of it: the one above", stacked, QPoint(50, 149), 0, QPoint(50, 149)},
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
        const QList<platform::Monitor> screens = {{QRect(0, 0, 1024, 768), 1.0}, {QRect(1024, 0, 800, 600), scale}};
        int worst = 0;
        for (int x = 1024; x < 1824; x += 7)
            for (int y = 0; y < 600; y += 11) {
                const QPoint back = toNative(toToolkit(QPoint(x, y), screens), screens[1]);
                worst = std::max({worst, std::abs(back.x() - x), std::abs(back.y() - y)});
            }
        EXPECT_EQ(worst, scale == 1.0 ? 0 : 1) << scale;
    }
}

