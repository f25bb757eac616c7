// SPDX-License-Identifier: GPL-3.0-or-later
// Framing a stream into lines: the byte-order mark, the blanks before an amount, the bytes kept, the last line, a failed read.
#include "app/line_source.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
constexpr qsizetype kBlock = 1 << 16;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

} // namespace

LineSource::LineSource(Read read, BeforeRead beforeRead, qsizetype keptBytes)
    : m_read(std::move(read)), m_beforeRead(std::move(beforeRead)), m_kept(keptBytes), m_block(kBlock)
{
}

void LineSource::take(const char* bytes, qint64 n)
{
    m_chunk.setRawData(bytes, qsizetype(n)); // no copy: the bytes stay in the block
    m_at = 0;
    if (m_headDone)
        return;
    // The stream's first bytes are held while they may be a byte-order mark.
    while (m_at < m_chunk.size() && m_head.size() < 3 && m_chunk[m_at] == kByteOrderMark[m_head.size()])
        m_head += m_chunk[m_at++];
    if (m_head.size() < 3 && m_at == m_chunk.size() && n > 0)
        return; // the mark may go on in the next read
    m_headDone = true;
    if (m_head.size() == 3)
        return; // a mark: no part of the first line
    // No mark: its first bytes are the first line's, before the rest.
    QByteArray whole = m_head;
    whole.append(QByteArrayView(m_chunk).sliced(m_at));
    m_chunk = std::move(whole);
    m_at = 0;
}

std::optional<LineSource::Line> LineSource::frame()
{
    while (m_at < m_chunk.size()) {
        const char* p = m_chunk.constData() + m_at;
        const char* end = m_chunk.constData() + m_chunk.size();
        m_inLine = true;
        if (m_line.isEmpty()) {
            while (p < end && isBlank(*p))
                ++p;
            m_at = p - m_chunk.constData();
            if (p == end)
                return std::nullopt; // the line goes on in the next read
        }
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        const char* stop = nl ? nl : end;
        if (nl && m_line.isEmpty()) { // a whole line in this read
            m_at = nl + 1 - m_chunk.constData();
            m_inLine = false;
            const qsizetype length = nl - p;
            return Line{QByteArrayView(p, std::min(length, m_kept)), length > m_kept};
        }
        const qsizetype room = m_kept - m_line.size();
        m_line.append(p, std::min<qsizetype>(stop - p, room));
        m_lineCut = m_lineCut || stop - p > room;
        m_at = (nl ? nl + 1 : end) - m_chunk.constData();
        if (!nl)
            return std::nullopt;
        m_inLine = false;
        return Line{m_line, std::exchange(m_lineCut, false)};
    }
    return std::nullopt;
}

std::optional<LineSource::Line> LineSource::next()
{
    if (!m_inLine)
        m_line.clear(); // the line handed out last is done with
    for (;;) {
        if (auto line = frame())
            return line;
        if (m_ended)
            return std::nullopt;
        if (!m_beforeRead()) {
            m_ended = true;
            return std::nullopt;
        }
        const qint64 n = m_read(m_block.data(), qint64(m_block.size()));
        if (n < 0) {
            // A line the failed read cut off is no line.
            m_readError = errno;
            m_ended = true;
            return std::nullopt;
        }
        if (n == 0) {
            m_ended = true;
            if (!m_headDone) { // the stream ended inside what might have been a mark
                take(nullptr, 0);
                if (auto line = frame())
                    return line;
            }
            if (!m_inLine)
                return std::nullopt;
            // A last line without its ending.
            m_inLine = false;
            return Line{m_line, std::exchange(m_lineCut, false)};
        }
        take(m_block.data(), n);
    }
}
