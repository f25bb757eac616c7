// SPDX-License-Identifier: GPL-3.0-or-later
// Converting amounts from the command line or a stream, one a line, by the window's rules, without a window.
#pragma once

#include "amount_rules/amount_format.h"
#include "platform/locale_separators.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdio>
#include <optional>

// Amounts in, converted amounts out, for scripts and long lists: each amount
// is read as a field reads pasted text and written as the other field shows
// it, with the locale's separators. Nothing here touches a display, a window,
// the placement file or the session bus; only QtCore is used.
namespace batch_conversion {

enum class Direction { ToEuros, ToPesetas };

// What one line gives: the converted amount, or the message to report.
struct LineResult {
    QString text;                // the converted amount; empty for an empty line or a failure
    std::optional<QString> error; // the program's own message, as the error box words it
    friend bool operator==(const LineResult&, const LineResult&) = default;
};

// The display format of the field a result goes to, as the window's design
// sets it: pesetas whole and grouped (",0"), euros with cents (",0.00").
QString displayPattern(Direction direction);

class LineConverter {
public:
    // `grouping`: whether the locale groups thousands (the C locale does not:
    // "1000", not "1,000").
    LineConverter(Direction direction, platform::Separators separators, bool grouping);

    // One amount: blanks (spaces, tabs, a carriage return) at either end are
    // ignored; an empty line gives an empty result. A text that is not a
    // number, or is longer than a field takes, gives "'x' no es un valor
    // punto flotante válido."; a result beyond the number type gives
    // "Desbordamiento de punto flotante."
    // es_ES, to euros: "1.000" -> "6,01"; to pesetas: "6,01" -> "1.000".
    LineResult convert(QStringView line) const;

private:
    Direction m_direction;
    platform::Separators m_separators;
    amount_text::NumberPattern m_pattern;
};

// The separators and grouping of the locale that LC_ALL, LC_NUMERIC and LANG
// choose, in that order.
LineConverter converterForLocale(Direction direction);

// Converts each of `amounts`, or, with none, each line of `in` until its end,
// writing one result a line to `out` as it goes (memory stays constant
// whatever the input's size) and each failure to `err` with its line (or
// argument) number: "trocalia: línea 3: 'abc' no es un valor punto flotante
// válido." (the line's control characters shown as escapes). A failed line
// leaves an empty line in `out`, so the lines stay aligned. An output that
// takes not all it is given (a full disk, a closed stream) ends the run at
// once, said on `err` with the system's reason, and leaves `out`'s error flag
// set; a reader that has gone (a broken pipe) is not told. Returns the exit
// status: 1 if any line failed or the output was lost, else 0.
int run(const LineConverter& converter, const QStringList& amounts, std::FILE* in, std::FILE* out, std::FILE* err);

} // namespace batch_conversion
