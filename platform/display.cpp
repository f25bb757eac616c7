/*
 * Steers Qt to X11 in a Wayland session, through an environment variable Qt reads when the
 * application object is made.
 */
#include "display.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace platform {

void preferX11OnWayland()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    const bool wayland = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")
                         || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    // Without an X server to connect to, xcb could not start.
    if (wayland && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace platform
