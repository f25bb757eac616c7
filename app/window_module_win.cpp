// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the window's code is linked into the one program file.
#include "app/window_main.h"

int runWindow(int argc, char** argv)
{
    return windowMain(argc, argv);
}
