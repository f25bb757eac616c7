// SPDX-License-Identifier: GPL-3.0-or-later
// The INI document: an INI text held as its lines, read and written key by key.
#include "platform/ini_document.h"

namespace platform {
namespace {

QByteArrayView trimmed(QByteArrayView v)
{
    qsizetype b = 0, e = v.size();
    while (b < e && (v[b] == ' ' || v[b] == '\t'))
        ++b;
    while (e > b && (v[e - 1] == ' ' || v[e - 1] == '\t'))
        --e;
    return v.sliced(b, e - b);
}

bool sameName(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// The section named by a header line "[name]", or nothing. Looks at the line
// where it stands: no line is copied.
bool sectionName(QByteArrayView line, QByteArrayView* name)
{
    const QByteArrayView t = trimmed(line);
    if (!t.startsWith('['))
        return false;
    const qsizetype close = t.indexOf(']');
    if (close < 0)
        return false;
    *name = trimmed(t.sliced(1, close - 1));
    return true;
}

// The key of a "key=value" line, or nothing for comments and other lines.
bool keyOf(QByteArrayView line, QByteArrayView* key, QByteArrayView* value)
{
    const QByteArrayView t = trimmed(line);
    if (t.isEmpty() || t.startsWith(';') || t.startsWith('#') || t.startsWith('['))
        return false;
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return false;
    *key = trimmed(line.first(eq));
    if (value)
        *value = trimmed(line.sliced(eq + 1));
    return true;
}

QByteArray oneLine(const QString& s)
{
    QByteArray b = s.toLatin1();
    b.replace('\r', ' ').replace('\n', ' ');
    return b;
}

} // namespace

IniDocument::IniDocument(QByteArray bytes, QByteArray ownEnding) : m_ownEnding(std::move(ownEnding))
{
    // Editors that mark UTF-8 text put a byte-order mark first: kept apart,
    // so that the first line is read as it stands, and written back.
    if (bytes.startsWith(kByteOrderMark)) {
        m_byteOrderMark = kByteOrderMark.toByteArray();
        bytes.remove(0, m_byteOrderMark.size());
    }
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    while (start < n) {
        qsizetype i = start;
        while (i < n && bytes[i] != '\n' && bytes[i] != '\r')
            ++i;
        Line line{bytes.sliced(start, i - start), {}};
        if (i < n) {
            const bool crlf = bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n';
            line.ending = bytes.sliced(i, crlf ? 2 : 1);
            i += crlf ? 2 : 1;
        }
        m_lines.append(std::move(line));
        start = i;
    }
}

QByteArray IniDocument::bytes() const
{
    QByteArray r;
    qsizetype size = 0;
    for (const Line& l : m_lines)
        size += l.text.size() + l.ending.size();
    r.reserve(m_byteOrderMark.size() + size);
    r.append(m_byteOrderMark);
    for (const Line& l : m_lines)
        r.append(l.text).append(l.ending);
    return r;
}

qsizetype IniDocument::findSection(const QByteArray& name) const
{
    QByteArrayView found;
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        if (sectionName(m_lines[i].text, &found) && sameName(found, name))
            return i;
    return -1;
}

qsizetype IniDocument::sectionEnd(qsizetype header) const
{
    QByteArrayView ignored;
    qsizetype i = header + 1;
    while (i < m_lines.size() && !sectionName(m_lines[i].text, &ignored))
        ++i;
    return i;
}

qsizetype IniDocument::findKey(qsizetype header, const QByteArray& key) const
{
    const qsizetype end = sectionEnd(header);
    QByteArrayView k;
    for (qsizetype i = header + 1; i < end; ++i)
        if (keyOf(m_lines[i].text, &k, nullptr) && sameName(k, key))
            return i;
    return -1;
}

// New lines end like the file's lines do. A lone CR is used only in a file
// that has no LF at all: put before a line that starts with LF it would make
// one CRLF of the two line ends and swallow a line.
QByteArray IniDocument::newLineEnding() const
{
    bool sawCr = false;
    for (const Line& l : m_lines) {
        if (l.ending == "\r")
            sawCr = true;
        else if (!l.ending.isEmpty())
            return l.ending;
    }
    return sawCr ? QByteArrayLiteral("\r") : m_ownEnding;
}

QString IniDocument::read(const QString& section, const QString& key, int maxLength) const
{
    const qsizetype header = findSection(oneLine(section));
    if (header < 0)
        return {};
    const qsizetype at = findKey(header, oneLine(key));
    if (at < 0)
        return {};
    QByteArrayView k, value;
    keyOf(m_lines[at].text, &k, &value);
    return QString::fromLatin1(value.first(qMin(value.size(), qsizetype(qMax(0, maxLength)))));
}

void IniDocument::write(const QString& section, const QString& key, const QString& value)
{
    const QByteArray s = oneLine(section), k = oneLine(key), v = oneLine(value);
    const QByteArray eol = newLineEnding();
    qsizetype header = findSection(s);
    if (header < 0) {
        if (!m_lines.isEmpty() && m_lines.last().ending.isEmpty())
            m_lines.last().ending = eol;
        m_lines.append({'[' + s + ']', eol});
        m_lines.append({k + '=' + v, eol});
        return;
    }
    const qsizetype at = findKey(header, k);
    if (at >= 0) {
        Line& line = m_lines[at];
        line.text = line.text.first(line.text.indexOf('=') + 1) + v;
        return;
    }
    // After the last non-blank line of the section.
    qsizetype insertAt = sectionEnd(header);
    while (insertAt - 1 > header && trimmed(m_lines[insertAt - 1].text).isEmpty())
        --insertAt;
    Line& before = m_lines[insertAt - 1];
    if (before.ending.isEmpty())
        before.ending = eol;
    m_lines.insert(insertAt, {k + '=' + v, eol});
}

} // namespace platform
