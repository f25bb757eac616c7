// SPDX-License-Identifier: GPL-3.0-or-later
// platform::Monitor coordinates: a point of the window system's one plane in the toolkit's per-monitor coordinates and back.
#include "placement/monitor_coordinates.h"

namespace placement_rules {

int screenAt(QPoint native, const QList<platform::Monitor>& screens)
{
    int nearest = -1;
    std::int64_t best = 0;
    for (int i = 0; i < screens.size(); ++i) {
        const QRect& a = screens[i].area;
        // Steps from v to the half-open span lo..end, zero inside it. The last pixel is end - 1,
        // so v == end is already one step out: on a monitor 1024 wide at 0, x = 1023 gives 0 and x
        // = 1024 gives 1.
        const auto gap = [](std::int64_t v, std::int64_t lo, std::int64_t end) {
            return v < lo ? lo - v : v >= end ? v - end + 1 : 0;
        };
        const std::int64_t dx = gap(native.x(), a.x(), std::int64_t(a.x()) + a.width());
        const std::int64_t dy = gap(native.y(), a.y(), std::int64_t(a.y()) + a.height());
        const std::int64_t d = dx * dx + dy * dy;
        // The strict comparison keeps the earlier monitor when two are equally near or overlap.
        if (nearest < 0 || d < best) {
            nearest = i;
            best = d;
        }
    }
    return nearest;
}

QPoint toToolkit(QPoint native, const QList<platform::Monitor>& screens)
{
    const int i = screenAt(native, screens);
    if (i < 0)
        return native;
    const platform::Monitor& s = screens[i];
    const QPoint o = s.area.topLeft();
    // A scale of zero or less counts as 1, which keeps the division below defined.
    const double scale = s.scale > 0 ? s.scale : 1.0;
    return o + platform::scaled(native - o, 1.0 / scale);
}

QPoint toNative(QPoint toolkit, const platform::Monitor& screen)
{
    const QPoint o = screen.area.topLeft();
    const double scale = screen.scale > 0 ? screen.scale : 1.0;
    return o + platform::scaled(toolkit - o, scale);
}

} // namespace placement_rules
