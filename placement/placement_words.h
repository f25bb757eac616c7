// SPDX-License-Identifier: GPL-3.0-or-later
// The placement file's words: the file's name, its integers and words, the keys a save writes. Free of windows and files.
#pragma once

#include "placement/placement_record.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <functional>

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

// A key kept per screen size: the value stored for `screen`'s size if there
// is one, else the plain key's. `value` reads a key ("" when absent).
// ("NormPos", 1024x768) reads "NormPos(1024x768)", then "NormPos".
QString storedForScreen(const std::function<QString(const QString&)>& value, const QString& key, QSize screen);

} // namespace placement_rules
