// SPDX-License-Identifier: GPL-3.0-or-later
// The program's INI file on disk: an IniDocument loaded from a path and saved back safely. It knows no window.
#pragma once

#include "platform/ini_document.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

// The profile file of the program: an IniDocument read from and written to a
// path. Each save replaces the file as a whole (a temporary file beside it,
// checked to hold every byte, takes its place), so that the file is never
// left half written, and the file keeps its owner and access rights.
//
// Only a plain file of at most kMaxBytes is read or written. Anything else
// at the path or behind its link (a pipe, a device, a directory, a larger
// file) reads as empty, without blocking, and is never replaced.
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
    // Writes the file; answers nothing when it is written, or the message to
    // show ("No se puede escribir en <name>") when it cannot be: this user
    // may not write the file (as the system says, or the file has no write
    // permission for anybody), it is no regular file or too large, or the
    // disk refuses. The file on disk then stays as it was.
    [[nodiscard]] std::optional<QString> save();

    const QString& path() const { return m_path; }

    // What `readSome` gives: each call reads at most `room` bytes into
    // `into` and answers how many, 0 at the end, below 0 on an error.
    // Reading goes to the bound and a byte past it, so that a file that grew
    // after it was measured counts as too large all the same; an error, or
    // more than kMaxBytes, gives nothing. `expected` is the size the file
    // said it had (only the first allocation's).
    static std::optional<QByteArray> readBounded(qsizetype expected,
                                                 const std::function<qsizetype(char* into, qsizetype room)>& readSome);

private:
    // Each system's own part of save(): whether the file was replaced.
    bool replaceOnDisk() const;
    // How this system's text files end their lines: those of a new file.
    static QByteArray newLineEnding();
    // Makes the document of readBounded(); what it refuses is refused.
    void take(qsizetype expected, const std::function<qsizetype(char* into, qsizetype room)>& readSome);

    QString m_path;
    QString m_name;
    IniDocument m_doc{{}, newLineEnding()};
    bool m_refused = false; // what load() found is not to be replaced
};

} // namespace platform
