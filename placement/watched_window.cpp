// SPDX-License-Identifier: GPL-3.0-or-later
// The window base and its destruction event.
#include "placement/watched_window.h"

#include <QCoreApplication>

namespace placement {

QEvent::Type WatchedWindow::destroyingEvent()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

WatchedWindow::~WatchedWindow()
{
    QEvent e(destroyingEvent());
    QCoreApplication::sendEvent(this, &e);
}

} // namespace placement
