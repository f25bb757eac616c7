// SPDX-License-Identifier: GPL-3.0-or-later
// The console twin's window: the windowed program beside it, started with the same arguments and not waited for.
#include "app/window_main.h"

#include "platform/console.h"
#include "platform/program_file.h"
#include "platform/program_name.h"

#include <QString>

#include <windows.h>

namespace {

// The arguments as the twin was given them, without its own name: passed on
// as they came, quotes and all (Windows hands a program one line, which each
// program splits itself).
const wchar_t* argumentsAfterName(const wchar_t* line)
{
    if (*line == L'"') {
        ++line;
        while (*line && *line != L'"')
            ++line;
        if (*line)
            ++line;
    } else {
        while (*line && *line != L' ' && *line != L'\t')
            ++line;
    }
    while (*line == L' ' || *line == L'\t')
        ++line;
    return line;
}

} // namespace

// A command prompt waits for the console twin, which answers the command
// line; the window is the windowed program's, the twin's name with ".exe",
// so that a prompt is not held while the window is open and the window is
// the same as from the Start menu.
int runWindow(int, char**)
{
    QString program = platform::programFile();
    const qsizetype dot = program.lastIndexOf(u'.');
    if (dot > program.lastIndexOf(u'\\'))
        program.truncate(dot);
    program += QStringLiteral(".exe");
    QString line = u'"' + program + u'"';
    const wchar_t* rest = argumentsAfterName(GetCommandLineW());
    if (*rest)
        line += u' ' + QString::fromWCharArray(rest);
    std::wstring command = line.toStdWString();
    const std::wstring file = program.toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // Detached from the twin's console: started from the Run box or
    // Explorer, where the console is the twin's own, it goes with the twin.
    if (!CreateProcessW(file.c_str(), command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr,
                        &startup, &started)) {
        const DWORD error = GetLastError();
        wchar_t* reason = nullptr;
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&reason), 0, nullptr);
        const QString why = reason ? QString::fromWCharArray(reason).trimmed() : QString::number(error);
        LocalFree(reason);
        platform::writeText(stderr, platform::programMessage(QStringLiteral("no se puede abrir la ventana (%1: %2)\n")
                                                                 .arg(program, why)));
        return 1;
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return 0;
}
