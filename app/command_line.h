// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own command line: --help, --version and what is left for Qt. It starts nothing.
#pragma once

#include "app/csv_conversion.h"

#include <QString>
#include <QStringList>

#include <optional>

// The program's own command line, read before the toolkit starts, so that
// --help and --version answer without a display. --a-euros (-e) and
// --a-pesetas (-p) convert the amounts that follow them, or standard input,
// without a window: every argument after them is an amount, "-5" too. The
// window program takes no arguments of its own; Qt's options (-platform xcb,
// -style fusion, ...) are passed over for Qt to take.
namespace command_line {

struct Request {
    enum Kind { Run, Help, Version, Unknown, ToEuros, ToPesetas } kind = Run;
    QString unknown;     // the first argument that is neither ours nor Qt's
    QString problem;     // Unknown: or why the options given cannot be used together
    QStringList amounts; // ToEuros, ToPesetas: every argument after the option
    // With --columna (-c): the columns of CSV files converted, the files
    // being the arguments that are no option of it (`amounts` holds them).
    bool csv = false;
    QStringList columns;
    std::optional<char> separator; // --separador: one ASCII character, or "tab"
    csv_conversion::Options::Header header = csv_conversion::Options::Header::Guess;
    bool beside = false; // --junto
};

Request read(const QStringList& arguments); // without the program's name

// The whole of --help: the options, then what this system's help says.
QString helpText();
// Where the separators come from and where the window's place is kept, as
// this system has them (command_line_unix.cpp, command_line_win.cpp).
QString systemHelpText();
QString versionText();
// The one line for an argument that is neither ours nor Qt's.
QString unknownText(const QString& argument);
// The one line for options that cannot be used so (`why`).
QString misuseText(const QString& why);

} // namespace command_line
