// SPDX-License-Identifier: GPL-3.0-or-later
// The display on Windows: always the desktop of the session the program runs in, so nothing to check or choose.
#include "platform/display.h"

namespace platform {

void chooseWindowSystem() {}

DisplayCheck::DisplayCheck() = default;
DisplayCheck::~DisplayCheck() = default;

QString DisplayCheck::failureLine()
{
    return {};
}

} // namespace platform
