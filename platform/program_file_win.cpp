// SPDX-License-Identifier: GPL-3.0-or-later
// The program's file on Windows: the module the process was started from.
#include "platform/program_file.h"

#include <iterator>

#include <windows.h>

namespace platform {

QString programFile()
{
    wchar_t path[32768];
    const DWORD n = GetModuleFileNameW(nullptr, path, DWORD(std::size(path)));
    return n > 0 && n < std::size(path) ? QString::fromWCharArray(path, int(n)) : QStringLiteral("trocalia.exe");
}

} // namespace platform
