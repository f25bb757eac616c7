// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's conversion: over its arguments, or a loop over the lines of a stream into a result sink.
#include "app/batch_conversion.h"

#include "app/result_sink.h"

#include "amount_rules/edit_rules.h"
#include "platform/console.h"
#include "platform/error_text.h"
#include "platform/locale_separators.h"
#include "platform/program_name.h"

#include <QByteArray>
#include <QLocale>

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

int run(const text_conversion::TextConverter& converter, const QStringList& amounts, std::FILE* in, std::FILE* out, std::FILE* err)
{
    if (!amounts.isEmpty()) {
        ResultSink sink(out, err, "argumento");
        QString result;
        for (const QString& a : amounts) {
            const std::optional<QString> error = converter.convert(a, result);
            if (!(error ? sink.failure(*error) : sink.result(result)))
                break;
        }
        return sink.flush() && !sink.anyFailed() ? 0 : 1;
    }
    // Results appended to the file they are read from would be read back
    // as amounts, without end.
    if (platform::feedsItself(in, out)) {
        platform::writeText(err,
                            platform::programMessage(QStringLiteral("la entrada es el mismo fichero que la salida\n")));
        return 1;
    }
    return runStream(converter, [in](char* buffer, qint64 size) { return platform::readSome(in, buffer, size); },
                     out, err);
}

int runStream(const text_conversion::TextConverter& converter, const LineSource::Read& read, std::FILE* out,
              std::FILE* err)
{
    // At most four bytes a character: what is kept of a line is still more
    // than a field takes.
    constexpr qsizetype kLineBytesKept = edit_rules::kMaxTextLength * 4 + 8;
    ResultSink sink(out, err, "línea");
    // What is converted goes out before more input is waited for: a
    // terminal or an open pipe has each line's answer as the line is in.
    LineSource lines(read, [&sink] { return sink.flush(); }, kLineBytesKept);
    std::vector<char16_t> ascii(static_cast<size_t>(kLineBytesKept));
    QString result;
    while (const auto line = lines.next()) {
        // Plain ASCII, the common case, widened in place; any other line
        // goes through the input's encoding.
        QString other;
        QStringView text;
        char16_t* t = ascii.data();
        const char* b = line->bytes.data();
        const char* e = b + line->bytes.size();
        const char* c = b;
        for (; c < e && static_cast<unsigned char>(*c) < 0x80; ++c)
            *t++ = char16_t(static_cast<unsigned char>(*c));
        if (c == e) {
            text = QStringView(ascii.data(), t);
        } else {
            other = platform::fromInputBytes(line->bytes);
            text = other;
        }
        // A line longer than what is kept of it is longer than a field takes.
        const std::optional<QString> error =
            line->cut ? converter.refusal(text, true) : converter.convert(text, result);
        if (!(error ? sink.failure(*error) : sink.result(result)))
            return 1;
    }
    if (!sink.flush())
        return 1;
    if (lines.readError() != 0) {
        platform::writeText(err, platform::programMessage(QStringLiteral("no se puede leer la entrada: %1\n")
                                                              .arg(platform::systemReason(lines.readError()))));
        return 1;
    }
    return sink.anyFailed() ? 1 : 0;
}

} // namespace batch_conversion
