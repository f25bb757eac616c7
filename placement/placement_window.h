// SPDX-License-Identifier: GPL-3.0-or-later
// What the placement store needs of a window and its monitors, and the system's own window for it.
#pragma once

#include "placement/placement_record.h"

#include <QList>
#include <QRect>
#include <QSize>

#include <memory>

class QWidget;

namespace placement {

// What the placement store needs of a window and its monitors. Positions are
// in the coordinates of the system's placement record (one plane for the
// whole desktop, in the system's own pixels).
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
    // The outer frame's current position and size.
    virtual QRect frameGeometry() const = 0;
    // Whether frameGeometry() is the frame the window has on the screen, not
    // yet only the window's own area.
    virtual bool isFrameKnown() const = 0;
    // How far down from the frame's top its title bar reaches.
    virtual int titleBarHeight() const = 0;
    // Whether the normal rectangle placement() reports was seen or applied
    // with a known size, not guessed from a window that was never normal.
    virtual bool isNormalFrameMeasured() const = 0;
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
    // The area in which the record's rectangles lie on each monitor, the
    // primary first.
    virtual QList<QRect> screens() const = 0;
};

// The placement of `window` as its system keeps it: Windows' own record on
// Windows, the widget's elsewhere (the build chooses).
std::unique_ptr<PlacementWindow> systemPlacementWindow(QWidget* window);

// How a window's placement is had, for a window that is not yet made.
using PlacementWindowMaker = std::unique_ptr<PlacementWindow> (*)(QWidget* window);

// What every window's placement reads and sets of a widget the same way.
namespace window_states {

// The record's show command for the widget's state.
int showCmd(const QWidget& w);
// Whether the widget is minimised, maximised or full-screen: then its normal
// rectangle is not the one it has.
bool isOutOfNormal(const QWidget& w);
bool hasHandle(const QWidget& w);
bool isMainWindow(const QWidget& w);
bool isSizeable(const QWidget& w);
void setState(QWidget& w, WindowState s);
void setStateQuietly(QWidget& w, WindowState s);

} // namespace window_states

} // namespace placement
