// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: scaling the designed layout for a screen.
#include "converter/layout_scaling.h"

#include <gtest/gtest.h>

using namespace layout_scaling;

TEST(LayoutScaling, MulDivRoundsHalfAwayFromZero)
{
    EXPECT_EQ(mulDiv(11, 120, 96), 14);  // 13.75
    EXPECT_EQ(mulDiv(11, 144, 96), 17);  // 16.5
    // -16.5 goes to -17, away from zero; rounding half up would give -16.
    EXPECT_EQ(mulDiv(-11, 144, 96), -17);
    EXPECT_EQ(mulDiv(264, 16, 13), 325); // 324.92
    // A zero divisor gives -1 instead of a division.
    EXPECT_EQ(mulDiv(5, 1, 0), -1);
}

TEST(LayoutScaling, ScalesOnlyWhenTheTextHeightChanges)
{
    EXPECT_TRUE(layoutRatio(13).isIdentity());
    const Ratio r = layoutRatio(16);
    EXPECT_FALSE(r.isIdentity());
    EXPECT_EQ(r(264), 325);
    // 111 * 16 / 13 is 136.6, rounded to 137; 13 is the text height at which the layout keeps its
    // designed size.
    EXPECT_EQ(r(111), 137);
    EXPECT_EQ(fontHeightAt(11, 96), 11);
    EXPECT_EQ(fontHeightAt(11, 120), 14);
}
