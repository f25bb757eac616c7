// SPDX-License-Identifier: GPL-3.0-or-later
// A windowed Windows program's standard streams, joined to the console of the command prompt that started it.
#include "platform/console.h"

#include <cstdio>

#include <windows.h>

namespace platform {

void useParentConsole()
{
    // Streams redirected to a file or a pipe keep going there.
    const auto redirected = [](DWORD which) {
        const HANDLE h = GetStdHandle(which);
        return h != nullptr && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
    };
    const bool in = redirected(STD_INPUT_HANDLE), out = redirected(STD_OUTPUT_HANDLE),
               err = redirected(STD_ERROR_HANDLE);
    if ((in && out && err) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!in)
        (void)std::freopen("CONIN$", "r", stdin);
    if (!out)
        (void)std::freopen("CONOUT$", "w", stdout);
    if (!err)
        (void)std::freopen("CONOUT$", "w", stderr);
}

} // namespace platform
