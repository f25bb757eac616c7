// SPDX-License-Identifier: GPL-3.0-or-later
// What the placement store needs of a window and its screens, and the real one on a QWidget.
#pragma once

#include "placement/placement_record.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace placement {

// What the placement store needs of a window and its screen.
class PlacementWindow {
public:
    virtual ~PlacementWindow() = default;

    virtual PlacementRecord placement() const = 0;
    virtual void setPlacement(const PlacementRecord& r) = 0;
    // Whether the window is on the screen (a window being shown is not yet).
    virtual bool isVisible() const = 0;
    virtual bool hasHandle() const = 0;
    virtual bool isMainWindow() const = 0;
    virtual bool isApplicationMinimized() const = 0;
    // Whether the user can resize the window by its border.
    virtual bool isSizeable() const = 0;
    // The outer frame's current position and size, in the window system's
    // pixels (one plane for the whole desktop).
    virtual QRect frameGeometry() const = 0;
    // Whether frameGeometry() is the frame the window manager drew; before the
    // window is first on the screen it is the window's own area.
    virtual bool isFrameKnown() const { return true; }
    // How far down from the frame's top its title bar reaches.
    virtual int titleBarHeight() const { return 1; }
    // Whether the normal rectangle placement() reports was seen or applied
    // with a known size, not guessed from a window that was never normal.
    virtual bool isNormalFrameMeasured() const { return true; }
    // Sets the state as the window's own state setting does, with its effects.
    virtual void setState(WindowState s) = 0;
    // Marks the window normal without showing, moving or resizing it.
    virtual void setStateQuietly(WindowState s) = 0;
    // Minimises the whole program once the event loop next runs.
    virtual void postMinimizeApplication() = 0;
    virtual void repaintNow() = 0;

    // The primary monitor's size.
    virtual QSize screenSize() const = 0;
    virtual int screenPixelsPerInch() const = 0;
    virtual QSize borderMetrics() const = 0;
    // The whole area of every monitor, panels included, the primary first.
    virtual QList<QRect> screens() const = 0;
};

// PlacementWindow over a real top-level widget. The pixels per inch are taken
// once, when this is created. X11 keeps no minimised or maximised position,
// so those are kept here as last set.
//
// Positions are the window system's pixels. Qt's own coordinates are scaled
// per monitor around each monitor's origin, so the same place reads
// differently depending on which monitor Qt has the window on; they are
// converted at the edge, on the monitor that holds the point.
//
// The normal rectangle of a maximised or minimised window is the frame it had
// when it was last normal on the screen: a window manager may draw a
// maximised window with another frame (no borders, say), and that frame says
// nothing of where the normal one goes. A window that
// was never normal on the screen since a placement was applied has the
// applied rectangle as its normal one.
class WidgetPlacementWindow final : public QObject, public PlacementWindow {
public:
    explicit WidgetPlacementWindow(QWidget* window);
    ~WidgetPlacementWindow() override;

    PlacementRecord placement() const override;
    void setPlacement(const PlacementRecord& r) override;
    bool isVisible() const override;
    bool hasHandle() const override;
    bool isMainWindow() const override;
    bool isApplicationMinimized() const override;
    bool isSizeable() const override;
    QRect frameGeometry() const override;
    bool isFrameKnown() const override;
    int titleBarHeight() const override;
    bool isNormalFrameMeasured() const override;
    void setState(WindowState s) override;
    void setStateQuietly(WindowState s) override;
    void postMinimizeApplication() override;
    void repaintNow() override;
    QSize screenSize() const override;
    int screenPixelsPerInch() const override { return m_pixelsPerInch; }
    QSize borderMetrics() const override { return {1, 1}; }
    QList<QRect> screens() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool isNormalOnScreen() const;
    void noteNormalFrame();
    // Runs `minimize` once the window is on the screen.
    void whenExposed(std::function<void()> minimize);

    QWidget* m_window;
    int m_pixelsPerInch;
    // The outer frame last seen while the window was normal on the screen.
    std::optional<QRect> m_normalFrame;
    // The normal frame applied last, while it has not been seen on the screen.
    std::optional<QRect> m_appliedNormalFrame;
    std::function<void()> m_pendingMinimize;
    QPoint m_minPosition{-1, -1};
    QPoint m_maxPosition{-1, -1};
};

// The placement of `window` as its system keeps it: on Windows the system's
// own placement record (work-area coordinates, its metrics), elsewhere
// WidgetPlacementWindow's.
std::unique_ptr<PlacementWindow> systemPlacementWindow(QWidget* window);

} // namespace placement
