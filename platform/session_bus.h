// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the session bus answers, so that a silent one does not hold up the window.
#pragma once

#include <QByteArray>

#include <chrono>

namespace platform {

// Whether a session bus at `address` (as in DBUS_SESSION_BUS_ADDRESS) takes
// a connection but does not answer its first step within `timeout`. Nobody
// listening there is no silent bus (the toolkit finds that out at once by
// itself), and a system without a session bus has none.
bool busIsSilent(const QByteArray& address, std::chrono::milliseconds timeout);

// Where the toolkit joins a session bus at start-up (for screen readers) it
// waits for its answer without end. Before it does, the bus is asked once,
// with a bounded wait; one that does not answer is left out for the rest of
// the program's run, so that the window appears whatever the bus does.
// Where no bus is named at all, none is joined either: the toolkit would
// start one of its own that nobody knows of. Returns whether the bus was
// left out; false on a system without session buses.
bool leaveOutSilentSessionBus(std::chrono::milliseconds timeout = std::chrono::milliseconds(1000));

} // namespace platform
