// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM (a log-out, `kill`), SIGHUP (the terminal went away) and SIGINT (Ctrl+C), through a self-pipe.
#include "platform/end_requests.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

int g_pipe[2] = {-1, -1};

// The handler only writes the signal's number to a pipe, which the event
// loop reads.
extern "C" void onEndSignal(int signal)
{
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // Non-blocking: with the pipe full, more of the same changes nothing.
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &number, 1);
    errno = saved;
}

} // namespace

struct EndRequests::Watch {
    QSocketNotifier notifier;
    explicit Watch(QObject* parent) : notifier(g_pipe[0], QSocketNotifier::Read, parent) {}
};

void EndRequests::install()
{
    if (g_pipe[0] >= 0)
        return;
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the signals keep their default: the program just ends
    struct sigaction sa {};
    sa.sa_handler = onEndSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(s, &sa, nullptr);
}

EndRequests::EndRequests(std::function<void()> ended, QObject* parent)
    : QObject(parent), m_ended(std::move(ended))
{
    if (g_pipe[0] < 0)
        return;
    m_watch = std::make_unique<Watch>(this);
    connect(&m_watch->notifier, &QSocketNotifier::activated, this, [this] {
        unsigned char number = 0;
        while (::read(g_pipe[0], &number, 1) == 1)
            m_ended();
    });
}

EndRequests::~EndRequests() = default;

} // namespace platform
