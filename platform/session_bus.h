// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the session bus answers, so that a silent one does not hold up the window.
#pragma once

#include <QByteArray>

#include <chrono>

namespace platform {

// Whether a D-Bus server at `address` (as in DBUS_SESSION_BUS_ADDRESS: the
// first "unix:path=" or "unix:abstract=" entry is tried) answers the first
// step of a connection within `timeout`. An address of another kind cannot
// be tried here and counts as answering.
bool busAnswers(const QByteArray& address, std::chrono::milliseconds timeout);

// The toolkit joins the session bus at start-up (for screen readers) and
// waits for its answer without end. Before it does, the bus is asked once,
// with a bounded wait; one that does not answer is left out for the rest of
// the program's run (DBUS_SESSION_BUS_ADDRESS set to "disabled:"), so that
// the window appears whatever the bus does. Returns whether it was left out.
bool leaveOutSilentSessionBus(std::chrono::milliseconds timeout = std::chrono::milliseconds(1000));

} // namespace platform
