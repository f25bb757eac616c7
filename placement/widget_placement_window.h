// SPDX-License-Identifier: GPL-3.0-or-later
// A window's placement where the system keeps none of its own (X11, and Qt's platforms without native windows): the widget's frames and states as Qt reports them, in the window system's pixels.
#pragma once

#include "placement/placement_window.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

namespace placement {

// PlacementWindow over a real top-level widget, for a system that keeps no
// placement record of its own. The screens are each monitor's whole area,
// panels included. The pixels per inch are taken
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
    // The record's state, where it is one to apply.
    void applyState(const PlacementRecord& r);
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

} // namespace placement
