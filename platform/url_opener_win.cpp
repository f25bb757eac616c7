// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a web address with the Windows shell, as the default browser would be asked to.
#include "platform/url_opener.h"

#include <windows.h>
#include <shellapi.h>

namespace platform {

DesktopUrlOpener::DesktopUrlOpener() = default;

DesktopUrlOpener::DesktopUrlOpener(QString program) : m_program(std::move(program)) {}

// The shell's "open" verb on the address (or on the program, given the
// address): it starts the default browser and returns. A value of 32 or less
// is the shell's error code, which the message names ("Código Error: 2" for
// a file not found).
void DesktopUrlOpener::open(const QString& url, std::function<void(unsigned code)> failed)
{
    const std::wstring address = url.toStdWString();
    const std::wstring program = m_program.toStdWString();
    const auto result = reinterpret_cast<INT_PTR>(
        m_program.isEmpty()
            ? ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL)
            : ShellExecuteW(nullptr, L"open", program.c_str(), address.c_str(), nullptr, SW_SHOWNORMAL));
    if (result <= 32)
        failed(unsigned(result));
}

} // namespace platform
