// SPDX-License-Identifier: GPL-3.0-or-later
// Converting amounts a line at a time, and the streaming loop over arguments or standard input.
#include "app/batch_conversion.h"

#include "amount_rules/edit_rules.h"
#include "platform/console.h"
#include "platform/error_text.h"
#include "platform/locale_separators.h"
#include "platform/program_name.h"

#include <QByteArray>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace batch_conversion {

text_conversion::TextConverter converterFor(const QLocale& numbers, conversion::Direction direction)
{
    const bool grouping = !(numbers.numberOptions() & QLocale::OmitGroupSeparator) && numbers.language() != QLocale::C;
    return text_conversion::TextConverter(direction, platform::separatorsOf(numbers), grouping);
}

text_conversion::TextConverter converterForLocale(conversion::Direction direction)
{
    return converterFor(platform::numberLocale(), direction);
}

namespace {

// Results on their way out, in blocks; every write checked. Once a write
// fails the output is lost and nothing more is converted.
class Output {
public:
    Output(const text_conversion::TextConverter& converter, std::FILE* out, std::FILE* err, const char* unit)
        : m_converter(converter), m_out(out), m_err(err), m_unit(unit)
    {
        m_block.resize(kBlock + 64);
    }

    // One amount; false once the output is lost.
    bool line(QStringView text)
    {
        ++m_number;
        const std::optional<QString> error = m_converter.convert(text, m_text);
        if (error) {
            m_failed = true;
            // What came before it is out first.
            if (!flush() || std::fflush(m_out) != 0)
                return outputLost();
            const QString report = QStringLiteral("%1 %2: %3").arg(QString::fromUtf8(m_unit)).arg(m_number).arg(*error);
            platform::writeText(m_err, platform::printable(platform::programMessage(report)) + u'\n');
        }
        if (!appendAscii(m_text)) {
            if (!flush() || !platform::writeText(m_out, QString(m_text + u'\n')))
                return outputLost();
            return true;
        }
        return m_used < kBlock || flush() || outputLost();
    }

    // Everything converted so far handed to the reader; false (and said on
    // the error stream) when some of it was lost.
    bool sendOut()
    {
        if (m_lost || !flush() || std::fflush(m_out) != 0 || std::ferror(m_out))
            return outputLost();
        return true;
    }

    bool failed() const { return m_failed; }

private:
    static constexpr size_t kBlock = 1 << 16;

    // Plain ASCII text, the common case, added as bytes with its line's end;
    // false for any other.
    bool appendAscii(const QString& text)
    {
        if (m_block.size() - m_used < size_t(text.size()) + 1)
            m_block.resize(m_used + size_t(text.size()) + 1);
        char* out = m_block.data() + m_used;
        for (const QChar c : text) {
            if (c.unicode() >= 0x80)
                return false;
            *out++ = char(c.unicode());
        }
        *out++ = '\n';
        m_used = size_t(out - m_block.data());
        return true;
    }

    bool flush()
    {
        const bool written = m_used == 0 || std::fwrite(m_block.data(), 1, m_used, m_out) == m_used;
        m_used = 0;
        return written;
    }

    // The output is lost: said once, with the system's reason. Always false.
    bool outputLost()
    {
        if (!m_lost) {
            m_lost = true;
            platform::writeText(m_err, platform::writeFailureMessage(errno));
        }
        return false;
    }

    const text_conversion::TextConverter& m_converter;
    std::FILE* m_out;
    std::FILE* m_err;
    const char* m_unit;
    qint64 m_number = 0;
    bool m_failed = false;
    bool m_lost = false;
    std::vector<char> m_block; // results not yet written: the first m_used bytes
    size_t m_used = 0;
    QString m_text;            // the latest result
};

} // namespace

int run(const text_conversion::TextConverter& converter, const QStringList& amounts, std::FILE* in, std::FILE* out, std::FILE* err)
{
    if (!amounts.isEmpty()) {
        Output o(converter, out, err, "argumento");
        for (const QString& a : amounts)
            if (!o.line(a))
                break;
        return o.sendOut() && !o.failed() ? 0 : 1;
    }

    // Standard input as each read gives it: a file a block at a time, a
    // terminal or a pipe a line or a few as they come, each answered before
    // the next is waited for. A line whose amount is longer than a field
    // takes is not kept whole: its first part is enough to report it. The
    // blanks before an amount are passed over as they come, however many, so
    // that what is kept of a line always starts at its amount.
    Output o(converter, out, err, "línea");
    // At most four bytes a character: what is kept is still more than a
    // field takes, and is refused as such.
    constexpr qsizetype kLineBytesKept = edit_rules::kMaxTextLength * 4 + 8;
    std::vector<char> block(1 << 16);
    QByteArray line; // a line that began in an earlier read, from its amount on
    std::vector<char16_t> ascii(static_cast<size_t>(kLineBytesKept)); // a plain ASCII line as text
    const auto convert = [&](const char* b, const char* e) {
        // Plain ASCII, the common case, widened in place; any other line
        // goes through the input's encoding.
        char16_t* t = ascii.data();
        for (const char* c = b; c < e; ++c) {
            if (static_cast<unsigned char>(*c) >= 0x80)
                return o.line(platform::fromInputBytes(QByteArrayView(b, e)));
            *t++ = char16_t(static_cast<unsigned char>(*c));
        }
        return o.line(QStringView(ascii.data(), t));
    };
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    bool lost = false;
    bool first = true;
    bool partial = false; // a line began and has not ended (its blanks may be all of it so far)
    int readError = 0;
    while (!lost) {
        // What is converted goes out before more input is waited for.
        if (!o.sendOut())
            return 1;
        const qint64 n = platform::readSome(in, block.data(), qint64(block.size()));
        if (n <= 0) {
            readError = n < 0 ? errno : 0;
            break;
        }
        const char* p = block.data();
        const char* end = p + n;
        // A byte-order mark at the very start (as Windows editors save
        // UTF-8) is no part of the first amount.
        if (first && n >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0)
            p += 3;
        first = false;
        while (p < end) {
            partial = true;
            if (line.isEmpty()) {
                while (p < end && isBlank(*p))
                    ++p;
                if (p == end)
                    break; // the line goes on in the next read
            }
            const char* nl = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
            const char* stop = nl ? nl : end;
            if (nl && line.isEmpty()) { // a whole line in this read
                lost = !convert(p, std::min(nl, p + kLineBytesKept));
            } else {
                line.append(p, std::min<qsizetype>(stop - p, kLineBytesKept - line.size()));
                if (!nl)
                    break;
                lost = !convert(line.cbegin(), line.cend());
                line.clear();
            }
            partial = false;
            if (lost)
                break;
            p = nl + 1;
        }
    }
    // A last line without its ending is an amount when the input ended
    // there; cut off by a failed read, it is no amount and gets no result.
    if (partial && !lost && readError == 0)
        convert(line.cbegin(), line.cend());
    if (!o.sendOut())
        return 1;
    if (readError != 0) {
        platform::writeText(err, platform::programMessage(QStringLiteral("no se puede leer la entrada: %1\n")
                                                              .arg(platform::systemReason(readError))));
        return 1;
    }
    return o.failed() ? 1 : 0;
}

} // namespace batch_conversion
