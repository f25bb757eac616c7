// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the amount columns of CSV files converted, every other byte as it was, however the reads cut the file.
#include "app/csv_conversion.h"
#include "app/csv_reader.h"

#include "support/cut_stream.h"
#include "support/stream_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// What one run leaves behind. Comparing two of them compares the messages as well as the output
// and status, so a warning that depended on the cutting would fail a test too.
struct Ran {
    std::string out, err;
    int status;
    friend bool operator==(const Ran&, const Ran&) = default;
};

// GoogleTest finds this by argument-dependent lookup when an EXPECT_EQ on two runs fails.
// PrintToString escapes control bytes, so a stray CR or NUL shows in the report.
void PrintTo(const Ran& r, std::ostream* os)
{
    *os << "status " << r.status << ", out " << testing::PrintToString(r.out) << ", err "
        << testing::PrintToString(r.err);
}

// What a TextConverter needs to know of a locale. Without grouping a million pesetas come out as
// "6010.12", with it as "6,010.12".
struct Locale {
    platform::Separators separators;
    bool grouping;
};
// The decimal separator stands first, the thousands separator second: swapped, "1.000" would no
// longer read as a thousand here.
const Locale kSpanish{{u',', u'.'}, true};
const Locale kEnglish{{u'.', u','}, true};
// The thousands separator is U+202F, three bytes in UTF-8 (E2 80 AF), so a converted amount can
// hold bytes outside ASCII.
const Locale kFrench{{u',', QChar(0x202F)}, true};
const Locale kC{{u'.', u','}, false};

// Runs one stream through the CSV conversion and collects all it wrote. The stream comes by value
// and the reader lambda refers to that copy, so its position carries over from read to read within
// this run only.
Ran converted(Stream s, csv_conversion::Options options, const Locale& locale = kSpanish)
{
    const text_conversion::TextConverter converter(options.direction, locale.separators, locale.grouping);
    // tmpfile opens in binary mode, so "\r\n" and "\n" are stored as written on every platform and
    // the byte comparisons hold.
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int status = csv_conversion::runStream(converter, options, [&s](char* b, qint64 n) { return s(b, n); },
                                                 out, err);
    return {takeText(out), takeText(err), status};
}

// Options with the separator set outright. Direction and header keep their defaults, which the
// cases below see as pesetas to euros and a guessed header.
csv_conversion::Options columns(QStringList names, char separator = ';')
{
    csv_conversion::Options o;
    o.columns = std::move(names);
    o.separator = separator;
    return o;
}

} // namespace

// Files and the bytes that come out of them: the named columns' amounts
// converted, quoted as they were or as they must be, everything else as it
// came.
TEST(CsvConversion, ConvertsTheNamedColumnsAndKeepsEveryOtherByte)
{
    // These helpers take options and hand them back changed, so a case can nest them, as in
    // beside(noHeader(toPesetas(columns({"1"})))).
    const auto beside = [](csv_conversion::Options o) {
        o.beside = true;
        return o;
    };
    const auto noHeader = [](csv_conversion::Options o) {
        o.header = csv_conversion::Options::Header::No;
        return o;
    };
    const auto toPesetas = [](csv_conversion::Options o) {
        o.direction = conversion::Direction::ToPesetas;
        return o;
    };
    // Status 0 means that every named amount was converted or empty, 1 that something was kept as
    // it was and reported, 2 that a named column was not found and nothing was written. Amounts
    // follow 166.386 pesetas to the euro: 250.000 gives 1.502,53, and 6,01 euros give 999.98,
    // rounded to 1.000.
    const struct Case {
        const char* what;
        std::string in;
        csv_conversion::Options options;
        Locale locale;
        std::string out;
        int status;
    } cases[] = {
        {"a bank statement: CRLF, a header, by name",
         "Fecha;Concepto;Importe\r\n02/01/2001;N\xC3\xB3mina;250.000\r\n03/01/2001;Luz;-8.500\r\n",
         columns({"Importe"}), kSpanish,
         "Fecha;Concepto;Importe\r\n02/01/2001;N\xC3\xB3mina;1.502,53\r\n03/01/2001;Luz;-51,09\r\n", 0},
        {"by number, the header guessed",
         "Fecha;Concepto;Importe\n02/01/2001;Pan;100\n", columns({"3"}), kSpanish,
         "Fecha;Concepto;Importe\n02/01/2001;Pan;0,60\n", 0},
        {"no header: the first row is data", "1000;a\n2500;b", columns({"1"}), kSpanish, "6,01;a\n15,03;b", 0},
        {"quoted fields, doubled quotes, separators and line breaks inside",
         "\"Nombre; largo\";\"Precio\"\n\"Caja \"\"grande\"\"\n(roja)\";\"1.000\"\r\n", columns({"Precio"}), kSpanish,
         "\"Nombre; largo\";\"Precio\"\n\"Caja \"\"grande\"\"\n(roja)\";\"6,01\"\r\n", 0},
        {"several columns, mixed endings, a last line without its ending",
         "a;1000;b;2000\r\nc;3000;d;4000\ne;;f;  5000 \r\n", columns({"2", "4"}), kSpanish,
         "a;6,01;b;12,02\r\nc;18,03;d;24,04\ne;;f;  30,05 \r\n", 0},
        {"a byte-order mark stays where it was, out of the header's name",
         "\xEF\xBB\xBFImporte;Nota\n1000;x\n", columns({"Importe"}), kSpanish, "\xEF\xBB\xBFImporte;Nota\n6,01;x\n", 0},
        {"the separator in a converted amount: quoted",
         "Price,Note\n1000,x\n", toPesetas(columns({"Price"}, ',')), kEnglish, "Price,Note\n\"166,386\",x\n", 0},
        {"English, to euros", "Amount,Note\n1000000,\"a, b\"\n", columns({"Amount"}, ','), kEnglish,
         "Amount,Note\n\"6,010.12\",\"a, b\"\n", 0},
        {"French, its narrow no-break space", "Montant;Note\n1000000;x\n", columns({"Montant"}), kFrench,
         "Montant;Note\n6\xE2\x80\xAF" "010,12;x\n", 0},
        {"C", "Amount,Note\n1000000,x\n", columns({"Amount"}, ','), kC, "Amount,Note\n6010.12,x\n", 0},
        {"tab separated", "Importe\tNota\n1000\tx\n", columns({"Importe"}, '\t'), kSpanish, "Importe\tNota\n6,01\tx\n",
         0},
        {"beside: a new field and its header", "Concepto;Importe;Nota\nPan;1000;x\nVino;;y\n",
         beside(columns({"Importe"})), kSpanish,
         "Concepto;Importe;Importe (\xE2\x82\xAC);Nota\nPan;1000;6,01;x\nVino;;;y\n", 0},
        {"beside, to pesetas, no header", "6,01;x\n", beside(noHeader(toPesetas(columns({"1"})))), kSpanish,
         "6,01;1.000;x\n", 0},
        {"empty lines stay", "Importe\n\n1000\n\n", columns({"Importe"}), kSpanish, "Importe\n\n6,01\n\n", 0},
        {"a field that is no amount stays as it was, said", "Importe\n12,3,4\n1000\n", columns({"1"}, '|'), kSpanish,
         "Importe\n12,3,4\n6,01\n", 1},
        {"a short row stays as it was, said", "a;b;Importe\nx;y;1000\nx;y\n", columns({"Importe"}), kSpanish,
         "a;b;Importe\nx;y;6,01\nx;y\n", 1},
        {"a quote left open: the rest of the file is its record, kept, said", "Importe;Nota\n1000;\"sin cerrar\n2000",
         columns({"Importe"}), kSpanish, "Importe;Nota\n1000;\"sin cerrar\n2000", 1},
        {"a column the header lacks: nothing written", "Fecha;Concepto\n1;2\n", columns({"Importe"}), kSpanish, "",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ran r = converted({c.in}, c.options, c.locale);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.status, c.status) << r.err;
        // Messages and status must agree: a run that ends in 0 says nothing, and any other status
        // comes with a reason.
        EXPECT_EQ(r.err.empty(), c.status == 0) << r.err;
    }
}

// What is said names the row as a spreadsheet numbers it (the header is row
// 1, a record with a line break inside it one row) and the column by its
// name in the header.
TEST(CsvConversion, SaysTheRowAndTheColumnOfWhatItCannotConvert)
{
    // The quoted record spans two lines of text but counts as row 2, so "12,3,4" is in row 3
    // although it stands on the fourth line, and the one-field "y" is row 4.
    const Ran r = converted({"Nota;Importe\n\"dos\nl\xC3\xADneas\";1000\nx;12,3,4\ny\n"}, columns({"Importe"}));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("trocalia: fila 3, columna \xC2\xABImporte\xC2\xBB: '12,3,4' no es un valor punto flotante"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("trocalia: fila 4: no tiene la columna \xC2\xABImporte\xC2\xBB"), std::string::npos) << r.err;
    // The first row starts with an amount and is taken as data, so it is row 1 and there is no
    // name to show: the message gives the column's number instead.
    const Ran n = converted({"1000;x\nabc;y\n"}, columns({"1"}));
    EXPECT_NE(n.err.find("fila 2, columna 1: 'abc'"), std::string::npos) << n.err;
}

namespace {

// A random CSV file: fields of any bytes, quoted or not (a quoted one with
// separators, quotes and line breaks inside), amounts in column 2.
std::string randomCsv(std::mt19937& rng)
{
    // A number from 0 to n - 1, so n must be at least 1.
    const auto pick = [&rng](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    std::string file = pick(4) == 0 ? "\xEF\xBB\xBF" : "";
    const int rows = 1 + pick(12);
    for (int row = 0; row < rows; ++row) {
        // One to five fields: a row with a single field has no column 2, which exercises the
        // short-row path as well.
        const int fields = 1 + pick(5);
        for (int f = 0; f < fields; ++f) {
            if (f > 0)
                file += ';';
            // Index 1 is column 2, the one converted. Two times in three it holds an entry of this
            // list, valid or not; otherwise it falls through to random bytes like its neighbours.
            if (f == 1 && pick(3) != 0) {
                const char* amounts[] = {"1000", "2.500", " 6 ", "-12", "", "abc", "1e3", "0,5"};
                const std::string a = amounts[pick(8)];
                file += pick(2) ? "\"" + a + "\"" : a;
                continue;
            }
            std::string value;
            for (int i = pick(8); i > 0; --i) {
                // The array has no terminator, so sizeof counts exactly its entries, the NUL among
                // them.
                const char bytes[] = {'a', ';', '"', '\n', '\r', ' ', '\0', char(0xC3), char(0xB1), char(0xFF), '1'};
                value += bytes[pick(sizeof bytes)];
            }
            // A value with a separator, quote or line break has to be quoted, or it would split
            // into other fields or rows; the rest are quoted half the time.
            if (pick(2) || value.find_first_of(";\"\n\r") != std::string::npos) {
                std::string quoted = "\"";
                // Quotes inside are doubled: a"b becomes "a""b".
                for (char c : value)
                    quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
                file += quoted + "\"";
            } else {
                file += value;
            }
        }
        // Each row picks its own ending, so files mix CRLF and LF; the last row goes without one a
        // third of the time.
        if (row + 1 < rows || pick(3))
            file += pick(2) ? "\r\n" : "\n";
    }
    return file;
}

} // namespace

// Any cutting of a file into reads, down to a byte a read, gives the output
// and the status of the whole file in one read; the fields not named come
// out byte for byte.
TEST(CsvConversion, TheSameHoweverTheReadsCutTheFile)
{
    // A fixed seed gives the same files on each run with the same standard library, so a reported
    // round can be repeated.
    std::mt19937 rng(20270105);
    for (int round = 0; round < 200; ++round) {
        const std::string input = randomCsv(rng);
        auto options = columns({"2"});
        // With a guess, the first random row could be taken for a header and left unconverted.
        options.header = csv_conversion::Options::Header::No;
        const Ran whole = converted({input}, options);
        std::vector<size_t> cuts;
        // Odd rounds cut into one to three bytes, which splits byte-order marks, CRLF pairs and
        // doubled quotes; even rounds go up to 40.
        std::uniform_int_distribution<size_t> size(1, round % 2 ? 3 : 40);
        // The step runs after the body, so back() is the cut just added; the last may reach past
        // the end of the input.
        for (size_t at = 0; at < input.size(); at += cuts.back())
            cuts.push_back(size(rng));
        EXPECT_EQ(converted({input, cuts}, options), whole) << "round " << round;
        // One read more than there are bytes, so that the end of the input is also met by a
        // one-byte read.
        EXPECT_EQ(converted({input, std::vector<size_t>(input.size() + 1, 1)}, options), whole) << "round " << round;
        // Nothing named: the file comes out as it went in.
        auto nothing = columns({"9"});
        nothing.header = csv_conversion::Options::Header::No;
        const Ran copied = converted({input, cuts}, nothing);
        if (copied.status == 0) {
            EXPECT_EQ(copied.out, input) << "round " << round;
        }
    }
}

// A read that fails ends the file: the record it cut off is not written,
// and the failure is said.
TEST(CsvConversion, AReadThatFailsLeavesOutTheRecordItCut)
{
    // The header takes 8 bytes and the first amount 5, so failing at 15 leaves "20" of "2000".
    // Taken for a whole record, it would come out as a wrong but plausible 0,12.
    const Ran r = converted({"Importe\n1000\n2000\n3000\n", {}, 15}, columns({"Importe"}));
    EXPECT_EQ(r.out, "Importe\n6,01\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("no se puede leer la entrada"), std::string::npos) << r.err;
}
