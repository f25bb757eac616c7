// SPDX-License-Identifier: GPL-3.0-or-later
// The standard streams on Linux already reach the terminal: nothing to do.
#include "platform/console.h"

namespace platform {

void useParentConsole() {}

} // namespace platform
