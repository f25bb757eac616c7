// SPDX-License-Identifier: GPL-3.0-or-later
// The base of the program's windows, which tells its watchers as it is destroyed. It saves nothing itself.
#pragma once

#include <QEvent>
#include <QWidget>

namespace placement {

// The base of the program's windows. As it is destroyed, while it is still a
// whole window, it sends itself a destroying event, so that a component
// watching the window (the placement store) can act on its destruction. As
// it is first shown, before the window system has a window for it, it sends
// itself a showing event, so that such a component can place it before it
// is made: made where it goes, it is told nothing before it is on the screen.
class WatchedWindow : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
    ~WatchedWindow() override;

    static QEvent::Type destroyingEvent();
    static QEvent::Type showingEvent();

    void setVisible(bool visible) override;
};

} // namespace placement
