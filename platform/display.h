// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a window system that lets the window keep its place, and saying plainly when no display can be opened.
#pragma once

#include <QString>

namespace platform {

// The window must open where it was and stay above other windows. Where the
// session's own window system cannot ask for that and one that can is at
// hand, the program uses that one, unless the user chose the toolkit's
// platform. Call before the application object exists.
void chooseWindowSystem();

// While it lives (around the making of the application object, which
// connects to the display), a toolkit that cannot start does not abort the
// program with its own messages: the program prints one line of its own that
// says what failed, and exits with status 1. For a display that cannot be
// opened, "trocalia: no se puede abrir la pantalla ..." naming the display;
// for a platform of the toolkit's that is not there or cannot be loaded,
// "trocalia: no se encuentra la plataforma de Qt "nonesuch"; las que hay son:
// ..." with the toolkit's list. Other messages of that time are passed on once
// it ends.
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
