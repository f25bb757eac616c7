// SPDX-License-Identifier: GPL-3.0-or-later
// The records of a CSV stream, framed as its reads bring them, every byte kept. It converts nothing and writes nothing.
#pragma once

#include "app/line_source.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

// Frames a CSV stream (RFC 4180, read as spreadsheets and Python's csv
// module read it) into records, as each read brings it:
//  - a field is quoted when its first byte is '"'; inside, "" is one quote,
//    and the separator and line breaks are the field's own; bytes after its
//    closing quote, up to the separator, are the field's too;
//  - a record ends with "\n" or "\r\n" outside quotes (its ending); a last
//    record without one ends with the stream;
//  - a UTF-8 byte-order mark at the very start of the stream is no part of
//    the first field, however the reads cut it (byteOrderMark() says it was
//    there, for the caller to write it back);
//  - a read that fails ends the records; the record it cut off is none, and
//    readError() says why.
// Before each read, which may wait, it calls `beforeRead`; one that answers
// false ends the records. Any cutting of the same bytes into reads gives the
// same records. A record is kept whole while it is read: its size is the
// memory it takes.
class CsvReader {
public:
    CsvReader(LineSource::Read read, LineSource::BeforeRead beforeRead, char separator);

    struct Field {
        qsizetype begin = 0; // within the record's bytes
        qsizetype end = 0;
        bool quoted = false;
    };
    struct Record {
        QByteArrayView bytes;      // all of it, its ending too; valid until the next call
        std::vector<Field> fields; // an empty line has none
        QByteArrayView ending;     // "\n", "\r\n", or "" at the end of the stream
        bool unclosedQuote = false; // the stream ended inside a quoted field
        QByteArrayView raw(const Field& f) const { return bytes.sliced(f.begin, f.end - f.begin); }
    };
    // The next record; nothing at the end of the stream, after a failed
    // read, or once `beforeRead` said no.
    std::optional<Record> next();

    bool byteOrderMark() const { return m_head.size() == 3; }
    int readError() const { return m_readError; }

    // A field's text as its bytes say it: without its quotes, "" as one.
    static QByteArray value(QByteArrayView raw);

private:
    enum class State { StartField, InField, InQuoted, QuoteInQuoted };
    // Frames bytes of the current read; true when a record ends in them.
    bool frame();
    void endField(qsizetype end);
    // Takes a new read's bytes, the byte-order mark at the start set aside.
    void take(const char* bytes, qint64 n);
    // The record framed in m_bytes, its ending from `endingFrom`.
    Record record(qsizetype endingFrom, bool unclosed);

    LineSource::Read m_read;
    LineSource::BeforeRead m_beforeRead;
    char m_separator;
    std::vector<char> m_block;
    const char* m_at = nullptr;  // what is left of the current read
    const char* m_end = nullptr;
    QByteArray m_head;           // the stream's first bytes while they may be a byte-order mark
    bool m_headDone = false;
    QByteArray m_bytes;          // the record being read
    std::vector<Field> m_fields;
    qsizetype m_fieldBegin = 0;
    bool m_fieldQuoted = false;
    State m_state = State::StartField;
    bool m_crOutside = false;    // the last byte was a carriage return outside quotes
    qsizetype m_endingFrom = -1; // where the framed record's ending begins, or -1
    bool m_handedOut = false;    // the record in m_bytes was handed out
    bool m_ended = false;
    int m_readError = 0;
};
