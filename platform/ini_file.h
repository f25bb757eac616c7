// SPDX-License-Identifier: GPL-3.0-or-later
// An INI text file, read and written key by key and kept byte for byte otherwise. It knows no window.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// An INI text file held as its lines, byte for byte. Reading and writing a key
// touch nothing else: other lines, comments, blank lines, unknown sections and
// each line's own ending (CRLF or LF) stay exactly as they were.
//
// Section and key names match ignoring ASCII letter case. A written key
// replaces the value of the first key of that name in the first section of
// that name; a new key goes after the last non-blank line of its section, a
// new section at the end of the file. Text is taken as Latin-1, so any bytes
// survive a round trip.
class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(QByteArray bytes);

    // The value (blanks around it trimmed), at most `maxLength` characters;
    // empty when the section or key is missing.
    QString read(const QString& section, const QString& key, int maxLength = 2047) const;
    // Line breaks in any of the three would make other lines: they become blanks.
    void write(const QString& section, const QString& key, const QString& value);

    QByteArray bytes() const;

private:
    struct Line {
        QByteArray text;   // without its ending
        QByteArray ending; // "\r\n", "\n", "\r" or empty at the end of the file
    };
    // Index of the header line of the section, or -1.
    qsizetype findSection(const QByteArray& name) const;
    // Index one past the last line of the section that starts at `header`.
    qsizetype sectionEnd(qsizetype header) const;
    qsizetype findKey(qsizetype header, const QByteArray& key) const;
    QByteArray newLineEnding() const;

    QList<Line> m_lines;
};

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

    QString m_path;
    QString m_name;
    IniDocument m_doc;
    bool m_refused = false; // what load() found is not to be replaced
};

} // namespace platform
