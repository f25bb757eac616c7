// SPDX-License-Identifier: GPL-3.0-or-later
// Framing a CSV stream into records: quotes, separators and line breaks inside them, the endings, the byte-order mark.
#include "app/csv_reader.h"

#include <cerrno>
#include <utility>

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr qsizetype kBlock = 1 << 16;

} // namespace

CsvReader::CsvReader(LineSource::Read read, LineSource::BeforeRead beforeRead, char separator)
    : m_read(std::move(read)), m_beforeRead(std::move(beforeRead)), m_separator(separator), m_block(kBlock)
{
}

void CsvReader::endField(qsizetype end)
{
    m_fields.push_back({m_fieldBegin, end, m_fieldQuoted});
    m_fieldBegin = end + 1;
    m_fieldQuoted = false;
    m_state = State::StartField;
}

bool CsvReader::frame()
{
    // The bytes framed join the record at once, when it ends or the read does.
    const char* const from = m_at;
    const qsizetype base = m_bytes.size();
    const auto keep = [&] { m_bytes.append(from, m_at - from); };
    while (m_at < m_end) {
        const char c = *m_at++;
        const qsizetype here = base + (m_at - 1 - from);
        const bool crBefore = std::exchange(m_crOutside, false);
        if (m_state == State::InQuoted) {
            if (c == '"')
                m_state = State::QuoteInQuoted;
            continue;
        }
        if (c == '"' && (m_state == State::StartField || m_state == State::QuoteInQuoted)) {
            // A field's opening quote, or the second of a doubled one.
            m_fieldQuoted = true;
            m_state = State::InQuoted;
            continue;
        }
        // Outside quotes.
        if (c == m_separator) {
            endField(here);
        } else if (c == '\n') {
            // A carriage return before it, outside quotes, is the ending's.
            m_endingFrom = crBefore ? here - 1 : here;
            // A line with nothing on it has no field.
            if (!m_fields.empty() || m_endingFrom > m_fieldBegin || m_fieldQuoted)
                m_fields.push_back({m_fieldBegin, m_endingFrom, m_fieldQuoted});
            keep();
            return true;
        } else {
            m_crOutside = c == '\r';
            m_state = State::InField;
        }
    }
    keep();
    return false;
}

void CsvReader::take(const char* bytes, qint64 n)
{
    m_at = bytes;
    m_end = bytes + n;
    if (m_headDone)
        return;
    // The stream's first bytes are held while they may be a byte-order mark.
    while (m_at < m_end && m_head.size() < 3 && *m_at == kByteOrderMark[m_head.size()])
        m_head += *m_at++;
    if (m_head.size() < 3 && m_at == m_end && n > 0)
        return; // the mark may go on in the next read
    m_headDone = true;
    if (m_head.size() == 3)
        return;
    // No mark: its first bytes are the first record's, before the rest.
    const QByteArray head = m_head;
    m_head.clear();
    const char* rest = m_at;
    m_at = head.constData();
    m_end = m_at + head.size();
    frame(); // (a record cannot end inside them: none of them is a line break)
    m_at = rest;
    m_end = bytes + n;
}

CsvReader::Record CsvReader::record(qsizetype endingFrom, bool unclosed)
{
    Record r;
    r.bytes = m_bytes;
    r.fields = m_fields;
    r.ending = QByteArrayView(m_bytes).sliced(endingFrom);
    r.unclosedQuote = unclosed;
    m_handedOut = true;
    return r;
}

std::optional<CsvReader::Record> CsvReader::next()
{
    if (m_handedOut) {
        m_bytes.clear();
        m_fields.clear();
        m_fieldBegin = 0;
        m_fieldQuoted = false;
        m_state = State::StartField;
        m_endingFrom = -1;
        m_handedOut = false;
    }
    while (!m_ended) {
        if (frame())
            return record(m_endingFrom, false);
        if (!m_beforeRead()) {
            m_ended = true;
            break;
        }
        const qint64 n = m_read(m_block.data(), qint64(m_block.size()));
        if (n < 0) {
            m_readError = errno;
            m_ended = true;
            return std::nullopt; // the record it cut off is none
        }
        take(m_block.data(), n);
        if (n == 0) {
            m_ended = true;
            // A last record without its ending.
            if (m_bytes.isEmpty())
                return std::nullopt;
            const bool unclosed = m_state == State::InQuoted;
            m_fields.push_back({m_fieldBegin, m_bytes.size(), m_fieldQuoted});
            return record(m_bytes.size(), unclosed);
        }
    }
    return std::nullopt;
}

QByteArray CsvReader::value(QByteArrayView raw)
{
    if (raw.isEmpty() || raw.front() != '"')
        return raw.toByteArray();
    QByteArray v;
    v.reserve(raw.size());
    bool inQuotes = true;
    for (qsizetype i = 1; i < raw.size(); ++i) {
        const char c = raw[i];
        if (inQuotes && c == '"') {
            if (i + 1 < raw.size() && raw[i + 1] == '"') {
                v += '"';
                ++i;
            } else {
                inQuotes = false;
            }
            continue;
        }
        v += c;
    }
    return v;
}
