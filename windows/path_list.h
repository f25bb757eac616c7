// SPDX-License-Identifier: GPL-3.0-or-later
// A PATH value as a list of folders: one folder put on it or taken off it, every other entry left as it was.
#pragma once

#include <string>

// The installer puts the program's folder on the system's PATH and the
// uninstaller takes it off: entries are separated by ";", and an entry names
// the folder when it is the same path but for letter case (as Windows tells
// file names apart: sameName), a last "\" and surrounding quotes
// ("C:\Program Files\Trocalia\" is C:\program files\trocalia).
// Nothing else of the value changes: the order, empty entries (a last ";"
// too), variables such as %SystemRoot% and the other entries' spelling stay:
// the folder put on and taken off again gives the value back byte for byte.
// It does not look at the disk.
namespace path_list {

// Whether two file names are one as Windows compares them
// (CompareStringOrdinal, ignoring case): each character against its capital
// by itself, so "Ó" is "ó", and "SS" is not "ß".
bool sameName(const std::wstring& a, const std::wstring& b);

// Whether `a` and `b` name the same folder, as a PATH entry names one.
bool sameFolder(const std::wstring& a, const std::wstring& b);

// `path` with `folder` at its end (before a last empty entry), or `path`
// itself when an entry already names it. "C:\Windows" + "C:\T" gives
// "C:\Windows;C:\T"; "C:\A;" gives "C:\A;C:\T;"; "" gives "C:\T".
std::wstring withFolder(const std::wstring& path, const std::wstring& folder);

// `path` without the entries that name `folder` (and the separator each
// leaves). "C:\A;C:\T;C:\B" - "C:\T" gives "C:\A;C:\B".
std::wstring withoutFolder(const std::wstring& path, const std::wstring& folder);

} // namespace path_list
