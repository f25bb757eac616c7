// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the toolkit and the converter window.
#include "app/window_main.h"

#include "app/application.h"
#include "converter/converter_window.h"
#include "platform/display.h"
#include "platform/end_requests.h"
#include "platform/fonts.h"
#include "platform/session_bus.h"

#include <QAccessible>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <memory>

namespace {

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

int windowMain(int argc, char** argv)
{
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
