// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: where the calculator drops down, at each edge of a screen.
#include "amount_rules/dropdown_placement.h"

#include "support/printers.h"

#include <gtest/gtest.h>

TEST(DropDown, PlacedNearEachScreenEdge)
{
    const QRect screen(0, 0, 1024, 768);
    const QSize popup(140, 120);
    struct Case {
        QRect field;
        QPoint expected;
    } cases[] = {
        {QRect(16, 16, 153, 25), QPoint(29, 41)},      // below, right edges together
        {QRect(0, 100, 100, 25), QPoint(0, 125)},      // would leave on the left: left edges together
        {QRect(-60, 100, 100, 25), QPoint(0, 125)},    // field itself half off: kept inside
        {QRect(500, 700, 153, 25), QPoint(513, 580)},  // no room below: above
        {QRect(950, 100, 153, 25), QPoint(884, 125)},  // past the right edge: moved in
        {QRect(0, 743, 100, 25), QPoint(0, 623)},      // bottom-left corner
    };
    for (const auto& c : cases)
        EXPECT_EQ(dropDownGeometry(c.field, popup, screen), QRect(c.expected, popup))
            << c.field.x() << "," << c.field.y();

    // A second screen to the right of the first.
    const QRect right(1024, 0, 800, 600);
    EXPECT_EQ(dropDownGeometry(QRect(1030, 10, 100, 25), popup, right).topLeft(), QPoint(1030, 35));
}
