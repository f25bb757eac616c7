// SPDX-License-Identifier: GPL-3.0-or-later
// Monitors and window frames asked of Windows, in its own (per-monitor aware, physical) pixels.
#include "platform/window_system.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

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
    const RECT& r = info.rcMonitor;
    const QString device = QString::fromWCharArray(info.szDevice);
    Monitor m{QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), scaleOf(device), device};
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

std::optional<NativeFrame> nativeFrame(const QWindow* window)
{
    if (!window || !window->handle())
        return std::nullopt;
    const HWND h = reinterpret_cast<HWND>(window->winId());
    if (!IsWindowVisible(h) || IsIconic(h))
        return std::nullopt;
    RECT outer{};
    POINT client{0, 0};
    if (!GetWindowRect(h, &outer) || !ClientToScreen(h, &client))
        return std::nullopt;
    return NativeFrame{QRect(outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top),
                       int(client.y - outer.top)};
}

} // namespace platform
