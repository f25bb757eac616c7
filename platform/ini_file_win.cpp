// SPDX-License-Identifier: GPL-3.0-or-later
// The INI file on Windows: read when no other program holds it, replaced whole through a temporary file and ReplaceFileW.
#include "platform/ini_file.h"

#include <QDir>
#include <QFileInfo>

#include <string>

#include <windows.h>

namespace platform {
namespace {

// A handle that closes itself.
struct Handle {
    HANDLE h;
    explicit Handle(HANDLE handle) : h(handle) {}
    ~Handle()
    {
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return h != INVALID_HANDLE_VALUE; }
};

std::wstring native(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// Runs `step` until it succeeds, again while the file is held by another
// program for an instant (another copy of this program saving its place at
// the same moment, a virus scanner, a backup): up to ten tries 25 ms apart,
// as SQLite's Windows layer retries sharing and access errors. A file held
// for longer is given up, and left as it was.
template <class Step>
bool retried(Step step)
{
    for (int attempt = 1;; ++attempt) {
        if (step())
            return true;
        const DWORD error = GetLastError();
        if (attempt == 10
            || (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED && error != ERROR_LOCK_VIOLATION))
            return false;
        Sleep(25);
    }
}

// Whether what an open handle names is a file this program reads and may
// replace: a file on a disk (no device, pipe or console) of at most
// IniFile::kMaxBytes.
bool isPlacementFile(HANDLE h)
{
    LARGE_INTEGER size{};
    return GetFileType(h) == FILE_TYPE_DISK && GetFileSizeEx(h, &size) && size.QuadPart <= IniFile::kMaxBytes;
}

bool writeAll(HANDLE h, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        DWORD wrote = 0;
        const DWORD chunk = DWORD(std::min<qsizetype>(bytes.size() - done, 1 << 20));
        if (!WriteFile(h, bytes.constData() + done, chunk, &wrote, nullptr) || wrote == 0)
            return false;
        done += wrote;
    }
    return true;
}

} // namespace

void IniFile::load()
{
    m_doc = IniDocument({}, newLineEnding());
    m_refused = false;
    // Shared with any reader or writer: the file is only read here. A program
    // that holds it without sharing keeps it from being read, and so from
    // being replaced.
    const Handle f(CreateFileW(native(m_path).c_str(), GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f.valid()) {
        const DWORD error = GetLastError();
        m_refused = error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
        return;
    }
    if (!isPlacementFile(f.h)) {
        m_refused = true;
        return;
    }
    LARGE_INTEGER size{};
    GetFileSizeEx(f.h, &size);
    take(qsizetype(size.QuadPart), [&](char* into, qsizetype room) -> qsizetype {
        DWORD n = 0;
        return ReadFile(f.h, into, DWORD(room), &n, nullptr) ? qsizetype(n) : -1;
    });
}

// As the system's own profile functions, and so every earlier version, wrote them.
QByteArray IniFile::newLineEnding()
{
    return QByteArrayLiteral("\r\n");
}

bool IniFile::replaceOnDisk() const
{
    if (m_refused)
        return false;
    const std::wstring target = native(m_path);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists) {
        // Only a plain file is replaced, and never one marked read-only.
        if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_READONLY))
            return false;
        bool placementFile = false;
        const bool opened = retried([&] {
            const Handle f(CreateFileW(target.c_str(), GENERIC_READ,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
            placementFile = f.valid() && isPlacementFile(f.h);
            return f.valid();
        });
        if (!opened || !placementFile)
            return false;
    } else {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            return false;
    }
    const QString dir = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(dir))
        return false;

    // The new text goes to a temporary file beside the old one, flushed to
    // the disk and checked to hold every byte, then takes the old one's
    // place in one step; the old file is never half written.
    wchar_t temporary[MAX_PATH + 16];
    if (!GetTempFileNameW(native(dir).c_str(), L"tro", 0, temporary))
        return false;
    const QByteArray bytes = m_doc.bytes();
    bool written = false;
    {
        const Handle t(CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
        LARGE_INTEGER size{};
        written = t.valid() && writeAll(t.h, bytes) && FlushFileBuffers(t.h) && GetFileSizeEx(t.h, &size)
                  && size.QuadPart == bytes.size();
    }
    // ReplaceFileW keeps the old file's attributes, owner and access rights;
    // it fails, and leaves the old file as it was, while another program
    // holds it without sharing (tried again for a moment).
    const bool swapped = written && retried([&] {
        return exists ? ReplaceFileW(target.c_str(), temporary, nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                                     nullptr)
                      : MoveFileExW(temporary, target.c_str(), MOVEFILE_WRITE_THROUGH);
    });
    if (!swapped) {
        DeleteFileW(temporary);
        return false;
    }
    return true;
}

} // namespace platform
