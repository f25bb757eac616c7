// SPDX-License-Identifier: GPL-3.0-or-later
// The restore rule: where a window opens for the place stored in the file. Free of windows and files.
#pragma once

#include "placement/placement_record.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <optional>

namespace placement_rules {

// What a restore reads of the file for the window's position, and what it
// knows of the window and its screens. Positions and sizes are in the window
// system's own pixels: one plane for the whole desktop, the same on every
// monitor at every scale.
struct StoredPosition {
    QString minMaxPos;  // the key for this screen size if not empty, else the plain one
    QString normPos;    // likewise
    std::optional<std::int32_t> pixelsPerInch; // as stored, if it is a number
};
// What a restore reads through `value` (a key's text, "" when it is absent),
// on a primary monitor of `screen`'s size.
StoredPosition readStoredPosition(const std::function<QString(const QString&)>& value, QSize screen);

struct WindowNow {
    placement::PlacementRecord current; // the window's own placement
    QRect frame;           // its outer frame now (before it is first shown: its own area)
    bool sizeable = false; // whether the user can resize it
    int pixelsPerInch = 96;
    QList<QRect> screens;  // the whole area of every monitor, the primary first; none: not known
    bool frameKnown = true; // whether `frame` is the outer frame as the window manager drew it
    int titleBarHeight = 1; // how far down from the frame's top the title bar reaches
};

// Where the window opens when no stored place is taken: the primary
// monitor's top-left corner (the designed place, left 0 and top 0, is on the
// primary monitor), or (0, 0) when no monitor is known.
QPoint designedPlace(const QList<QRect>& screens);

// Whether some part of the title bar, the top `titleBarHeight` rows of
// `frame`, lies on a monitor: where the mouse can take the window. With no
// monitors known, any frame counts.
bool titleBarReachable(const QRect& frame, int titleBarHeight, const QList<QRect>& screens);

// What a restore does for a stored position: the placement to apply, or
// nothing when the window may stay where it is, and whether the normal
// rectangle it leaves has a measured size (one the window manager drew, or
// one stored with the place) rather than a guessed one.
struct Restore {
    std::optional<placement::PlacementRecord> applied;
    bool sizeMeasured = false;
    // Whether the stored place is the one applied (not the designed place,
    // nor nothing).
    bool storedPlaceTaken = false;
};

// The restore rule. The placement it applies: The arithmetic is done wide, so no stored number can
// overflow it.
//
// A stored place is taken when one is stored at these pixels per inch and its
// normal rectangle's right is beyond its left. A window that is not sizeable
// keeps its own size: its outer size if that is known, else (before it is
// first shown) the size stored with the place, when one is. A rectangle that
// cannot exist (its bottom not below its top, a size beyond what a window
// system can show), or whose title bar lies on no monitor, is not taken.
//
// When no stored place is taken the window goes to the designed place at its
// own size; nothing is applied when it is already there. On one monitor at
// (0, 0): no file -> nothing; "100,200" -> 100,200 at the window's size;
// "5000,5000" (a monitor that is gone) -> 0,0 at the window's size.
Restore restore(const StoredPosition& stored, const WindowNow& now);

} // namespace placement_rules
