// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own command line: --help, --version and what is left for Qt. It starts nothing.
#pragma once

#include <QString>
#include <QStringList>

// The program's own command line, read before the toolkit starts, so that
// --help and --version answer without a display. The window program takes no
// arguments of its own; Qt's options (-platform xcb, -style fusion, ...) are
// passed over for Qt to take.
namespace command_line {

struct Request {
    enum Kind { Run, Help, Version, Unknown } kind = Run;
    QString unknown; // the first argument that is neither ours nor Qt's
};

Request read(const QStringList& arguments); // without the program's name

QString helpText();
QString versionText();
// The one line for an argument that is neither ours nor Qt's.
QString unknownText(const QString& argument);

} // namespace command_line
