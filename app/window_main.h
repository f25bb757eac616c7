// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the program: everything from the toolkit's start to the end of its event loop. The command line never reaches it.
#pragma once

// Starts the toolkit and runs the converter window until it closes; answers
// the program's exit status (1: no display, or a Qt platform that is not
// there). `argc` and `argv` are the program's own, Qt's options among them.
// Where the window's code is a module of its own (Linux), the program loads
// it for this one call, so that a conversion on the command line loads none
// of the toolkit's graphical libraries.
extern "C" int trocalia_window_main(int argc, char** argv);

// Runs trocalia_window_main, wherever it is: linked in (Windows, one program
// file) or in the module beside the program (Linux), loaded for it. A module
// that cannot be loaded is said on standard error, status 1. The console twin
// of the Windows program starts the windowed program instead and returns at
// once.
int runWindow(int argc, char** argv);
