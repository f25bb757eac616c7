// SPDX-License-Identifier: GPL-3.0-or-later
// One monitor of the desktop, and lengths scaled between the toolkit's pixels and the window system's.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cmath>

namespace platform {

// One monitor: its area in the window system's pixels (one plane for the
// whole desktop) and how many of them one of the toolkit's own
// (device-independent) pixels is on it.
struct Monitor {
    QRect area;          // in the window system's pixels
    double scale = 1.0;  // window-system pixels per toolkit pixel
    QString name = {};   // as the toolkit names its screen; may be empty
    QRect workArea = {}; // the part windows go in, taskbars left out, where the system says (Windows); else empty
};

// A length times a scale, rounded to the nearest pixel (halves away from
// zero): the one rounding of every size and offset that crosses scales.
inline int scaled(int length, double scale)
{
    return int(std::lround(length * scale));
}
inline QSize scaled(QSize size, double scale)
{
    return {scaled(size.width(), scale), scaled(size.height(), scale)};
}
inline QPoint scaled(QPoint offset, double scale)
{
    return {scaled(offset.x(), scale), scaled(offset.y(), scale)};
}

} // namespace platform
