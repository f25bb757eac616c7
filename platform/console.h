// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal a command-line answer goes to.
#pragma once

namespace platform {

// Makes the standard streams reach the terminal the program was started
// from, where they do not already go to a file or a pipe. A Windows program
// with a window has no console of its own; elsewhere there is nothing to do.
void useParentConsole();

} // namespace platform
