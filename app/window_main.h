// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the program: everything from the toolkit's start to the end of its event loop. The command line never reaches it.
#pragma once

#include <QtPlugin>

// Starts the toolkit and runs the converter window until it closes; answers
// the program's exit status (1: no display, or a Qt platform that is not
// there). `argc` and `argv` are the program's own, Qt's options among them.
int windowMain(int argc, char** argv);

// The window module's one object (Linux): the window's code is a Qt plug-in
// beside the program, loaded only when a window is wanted, so that a
// conversion on the command line loads none of the toolkit's graphical
// libraries. The module holds the window's layers alone; what the command
// line shares with the window (the rules, the placement file's rules, the
// platform's core) it takes from the program, so that each is in the process
// once.
class WindowEntry
{
public:
    virtual ~WindowEntry() = default;
    // windowMain, run from the module.
    virtual int run(int argc, char** argv) = 0;
};
#define TROCALIA_WINDOW_ENTRY_IID "org.example.Trocalia.WindowEntry/1"
Q_DECLARE_INTERFACE(WindowEntry, TROCALIA_WINDOW_ENTRY_IID)

// Runs windowMain, wherever it is: linked in (Windows, one program file) or
// in the module beside the program (Linux), loaded for it. A module that
// cannot be loaded is said on standard error, status 1. The console twin of
// the Windows program starts the windowed program instead and returns at
// once.
int runWindow(int argc, char** argv);
