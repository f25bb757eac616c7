// SPDX-License-Identifier: GPL-3.0-or-later
// Converting amounts from the command line or a stream, one a line, by the window's rules, without a window.
#pragma once

#include "app/line_source.h"
#include "converter/text_conversion.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdio>
#include <optional>

// Amounts in, converted amounts out, for scripts and long lists: lines are
// read and results written; each amount is converted by a TextConverter.
// Nothing here touches a display, a window, the placement file or the session
// bus; only QtCore is used.
namespace batch_conversion {

// Amounts written as in `numbers`: its separators, and thousands grouped
// unless it is the C locale or omits its group separator.
text_conversion::TextConverter converterFor(const QLocale& numbers, conversion::Direction direction);
// As the user writes numbers (platform::numberLocale()).
text_conversion::TextConverter converterForLocale(conversion::Direction direction);

// Converts each of `amounts`, or, with none, each line of `in` until its end,
// writing one result a line to `out` as it goes: what each read of `in`
// brings is converted and handed on before the next read, so a terminal or an
// open pipe has each line's answer as soon as the line is in (memory stays constant
// whatever the input's size) and each failure to `err` with its line (or
// argument) number: "trocalia: línea 3: 'abc' no es un valor punto flotante
// válido." (the line's control characters shown as escapes). A failed line
// leaves an empty line in `out`, so the lines stay aligned. An output that
// takes not all it is given (a full disk, a closed stream) ends the run at
// once, said on `err` with the system's reason, and leaves `out`'s error flag
// set; a reader that has gone (a broken pipe) is not told. Input that cannot
// be read ends the run, said with the system's reason; a line it cut off gets
// no result. Returns the exit status: 1 if any line failed, the input could
// not be read or the output was lost, else 0. An output that is the same
// regular file as `in`, with input left to read, would feed the input its own
// results without end: refused with a message before anything is read or
// written, status 1.
int run(const text_conversion::TextConverter& converter, const QStringList& amounts, std::FILE* in, std::FILE* out, std::FILE* err);

// The same over the lines `read` brings (LineSource): a line longer than a
// field takes, however many blanks make it so, is no amount.
int runStream(const text_conversion::TextConverter& converter, const LineSource::Read& read, std::FILE* out,
              std::FILE* err);

} // namespace batch_conversion
