// SPDX-License-Identifier: GPL-3.0-or-later
// A real window's placement: frames, states and screens as Qt reports them.
#include "placement/widget_placement_window.h"

#include "placement/monitor_coordinates.h"
#include "placement/placement_words.h"
#include "placement/restore_rule.h"
#include "platform/window_system.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

namespace placement {

namespace {

// A title bar's height when the window manager has not said it yet.
constexpr int kNominalTitleBarHeight = 20;

QScreen* screenNamed(const QString& name)
{
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == name)
            return s;
    return nullptr;
}

// Qt's coordinates on `screen` (the one Qt has the window on) in the window system's.
QRect toNative(const QRect& r, const QScreen* screen)
{
    if (!screen)
        return r;
    const double scale = screen->devicePixelRatio();
    const platform::Monitor s{QRect(screen->geometry().topLeft(), QSize(1, 1)), scale};
    return QRect(placement_rules::toNative(r.topLeft(), s), platform::scaled(r.size(), scale));
}

} // namespace

WidgetPlacementWindow::WidgetPlacementWindow(QWidget* window)
    : m_window(window),
      m_pixelsPerInch(QGuiApplication::primaryScreen()
                          ? qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY())
                          : 96)
{
    m_window->installEventFilter(this);
}

WidgetPlacementWindow::~WidgetPlacementWindow()
{
    m_window->removeEventFilter(this);
    if (QWindow* native = m_window->windowHandle())
        native->removeEventFilter(this);
}

// The window system's frame once the window is on the screen. Before that
// Qt may not know the frame yet; pos() is the frame's position all the same,
// so it is taken from there.
QRect WidgetPlacementWindow::frameGeometry() const
{
    if (const auto f = platform::nativeFrame(m_window->windowHandle()))
        return f->outer;
    return toNative(QRect(m_window->pos(), m_window->frameGeometry().size()), m_window->screen());
}

bool WidgetPlacementWindow::isFrameKnown() const
{
    return platform::nativeFrame(m_window->windowHandle()).has_value() || isVisible();
}

int WidgetPlacementWindow::titleBarHeight() const
{
    const auto f = platform::nativeFrame(m_window->windowHandle());
    return f && f->top > 0 ? f->top : kNominalTitleBarHeight;
}

bool WidgetPlacementWindow::isNormalFrameMeasured() const
{
    return isNormalOnScreen() || m_normalFrame.has_value();
}

bool WidgetPlacementWindow::isNormalOnScreen() const
{
    return isVisible() && !window_states::isOutOfNormal(*m_window);
}

void WidgetPlacementWindow::noteNormalFrame()
{
    m_normalFrame = frameGeometry();
    m_appliedNormalFrame.reset();
}

bool WidgetPlacementWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_window) {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::WindowStateChange:
            if (isNormalOnScreen())
                noteNormalFrame();
            break;
        default:
            break;
        }
    } else if (e->type() == QEvent::Expose && m_pendingMinimize) {
        const QWindow* native = m_window->windowHandle();
        if (watched == native && native->isExposed()) {
            // Not from inside the exposure itself: once it has been handled.
            QTimer::singleShot(0, this, std::exchange(m_pendingMinimize, {}));
        }
    }
    return false;
}

PlacementRecord WidgetPlacementWindow::placement() const
{
    PlacementRecord r;
    r.showCmd = window_states::showCmd(*m_window);
    r.minX = m_minPosition.x();
    r.minY = m_minPosition.y();
    r.maxX = m_maxPosition.x();
    r.maxY = m_maxPosition.y();
    // The normal rectangle, frame included, also while minimised or maximised.
    QRect outer = frameGeometry();
    if (window_states::isOutOfNormal(*m_window)) {
        if (m_appliedNormalFrame)
            outer = *m_appliedNormalFrame;
        else if (m_normalFrame)
            outer = *m_normalFrame;
        else
            outer = toNative(m_window->normalGeometry(), m_window->screen());
    }
    // Edges one past the last pixel, which for a rectangle at the end of the
    // coordinate range would not fit: kept inside it.
    const auto edge = [](std::int64_t v) { return int(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); };
    r.left = outer.left();
    r.top = outer.top();
    r.right = edge(std::int64_t(outer.left()) + outer.width());
    r.bottom = edge(std::int64_t(outer.top()) + outer.height());
    return r;
}

void WidgetPlacementWindow::setPlacement(const PlacementRecord& r)
{
    m_minPosition = {r.minX, r.minY};
    m_maxPosition = {r.maxX, r.maxY};
    const QSize frameSize(int(std::clamp<std::int64_t>(std::int64_t(r.right) - r.left, 0, INT_MAX)),
                          int(std::clamp<std::int64_t>(std::int64_t(r.bottom) - r.top, 0, INT_MAX)));
    if (!isNormalOnScreen())
        m_appliedNormalFrame = QRect(QPoint(r.left, r.top), frameSize);

    // Into Qt's coordinates on the monitor that holds the place; a window not
    // yet on the screen is put on that monitor first, so that Qt converts
    // back on the same one.
    const QList<platform::Monitor> monitors = platform::monitors();
    const QPoint nativePos(r.left, r.top);
    const int on = placement_rules::screenAt(nativePos, monitors);
    QWindow* native = m_window->windowHandle();
    QScreen* target = on >= 0 ? screenNamed(monitors[on].name) : nullptr;
    const double scale = on >= 0 ? monitors[on].scale
                                 : (m_window->screen() ? m_window->screen()->devicePixelRatio() : 1.0);
    const QPoint framePos = placement_rules::toToolkit(nativePos, monitors);
    if (!native && !isVisible()) {
        // Not made yet (restored before its first show): Qt makes it on that
        // monitor, at that monitor's scale, with its frame where the place
        // says (a position given before there is a frame is the frame's),
        // and tells the window system nothing before it maps the window.
        if (target)
            m_window->setScreen(target);
        if (isSizeable())
            m_window->resize(platform::scaled(frameSize, 1.0 / scale));
        m_window->move(framePos);
        applyState(r);
        return;
    }
    if (target && !isVisible() && native->screen() != target)
        native->setScreen(target);
    // Already there (the maximised position set after a restore): nothing
    // to tell the window system.
    if (!isVisible() && frameGeometry().topLeft() == nativePos
        && (!isSizeable() || frameGeometry().size() == frameSize)) {
        applyState(r);
        return;
    }
    if (isSizeable()) {
        const QSize extra = m_window->frameGeometry().size() - m_window->size();
        m_window->resize(platform::scaled(frameSize, 1.0 / scale) - extra);
    }
    // The stored position is the frame's. Where the frame is not known yet
    // (X11 before the window is mapped) Qt would put the client area there:
    // the native window is told instead that the position includes the
    // frame, which lets the window manager place the frame.
    const QPoint clientOffset = m_window->geometry().topLeft() - m_window->frameGeometry().topLeft();
    if (clientOffset.isNull() && native && !isVisible()) {
        m_window->move(framePos);
        native->setFramePosition(framePos);
    } else {
        m_window->setGeometry(QRect(framePos + clientOffset, m_window->size()));
    }
    applyState(r);
}

void WidgetPlacementWindow::applyState(const PlacementRecord& r)
{
    // A hidden window stays hidden; a normal state is only applied to a
    // window that is shown.
    if (r.showCmd != kHide) {
        const WindowState state = placement_rules::stateForShowCmd(r.showCmd);
        if (state != WindowState::Normal || m_window->isVisible())
            setState(state);
    }
}

bool WidgetPlacementWindow::isVisible() const
{
    // A window being shown counts as visible only once it is on the screen.
    return m_window->isVisible() && m_window->testAttribute(Qt::WA_Mapped);
}

bool WidgetPlacementWindow::hasHandle() const
{
    return window_states::hasHandle(*m_window);
}

bool WidgetPlacementWindow::isMainWindow() const
{
    return window_states::isMainWindow(*m_window);
}

bool WidgetPlacementWindow::isApplicationMinimized() const
{
    // The main window is the program's one taskbar entry.
    return m_window->isMinimized();
}

bool WidgetPlacementWindow::isSizeable() const
{
    return window_states::isSizeable(*m_window);
}

void WidgetPlacementWindow::setState(WindowState s)
{
    window_states::setState(*m_window, s);
}

void WidgetPlacementWindow::setStateQuietly(WindowState s)
{
    window_states::setStateQuietly(*m_window, s);
}

// Minimised only once the window is on the screen: asked for earlier, the
// window manager may take the request before it has ever mapped the window,
// and the frame never appears.
void WidgetPlacementWindow::postMinimizeApplication()
{
    whenExposed([w = m_window] { w->showMinimized(); });
}

void WidgetPlacementWindow::whenExposed(std::function<void()> minimize)
{
    QWindow* native = m_window->windowHandle();
    if (native && native->isExposed()) {
        QTimer::singleShot(0, this, std::move(minimize));
        return;
    }
    m_pendingMinimize = std::move(minimize);
    if (!native) {
        m_window->winId(); // the native window, to watch for its exposure
        native = m_window->windowHandle();
    }
    native->removeEventFilter(this);
    native->installEventFilter(this);
}

void WidgetPlacementWindow::repaintNow()
{
    if (m_window->isVisible())
        m_window->repaint();
}

QSize WidgetPlacementWindow::screenSize() const
{
    const auto all = platform::monitors();
    return all.isEmpty() ? QSize() : all.first().area.size();
}

QList<QRect> WidgetPlacementWindow::screens() const
{
    QList<QRect> r;
    for (const platform::Monitor& m : platform::monitors())
        r << m.area;
    return r;
}

} // namespace placement
