// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the X11 platform under Wayland and saying plainly when no display can be opened.
#pragma once

#include <QString>

namespace platform {

// The window must open where it was and stay above other windows, which a
// Wayland client cannot ask for. In a Wayland session where the user has not
// chosen a Qt platform and an X server (XWayland) is at hand, the program
// runs as an X11 client instead. Call before the application object exists.
void preferX11OnWayland();

// While it lives (around the making of the application object, which
// connects to the display), a toolkit that cannot reach the display does not
// abort the program with its own messages: the program prints one line of
// its own, "trocalia: no se puede abrir la pantalla ..." naming the display,
// and exits with status 1. Other messages of that time are passed on once it
// ends.
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // The line printed for the display this process would use.
    static QString failureLine();
};

} // namespace platform
