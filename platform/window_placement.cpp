#include "window_placement.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {

WidgetPlacementWindow::WidgetPlacementWindow(QWidget* window)
    : m_window(window),
      m_pixelsPerInch(QGuiApplication::primaryScreen()
                          ? qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY())
                          : 96)
{
}

// While a window is being shown Qt may not know its frame yet; pos() is the
// frame's position all the same, so it is taken from there.
QRect WidgetPlacementWindow::frameGeometry() const
{
    return QRect(m_window->pos(), m_window->frameGeometry().size());
}

PlacementRecord WidgetPlacementWindow::placement() const
{
    PlacementRecord r;
    const Qt::WindowStates s = m_window->windowState();
    r.showCmd = (s & Qt::WindowMinimized) ? kShowMinimized
                : (s & Qt::WindowMaximized) ? kShowMaximized
                                            : kShowNormal;
    r.minX = m_minPosition.x();
    r.minY = m_minPosition.y();
    r.maxX = m_maxPosition.x();
    r.maxY = m_maxPosition.y();
    // The normal rectangle, frame included, also while minimised or maximised.
    const QRect frame = frameGeometry();
    QRect outer = frame;
    if (s & (Qt::WindowMinimized | Qt::WindowMaximized)) {
        const QRect client = m_window->geometry();
        const QRect normal = m_window->normalGeometry();
        outer = QRect(normal.topLeft() - (client.topLeft() - m_window->frameGeometry().topLeft()),
                      normal.size() + (frame.size() - client.size()));
    }
    r.left = outer.left();
    r.top = outer.top();
    r.right = outer.left() + outer.width();
    r.bottom = outer.top() + outer.height();
    return r;
}

void WidgetPlacementWindow::setPlacement(const PlacementRecord& r)
{
    m_minPosition = {r.minX, r.minY};
    m_maxPosition = {r.maxX, r.maxY};
    if (isSizeable()) {
        const QSize extra = m_window->frameGeometry().size() - m_window->size();
        m_window->resize(QSize(r.right - r.left, r.bottom - r.top) - extra);
    }
    // The stored position is the frame's. Where the frame is not known yet
    // (X11 before the window is mapped) Qt would put the client area there:
    // the native window is told instead that the position includes the
    // frame, which lets the window manager place the frame.
    const QPoint framePos(r.left, r.top);
    const QPoint clientOffset = m_window->geometry().topLeft() - m_window->frameGeometry().topLeft();
    QWindow* native = m_window->windowHandle();
    if (clientOffset.isNull() && native && !isVisible()) {
        m_window->move(framePos);
        native->setFramePosition(framePos);
    } else {
        m_window->setGeometry(QRect(framePos + clientOffset, m_window->size()));
    }
    switch (r.showCmd) {
    case kHide:
        break;
    case kShowMinimized:
    case kMinimize:
    case kShowMinNoActive:
        setState(WindowState::Minimized);
        break;
    case kShowMaximized:
        setState(WindowState::Maximized);
        break;
    default:
        if (m_window->isVisible())
            setState(WindowState::Normal);
        break;
    }
}

bool WidgetPlacementWindow::isVisible() const
{
    // A window being shown counts as visible only once it is on the screen.
    return m_window->isVisible() && m_window->testAttribute(Qt::WA_Mapped);
}

bool WidgetPlacementWindow::hasHandle() const
{
    return m_window->testAttribute(Qt::WA_WState_Created);
}

bool WidgetPlacementWindow::isMainWindow() const
{
    return m_window->isWindow() && !m_window->parentWidget();
}

bool WidgetPlacementWindow::isApplicationMinimized() const
{
    // The main window is the program's one taskbar entry.
    return m_window->isMinimized();
}

bool WidgetPlacementWindow::isSizeable() const
{
    return m_window->minimumSize() != m_window->maximumSize();
}

void WidgetPlacementWindow::setState(WindowState s)
{
    Qt::WindowStates st = m_window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (s == WindowState::Minimized)
        st |= Qt::WindowMinimized;
    else if (s == WindowState::Maximized)
        st |= Qt::WindowMaximized;
    m_window->setWindowState(st);
}

void WidgetPlacementWindow::setStateQuietly(WindowState s)
{
    if (s == WindowState::Normal)
        m_window->overrideWindowState(m_window->windowState()
                                      & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

void WidgetPlacementWindow::postMinimizeApplication()
{
    QTimer::singleShot(0, m_window, [w = m_window] { w->showMinimized(); });
}

void WidgetPlacementWindow::repaintNow()
{
    if (m_window->isVisible())
        m_window->repaint();
}

QSize WidgetPlacementWindow::screenSize() const
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize();
}

QList<QRect> WidgetPlacementWindow::availableScreens() const
{
    QList<QRect> r;
    for (const QScreen* s : QGuiApplication::screens())
        r << s->availableGeometry();
    return r;
}

} // namespace platform
