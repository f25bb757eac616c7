// SPDX-License-Identifier: GPL-3.0-or-later
// What uia_probe.exe and the hook it puts on the program's thread agree on: the message, the files a command and its answer go through, text as UTF-8.
#pragma once

#include <windows.h>

#include <string>

namespace uia_probe {

// Posted to the program's window: a command waits in the command file.
inline UINT commandMessage()
{
    return RegisterWindowMessageW(L"TrocaliaUiaProbe");
}

// A file of that name in the user's temporary folder.
inline std::wstring tempFile(const wchar_t* name)
{
    wchar_t folder[MAX_PATH + 1];
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + name;
}

inline std::wstring commandFile() { return tempFile(L"uia-probe-command.txt"); }
inline std::wstring answerFile() { return tempFile(L"uia-probe-answer.txt"); }

inline std::string utf8(const wchar_t* text, int length = -1)
{
    if (!text)
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(size_t(n > 0 ? n : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), n, nullptr, nullptr);
    if (length < 0 && !out.empty())
        out.pop_back(); // the terminating NUL
    return out;
}

} // namespace uia_probe
