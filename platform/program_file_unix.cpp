// SPDX-License-Identifier: GPL-3.0-or-later
// The program's file on Linux: /proc/self/exe, or the program the dynamic loader was asked to run.
#include "platform/program_file.h"

#include <QFile>
#include <QFileInfo>

#include <sys/auxv.h>

namespace platform {

// The file the system started, unless that was the dynamic loader with the
// program named after it (the way to run a program from a mount that lets no
// program run): no loader was then mapped beside the program, and the loader
// has put the program's name where the system keeps the started file's. It
// is resolved as the current folder (which the program never changes) has it.
QString programFile()
{
    if (getauxval(AT_BASE) == 0) {
        const char* named = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
        const QString program = named ? QFileInfo(QFile::decodeName(named)).canonicalFilePath() : QString();
        if (!program.isEmpty())
            return program;
    }
    const QString self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return self.isEmpty() ? QStringLiteral("trocalia") : self;
}

} // namespace platform
