// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: text written to a Windows console is the console's characters, whatever its code page.
#include "platform/console.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdio>

#include <windows.h>

namespace {

// The console's first row, as the characters it shows.
QString firstRow(HANDLE console)
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(console, &info))
        return QStringLiteral("<no buffer>");
    std::wstring row(size_t(info.dwSize.X), L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(console, row.data(), DWORD(row.size()), COORD{0, 0}, &read);
    row.resize(read);
    return QString::fromStdWString(row).trimmed();
}

TEST(ConsoleOnWindows, ShowsTheCharactersNoCodePageHas)
{
    FreeConsole();
    ASSERT_TRUE(AllocConsole()) << "no console could be made here";
    std::FILE* out = _wfopen(L"CONOUT$", L"w");
    ASSERT_NE(out, nullptr);
    // An accented letter (another byte in a console's OEM code page than in
    // the system's), the narrow no-break space some locales group thousands
    // with and the euro sign (neither in the OEM code pages; the first in no
    // 8-bit code page at all).
    const QString text = QStringLiteral("trocalia: l\u00EDnea 2: 1\u202F000,5 \u20AC\n");
    platform::writeText(out, text);
    std::fclose(out);

    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(console, INVALID_HANDLE_VALUE);
    EXPECT_EQ(firstRow(console), text.trimmed());
    CloseHandle(console);
    FreeConsole();
}

} // namespace
