// SPDX-License-Identifier: GPL-3.0-or-later
// Trocalia: converts between Spanish pesetas and euros.

#include "app/application.h"
#include "app/batch_conversion.h"
#include "app/command_line.h"
#include "converter/converter_window.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/end_requests.h"
#include "platform/fonts.h"
#include "platform/services.h"
#include "platform/session_bus.h"

#include <QAccessible>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <cerrno>
#include <cstdio>
#include <memory>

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

// Read with the PNG decoder built into Qt. Left to guess the format, the image
// reader loads every image format plug-in (and libjpeg with one of them) to ask
// each whether it knows the file, which costs the start-up a millisecond.
QIcon windowIcon()
{
    QImageReader reader(QStringLiteral(":/trocalia.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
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
        platform::writeText(stderr, command_line::unknownText(request.unknown));
        return 2;
    case command_line::Request::ToEuros:
    case command_line::Request::ToPesetas:
        // No toolkit, no display, no placement file: amounts in, amounts out.
        return closeOutput(batch_conversion::run(batch_conversion::converterForLocale(
                                                     request.kind == command_line::Request::ToEuros
                                                         ? conversion::Direction::ToEuros
                                                         : conversion::Direction::ToPesetas),
                                                 request.amounts, stdin, stdout, stderr));
    case command_line::Request::Run:
        break;
    }
    // From the first moment: a log-out during start-up still saves the place.
    platform::EndRequests::install();
    platform::chooseWindowSystem();
    // A session bus that never answers would keep the window from ever
    // appearing: the toolkit waits on it without end.
    platform::leaveOutSilentSessionBus();
    platform::StartupFonts fonts;
    auto displayCheck = std::make_unique<platform::DisplayCheck>();
    Application app(argc, argv);
    displayCheck.reset();
    app.setTitle(QStringLiteral("Trocalia"));
    app.setDesktopFileName(QStringLiteral("org.example.Trocalia"));
    fonts.prepareAlongside(app, [&app] {
        // Joining the accessibility bus mostly waits on D-Bus.
        QAccessible::isActive();
        app.setWindowIcon(windowIcon());
    });
    app.createMainWindow<ConverterWindow>();
    return app.run();
}
