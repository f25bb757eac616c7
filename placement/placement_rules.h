// SPDX-License-Identifier: GPL-3.0-or-later
// The placement file's formats and the restore rule, free of windows and files.
#pragma once

#include "placement/placement_record.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The placement file's formats, free of windows and files.
namespace placement_rules {

// The file's bare name: the executable's name with its extension replaced by
// ".INI" (or ".INI" appended), without any directory.
// "/usr/bin/trocalia" -> "trocalia.INI"; "C:\\x\\Trocalia.exe" -> "Trocalia.INI".
QString iniFileName(QStringView executablePath);

// A 32-bit integer: leading spaces, then decimal digits with one optional
// "+" or "-", or (without a sign) "$", "x", "X", "0x" or "0X" and at most eight
// hexadecimal digits, eight digits wrapping to a negative number
// ("$FFFFFFFF" is -1). Anything else, out of range or left over, is no integer.
std::optional<std::int32_t> parseInt(QStringView text);

// Word `n` (from 1) of a text whose words are separated by runs of spaces
// and commas; empty if there is none. ("10, ,20", 2) -> "20".
QStringView word(QStringView text, int n);

// Word `n` as an integer, or `fallback` when missing or not an integer.
std::int32_t wordInt(QStringView text, int n, std::int32_t fallback);

// "(1024x768)": the suffix of the keys kept per screen size.
QString sizeSuffix(QSize screen);

struct Key {
    QString name;
    QString value;
    friend bool operator==(const Key&, const Key&) = default;
};

// The keys of a save, in the order they are written. The normal rectangle
// is `r`'s, or `normalAsRead` when that is given: the text read, written back
// as it was because the size a restore gave the window was never measured.
QList<Key> saveKeys(int version, const placement::PlacementRecord& r, int showCmd, int pixelsPerInch,
                    QSize screen, bool destroying, const std::optional<QString>& normalAsRead = std::nullopt);

// The window state a stored show command asks for.
placement::WindowState stateForShowCmd(std::int32_t showCmd);

// What a restore reads of the file for the window's position, and what it
// knows of the window and its screens. Positions and sizes are in the window
// system's own pixels: one plane for the whole desktop, the same on every
// monitor at every scale.
struct StoredPosition {
    QString minMaxPos;  // the key for this screen size if not empty, else the plain one
    QString normPos;    // likewise
    std::optional<std::int32_t> pixelsPerInch; // as stored, if it is a number
};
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

// The placement to apply for a stored position, or nothing when the window
// may stay where it is. The arithmetic is done wide, so no stored number can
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
std::optional<placement::PlacementRecord> restoredPosition(const StoredPosition& stored, const WindowNow& now);

// Whether the normal rectangle a restore applies has a measured size: one the
// window manager drew (the frame is known) or one stored with the place.
bool restoredSizeMeasured(const StoredPosition& stored, const WindowNow& now);

// One monitor as the toolkit sees it: its area in the window system's pixels
// and how many of them one of the toolkit's own (device-independent) pixels
// is. The toolkit keeps each monitor's origin and divides its size, so its
// coordinates are a plane per monitor, not one for the desktop.
struct ScaledScreen {
    QRect area;          // in the window system's pixels
    double scale = 1.0;  // window-system pixels per toolkit pixel
};

// The monitor that holds a point of the window system's plane, or the one
// nearest to it; -1 when there are none.
int screenAt(QPoint native, const QList<ScaledScreen>& screens);

// The toolkit's coordinates of a window-system point, on the monitor that
// holds it (or the nearest): origin + (point - origin) / scale. On a monitor
// at 1024,0 with scale 2: 1200,200 -> 1112,100.
QPoint toToolkit(QPoint native, const QList<ScaledScreen>& screens);

// The window-system point of toolkit coordinates read on monitor `screen`:
// origin + (point - origin) * scale. On a monitor at 1024,0 with scale 2:
// 1112,100 -> 1200,200.
QPoint toNative(QPoint toolkit, const ScaledScreen& screen);

} // namespace placement_rules
