// SPDX-License-Identifier: GPL-3.0-or-later
// The amount columns of CSV files converted: the columns found, each record written back with its amounts converted.
#include "app/csv_conversion.h"

#include "app/csv_reader.h"
#include "app/result_sink.h"

#include "amount_rules/edit_rules.h"
#include "platform/console.h"
#include "platform/error_text.h"

#include <QByteArray>

#include <cerrno>
#include <map>

namespace csv_conversion {
namespace {

// More than a field takes, at most four bytes a character.
constexpr qsizetype kFieldBytesKept = edit_rules::kMaxTextLength * 4 + 8;

// Narrower than trimmed(), which also strips line breaks. convertField() sets these blanks aside
// and writes them back around the result.
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A field's bytes as written back: quoted when it was or when the
// separator, a quote or a line break would otherwise end it.
QByteArray encoded(const QByteArray& value, bool quoted, char separator)
{
    // An amount itself can need quotes: 6,01 with "," as separator would read as two fields, so it
    // becomes "6,01" within quotes. Quotes inside are doubled below, as the reader expects them.
    if (!quoted)
        for (const char c : value)
            if (c == separator || c == '"' || c == '\r' || c == '\n') {
                quoted = true;
                break;
            }
    if (!quoted)
        return value;
    QByteArray q = value;
    q.replace("\"", "\"\"");
    return '"' + q + '"';
}

// For the guess of a header: only NotAnAmount speaks for one, Empty says nothing either way.
enum class FieldIs { Empty, Amount, NotAnAmount };

// One stream's run: its columns found in its first record, then each record
// converted and written.
class StreamConversion {
public:
    // The converter, the options and the sink are held by reference and must outlive this object.
    // The columns found belong to one stream, so each file gets a new object.
    StreamConversion(const text_conversion::TextConverter& converter, const Options& options, ResultSink& sink,
                     QString name)
        : m_converter(converter), m_options(options), m_sink(sink), m_name(std::move(name))
    {
    }

    // Done covers a lost output and a failed read as well; status() tells those apart by asking
    // the sink.
    enum class Outcome { Done, ColumnMissing };

    // Converts what `reader` reads; a column the first row lacks is said,
    // and, in the first file, ends the run before anything is written.
    Outcome convert(CsvReader& reader, bool first)
    {
        // Counts records, not lines of text: a line break within quotes does not start a new row.
        // A header is row 1, so the data after it begin at 2.
        qsizetype row = 0;
        bool copyOnly = false;
        while (const auto record = reader.next()) {
            ++row;
            if (row == 1) {
                // Done once, on the first record. An empty stream never gets here, so no column is
                // said to be missing from it.
                if (!findColumns(*record)) {
                    const QString missing = QStringLiteral("no hay columna «%1» en la primera fila de %2")
                                                .arg(m_missing, m_name);
                    if (first) {
                        m_sink.report(missing);
                        return Outcome::ColumnMissing;
                    }
                    // Earlier files' results may already be written, so a later file goes on
                    // unchanged instead of ending the run.
                    m_sink.report(missing + QStringLiteral("; se copia sin cambios"));
                    copyOnly = true;
                }
                // Written only after the columns are found, so that a first file lacking one
                // leaves the output empty. Here and below, a failed write ends the stream at once.
                if (reader.byteOrderMark() && !m_sink.write("\xEF\xBB\xBF"))
                    return Outcome::Done;
                if (!copyOnly && m_header) {
                    if (!m_sink.write(headerRow(*record)))
                        return Outcome::Done;
                    continue;
                }
            }
            const QByteArray bytes = copyOnly ? record->bytes.toByteArray() : dataRow(*record, row);
            if (!m_sink.write(bytes))
                return Outcome::Done;
        }
        // next() brings nothing both at the end and on a failure; the error number tells which.
        if (reader.readError() != 0)
            m_sink.report(QStringLiteral("no se puede leer %1: %2").arg(m_name, platform::systemReason(reader.readError())));
        return Outcome::Done;
    }

private:
    // The named columns' indexes in a file whose first record is `first`,
    // and whether that record is a header; false (m_missing naming it) when
    // a column named by its header is not there.
    bool findColumns(const CsvReader::Record& first)
    {
        m_columns.clear();
        bool byName = false;
        // Settled over the whole list before any column is looked up, because a single name makes
        // the first row a header for all of them: with "2,precio", column 2 has one too.
        for (const QString& c : m_options.columns)
            byName = byName || !isColumnNumber(c);
        std::vector<QString> values;
        for (const auto& f : first.fields)
            values.push_back(platform::fromInputBytes(CsvReader::value(first.raw(f))));
        for (const QString& c : m_options.columns) {
            qsizetype index = -1;
            if (isColumnNumber(c)) {
                // "3" becomes index 2. Whether the row is that long is not checked here; dataRow()
                // does so for each row.
                index = c.toInt() - 1;
            } else {
                // The first of several equal headers wins. Blanks around the header are ignored,
                // but case counts.
                for (size_t i = 0; i < values.size() && index < 0; ++i)
                    if (values[i].trimmed() == c)
                        index = qsizetype(i);
                if (index < 0) {
                    m_missing = c;
                    return false;
                }
            }
            // Being a map, it holds a column once even if it is named twice, by number and by name
            // for instance; a second conversion of the same field would spoil it. The label is
            // filled in below, when it is known whether there is a header.
            m_columns.emplace(index, QString());
        }
        if (m_options.header == Options::Header::Yes || byName) {
            m_header = true;
        } else if (m_options.header == Options::Header::No) {
            m_header = false;
        } else {
            // One named field that is neither empty nor an amount is enough: with column 2,
            // "Fecha;Importe" is a header and "Pan;1000" is data. A column beyond the end of the
            // row has no say.
            m_header = false;
            for (const auto& [index, name] : m_columns)
                if (index < qsizetype(first.fields.size())
                    && check(first.raw(first.fields[size_t(index)])) == FieldIs::NotAnAmount)
                    m_header = true;
        }
        // Column 2 is called «Importe» in messages when the header says so, else by its number,
        // index 1 + 1.
        for (auto& [index, name] : m_columns)
            name = m_header && index < qsizetype(values.size()) ? QStringLiteral("«%1»").arg(values[size_t(index)])
                                                                 : QString::number(index + 1);
        return true;
    }

    FieldIs check(QByteArrayView raw) const
    {
        const QByteArray value = CsvReader::value(raw);
        QString result;
        if (value.trimmed().isEmpty())
            return FieldIs::Empty;
        // convert() returns an error or nothing, so a true value here means refused. Its result is
        // not used. The size is tested first, so an overlong field is never handed to it.
        return value.size() > kFieldBytesKept || m_converter.convert(platform::fromInputBytes(value), result)
                   ? FieldIs::NotAnAmount
                   : FieldIs::Amount;
    }

    QByteArray headerRow(const CsvReader::Record& r) const
    {
        // With the amounts converted in place, no column is added and the header stays byte for
        // byte.
        if (!m_options.beside)
            return r.bytes.toByteArray();
        // In this file the direction is read for this suffix alone, while the amounts follow the
        // converter. Both must be set alike, or the header would name the wrong currency.
        const QByteArray suffix = m_options.direction == conversion::Direction::ToEuros ? " (€)" : " (pta)";
        QByteArray out;
        for (size_t i = 0; i < r.fields.size(); ++i) {
            if (i > 0)
                out += m_options.separator;
            const QByteArrayView raw = r.raw(r.fields[i]);
            out += raw;
            // The original header stays and its copy follows: "Importe" becomes "Importe;Importe
            // (€)". The copy is quoted only if its text needs it.
            if (m_columns.count(qsizetype(i)))
                out += m_options.separator
                       + encoded(CsvReader::value(raw).trimmed() + suffix, false, m_options.separator);
        }
        return out + r.ending.toByteArray();
    }

    QByteArray dataRow(const CsvReader::Record& r, qsizetype row)
    {
        if (r.fields.empty())
            return r.bytes.toByteArray(); // a line with nothing on it
        if (r.unclosedQuote) {
            m_sink.report(QStringLiteral("fila %1: las comillas abiertas no se cierran; se deja como está").arg(row));
            return r.bytes.toByteArray();
        }
        // All columns are checked before any is converted, so a row is never left half done: with
        // columns 2 and 4, a row of three fields keeps its column 2 unconverted too.
        for (const auto& [index, name] : m_columns)
            if (index >= qsizetype(r.fields.size())) {
                m_sink.report(QStringLiteral("fila %1: no tiene la columna %2; se deja como está").arg(row).arg(name));
                return r.bytes.toByteArray();
            }
        QByteArray out;
        out.reserve(r.bytes.size() + 16);
        for (size_t i = 0; i < r.fields.size(); ++i) {
            if (i > 0)
                out += m_options.separator;
            const CsvReader::Field& f = r.fields[i];
            const QByteArrayView raw = r.raw(f);
            const auto named = m_columns.find(qsizetype(i));
            if (named == m_columns.end()) {
                out += raw;
                continue;
            }
            // Both start as the outcome for a field that is not converted: the raw bytes in place,
            // and an empty new field. The separator is added below in either case, so the row's
            // field count does not depend on the result.
            QByteArray inPlace = raw.toByteArray();
            QByteArray beside;
            convertField(raw, f.quoted, row, named->second, inPlace, beside);
            out += m_options.beside ? raw.toByteArray() : inPlace;
            if (m_options.beside)
                out += m_options.separator + beside;
        }
        return out + r.ending.toByteArray();
    }

    // A named field: `inPlace` the field converted (or as it was), `beside`
    // the new field of --junto (empty unless converted).
    void convertField(QByteArrayView raw, bool quoted, qsizetype row, const QString& column, QByteArray& inPlace,
                      QByteArray& beside)
    {
        const QByteArray value = CsvReader::value(raw);
        // Marks off the amount between its blanks: " 1000 " has six bytes and gives from 1, to 5.
        qsizetype from = 0, to = value.size();
        while (from < to && isBlank(value[from]))
            ++from;
        while (to > from && isBlank(value[to - 1]))
            --to;
        if (from == to)
            return; // an empty field stays empty
        const QByteArray amount = value.sliced(from, to - from);
        QString result;
        const QString text = platform::fromInputBytes(amount);
        // Bytes are compared with the limit, so a field far too long is refused without being
        // converted, and its message quotes only the first 64 characters.
        const std::optional<QString> error = amount.size() > kFieldBytesKept
                                                 ? m_converter.refusal(text.left(64), true)
                                                 : m_converter.convert(text, result);
        if (error) {
            m_sink.report(QStringLiteral("fila %1, columna %2: %3").arg(row).arg(column, *error));
            return;
        }
        const QByteArray converted = platform::toInputBytes(result);
        // The blanks go back inside the field and its quotes remain: " 1000 " in quotes becomes "
        // 6,01 " in quotes. The new field of --junto gets the bare amount, quoted only if needed.
        inPlace = encoded(value.left(from) + converted + value.sliced(to), quoted, m_options.separator);
        beside = encoded(converted, false, m_options.separator);
    }

    const text_conversion::TextConverter& m_converter;
    const Options& m_options;
    ResultSink& m_sink;
    QString m_name;
    // Ordered by index, so of several columns missing in a row the leftmost is the one reported.
    std::map<qsizetype, QString> m_columns; // index -> how messages name it
    bool m_header = false;
    // Set only when findColumns() returns false.
    QString m_missing;
};

// One stream, named `name` in what is said, converted into `sink`.
StreamConversion::Outcome convertOne(const text_conversion::TextConverter& converter, const Options& options,
                                     ResultSink& sink, const LineSource::Read& read, const QString& name, bool first)
{
    // The reader is given a way to flush the sink, so results can be handed on between reads. It
    // refers to `sink`, which must outlive the reader.
    CsvReader reader(read, [&sink] { return sink.flush(); }, options.separator);
    return StreamConversion(converter, options, sink, name).convert(reader, first);
}

// A missing column needs no flush, as it is returned before anything is written. Otherwise the
// last results are flushed first, since a failure then counts for the status as well.
int status(StreamConversion::Outcome outcome, ResultSink& sink)
{
    if (outcome == StreamConversion::Outcome::ColumnMissing)
        return 2;
    return sink.flush() && !sink.anyFailed() ? 0 : 1;
}

} // namespace

char listSeparatorFor(QChar decimal)
{
    // With a decimal comma, "," as separator would force quotes around amounts such as 6,01.
    return decimal == u',' ? ';' : ',';
}

bool isColumnNumber(const QString& column)
{
    bool ok = false;
    const int n = column.toInt(&ok);
    // "0", "-1", "+2" and numbers too big for an int are all taken as header names. findColumns()
    // relies on this when it subtracts 1: the index is never negative.
    return ok && n > 0 && !column.startsWith(u'+');
}

int runStream(const text_conversion::TextConverter& converter, const Options& options,
              const LineSource::Read& read, std::FILE* out, std::FILE* err)
{
    ResultSink sink(out, err, "fila");
    return status(convertOne(converter, options, sink, read, QStringLiteral("la entrada"), true), sink);
}

int run(const text_conversion::TextConverter& converter, const Options& options, const QStringList& files,
        std::FILE* in, std::FILE* out, std::FILE* err)
{
    // One sink for all the files, so a failure in any of them reaches the final status.
    ResultSink sink(out, err, "fila");
    const auto one = [&](std::FILE* file, const QString& name, bool first) {
        // Tested before anything is read from the file. It counts as Done, so the files after it
        // are still converted.
        if (platform::feedsItself(file, out)) {
            sink.report(QStringLiteral("%1 es el mismo fichero que la salida").arg(name));
            return StreamConversion::Outcome::Done;
        }
        return convertOne(converter, options, sink,
                          [file](char* buffer, qint64 size) { return platform::readSome(file, buffer, size); }, name,
                          first);
    };
    if (files.isEmpty())
        return status(one(in, QStringLiteral("la entrada"), true), sink);
    auto outcome = StreamConversion::Outcome::Done;
    // ColumnMissing can come only from the first file. A lost output also ends as Done, so the
    // stream's error flag is what keeps the next files from being opened.
    for (qsizetype i = 0; i < files.size() && outcome == StreamConversion::Outcome::Done && !std::ferror(out); ++i) {
        const QString& name = files[i];
        // Binary mode keeps line endings as they are on Windows, where text mode would turn CR LF
        // into LF.
        std::FILE* file = name == u"-" ? in : std::fopen(platform::toInputBytes(name).constData(), "rb");
        if (!file) {
            sink.report(QStringLiteral("no se puede abrir %1: %2").arg(name, platform::systemReason(errno)));
            continue;
        }
        // First by position in the list, not first opened: if file 0 cannot be opened, file 1 is
        // still treated as a later one and copied when it lacks a column.
        outcome = one(file, name, i == 0);
        // `in` belongs to the caller and stays open.
        if (file != in)
            std::fclose(file);
    }
    return status(outcome, sink);
}

} // namespace csv_conversion
