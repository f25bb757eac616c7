// SPDX-License-Identifier: GPL-3.0-or-later
// The installer's helper: whether the program is running, closing it as its close box would, and the program's folder on the system's PATH.
//
// setup-helper running FOLDER      status 1 while a program file of FOLDER runs, else 0
// setup-helper close FOLDER        closes the windows of those programs and waits for them:
//                                  status 0 once none runs, 1 if one still does
// setup-helper path-add FOLDER     puts FOLDER on the system's PATH: status 0 once put
//                                  there, 10 when an entry named it already, 1 if
//                                  PATH could not be changed
// setup-helper path-remove FOLDER  takes it off, every other entry left as it was:
//                                  status 0, or 1 if PATH could not be changed
// setup-helper same-folder A B     status 0 when A and B name one folder, else 1
// setup-helper remove-after PID FOLDER
//                                  waits for process PID (the uninstaller, run in
//                                  its folder) to end, then removes FOLDER's
//                                  uninstall.exe and FOLDER if it is empty
// It runs inside the installer, with its rights (an administrator's), and
// says nothing: the installer words what the user is told.
#include "windows/path_list.h"

#include <cwchar>
#include <string>
#include <vector>

#include <windows.h>
#include <tlhelp32.h>

namespace {

// The program files the installer puts in the folder.
bool isOurs(const std::wstring& image, const std::wstring& folder)
{
    const size_t slash = image.find_last_of(L"\\/");
    if (slash == std::wstring::npos)
        return false;
    const std::wstring name = image.substr(slash + 1);
    return path_list::sameFolder(image.substr(0, slash), folder)
           && (path_list::sameName(name, L"trocalia.exe") || path_list::sameName(name, L"trocalia.com"));
}

// The program file `process` runs, or "" if it cannot be told.
std::wstring imageOf(HANDLE process)
{
    wchar_t image[32768];
    DWORD size = DWORD(std::size(image));
    return QueryFullProcessImageNameW(process, 0, image, &size) ? std::wstring(image, size) : std::wstring();
}

// The processes, of every user the installer can see, that run a program
// file of `folder`.
std::vector<DWORD> running(const std::wstring& folder)
{
    std::vector<DWORD> found;
    const HANDLE all = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (all == INVALID_HANDLE_VALUE)
        return found;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(all, &entry); more; more = Process32NextW(all, &entry)) {
        const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
        if (!process)
            continue;
        if (isOurs(imageOf(process), folder))
            found.push_back(entry.th32ProcessID);
        CloseHandle(process);
    }
    CloseHandle(all);
    return found;
}

BOOL CALLBACK closeWindowOf(HWND window, LPARAM pid)
{
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == DWORD(pid) && IsWindowVisible(window) && !GetWindow(window, GW_OWNER))
        PostMessageW(window, WM_CLOSE, 0, 0);
    return TRUE;
}

// One copy after another, each given time to save its place before the
// next is asked: two copies closed at once would save the same file at the
// same moment. A program with no window of this desktop (another user's, or
// the command line at a prompt) stays. (Windows' Restart Manager would find
// and close them itself, but Wine's answers that none runs, so this walk,
// which the tests can run, is kept.)
int close(const std::wstring& folder)
{
    for (const DWORD pid : running(folder)) {
        const HANDLE p = OpenProcess(SYNCHRONIZE, FALSE, pid);
        EnumWindows(closeWindowOf, LPARAM(pid));
        if (p) {
            WaitForSingleObject(p, 20000);
            CloseHandle(p);
        }
    }
    return running(folder).empty() ? 0 : 1;
}

constexpr wchar_t kEnvironment[] = L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";

// What path-add answers when an entry named the folder before.
constexpr int kAlreadyOnPath = 10;

// The system's PATH changed: a new prompt has it, without a new session.
int changePath(const std::wstring& folder, bool add)
{
    HKEY key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kEnvironment, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return 1;
    DWORD type = REG_EXPAND_SZ, bytes = 0;
    std::wstring path;
    LSTATUS status = RegQueryValueExW(key, L"Path", nullptr, &type, nullptr, &bytes);
    if (status == ERROR_SUCCESS) {
        std::vector<wchar_t> value(bytes / sizeof(wchar_t) + 1, L'\0');
        status = RegQueryValueExW(key, L"Path", nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &bytes);
        if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) {
            RegCloseKey(key);
            return 1; // a PATH that cannot be read whole is not written over
        }
        path.assign(value.data());
    } else if (status != ERROR_FILE_NOT_FOUND) {
        RegCloseKey(key);
        return 1;
    }
    const std::wstring changed = add ? path_list::withFolder(path, folder) : path_list::withoutFolder(path, folder);
    if (add && changed == path) {
        RegCloseKey(key);
        return kAlreadyOnPath;
    }
    if (changed != path) {
        status = RegSetValueExW(key, L"Path", 0, type, reinterpret_cast<const BYTE*>(changed.c_str()),
                                DWORD((changed.size() + 1) * sizeof(wchar_t)));
    }
    RegCloseKey(key);
    if (status != ERROR_SUCCESS && changed != path)
        return 1;
    DWORD_PTR answer;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, LPARAM(L"Environment"), SMTO_ABORTIFHUNG, 5000, &answer);
    return 0;
}

// An uninstaller run in its own folder (so that its caller gets its status,
// not a copy's) cannot remove its own file while it runs: this copy of the
// helper, started by it and not waited for, does once it has ended. The
// helper's copy itself goes when Windows next starts.
int removeAfter(DWORD pid, const std::wstring& folder)
{
    const std::wstring uninstaller = folder + L"\\uninstall.exe";
    if (const HANDLE p = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid)) {
        // Another process with a number used again is not waited for.
        if (path_list::sameName(imageOf(p), uninstaller))
            WaitForSingleObject(p, 60000);
        CloseHandle(p);
    }
    bool removed = false;
    for (int attempt = 0; attempt < 40 && !removed; ++attempt) {
        removed = DeleteFileW(uninstaller.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND;
        if (!removed)
            Sleep(50);
    }
    RemoveDirectoryW(folder.c_str()); // only if empty: a file of the user's stays, and its folder
    wchar_t self[32768];
    const DWORD size = GetModuleFileNameW(nullptr, self, DWORD(std::size(self)));
    if (size > 0 && size < std::size(self))
        MoveFileExW(self, nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    return removed ? 0 : 1;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc == 4 && std::wstring(argv[1]) == L"same-folder")
        return path_list::sameFolder(argv[2], argv[3]) ? 0 : 1;
    if (argc == 4 && std::wstring(argv[1]) == L"remove-after")
        return removeAfter(DWORD(std::wcstoul(argv[2], nullptr, 10)), argv[3]);
    if (argc != 3)
        return 2;
    const std::wstring command = argv[1];
    const std::wstring folder = argv[2];
    if (command == L"running")
        return running(folder).empty() ? 0 : 1;
    if (command == L"close")
        return close(folder);
    if (command == L"path-add")
        return changePath(folder, true);
    if (command == L"path-remove")
        return changePath(folder, false);
    return 2;
}
