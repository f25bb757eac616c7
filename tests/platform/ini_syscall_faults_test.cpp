// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the INI file's reads and saves when a system call fails or comes up
// short. This binary defines the calls itself, in front of the C library's:
// while a fault is armed, the chosen call on a file of the test's folder fails
// in the chosen way once; otherwise each goes straight to the C library.
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Call { Open, Read, Write, Pwrite, Fsync, Rename, Ftruncate, Fallocate };
enum class Fault { Eintr, Short, Eio, Enospc, Grow };

const char* callName(Call c)
{
    static const char* names[] = {"open", "read", "write", "pwrite", "fsync", "rename", "ftruncate",
                                  "posix_fallocate"};
    return names[int(c)];
}
const char* faultName(Fault f)
{
    static const char* names[] = {"EINTR", "short", "EIO", "ENOSPC", "grows"};
    return names[int(f)];
}

struct Armed {
    bool on = false;
    Call call{};
    Fault fault{};
    QByteArray folder; // only files in here
    int hits = 0;
    bool inside = false; // a call made by the fault itself
    // A file the user may write but not own, whose owner a new file could not
    // keep: the save writes it in place. (Made so by refusing to change a new
    // file's owner, which works for root too.)
    bool notOwned = false;
} armed;

template<typename F>
F real(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool inFolder(const char* path)
{
    return path && !armed.folder.isEmpty() && std::strncmp(path, armed.folder.constData(), armed.folder.size()) == 0;
}

bool fdInFolder(int fd)
{
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n <= 0)
        return false;
    target[n] = 0;
    return inFolder(target);
}

// Whether this call fails now: the armed call, the first time, on a file of the folder.
bool strikes(Call c, bool inside)
{
    if (!armed.on || armed.inside || armed.call != c || armed.hits > 0 || !inside)
        return false;
    ++armed.hits;
    return true;
}

// The error a failing call gives, or 0 for a short count.
int errorOf(Fault f)
{
    switch (f) {
    case Fault::Eintr: return EINTR;
    case Fault::Eio: return EIO;
    case Fault::Enospc: return ENOSPC;
    default: return 0;
    }
}

int openWith(const char* name, const char* path, int flags, va_list args)
{
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE))
        mode = mode_t(va_arg(args, int));
    if (strikes(Call::Open, inFolder(path))) {
        errno = errorOf(armed.fault) ? errorOf(armed.fault) : EIO;
        return -1;
    }
    return real<int (*)(const char*, int, ...)>(name)(path, flags, mode);
}

// Data read, or written, partly: at most half of what was asked (one byte at least).
size_t shortened(size_t n)
{
    return n > 1 ? n / 2 : n;
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const int fd = openWith("open", path, flags, args);
    va_end(args);
    return fd;
}

int open64(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const int fd = openWith("open64", path, flags, args);
    va_end(args);
    return fd;
}

ssize_t read(int fd, void* buf, size_t n)
{
    static const auto next = real<ssize_t (*)(int, void*, size_t)>("read");
    if (strikes(Call::Read, armed.on && fdInFolder(fd))) {
        if (armed.fault == Fault::Short)
            return next(fd, buf, shortened(n));
        if (armed.fault == Fault::Grow) {
            // Another program makes the file larger than the bound between
            // the size check and the read.
            armed.inside = true;
            char link[64], target[4096];
            std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
            const ssize_t len = ::readlink(link, target, sizeof target - 1);
            target[len > 0 ? len : 0] = 0;
            QFile f(QString::fromLocal8Bit(target));
            if (f.open(QIODevice::Append))
                f.write(QByteArray(platform::IniFile::kMaxBytes, ';'));
            f.close();
            armed.inside = false;
            return next(fd, buf, n);
        }
        errno = errorOf(armed.fault);
        return -1;
    }
    return next(fd, buf, n);
}

ssize_t write(int fd, const void* buf, size_t n)
{
    static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    if (strikes(Call::Write, armed.on && fdInFolder(fd))) {
        if (armed.fault == Fault::Short)
            return next(fd, buf, shortened(n));
        errno = errorOf(armed.fault);
        return -1;
    }
    return next(fd, buf, n);
}

static ssize_t pwriteWith(const char* name, int fd, const void* buf, size_t n, off_t at)
{
    const auto next = real<ssize_t (*)(int, const void*, size_t, off_t)>(name);
    if (strikes(Call::Pwrite, armed.on && fdInFolder(fd))) {
        if (armed.fault == Fault::Short)
            return next(fd, buf, shortened(n), at);
        errno = errorOf(armed.fault);
        return -1;
    }
    return next(fd, buf, n, at);
}
ssize_t pwrite(int fd, const void* buf, size_t n, off_t at) { return pwriteWith("pwrite", fd, buf, n, at); }
ssize_t pwrite64(int fd, const void* buf, size_t n, off_t at) { return pwriteWith("pwrite64", fd, buf, n, at); }

int fchown(int fd, uid_t owner, gid_t group)
{
    static const auto next = real<int (*)(int, uid_t, gid_t)>("fchown");
    if (armed.on && armed.notOwned && fdInFolder(fd)) {
        errno = EPERM;
        return -1;
    }
    return next(fd, owner, group);
}

int fsync(int fd)
{
    static const auto next = real<int (*)(int)>("fsync");
    if (strikes(Call::Fsync, armed.on && fdInFolder(fd))) {
        errno = errorOf(armed.fault) ? errorOf(armed.fault) : EIO;
        return -1;
    }
    return next(fd);
}

int rename(const char* from, const char* to)
{
    static const auto next = real<int (*)(const char*, const char*)>("rename");
    if (strikes(Call::Rename, inFolder(to))) {
        errno = errorOf(armed.fault) ? errorOf(armed.fault) : EIO;
        return -1;
    }
    return next(from, to);
}

static int ftruncateWith(const char* name, int fd, off_t size)
{
    const auto next = real<int (*)(int, off_t)>(name);
    if (strikes(Call::Ftruncate, armed.on && fdInFolder(fd))) {
        errno = errorOf(armed.fault) ? errorOf(armed.fault) : EIO;
        return -1;
    }
    return next(fd, size);
}
int ftruncate(int fd, off_t size) { return ftruncateWith("ftruncate", fd, size); }
int ftruncate64(int fd, off_t size) { return ftruncateWith("ftruncate64", fd, size); }

static int fallocateWith(const char* name, int fd, off_t at, off_t size)
{
    const auto next = real<int (*)(int, off_t, off_t)>(name);
    if (strikes(Call::Fallocate, armed.on && fdInFolder(fd)))
        return errorOf(armed.fault) ? errorOf(armed.fault) : EIO; // returned, not in errno
    return next(fd, at, size);
}
int posix_fallocate(int fd, off_t at, off_t size) { return fallocateWith("posix_fallocate", fd, at, size); }
int posix_fallocate64(int fd, off_t at, off_t size) { return fallocateWith("posix_fallocate64", fd, at, size); }

} // extern "C"

namespace {

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// For each call and each way it fails, a save either replaces the file whole
// or leaves the old one whole, and one that does not replace it says so. A
// save goes through a temporary file renamed over the old one, or, for a file
// the user may write but not own, in place.
TEST(IniFileSystemCallFaults, TheFileIsOldOrNewWholeAndAFailureIsReported)
{
    const QByteArray old = "[Other]\r\nkeep=1\r\n[TForm1]\r\nNormPos=1,2,3,4\r\n";
    struct Case {
        Call call;
        Fault fault;
        bool inPlace;
        const char* value;  // written to NormPos; longer than the old one makes the file grow
        bool saves;         // whether the save succeeds (a retried or continued call), or fails leaving the old file
    } cases[] = {
        {Call::Open, Fault::Eintr, false, "100,200,366,332", true},
        {Call::Open, Fault::Eio, false, "100,200,366,332", false},
        {Call::Read, Fault::Eintr, false, "100,200,366,332", true},
        {Call::Read, Fault::Short, false, "100,200,366,332", true},
        {Call::Read, Fault::Eio, false, "100,200,366,332", false},
        {Call::Read, Fault::Grow, false, "100,200,366,332", false},
        {Call::Write, Fault::Eintr, false, "100,200,366,332", true},
        {Call::Write, Fault::Short, false, "100,200,366,332", true},
        {Call::Write, Fault::Eio, false, "100,200,366,332", false},
        {Call::Write, Fault::Enospc, false, "100,200,366,332", false},
        {Call::Fsync, Fault::Eio, false, "100,200,366,332", false},
        {Call::Fsync, Fault::Enospc, false, "100,200,366,332", false},
        {Call::Rename, Fault::Eio, false, "100,200,366,332", false},
        {Call::Rename, Fault::Enospc, false, "100,200,366,332", false},
        {Call::Open, Fault::Eio, true, "100,200,366,332", false},
        {Call::Pwrite, Fault::Eintr, true, "100,200,366,332", true},
        {Call::Pwrite, Fault::Short, true, "100,200,366,332", true},
        {Call::Pwrite, Fault::Eio, true, "100,200,366,332", false},
        {Call::Pwrite, Fault::Enospc, true, "100,200,366,332", false},
        {Call::Fallocate, Fault::Enospc, true, "100,200,366,332", false},
        {Call::Fallocate, Fault::Eio, true, "100,200,366,332", false},
        {Call::Ftruncate, Fault::Eio, true, "1,2", false},
        {Call::Fsync, Fault::Eio, true, "1,2", false},
        {Call::Fsync, Fault::Eio, true, "100,200,366,332", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(callName(c.call)) + " " + faultName(c.fault) + (c.inPlace ? ", in place" : ""));
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("trocalia.INI"));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        platform::IniFile ini(path, QStringLiteral("trocalia.INI"));
        armed = Armed{true, c.call, c.fault, QFile::encodeName(QDir(dir.path()).canonicalPath()) + '/'};
        armed.notOwned = c.inPlace;
        ini.load();
        ini.write(QStringLiteral("TForm1"), QStringLiteral("NormPos"), QString::fromLatin1(c.value));
        const auto saveFailed = ini.save();
        const bool failed = saveFailed.has_value();
        if (failed) {
            EXPECT_EQ(*saveFailed, QStringLiteral("No se puede escribir en trocalia.INI"));
        }
        const int hits = armed.hits;
        armed = Armed{};
        const QByteArray onDisk = contents(path);

        EXPECT_EQ(hits, 1) << "the fault never struck";
        QByteArray wanted = old;
        wanted.replace("NormPos=1,2,3,4", "NormPos=" + QByteArray(c.value));
        const QByteArray grown = old + QByteArray(platform::IniFile::kMaxBytes, ';');
        if (c.fault == Fault::Grow)
            EXPECT_EQ(onDisk, grown); // someone else's file now: left as it is
        else
            EXPECT_TRUE(onDisk == old || onDisk == wanted) << onDisk.constData();
        if (onDisk != wanted) {
            EXPECT_TRUE(failed) << "not saved, and not said";
        }
        if (c.saves) {
            EXPECT_FALSE(failed);
            EXPECT_EQ(onDisk, wanted);
        } else {
            // A call that fails for good fails the save, before the old file
            // is given up: a reservation of room that fails writes nothing.
            EXPECT_TRUE(failed) << "a failed call, and the save went on";
            EXPECT_EQ(onDisk, c.fault == Fault::Grow ? grown : old);
        }
        // Nothing is left behind in the folder but the file.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("trocalia.INI")});
    }
}
