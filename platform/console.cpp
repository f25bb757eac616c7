// SPDX-License-Identifier: GPL-3.0-or-later
// Text for a terminal, the same on every system: escapes for what a terminal would obey, and the message for a lost output.
#include "platform/console.h"

#include "platform/program_name.h"

#include <QChar>

#include <cerrno>
#include <clocale>
#include <cstring>

namespace platform {

namespace {

// A surrogate gets here only when it stands alone, because printable() joins each valid pair into
// one code point before asking.
bool shownAsEscape(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

void appendEscape(QString& out, char32_t c)
{
    if (c >= 0xDC80 && c <= 0xDCFF) // a byte that was no character
        c -= 0xDC00;
    // The digits are padded to a fixed width, so U+0007 is "\x07" and not "\x7".
    const int width = c <= 0xFF ? 2 : c <= 0xFFFF ? 4 : 8;
    out += c <= 0xFF ? u"\\x" : c <= 0xFFFF ? u"\\u" : u"\\U";
    out += QString::number(uint(c), 16).rightJustified(width, u'0');
}

} // namespace

QString printable(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        qsizetype units = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        if (shownAsEscape(c))
            appendEscape(out, c);
        else
            out += text.sliced(i, units);
        // The loop's own ++i steps over one unit; this adds the second of a pair.
        i += units - 1;
    }
    return out;
}

bool close(std::FILE* stream)
{
    // ferror() also catches a write that failed earlier, which a flush that now succeeds would not
    // report.
    const bool flushed = std::fflush(stream) == 0 && !std::ferror(stream);
    const int error = errno;
    const bool closed = std::fclose(stream) == 0;
    // fclose() may change errno, so the flush's reason is put back.
    if (!flushed)
        errno = error;
    return flushed && closed;
}

QString writeFailureMessage(int error)
{
    if (error == EPIPE)
        return {};
    return programMessage(QStringLiteral("no se puede escribir en la salida estándar: %1\n").arg(systemReason(error)));
}

} // namespace platform
