// SPDX-License-Identifier: GPL-3.0-or-later
// Monitors asked of Windows, in its own (per-monitor aware, physical) pixels; window frames are Qt's.
#include "platform/window_system.h"

#include <QGuiApplication>
#include <QScreen>

#include <windows.h>

namespace platform {
namespace {

// Qt's scale on the monitor Windows names `device`, 1 if Qt has no such screen.
double scaleOf(const QString& device)
{
    for (const QScreen* s : QGuiApplication::screens())
        if (s->name() == device)
            return s->devicePixelRatio();
    return 1.0;
}

BOOL CALLBACK addMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list)
{
    MONITORINFOEXW info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(monitor, &info))
        return TRUE;
    const auto rect = [](const RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); };
    const QString device = QString::fromWCharArray(info.szDevice);
    Monitor m{rect(info.rcMonitor), scaleOf(device), device, rect(info.rcWork)};
    auto* all = reinterpret_cast<QList<Monitor>*>(list);
    if (info.dwFlags & MONITORINFOF_PRIMARY)
        all->prepend(m);
    else
        all->append(m);
    return TRUE;
}

} // namespace

QList<Monitor> monitors()
{
    QList<Monitor> all;
    if (!qGuiApp)
        return all;
    EnumDisplayMonitors(nullptr, nullptr, addMonitor, reinterpret_cast<LPARAM>(&all));
    return all;
}

// Qt's own frame of a window is Windows' window rectangle (GetWindowRect), in
// the same pixels once scaled: the placement reads and applies Qt's, so that
// what is saved and what is restored are one measure. (Under Wine with an X
// window manager the two part: Wine's rectangle leaves out the manager's
// frame, and a place read from one and applied through the other creeps by
// the difference at every start.)
std::optional<NativeFrame> nativeFrame(const QWindow*)
{
    return std::nullopt;
}

} // namespace platform
