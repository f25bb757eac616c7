// SPDX-License-Identifier: GPL-3.0-or-later
// A console's Ctrl+C, Ctrl+Break, close, log-off and shut-down, turned into a normal close.
#include "platform/end_requests.h"

#include <QMetaObject>

#include <atomic>

#include <windows.h>

namespace platform {
namespace {

std::atomic<bool> g_pending{false};
std::atomic<EndRequests*> g_watcher{nullptr};
HANDLE g_handled = nullptr; // set once the event loop has run the close

} // namespace

struct EndRequests::Watch {
    // Runs `ended` for a pending request, and lets a console that is going
    // away know that the close has run.
    static void deliver(EndRequests* watcher)
    {
        if (g_pending.exchange(false))
            watcher->m_ended();
        if (g_handled)
            SetEvent(g_handled);
    }

    static BOOL WINAPI onConsoleEvent(DWORD type)
    {
        bool ending = false; // Windows ends the process once this returns
        switch (type) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT: break;
        case CTRL_CLOSE_EVENT:
        case CTRL_LOGOFF_EVENT:
        case CTRL_SHUTDOWN_EVENT: ending = true; break;
        default: return FALSE;
        }
        g_pending = true;
        if (EndRequests* w = g_watcher.load())
            QMetaObject::invokeMethod(w, [w] { deliver(w); }, Qt::QueuedConnection);
        // The close (and its save) runs on the event loop; a console that is
        // going away waits for it, a few seconds at most.
        if (ending && g_handled)
            WaitForSingleObject(g_handled, 5000);
        return TRUE;
    }
};

void EndRequests::install()
{
    if (g_handled)
        return;
    g_handled = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(Watch::onConsoleEvent, TRUE);
}

EndRequests::EndRequests(std::function<void()> ended, QObject* parent)
    : QObject(parent), m_ended(std::move(ended))
{
    g_watcher = this;
    // A request that came in before anybody watched is handled now.
    if (g_pending.load())
        QMetaObject::invokeMethod(this, [this] { Watch::deliver(this); }, Qt::QueuedConnection);
}

EndRequests::~EndRequests()
{
    EndRequests* self = this;
    g_watcher.compare_exchange_strong(self, nullptr);
}

} // namespace platform
