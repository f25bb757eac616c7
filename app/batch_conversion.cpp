// SPDX-License-Identifier: GPL-3.0-or-later
// Converting amounts a line at a time, and the streaming loop over arguments or standard input.
#include "app/batch_conversion.h"

#include "amount_rules/amount_edit_model.h"
#include "amount_rules/amount_format.h"
#include "amount_rules/amount_read.h"
#include "amount_rules/edit_rules.h"
#include "converter/conversion.h"
#include "platform/console.h"
#include "platform/exception.h"
#include "platform/program_name.h"

#include <QByteArray>
#include <QLocale>

#include <algorithm>
#include <cstring>
#include <vector>

namespace batch_conversion {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r';
}

QStringView trimmed(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.sliced(b, e - b);
}

} // namespace

QString displayPattern(Direction direction)
{
    return direction == Direction::ToEuros ? QStringLiteral(",0.00") : QStringLiteral(",0");
}

LineConverter::LineConverter(Direction direction, platform::Separators separators, bool grouping)
    : m_direction(direction), m_separators(separators),
      m_pattern(displayPattern(direction))
{
    if (!grouping)
        m_pattern.remove(u',');
}

LineResult LineConverter::convert(QStringView line) const
{
    const QStringView text = trimmed(line);
    if (text.isEmpty())
        return {};
    // A field takes a pasted text whole only when it is a number no longer
    // than its limit.
    const std::optional<Amount> amount = text.size() <= AmountEditModel::kMaxTextLength
                                             ? amount_text::read(text, m_separators)
                                             : std::nullopt;
    if (!amount) {
        // A long text is named by its beginning.
        const QString shown = text.size() <= 60 ? text.toString() : text.left(60).toString() + u'…';
        return {{}, platform::errorBoxText(edit_rules::notANumberMessage(shown, m_separators))};
    }
    std::optional<Amount> result;
    if (m_direction == Direction::ToEuros)
        result = conversion::toEuros(*amount);
    else
        result = conversion::toPesetas(*amount);
    if (!result)
        return {{}, platform::errorBoxText(edit_rules::overflowMessage())};
    return {amount_text::format(*result, m_pattern, m_separators), std::nullopt};
}

LineConverter converterForLocale(Direction direction)
{
    const QLocale locale; // the system's: LC_ALL, else LC_NUMERIC, else LANG
    const bool grouping = !(locale.numberOptions() & QLocale::OmitGroupSeparator)
                          && locale.language() != QLocale::C;
    return LineConverter(direction, platform::separatorsOf(locale), grouping);
}

namespace {

class Output {
public:
    Output(const LineConverter& converter, std::FILE* out, std::FILE* err, const char* unit)
        : m_converter(converter), m_out(out), m_err(err), m_unit(unit) {}

    void line(QStringView text)
    {
        ++m_number;
        const LineResult r = m_converter.convert(text);
        if (r.error) {
            m_failed = true;
            const QString report = platform::programMessage(
                QStringLiteral("%1 %2: %3\n").arg(QString::fromUtf8(m_unit)).arg(m_number).arg(*r.error));
            std::fflush(m_out); // what came before it is out first
            platform::writeText(m_err, report);
        }
        if (!ascii(r.text, m_bytes)) {
            platform::writeText(m_out, QString(r.text + u'\n'));
            return;
        }
        m_bytes += '\n';
        std::fwrite(m_bytes.constData(), 1, size_t(m_bytes.size()), m_out);
    }

    // Plain ASCII text, the common case, as bytes; false for any other.
    static bool ascii(const QString& text, QByteArray& bytes)
    {
        bytes.resize(text.size());
        for (qsizetype k = 0; k < text.size(); ++k) {
            const char16_t c = text[k].unicode();
            if (c >= 0x80)
                return false;
            bytes[k] = char(c);
        }
        return true;
    }

    bool failed() const { return m_failed; }

private:
    const LineConverter& m_converter;
    std::FILE* m_out;
    std::FILE* m_err;
    const char* m_unit;
    qint64 m_number = 0;
    bool m_failed = false;
    QByteArray m_bytes;
};

} // namespace

int run(const LineConverter& converter, const QStringList& amounts, std::FILE* in, std::FILE* out, std::FILE* err)
{
    if (!amounts.isEmpty()) {
        Output o(converter, out, err, "argumento");
        for (const QString& a : amounts)
            o.line(a);
        std::fflush(out);
        return o.failed() ? 1 : 0;
    }

    // Standard input a block at a time. A line longer than a field takes is
    // not kept whole: its first part is enough to report it.
    Output o(converter, out, err, "línea");
    constexpr qsizetype kKeep = AmountEditModel::kMaxTextLength * 4 + 8; // bytes of a line kept
    std::vector<char> block(1 << 16);
    // (At most four bytes a character: what is kept is still more than a
    // field takes, and is refused as such.)
    QByteArray line;
    const auto isAscii = [](const QByteArray& b) {
        for (char c : b)
            if (static_cast<unsigned char>(c) >= 0x80)
                return false;
        return true;
    };
    const auto finish = [&] {
        o.line(isAscii(line) ? QString::fromLatin1(line) : QString::fromLocal8Bit(line));
        line.clear();
    };
    bool pending = false;
    for (;;) {
        const size_t n = std::fread(block.data(), 1, block.size(), in);
        if (n == 0)
            break;
        const char* p = block.data();
        const char* end = p + n;
        while (p < end) {
            const char* nl = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
            const char* stop = nl ? nl : end;
            const qsizetype room = kKeep - line.size();
            line.append(p, std::min<qsizetype>(stop - p, room));
            pending = true;
            if (!nl)
                break;
            finish();
            pending = false;
            p = nl + 1;
        }
    }
    if (pending) // a last line without its ending
        finish();
    std::fflush(out);
    if (std::ferror(in)) {
        platform::writeText(err, platform::programMessage(QStringLiteral("no se puede leer la entrada\n")));
        return 1;
    }
    return o.failed() ? 1 : 0;
}

} // namespace batch_conversion
