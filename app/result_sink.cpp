// SPDX-License-Identifier: GPL-3.0-or-later
// Writing results and failures: the results through one buffered stream, each write checked.
#include "app/result_sink.h"

#include "platform/console.h"
#include "platform/program_name.h"

#include <cerrno>

ResultSink::ResultSink(std::FILE* out, std::FILE* err, const char* unit) : m_out(out), m_err(err), m_unit(unit) {}

bool ResultSink::result(QStringView text)
{
    if (m_lost)
        return false;
    ++m_number;
    // Plain ASCII, the common case, goes out as its bytes; any other text in
    // the reader's encoding.
    char line[128];
    const char16_t* chars = text.utf16();
    const qsizetype n = text.size();
    if (n < qsizetype(sizeof line)) {
        qsizetype i = 0;
        while (i < n && chars[i] < 0x80) {
            line[i] = char(chars[i]);
            ++i;
        }
        if (i == n) {
            line[n] = '\n';
            return platform::writeBytes(m_out, line, size_t(n + 1)) || lost();
        }
    }
    return platform::writeText(m_out, text.toString() + u'\n') || lost();
}

bool ResultSink::failure(const QString& message)
{
    return report(QStringLiteral("%1 %2: %3").arg(QString::fromUtf8(m_unit)).arg(m_number + 1).arg(message))
           && result({});
}

bool ResultSink::write(QByteArrayView bytes)
{
    if (m_lost)
        return false;
    return bytes.isEmpty() || platform::writeBytes(m_out, bytes.data(), size_t(bytes.size())) || lost();
}

bool ResultSink::report(const QString& message)
{
    m_failed = true;
    // What came before it is out first.
    if (!flush())
        return false;
    platform::writeText(m_err, platform::printable(platform::programMessage(message)) + u'\n');
    return true;
}

bool ResultSink::flush()
{
    if (m_lost || std::fflush(m_out) != 0 || std::ferror(m_out))
        return lost();
    return true;
}

bool ResultSink::lost()
{
    if (!m_lost) {
        m_lost = true;
        platform::writeText(m_err, platform::writeFailureMessage(errno));
    }
    return false;
}
