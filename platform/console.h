// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal a command-line answer goes to.
#pragma once

#include <QStringView>

#include <cstdio>

namespace platform {

// Makes the standard streams reach the terminal the program was started
// from, where they do not already go to a file or a pipe. A Windows program
// with a window has no console of its own; elsewhere there is nothing to do.
void useParentConsole();

// Writes `text` to `stream` as the reader will see it: in the locale's
// encoding, or, where the stream is a Windows console, as the console's own
// characters, whatever its code page (a console shows text in a code page
// other than a file's).
void writeText(std::FILE* stream, QStringView text);

} // namespace platform
