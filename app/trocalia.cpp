// SPDX-License-Identifier: GPL-3.0-or-later
// Trocalia: converts between Spanish pesetas and euros. The command line is answered here; the window is the window module's.

#include "app/batch_conversion.h"
#include "app/command_line.h"
#include "app/csv_conversion.h"
#include "app/window_main.h"
#include "platform/console.h"
#include "platform/locale_separators.h"

#include <cerrno>
#include <cstdio>

namespace {

// Standard output closed at the end of a command-line answer: an answer lost
// on its way (a full disk, a closed stream) is said once, and the status is 1.
// A stream whose error flag is set has had its loss said already.
int closeOutput(int status)
{
    if (std::ferror(stdout)) {
        std::fclose(stdout);
        return 1;
    }
    if (platform::close(stdout))
        return status;
    platform::writeText(stderr, platform::writeFailureMessage(errno));
    return 1;
}

// A whole answer on standard output.
int answer(const QString& text)
{
    if (!platform::writeText(stdout, text)) {
        platform::writeText(stderr, platform::writeFailureMessage(errno));
        return 1;
    }
    return closeOutput(0);
}

// The results go out in blocks as large as a pipe takes at once (the
// stream's own is a page), and whenever more input is waited for.
void bufferResults()
{
    static char results[1 << 16];
    std::setvbuf(stdout, results, _IOFBF, sizeof results);
}

// The amount columns of CSV files, the separator a spreadsheet of the
// user's numbers would use unless one is given.
int convertColumns(const command_line::Request& request, conversion::Direction direction)
{
    const QLocale numbers = platform::numberLocale();
    csv_conversion::Options options;
    options.columns = request.columns;
    options.direction = direction;
    options.beside = request.beside;
    options.header = request.header;
    options.separator =
        request.separator.value_or(csv_conversion::listSeparatorFor(platform::separatorsOf(numbers).decimal));
    // The files' line endings are their own.
    platform::keepEveryByte(stdin);
    platform::keepEveryByte(stdout);
    bufferResults();
    return closeOutput(csv_conversion::run(batch_conversion::converterFor(numbers, direction), options,
                                           request.amounts, stdin, stdout, stderr));
}

} // namespace

int main(int argc, char** argv)
{
    // Answered before anything else: no display, no window, no file.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << platform::fromInputBytes(argv[i]);
    const auto request = command_line::read(arguments);
    if (request.kind != command_line::Request::Run)
        platform::useParentConsole();
    switch (request.kind) {
    case command_line::Request::Help:
        return answer(command_line::helpText());
    case command_line::Request::Version:
        return answer(command_line::versionText());
    case command_line::Request::Unknown:
        platform::writeText(stderr, request.problem.isEmpty() ? command_line::unknownText(request.unknown)
                                                              : command_line::misuseText(request.problem));
        return 2;
    case command_line::Request::ToEuros:
    case command_line::Request::ToPesetas: {
        // No toolkit, no display, no placement file: amounts in, amounts out.
        const auto direction = request.kind == command_line::Request::ToEuros ? conversion::Direction::ToEuros
                                                                                : conversion::Direction::ToPesetas;
        if (request.csv)
            return convertColumns(request, direction);
        bufferResults();
        return closeOutput(batch_conversion::run(batch_conversion::converterForLocale(direction), request.amounts,
                                                 stdin, stdout, stderr));
    }
    case command_line::Request::Run:
        break;
    }
    return runWindow(argc, argv);
}
