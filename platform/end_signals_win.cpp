// SPDX-License-Identifier: GPL-3.0-or-later
// A console's Ctrl+C, Ctrl+Break, close, log-off and shut-down, turned into a normal close.
#include "platform/end_signals.h"

#include <QMetaObject>
#include <QPointer>

#include <atomic>
#include <csignal>

#include <windows.h>

namespace platform {
namespace {

// The console's event as the signal a POSIX system would send for it.
std::atomic<int> g_pending{0};
std::atomic<EndSignals*> g_watcher{nullptr};
HANDLE g_handled = nullptr; // set once the event loop has run the close

BOOL WINAPI onConsoleEvent(DWORD type)
{
    int number = SIGINT;
    bool ending = false; // Windows ends the process once this returns
    switch (type) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT: number = SIGINT; break;
    case CTRL_CLOSE_EVENT: number = 1; ending = true; break;     // as SIGHUP
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT: number = SIGTERM; ending = true; break;
    default: return FALSE;
    }
    g_pending = number;
    if (EndSignals* w = g_watcher.load())
        QMetaObject::invokeMethod(w, "readPipe", Qt::QueuedConnection);
    // The close (and its save) runs on the event loop; a console that is
    // going away waits for it, a few seconds at most.
    if (ending && g_handled)
        WaitForSingleObject(g_handled, 5000);
    return TRUE;
}

} // namespace

void EndSignals::install()
{
    if (g_handled)
        return;
    g_handled = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

EndSignals::EndSignals(std::function<void(int)> ended, QObject* parent)
    : QObject(parent), m_ended(std::move(ended))
{
    g_watcher = this;
    // An event that came in before anybody watched is handled now.
    if (g_pending.load())
        QMetaObject::invokeMethod(this, "readPipe", Qt::QueuedConnection);
}

EndSignals::~EndSignals()
{
    EndSignals* self = this;
    g_watcher.compare_exchange_strong(self, nullptr);
}

void EndSignals::readPipe()
{
    if (const int number = g_pending.exchange(0))
        m_ended(number);
    if (g_handled)
        SetEvent(g_handled);
}

} // namespace platform
