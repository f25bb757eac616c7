// SPDX-License-Identifier: GPL-3.0-or-later
// Monitor coordinates: the window system's one plane and the toolkit's per-monitor coordinates. Free of windows.
#pragma once

#include "platform/monitor.h"

#include <QList>
#include <QPoint>

// The toolkit keeps each monitor's origin and divides its size by the
// monitor's scale, so its coordinates are a plane per monitor, not one for
// the desktop; the window system's are one plane.
namespace placement_rules {

// The monitor that holds a point of the window system's plane, or the one
// nearest to it; -1 when there are none.
int screenAt(QPoint native, const QList<platform::Monitor>& screens);

// The toolkit's coordinates of a window-system point, on the monitor that
// holds it (or the nearest): origin + (point - origin) / scale. On a monitor
// at 1024,0 with scale 2: 1200,200 -> 1112,100.
QPoint toToolkit(QPoint native, const QList<platform::Monitor>& screens);

// The window-system point of toolkit coordinates read on monitor `screen`:
// origin + (point - origin) * scale. On a monitor at 1024,0 with scale 2:
// 1112,100 -> 1200,200.
QPoint toNative(QPoint toolkit, const platform::Monitor& screen);

} // namespace placement_rules
