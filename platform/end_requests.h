// SPDX-License-Identifier: GPL-3.0-or-later
// A session or a terminal asking the program to end, turned into a normal close. It saves nothing itself.
#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace platform {

// The requests by which a session or a terminal ends a program: a log-out or
// shut-down, the terminal or console going away, Ctrl+C. Caught, they end the
// program through its own close path, so that what it saves on closing is
// saved.
//
// install() catches them from the first moment; a request that comes in
// before anybody watches is kept and handled once watching starts. Nothing
// is done at the moment a request arrives: `ended` runs on the event loop,
// so that nothing running then (a save, say) is interrupted by it.
class EndRequests : public QObject {
    Q_OBJECT

public:
    // Catches the requests for the rest of the process. Call once, early.
    static void install();

    // Calls `ended` on the event loop for each request caught while this
    // object lives. install() must have run.
    explicit EndRequests(std::function<void()> ended, QObject* parent = nullptr);
    ~EndRequests() override;

private:
    // How this system's requests reach the event loop.
    struct Watch;

    std::function<void()> m_ended;
    std::unique_ptr<Watch> m_watch;
};

} // namespace platform
