// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a stream of amounts, framed as its reads bring them. It converts nothing and writes nothing.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <optional>
#include <vector>

// Frames a stream into lines as each read brings it, in bounded memory:
//  - a UTF-8 byte-order mark at the very start of the stream is no part of
//    the first line, however the reads cut it;
//  - the blanks (spaces, tabs, carriage returns) before a line's first other
//    byte are passed over as they come, however many;
//  - of a line, at most `keptBytes` bytes from there on are kept, and the line
//    says it was cut;
//  - a last line without its ending is a line when the stream ends there;
//    cut off by a read that fails, it is none, and readError() says why.
// Before each read, which may wait, it calls `beforeRead`, so that what is
// ready can go out first; a `beforeRead` that answers false ends the lines.
// Any cutting of the same bytes into reads gives the same lines.
class LineSource {
public:
    // Reads at most `size` bytes into `buffer`, waiting until some arrive:
    // how many, 0 at the end of the stream, -1 when it cannot be read (errno
    // saying why).
    using Read = std::function<qint64(char* buffer, qint64 size)>;
    using BeforeRead = std::function<bool()>;

    LineSource(Read read, BeforeRead beforeRead, qsizetype keptBytes);

    struct Line {
        QByteArrayView bytes; // from the first byte that is no blank; valid until the next call
        bool cut = false;     // longer than the bytes kept
    };
    // The next line; nothing at the end of the stream, after a failed read,
    // or once `beforeRead` said no.
    std::optional<Line> next();
    // The errno of the read that failed, or 0.
    int readError() const { return m_readError; }

private:
    // A whole line from what the last read brought, if one ends in it.
    std::optional<Line> frame();
    // Takes a new read's bytes, the byte-order mark at the start set aside.
    void take(const char* bytes, qint64 n);

    Read m_read;
    BeforeRead m_beforeRead;
    qsizetype m_kept;
    std::vector<char> m_block;
    QByteArray m_chunk;       // what the last read brought, less what is framed
    qsizetype m_at = 0;       // how far m_chunk is framed
    QByteArray m_head;        // the stream's first bytes while they may still be a byte-order mark
    bool m_headDone = false;
    QByteArray m_line;        // a line begun in an earlier read, from its first byte that is no blank
    bool m_inLine = false;    // a line has begun (perhaps with blanks only so far)
    bool m_lineCut = false;
    bool m_ended = false;
    int m_readError = 0;
};
