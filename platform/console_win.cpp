// SPDX-License-Identifier: GPL-3.0-or-later
// A windowed Windows program's standard streams, joined to the console of the command prompt that started it, and text written to them.
#include "platform/console.h"

#include <QByteArray>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace platform {

void keepEveryByte(std::FILE* stream)
{
    _setmode(_fileno(stream), _O_BINARY);
}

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

// A console takes characters (WriteConsoleW); a file or a pipe takes the
// bytes of the system's code page, as other Windows programs write them.
// A console opened for writing only (as the streams are) cannot be asked its
// mode: a character device is tried as a console, and one that refuses the
// first characters (NUL, a serial port) takes bytes.
bool writeText(std::FILE* stream, QStringView text)
{
    const HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    if (h != INVALID_HANDLE_VALUE && GetFileType(h) == FILE_TYPE_CHAR) {
        std::fflush(stream); // what was written before comes first
        const auto* chars = reinterpret_cast<const wchar_t*>(text.utf16());
        qsizetype done = 0;
        while (done < text.size()) {
            DWORD written = 0;
            const DWORD chunk = DWORD(std::min<qsizetype>(text.size() - done, 16384));
            if (!WriteConsoleW(h, chars + done, chunk, &written, nullptr) || written == 0)
                break;
            done += written;
        }
        if (done == text.size())
            return true;
        if (done > 0) {
            errno = EIO;
            return false;
        }
    }
    const QByteArray bytes = text.toLocal8Bit();
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
}

bool writeBytes(std::FILE* stream, const char* bytes, size_t size)
{
    return std::fwrite(bytes, 1, size, stream) == size;
}

// A console is read as characters (ReadConsoleW), a line at a time as it is
// typed, and handed on in the system's code page, as a file's text comes:
// Ctrl+Z typed at the start of a line, then Enter, ends the input, as at
// every Windows prompt (what was typed on its line before it is the last
// line). A file or a pipe is read as the runtime reads it in text mode: a
// line's "\r\n" comes as "\n", a Ctrl+Z byte ends it.
qint64 readSome(std::FILE* stream, char* buffer, qint64 size)
{
    static bool consoleEnded = false;
    const HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (h == INVALID_HANDLE_VALUE || !GetConsoleMode(h, &mode))
        return _read(_fileno(stream), buffer, unsigned(std::min<qint64>(size, 1 << 30)));
    if (consoleEnded)
        return 0;
    // At most two bytes a character in any of the system's code pages.
    wchar_t chars[4096];
    const DWORD want = DWORD(std::min<qint64>(qint64(std::size(chars)), size / 2));
    DWORD got = 0;
    if (!ReadConsoleW(h, chars, want, &got, nullptr)) {
        errno = EIO;
        return -1;
    }
    QString text = QString::fromWCharArray(chars, int(got));
    const qsizetype end = text.indexOf(QChar(0x1A));
    if (end >= 0) {
        consoleEnded = true;
        text.truncate(end);
    }
    const QByteArray bytes = text.toLocal8Bit();
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    return bytes.size();
}

bool feedsItself(std::FILE* in, std::FILE* out)
{
    const HANDLE a = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(in)));
    const HANDLE b = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(out)));
    if (a == INVALID_HANDLE_VALUE || b == INVALID_HANDLE_VALUE || GetFileType(a) != FILE_TYPE_DISK
        || GetFileType(b) != FILE_TYPE_DISK)
        return false;
    BY_HANDLE_FILE_INFORMATION ia {}, ib {};
    if (!GetFileInformationByHandle(a, &ia) || !GetFileInformationByHandle(b, &ib))
        return false;
    if (ia.dwVolumeSerialNumber != ib.dwVolumeSerialNumber || ia.nFileIndexHigh != ib.nFileIndexHigh
        || ia.nFileIndexLow != ib.nFileIndexLow)
        return false;
    LARGE_INTEGER size {}, at {}, zero {};
    if (!GetFileSizeEx(a, &size) || !SetFilePointerEx(a, zero, &at, FILE_CURRENT))
        return true;
    return at.QuadPart < size.QuadPart;
}

// The C runtime's reason, in the system's code page.
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Windows gives a program's arguments and a file's text in the system's code
// page, in which every byte is a character.
QString fromInputBytes(QByteArrayView bytes)
{
    return QString::fromLocal8Bit(bytes);
}

QByteArray toInputBytes(QStringView text)
{
    return text.toLocal8Bit();
}

} // namespace platform
