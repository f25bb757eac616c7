// SPDX-License-Identifier: GPL-3.0-or-later
// The program's INI file on disk: an IniDocument loaded from a path and saved back safely. It knows no window.
#pragma once

#include "platform/ini_document.h"

#include <QByteArray>
#include <QString>

namespace platform {

// The profile file of the program: an IniDocument read from and written to a
// path. Each save replaces the file as a whole (a temporary file in the same
// directory, checked to hold every byte, renamed over it), so the file is
// never left half written, and keeps the old file's permissions and owner.
// A file whose owner a new file could not keep (one that this user may write
// but does not own) is written in place instead, its room reserved first and
// its old text put back if the write fails half way.
//
// Only a regular file of at most kMaxBytes is read or written. Anything else
// at the path or behind its link (a FIFO, a device, a socket, a directory, a
// larger file) reads as empty, without blocking, and is never replaced.
class IniFile {
public:
    // Far more than any placement file holds.
    static constexpr qint64 kMaxBytes = 1 << 20;

    // `path` is where the file lives; `name` is the bare file name that an
    // error names.
    IniFile(QString path, QString name);

    // Reads the file afresh; a missing, unreadable or refused file reads as
    // empty. One that is there but cannot be read is then refused too: save()
    // would lose what else it holds.
    void load();
    QString read(const QString& section, const QString& key) const { return m_doc.read(section, key); }
    void write(const QString& section, const QString& key, const QString& value)
    {
        m_doc.write(section, key, value);
    }
    // Writes the file. Throws Exception("No se puede escribir en <name>") when
    // it cannot: this user may not write the file (as the system says, or the
    // file has no write permission for anybody), it is no regular file or too
    // large, or the disk refuses; the file on disk then stays as it was.
    void save();

    const QString& path() const { return m_path; }

private:
    [[noreturn]] void fail() const;
    // What a load read: more than kMaxBytes is refused, anything else becomes
    // the document.
    void take(QByteArray read);
    void writeInPlace(const QByteArray& targetName, const QByteArray& bytes) const;

    QString m_path;
    QString m_name;
    IniDocument m_doc;
    bool m_refused = false; // what load() found is not to be replaced
};

} // namespace platform
