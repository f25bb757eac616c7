// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own command line: --help, --version and what is left for Qt. It starts nothing.
#pragma once

#include <QString>
#include <QStringList>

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
    QStringList amounts; // ToEuros, ToPesetas: every argument after the option
    // With --columna (-c): the columns of CSV files converted, the files
    // being the arguments that are no option of it (`amounts` holds them).
    bool csv = false;
    QStringList columns;
    QString separator;   // as given (one character, or "tab"), or empty
    enum class Header { Guess, Yes, No } header = Header::Guess;
    bool beside = false; // --junto
    QString problem;     // why these options cannot be used (Unknown)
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

} // namespace command_line
