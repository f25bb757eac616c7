// SPDX-License-Identifier: GPL-3.0-or-later
// The signals that end a session, turned into a normal close. It saves nothing itself.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace platform {

// The signals by which a session or a terminal ends a program: SIGTERM (a
// log-out, `kill`), SIGHUP (the terminal went away) and SIGINT (Ctrl+C).
// Caught, they end the program through its own close path, so that what it
// saves on closing is saved.
//
// install() catches them from the first moment; a signal that comes in
// before anybody watches is kept and handled once watching starts. The
// handler only writes the signal's number to a pipe, which the event loop
// reads: nothing that runs at the time of a signal (a save, say) is ever
// interrupted by what the signal does.
class EndSignals : public QObject {
    Q_OBJECT

public:
    // Catches the three signals for the rest of the process. Call once, early.
    static void install();

    // Calls `ended` on the event loop for each signal caught, with its number,
    // while this object lives. install() must have run.
    explicit EndSignals(std::function<void(int signal)> ended, QObject* parent = nullptr);
    ~EndSignals() override;

private:
    // Hands each caught signal to `ended`; run by the event loop.
    Q_INVOKABLE void readPipe();

    std::function<void(int)> m_ended;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace platform
