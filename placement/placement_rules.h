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

// The keys of a save, in the order they are written.
QList<Key> saveKeys(int version, const placement::PlacementRecord& r, int showCmd, int pixelsPerInch,
                    QSize screen, bool destroying);

// The window state a stored show command asks for.
placement::WindowState stateForShowCmd(std::int32_t showCmd);

// What a restore reads of the file for the window's position, and what it
// knows of the window and its screens.
struct StoredPosition {
    QString minMaxPos;  // the key for this screen size if not empty, else the plain one
    QString normPos;    // likewise
    std::optional<std::int32_t> pixelsPerInch; // as stored, if it is a number
};
struct WindowNow {
    placement::PlacementRecord current; // the window's own placement
    QRect frame;           // its outer frame now
    bool sizeable = false; // whether the user can resize it
    int pixelsPerInch = 96;
    QList<QRect> screens;  // the whole area of every screen; none: not known
};

// The placement to apply for a stored position, or nothing when there is none
// to apply: no position stored, stored at other pixels per inch, or a normal
// rectangle whose right is not beyond its left. The arithmetic is done wide,
// so no stored number can overflow it. A rectangle that cannot exist (its
// bottom not below its top, a size beyond what a window system can show) or
// that lies on no screen gives the designed place instead: the top-left
// corner, at the window's own size.
std::optional<placement::PlacementRecord> restoredPosition(const StoredPosition& stored, const WindowNow& now);

} // namespace placement_rules
