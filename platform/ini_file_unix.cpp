// SPDX-License-Identifier: GPL-3.0-or-later
// The INI file on POSIX systems: read without blocking, replaced whole through a temporary file that takes the old one's owner and permissions or, where a new file could not, written in place.
#include "platform/ini_file.h"


#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A file descriptor that closes itself.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

// Opens without blocking (a FIFO would wait for a writer) and without making
// a terminal the controlling one.
int openNoWait(const QByteArray& path, int flags)
{
    int fd;
    do
        fd = ::open(path.constData(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Moves all `size` bytes between memory and the file's start, `part(done)`
// moving some of what is left from offset `done` (pread or pwrite): goes on
// over interruptions and short counts, fails on an error or on nothing moved.
template<typename Part>
bool whole(qsizetype size, Part part)
{
    qsizetype done = 0;
    while (done < size) {
        const ssize_t n = part(done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool readAll(int fd, QByteArray& bytes)
{
    return whole(bytes.size(), [&](qsizetype done) {
        return ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
    });
}

bool writeAll(int fd, const QByteArray& bytes)
{
    return whole(bytes.size(), [&](qsizetype done) {
        return ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
    });
}

// The file the path names, through any symbolic links, whether it exists or not.
QString resolved(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

// Whether what stands at a path is a file this program reads and may
// replace: a regular file of at most IniFile::kMaxBytes. A FIFO, a device, a
// socket, a directory or a larger file is neither read nor replaced.
bool isPlacementFile(const struct stat& st)
{
    return S_ISREG(st.st_mode) && st.st_size <= IniFile::kMaxBytes;
}

// Writes `bytes` over the file itself, once room for them is reserved, so
// that a full disk fails before a byte is changed.
bool writeInPlace(const QByteArray& targetName, const QByteArray& bytes)
{
    const Fd f(openNoWait(targetName, O_RDWR));
    struct stat st {};
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || !isPlacementFile(st))
        return false;
    // What the file holds now is kept aside: a write that fails half way
    // puts it back, so that the file is the old one or the new one whole.
    QByteArray before(qsizetype(st.st_size), Qt::Uninitialized);
    if (!readAll(f.fd, before))
        return false;
    if (bytes.size() > before.size() && ::posix_fallocate(f.fd, 0, off_t(bytes.size())) != 0) {
        (void)::ftruncate(f.fd, off_t(before.size())); // the room reserved, if any, goes again
        return false;
    }
    if (!writeAll(f.fd, bytes) || ::ftruncate(f.fd, off_t(bytes.size())) != 0 || ::fsync(f.fd) != 0) {
        if (writeAll(f.fd, before))
            (void)::ftruncate(f.fd, off_t(before.size()));
        (void)::fsync(f.fd);
        return false;
    }
    return true;
}

} // namespace

void IniFile::load()
{
    m_doc = IniDocument({}, newLineEnding());
    m_refused = false;
    const Fd f(openNoWait(QFile::encodeName(m_path), O_RDONLY));
    if (f.fd < 0) {
        // A file that is there but cannot be read is not replaced by one
        // holding only what this program writes: what else it holds would be lost.
        m_refused = errno != ENOENT && errno != ENOTDIR;
        return;
    }
    struct stat st {};
    if (::fstat(f.fd, &st) != 0 || !isPlacementFile(st)) {
        m_refused = true;
        return;
    }
    take(qsizetype(st.st_size), [&](char* into, qsizetype room) -> qsizetype {
        ssize_t n;
        do
            n = ::read(f.fd, into, size_t(room));
        while (n < 0 && errno == EINTR);
        return n;
    });
}

QByteArray IniFile::newLineEnding()
{
    return QByteArrayLiteral("\n");
}

bool IniFile::replaceOnDisk() const
{
    if (m_refused)
        return false;
    // A symbolic link is followed: the file it names is replaced, not the link.
    const QString target = resolved(m_path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old {};
    const bool exists = ::stat(targetName.constData(), &old) == 0;
    if (exists) {
        // Only a regular file is replaced, and only one this user may write
        // as the system says. A file nobody may write is marked read-only and
        // stays as it is, whoever runs the program.
        if (!isPlacementFile(old)
            || ::faccessat(AT_FDCWD, targetName.constData(), W_OK, AT_EACCESS) != 0
            || (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return false;
    } else if (errno != ENOENT) {
        return false;
    }
    const QString dir = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(dir))
        return false;
    const QByteArray bytes = m_doc.bytes();

    // The new text goes to a temporary file beside the old one and replaces
    // it by a rename only once all of it is known to be on the disk. (A
    // short write, as on a full disk, is checked by the size: QSaveFile has
    // been seen to report success for a file cut short.)
    QTemporaryFile tmp(dir + QStringLiteral("/.") + QFileInfo(target).fileName() + QStringLiteral(".XXXXXX"));
    const bool keepsOwner = tmp.open()
                            && (!exists || ::fchown(tmp.handle(), old.st_uid, old.st_gid) == 0);
    if (!keepsOwner) {
        // Not this user's file, or a directory this user may not write in:
        // the file itself is written.
        if (!exists)
            return false;
        tmp.remove();
        return writeInPlace(targetName, bytes);
    }
    struct stat st {};
    if (tmp.write(bytes) != bytes.size() || !tmp.flush() || ::fsync(tmp.handle()) != 0
        || ::fstat(tmp.handle(), &st) != 0 || st.st_size != bytes.size())
        return false;
    const mode_t mode = exists ? (old.st_mode & 07777) : mode_t(0644);
    if (::fchmod(tmp.handle(), mode) != 0)
        return false;
    if (::rename(QFile::encodeName(tmp.fileName()).constData(), targetName.constData()) != 0)
        return false;
    tmp.setAutoRemove(false); // it is the file now
    return true;
}

} // namespace platform
