// SPDX-License-Identifier: GPL-3.0-or-later
// A window's placement as Windows keeps it: its own placement record in work-area coordinates, its metrics.
#include "placement/placement_window.h"
#include "platform/window_system.h"

#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

#include <memory>
#include <optional>

#include <windows.h>

namespace placement {
namespace {

// The placement store's window over Windows' own calls: the record read and
// applied whole (GetWindowPlacement, SetWindowPlacement), so that positions
// are in the work-area coordinates those calls use, in the system's own
// (per-monitor) pixels, and a file an earlier version wrote reads as it was
// meant. The window's native handle is made when it is first needed.
class WindowsPlacementWindow final : public PlacementWindow {
public:
    explicit WindowsPlacementWindow(QWidget* window) : m_window(window) {}

    PlacementRecord placement() const override
    {
        PlacementRecord r;
        if (const auto wp = systemRecord()) {
            r.flags = int(wp->flags);
            r.showCmd = int(wp->showCmd);
            r.minX = wp->ptMinPosition.x;
            r.minY = wp->ptMinPosition.y;
            r.maxX = wp->ptMaxPosition.x;
            r.maxY = wp->ptMaxPosition.y;
            r.left = wp->rcNormalPosition.left;
            r.top = wp->rcNormalPosition.top;
            r.right = wp->rcNormalPosition.right;
            r.bottom = wp->rcNormalPosition.bottom;
        }
        return r;
    }

    void setPlacement(const PlacementRecord& r) override
    {
        WINDOWPLACEMENT wp{};
        wp.length = sizeof wp;
        wp.flags = UINT(r.flags);
        wp.showCmd = UINT(r.showCmd);
        wp.ptMinPosition = {r.minX, r.minY};
        wp.ptMaxPosition = {r.maxX, r.maxY};
        wp.rcNormalPosition = {r.left, r.top, r.right, r.bottom};
        SetWindowPlacement(handle(), &wp);
        // Qt hears of the move through its queue of window-system events and
        // would, before it heard, put a window it is showing back where it
        // last had it: it hears now.
        QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::ExcludeUserInputEvents);
    }

    bool isVisible() const override { return hasHandle() && IsWindowVisible(handle()); }
    bool hasHandle() const override { return window_states::hasHandle(*m_window); }
    bool isMainWindow() const override { return window_states::isMainWindow(*m_window); }
    // The main window is the program's taskbar button: the program is
    // minimised when it is.
    bool isApplicationMinimized() const override { return hasHandle() && IsIconic(handle()); }
    bool isSizeable() const override { return window_states::isSizeable(*m_window); }

    // The normal rectangle, in the record's coordinates: the frame of a
    // normal window, and the one it goes back to from a minimised or
    // maximised state.
    QRect frameGeometry() const override
    {
        const PlacementRecord r = placement();
        return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }

    // The system keeps the frame and the normal rectangle in its record
    // from the moment the window has a handle, shown or not.
    bool isFrameKnown() const override { return systemRecord().has_value(); }
    bool isNormalFrameMeasured() const override { return systemRecord().has_value(); }

    int titleBarHeight() const override
    {
        RECT outer{};
        POINT client{0, 0};
        if (hasHandle() && GetWindowRect(handle(), &outer) && ClientToScreen(handle(), &client)
            && client.y > outer.top)
            return client.y - outer.top;
        return GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFIXEDFRAME);
    }

    void setState(WindowState s) override { window_states::setState(*m_window, s); }
    void setStateQuietly(WindowState s) override { window_states::setStateQuietly(*m_window, s); }

    // As the system menu's Minimise: handled once the window is shown.
    void postMinimizeApplication() override { PostMessageW(handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0); }

    void repaintNow() override
    {
        if (isVisible())
            UpdateWindow(handle());
    }

    QSize screenSize() const override { return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

    // The screen's logical pixels per inch, taken once, as the program starts.
    int screenPixelsPerInch() const override { return m_pixelsPerInch; }

    QSize borderMetrics() const override { return {GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER)}; }

    // Each monitor's work area in the record's coordinates: work-area
    // coordinates start at the top-left corner of the monitor's work area,
    // which there is where the monitor starts. The primary first.
    QList<QRect> screens() const override
    {
        QList<QRect> all;
        for (const platform::Monitor& m : platform::monitors())
            all << QRect(m.area.topLeft(), m.workArea.size());
        return all;
    }

private:
    // The window's handle, made if it has none yet (not shown).
    HWND handle() const { return reinterpret_cast<HWND>(m_window->winId()); }

    std::optional<WINDOWPLACEMENT> systemRecord() const
    {
        WINDOWPLACEMENT wp{};
        wp.length = sizeof wp;
        if (!GetWindowPlacement(handle(), &wp))
            return std::nullopt;
        return wp;
    }

    static int screenLogicalPixelsPerInch()
    {
        HDC screen = GetDC(nullptr);
        const int ppi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
        if (screen)
            ReleaseDC(nullptr, screen);
        return ppi > 0 ? ppi : 96;
    }

    QWidget* m_window;
    int m_pixelsPerInch = screenLogicalPixelsPerInch();
};

} // namespace

std::unique_ptr<PlacementWindow> systemPlacementWindow(QWidget* window)
{
    return std::make_unique<WindowsPlacementWindow>(window);
}

} // namespace placement
