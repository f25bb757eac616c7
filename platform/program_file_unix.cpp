// SPDX-License-Identifier: GPL-3.0-or-later
// The program's file on Linux: /proc/self/exe, or the program the dynamic loader was asked to run, its name's bytes kept.
#include "platform/program_file.h"

#include "platform/console.h"

#include <sys/auxv.h>

#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace platform {

// The file the system started, unless that was the dynamic loader with the
// program named after it (the way to run a program from a mount that lets no
// program run): no loader was then mapped beside the program, and the loader
// has put the program's name where the system keeps the started file's. It
// is resolved as the current folder (which the program never changes) has it.
// File names are bytes: resolved and kept as bytes, and read as text only
// as fromInputBytes() reads them, losing none.
QString programFile()
{
    if (getauxval(AT_BASE) == 0) {
        const char* named = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
        if (named) {
            if (char* resolved = ::realpath(named, nullptr)) {
                const QString program = fromInputBytes(resolved);
                std::free(resolved);
                return program;
            }
        }
    }
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self);
    return n > 0 && n < ssize_t(sizeof self) ? fromInputBytes(QByteArrayView(self, n)) : QStringLiteral("trocalia");
}

} // namespace platform
