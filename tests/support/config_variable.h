// SPDX-License-Identifier: GPL-3.0-or-later
// The environment variable that says where the program keeps its file, for tests that move it to a folder of their own.
#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN
inline constexpr char kConfigVariable[] = "APPDATA";
#else
inline constexpr char kConfigVariable[] = "XDG_CONFIG_HOME";
#endif
