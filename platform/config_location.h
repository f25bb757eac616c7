// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program keeps its file, and where earlier versions kept it.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The folder for the user's own settings files: $XDG_CONFIG_HOME (by default
// ~/.config) on Linux, the roaming application data (%APPDATA%) on Windows.
QString configDirectory();

// Where an earlier version may have left a file of this bare name, most
// likely first: on Windows the Windows directory and where Windows redirected
// an ordinary user's writes to it (the VirtualStore); elsewhere nowhere.
QStringList earlierLocations(const QString& fileName);

} // namespace platform
