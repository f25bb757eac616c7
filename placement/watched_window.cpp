// SPDX-License-Identifier: GPL-3.0-or-later
// The window base, its first showing and its destruction events.
#include "placement/watched_window.h"

#include <QCoreApplication>

namespace placement {

QEvent::Type WatchedWindow::destroyingEvent()
{
    // Registered once and kept, since each registration returns a new number and watchers must
    // compare against the same one.
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

QEvent::Type WatchedWindow::showingEvent()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void WatchedWindow::setVisible(bool visible)
{
    // A window already created, by winId() or an earlier show, gets no event.
    if (visible && !isVisible() && !testAttribute(Qt::WA_WState_Created)) {
        QEvent e(showingEvent());
        QCoreApplication::sendEvent(this, &e);
    }
    QWidget::setVisible(visible);
}

WatchedWindow::~WatchedWindow()
{
    QEvent e(destroyingEvent());
    // Sent, not posted: event filters run before ~QWidget starts, though derived classes' members
    // are already gone.
    QCoreApplication::sendEvent(this, &e);
}

} // namespace placement
