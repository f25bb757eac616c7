// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal a command-line answer goes to: what is read from it, what is written to it, and how a failed write is said.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdio>

namespace platform {

// Makes the standard streams reach the terminal the program was started
// from, where they do not already go to a file or a pipe. A Windows program
// with a window has no console of its own; elsewhere there is nothing to do.
// Reads and writes `stream`'s bytes as they are: Windows' runtime would turn
// "\r\n" read into "\n" and "\n" written into "\r\n" (a file whose line
// endings are its own, such as a CSV file's). Nothing to do on Linux.
void keepEveryByte(std::FILE* stream);

void useParentConsole();

// Writes `text` to `stream` as the reader will see it: in the locale's
// encoding, or, where the stream is a Windows console, as the console's own
// characters, whatever its code page (a console shows text in a code page
// other than a file's). False when the stream did not take all of it; errno
// says why.
bool writeText(std::FILE* stream, QStringView text);

// Writes `size` bytes to `stream` through its buffer, as fwrite does, for a
// stream only the calling thread writes to (where the C library can write
// without taking the stream's lock, it does): false when the stream did not
// take them all.
bool writeBytes(std::FILE* stream, const char* bytes, size_t size);

// Reads from `stream` what it has now, at most `size` bytes, waiting only
// until some arrive: a terminal gives what was typed up to Enter, a pipe what
// was written to it, a file as much as was asked. The stream's own buffer is
// passed by, so no other read of it may be mixed in. 0 at the end of the
// input (one end, as a terminal gives it, is the end); -1 when it cannot be
// read, errno saying why.
qint64 readSome(std::FILE* stream, char* buffer, qint64 size);

// Whether writing to `out` would feed `in`: both are the same regular file,
// and `in` has not reached its end (results appended to it would be read
// back), as a program that copies a file onto itself asks.
bool feedsItself(std::FILE* in, std::FILE* out);

// Bytes given on the command line or read from a stream, as characters, in
// the encoding the system gives its programs' text. A byte that is no
// character of it is kept as the lone surrogate U+DC80 + byte, so that
// printable() can name it; such a text is never a number.
QString fromInputBytes(QByteArrayView bytes);
// The bytes fromInputBytes() read `text` from: its characters in the
// system's encoding, a byte that was no character as that byte (a file name
// that is no text of the encoding opens as itself).
QByteArray toInputBytes(QStringView text);

// A text as it may be shown on a terminal: control characters (C0, DEL, C1),
// invisible format characters (such as the direction overrides), line and
// paragraph separators, and bytes that were no characters are written as
// escapes ("\x1b", "\u202e", "\U000e0001"); every other character, letters
// with accents and the euro sign among them, stays as it is.
QString printable(QStringView text);

// Flushes and closes `stream`: false when anything written to it was lost
// (errno says why).
bool close(std::FILE* stream);

// The system's own words for `error` (an errno value), in the user's
// language where the system has it, with all its letters: "Descriptor de
// fichero erróneo".
QString systemReason(int error);

// What the program says when its output could not be written, with the
// system's reason for `error` (an errno value), as one line: "trocalia: no se
// puede escribir en la salida estándar: No space left on device\n". Empty for
// a pipe whose reader has gone (EPIPE): the reader asked for no more.
QString writeFailureMessage(int error);

} // namespace platform
