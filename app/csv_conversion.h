// SPDX-License-Identifier: GPL-3.0-or-later
// Converting the amount columns of CSV files, every other byte kept, without a window.
#pragma once

#include "app/line_source.h"
#include "converter/text_conversion.h"

#include <QString>
#include <QStringList>

#include <cstdio>

// The amounts of named columns of a CSV file converted as the line mode
// converts amounts, the rest of the file written back byte for byte: fields
// not named, the header, quotes, blanks around an amount, line endings as
// they came, a last line without its ending, a byte-order mark. Records are
// read as CsvReader frames them and written as each is read.
namespace csv_conversion {

struct Options {
    // Each by number from 1, or by the name a file's first row gives it.
    QStringList columns;
    char separator = ';';
    // Whether each file's first row names its columns: said, or guessed (a
    // row whose field in a named column is neither empty nor an amount).
    enum class Header { Guess, Yes, No } header = Header::Guess;
    // The converted amount in a new field right after each named column
    // (its header the column's name with " (€)" or " (pta)"), not in its place.
    bool beside = false;
    conversion::Direction direction = conversion::Direction::ToEuros;
};

// The separator a user's spreadsheet would use for numbers written with
// `decimal`: ";" where the decimal separator is a comma, "," otherwise.
char listSeparatorFor(QChar decimal);

// Whether a column of Options::columns is named by its number (from 1).
bool isColumnNumber(const QString& column);

// Converts `files` one after another (each file's first row its own), or
// standard input `in` when there are none, to `out`. A field that is no
// amount, a row without a named column and a quote left open are said on
// `err` with their row (a spreadsheet's number: the header is row 1) and
// kept as they were. A column named by a header that the first file lacks
// is said before anything is written: status 2. Otherwise the status is 1
// if anything was said (a later file without the column is copied as it
// is), or a file could not be read or the output was lost, else 0.
int run(const text_conversion::TextConverter& converter, const Options& options, const QStringList& files,
        std::FILE* in, std::FILE* out, std::FILE* err);

// One stream, as the first of the files.
int runStream(const text_conversion::TextConverter& converter, const Options& options,
              const LineSource::Read& read, std::FILE* out, std::FILE* err);

} // namespace csv_conversion
