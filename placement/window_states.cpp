// SPDX-License-Identifier: GPL-3.0-or-later
// What every window's placement reads and sets of a widget the same way: its state, its handle, its size rule.
#include "placement/placement_window.h"

#include <QWidget>

namespace placement::window_states {

namespace {

// Full screen counts as out of normal here, although showCmd has no value for it and reports such
// a window as kShowNormal.
constexpr Qt::WindowStates kOutOfNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

int showCmd(const QWidget& w)
{
    const Qt::WindowStates s = w.windowState();
    // Minimised is tested first because both flags can be set: a maximised window that is then
    // minimised gives kShowMinimized.
    return (s & Qt::WindowMinimized) ? kShowMinimized : (s & Qt::WindowMaximized) ? kShowMaximized : kShowNormal;
}

bool isOutOfNormal(const QWidget& w)
{
    return w.windowState() & kOutOfNormal;
}

bool hasHandle(const QWidget& w)
{
    // Reads the attribute because asking winId() would itself create the handle.
    return w.testAttribute(Qt::WA_WState_Created);
}

bool isMainWindow(const QWidget& w)
{
    return w.isWindow() && !w.parentWidget();
}

bool isSizeable(const QWidget& w)
{
    // Differing in one dimension is enough: a fixed width with a free height is sizeable.
    return w.minimumSize() != w.maximumSize();
}

void setState(QWidget& w, WindowState s)
{
    // Other flags, full screen included, are carried over; Normal just leaves these two cleared.
    Qt::WindowStates st = w.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (s == WindowState::Minimized)
        st |= Qt::WindowMinimized;
    else if (s == WindowState::Maximized)
        st |= Qt::WindowMaximized;
    w.setWindowState(st);
}

void setStateQuietly(QWidget& w, WindowState s)
{
    // Any state but Normal is ignored.
    if (s == WindowState::Normal)
        w.overrideWindowState(w.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

} // namespace placement::window_states
