// SPDX-License-Identifier: GPL-3.0-or-later
// Font preparation at start-up on Windows: the window's typeface, carried inside the program, made known to Qt.
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace platform {

// Windows has no fontconfig and names no "Sans Serif": Qt's default font is
// the system's own. The window's labels and fields are set in Liberation
// Sans, the metric twin of Arial, which the program carries (a Windows
// without it, or Wine, would otherwise substitute a face of other widths).
QString StartupFonts::sansSerifFamily()
{
    return {};
}

StartupFonts::StartupFonts() = default;

void StartupFonts::prepareAlongside(QGuiApplication& app, const std::function<void()>& work)
{
    (void)app;
    for (const char* face : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(face));
    work();
}

} // namespace platform
