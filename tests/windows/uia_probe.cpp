// SPDX-License-Identifier: GPL-3.0-or-later
// For the Windows smoke test: asks the running program's UI Automation providers, through uia_probe_hook.dll put on its window thread.
//
// uia_probe tree                 the main window's elements, one a line
// uia_probe box-tree             the program's other window (an error box)
// uia_probe set NAME TEXT        sets the Value of the element named NAME
// uia_probe invoke NAME          invokes it (box-invoke: in the other window)
// Each prints what the hook answered, after a first line with the window.
#include "uia_probe_files.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct Found {
    HWND main = nullptr;
    HWND other = nullptr;
};

BOOL CALLBACK look(HWND w, LPARAM data)
{
    auto* found = reinterpret_cast<Found*>(data);
    wchar_t title[64] = {};
    GetWindowTextW(w, title, 64);
    if (!IsWindowVisible(w) || std::wstring(title) != L"Trocalia")
        return TRUE;
    DWORD style = DWORD(GetWindowLongW(w, GWL_STYLE));
    // The converter window has a minimise button; an error box has none.
    if ((style & WS_MINIMIZEBOX) && !found->main)
        found->main = w;
    else if (!(style & WS_MINIMIZEBOX))
        found->other = w;
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2)
        return 2;
    std::wstring command = argv[1];
    Found found;
    EnumWindows(look, LPARAM(&found));
    const bool inBox = command.rfind(L"box-", 0) == 0;
    if (inBox)
        command = command.substr(4);
    const HWND window = inBox ? found.other : found.main;
    if (!window) {
        std::printf("no window\n");
        return 1;
    }
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring hookPath(self);
    hookPath = hookPath.substr(0, hookPath.find_last_of(L"\\/") + 1) + L"uia_probe_hook.dll";
    HMODULE hook = LoadLibraryW(hookPath.c_str());
    auto* proc = hook ? reinterpret_cast<HOOKPROC>(GetProcAddress(hook, "probeMessages")) : nullptr;
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    HHOOK installed = proc ? SetWindowsHookExW(WH_GETMESSAGE, proc, hook, thread) : nullptr;
    if (!installed) {
        std::printf("no hook (%lu)\n", GetLastError());
        return 1;
    }
    const std::string number = std::to_string(GetTickCount());
    std::string line = number + "\t" + uia_probe::utf8(command.c_str()) + "\t";
    char handle[32];
    std::snprintf(handle, sizeof handle, "%llx", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)));
    line += handle;
    for (int i = 2; i < argc; ++i)
        line += "\t" + uia_probe::utf8(argv[i]);
    line += "\n";
    const std::wstring answerPath = uia_probe::answerFile();
    DeleteFileW(answerPath.c_str());
    if (FILE* f = _wfopen(uia_probe::commandFile().c_str(), L"wb")) {
        std::fwrite(line.data(), 1, line.size(), f);
        std::fclose(f);
    }
    PostMessageW(window, uia_probe::commandMessage(), 0, 0);
    std::printf("window %s\n", handle);
    int status = 1;
    for (int i = 0; i < 200; ++i) {
        Sleep(50);
        FILE* f = _wfopen(answerPath.c_str(), L"rb");
        if (!f)
            continue;
        char text[65536] = {};
        const size_t n = std::fread(text, 1, sizeof text - 1, f);
        std::fclose(f);
        if (std::string(text, n).rfind(number + "\n", 0) == 0) {
            std::fwrite(text + number.size() + 1, 1, n - number.size() - 1, stdout);
            status = 0;
            break;
        }
    }
    UnhookWindowsHookEx(installed);
    return status;
}
