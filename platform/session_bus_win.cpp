// SPDX-License-Identifier: GPL-3.0-or-later
// Windows has no D-Bus session bus: nothing to ask, nothing to leave out.
#include "platform/session_bus.h"

namespace platform {

bool busIsSilent(const QByteArray&, std::chrono::milliseconds)
{
    return false;
}

bool leaveOutSilentSessionBus(std::chrono::milliseconds)
{
    return false;
}

} // namespace platform
