// SPDX-License-Identifier: GPL-3.0-or-later
// Scaling the window's designed layout for a screen's density. Arithmetic only: it moves no widget.
#pragma once

// The window is laid out for 96 dots per inch with a window font whose text is
// 13 pixels high. On another density the window font is scaled first; when its
// text height then differs from 13, every position and size scales by the
// ratio of the two text heights.
namespace layout_scaling {

inline constexpr int kDesignDpi = 96;
inline constexpr int kDesignTextHeight = 13;

// v * m / d rounded to the nearest integer, halves away from zero.
int mulDiv(int v, int m, int d);

struct Ratio {
    int m = 1;
    int d = 1;
    bool isIdentity() const { return m == d; }
    int operator()(int v) const { return mulDiv(v, m, d); }
};

// The window font's pixel height at `dpi`.
inline int fontHeightAt(int designHeight, int dpi) { return mulDiv(designHeight, dpi, kDesignDpi); }

// The scaling of the layout, given the text height of the window font as
// scaled for the screen.
inline Ratio layoutRatio(int scaledTextHeight) { return {scaledTextHeight, kDesignTextHeight}; }

} // namespace layout_scaling
