// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and safely replacing an INI file.
#include "platform/ini_file.h"

#include "platform/exception.h"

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

QByteArrayView trimmed(QByteArrayView v)
{
    qsizetype b = 0, e = v.size();
    while (b < e && (v[b] == ' ' || v[b] == '\t'))
        ++b;
    while (e > b && (v[e - 1] == ' ' || v[e - 1] == '\t'))
        --e;
    return v.sliced(b, e - b);
}

bool sameName(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// The section named by a header line "[name]", or nothing. Looks at the line
// where it stands: no line is copied.
bool sectionName(QByteArrayView line, QByteArrayView* name)
{
    const QByteArrayView t = trimmed(line);
    if (!t.startsWith('['))
        return false;
    const qsizetype close = t.indexOf(']');
    if (close < 0)
        return false;
    *name = trimmed(t.sliced(1, close - 1));
    return true;
}

// The key of a "key=value" line, or nothing for comments and other lines.
bool keyOf(QByteArrayView line, QByteArrayView* key, QByteArrayView* value)
{
    const QByteArrayView t = trimmed(line);
    if (t.isEmpty() || t.startsWith(';') || t.startsWith('#') || t.startsWith('['))
        return false;
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return false;
    *key = trimmed(line.first(eq));
    if (value)
        *value = trimmed(line.sliced(eq + 1));
    return true;
}

QByteArray oneLine(const QString& s)
{
    QByteArray b = s.toLatin1();
    b.replace('\r', ' ').replace('\n', ' ');
    return b;
}

} // namespace

IniDocument::IniDocument(QByteArray bytes)
{
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    while (start < n) {
        qsizetype i = start;
        while (i < n && bytes[i] != '\n' && bytes[i] != '\r')
            ++i;
        Line line{bytes.sliced(start, i - start), {}};
        if (i < n) {
            const bool crlf = bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n';
            line.ending = bytes.sliced(i, crlf ? 2 : 1);
            i += crlf ? 2 : 1;
        }
        m_lines.append(std::move(line));
        start = i;
    }
}

QByteArray IniDocument::bytes() const
{
    QByteArray r;
    qsizetype size = 0;
    for (const Line& l : m_lines)
        size += l.text.size() + l.ending.size();
    r.reserve(size);
    for (const Line& l : m_lines)
        r.append(l.text).append(l.ending);
    return r;
}

qsizetype IniDocument::findSection(const QByteArray& name) const
{
    QByteArrayView found;
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        if (sectionName(m_lines[i].text, &found) && sameName(found, name))
            return i;
    return -1;
}

qsizetype IniDocument::sectionEnd(qsizetype header) const
{
    QByteArrayView ignored;
    qsizetype i = header + 1;
    while (i < m_lines.size() && !sectionName(m_lines[i].text, &ignored))
        ++i;
    return i;
}

qsizetype IniDocument::findKey(qsizetype header, const QByteArray& key) const
{
    const qsizetype end = sectionEnd(header);
    QByteArrayView k;
    for (qsizetype i = header + 1; i < end; ++i)
        if (keyOf(m_lines[i].text, &k, nullptr) && sameName(k, key))
            return i;
    return -1;
}

// New lines end like the file's lines do. A lone CR is used only in a file
// that has no LF at all: put before a line that starts with LF it would make
// one CRLF of the two line ends and swallow a line.
QByteArray IniDocument::newLineEnding() const
{
    bool sawCr = false;
    for (const Line& l : m_lines) {
        if (l.ending == "\r")
            sawCr = true;
        else if (!l.ending.isEmpty())
            return l.ending;
    }
    return sawCr ? QByteArrayLiteral("\r") : QByteArrayLiteral("\n");
}

QString IniDocument::read(const QString& section, const QString& key, int maxLength) const
{
    const qsizetype header = findSection(oneLine(section));
    if (header < 0)
        return {};
    const qsizetype at = findKey(header, oneLine(key));
    if (at < 0)
        return {};
    QByteArrayView k, value;
    keyOf(m_lines[at].text, &k, &value);
    return QString::fromLatin1(value.first(qMin(value.size(), qsizetype(qMax(0, maxLength)))));
}

void IniDocument::write(const QString& section, const QString& key, const QString& value)
{
    const QByteArray s = oneLine(section), k = oneLine(key), v = oneLine(value);
    const QByteArray eol = newLineEnding();
    qsizetype header = findSection(s);
    if (header < 0) {
        if (!m_lines.isEmpty() && m_lines.last().ending.isEmpty())
            m_lines.last().ending = eol;
        m_lines.append({'[' + s + ']', eol});
        m_lines.append({k + '=' + v, eol});
        return;
    }
    const qsizetype at = findKey(header, k);
    if (at >= 0) {
        Line& line = m_lines[at];
        line.text = line.text.first(line.text.indexOf('=') + 1) + v;
        return;
    }
    // After the last non-blank line of the section.
    qsizetype insertAt = sectionEnd(header);
    while (insertAt - 1 > header && trimmed(m_lines[insertAt - 1].text).isEmpty())
        --insertAt;
    Line& before = m_lines[insertAt - 1];
    if (before.ending.isEmpty())
        before.ending = eol;
    m_lines.insert(insertAt, {k + '=' + v, eol});
}

IniFile::IniFile(QString path, QString name) : m_path(std::move(path)), m_name(std::move(name)) {}

void IniFile::fail() const
{
    throw Exception(QStringLiteral("No se puede escribir en ") + m_name);
}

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

} // namespace

void IniFile::load()
{
    m_doc = IniDocument();
    m_refused = false;
    const Fd f(openNoWait(QFile::encodeName(m_path), O_RDONLY));
    if (f.fd < 0) {
        // A file that is there but cannot be read is not replaced by one
        // holding only what this program writes: what else it holds would be lost.
        m_refused = errno != ENOENT && errno != ENOTDIR;
        return;
    }
    struct stat st {};
    if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxBytes) {
        m_refused = true;
        return;
    }
    // Read what the file holds and one byte more: a file that grew since it
    // was looked at is read on, to the bound and one byte past it, and then
    // counts as too large all the same.
    QByteArray bytes(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got <= kMaxBytes) {
        if (got == bytes.size())
            bytes.resize(kMaxBytes + 1);
        const ssize_t n = ::read(f.fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            m_refused = true;
            return;
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > kMaxBytes) {
        m_refused = true;
        return;
    }
    bytes.truncate(got);
    m_doc = IniDocument(std::move(bytes));
}

void IniFile::save()
{
    if (m_refused)
        fail();
    // A symbolic link is followed: the file it names is replaced, not the link.
    const QString target = resolved(m_path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old {};
    const bool exists = ::stat(targetName.constData(), &old) == 0;
    if (exists) {
        // Only a regular file is replaced, and only one this user may write
        // as the system says. A file nobody may write is marked read-only and
        // stays as it is, whoever runs the program.
        if (!S_ISREG(old.st_mode) || old.st_size > kMaxBytes
            || ::faccessat(AT_FDCWD, targetName.constData(), W_OK, AT_EACCESS) != 0
            || (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            fail();
    } else if (errno != ENOENT) {
        fail();
    }
    const QString dir = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(dir))
        fail();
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
        // the file itself is written, once room for the new text is
        // reserved, so that a full disk fails before a byte is changed.
        if (!exists)
            fail();
        tmp.remove();
        const Fd f(openNoWait(targetName, O_RDWR));
        struct stat st {};
        if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxBytes)
            fail();
        // What the file holds now is kept aside: a write that fails half way
        // puts it back, so that the file is the old one or the new one whole.
        QByteArray before(qsizetype(st.st_size), Qt::Uninitialized);
        if (!readAll(f.fd, before))
            fail();
        if (bytes.size() > before.size() && ::posix_fallocate(f.fd, 0, off_t(bytes.size())) != 0) {
            (void)::ftruncate(f.fd, off_t(before.size())); // the room reserved, if any, goes again
            fail();
        }
        if (!writeAll(f.fd, bytes) || ::ftruncate(f.fd, off_t(bytes.size())) != 0 || ::fsync(f.fd) != 0) {
            if (writeAll(f.fd, before))
                (void)::ftruncate(f.fd, off_t(before.size()));
            (void)::fsync(f.fd);
            fail();
        }
        return;
    }
    struct stat st {};
    if (tmp.write(bytes) != bytes.size() || !tmp.flush() || ::fsync(tmp.handle()) != 0
        || ::fstat(tmp.handle(), &st) != 0 || st.st_size != bytes.size())
        fail();
    const mode_t mode = exists ? (old.st_mode & 07777) : mode_t(0644);
    if (::fchmod(tmp.handle(), mode) != 0)
        fail();
    if (::rename(QFile::encodeName(tmp.fileName()).constData(), targetName.constData()) != 0)
        fail();
    tmp.setAutoRemove(false); // it is the file now
}

} // namespace platform
