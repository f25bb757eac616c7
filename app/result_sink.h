// SPDX-License-Identifier: GPL-3.0-or-later
// The results of a stream of amounts on their way out: one buffered stream, flushed when asked. It converts nothing.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdio>

// Writes one result a line through `out`, a buffered stream, and each
// failure's message to `err`, numbered by `unit` ("línea 3: ..."), with an
// empty line in `out` in its place so that the lines stay aligned. What is
// written waits in the stream's buffer until flush(). Once a write fails the
// output is lost: said once on `err` with the system's reason (not for a
// reader that has gone), and nothing more is written.
class ResultSink {
public:
    ResultSink(std::FILE* out, std::FILE* err, const char* unit);

    // The next result; false once the output is lost.
    bool result(QStringView text);
    // The next line failed with `message`: said on `err` after what came
    // before it is out, and an empty line in its place.
    bool failure(const QString& message);
    // Bytes as they are, for output that is not one result a line (a CSV
    // file's records); false once the output is lost.
    bool write(QByteArrayView bytes);
    // A failure said on `err` as it is worded (after the program's name),
    // once what came before it is out; nothing is put in `out` for it.
    bool report(const QString& message);

    // Everything written so far handed to the reader; false (and said) when
    // some of it was lost.
    bool flush();

    bool anyFailed() const { return m_failed; }

private:
    bool lost();

    std::FILE* m_out;
    std::FILE* m_err;
    const char* m_unit;
    qint64 m_number = 0;
    bool m_failed = false;
    bool m_lost = false;
};
