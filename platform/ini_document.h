// SPDX-License-Identifier: GPL-3.0-or-later
// An INI text held as its lines, read and written key by key and kept byte for byte otherwise. No file, no window.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// An INI text file held as its lines, byte for byte. Reading and writing a key
// touch nothing else: other lines, comments, blank lines, unknown sections and
// each line's own ending (CRLF or LF) stay exactly as they were. New lines
// end as the text's lines do.
//
// Section and key names match ignoring ASCII letter case. A written key
// replaces the value of the first key of that name in the first section of
// that name; a new key goes after the last non-blank line of its section, a
// new section at the end of the file. Text is taken as Latin-1, so any bytes
// survive a round trip. A UTF-8 byte-order mark at the start is passed over
// in reading and kept in writing.
class IniDocument {
public:
    // `bytes` is the text; `ownEnding` is how new lines end where the text
    // has no line ending of its own yet (a new file): each system's own.
    explicit IniDocument(QByteArray bytes = {}, QByteArray ownEnding = QByteArrayLiteral("\n"));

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

    static constexpr QByteArrayView kByteOrderMark{"\xEF\xBB\xBF"};
    QByteArray m_byteOrderMark; // the file's own, or empty
    QList<Line> m_lines;
    QByteArray m_ownEnding;
};

} // namespace platform
