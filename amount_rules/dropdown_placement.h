// SPDX-License-Identifier: GPL-3.0-or-later
// Where a drop-down goes beside its field on a screen. Geometry only: it shows nothing.
#pragma once

#include <QRect>
#include <QSize>

// Where the drop-down goes: below the field with their right edges together
// (left edges together if that would leave the screen on the left), above the
// field if it would reach past the bottom, then moved inside the screen's
// left and right edges. All rectangles in screen coordinates.
QRect dropDownGeometry(const QRect& field, const QSize& popup, const QRect& screen);
