// SPDX-License-Identifier: GPL-3.0-or-later
// The real error box and beep.
#include "platform/services.h"

#include "platform/error_text.h"
#include "platform/url_opener.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace platform {
namespace {

class QtErrorBox final : public ErrorBox {
public:
    void show(const QString& caption, const QString& text) override
    {
        // Owned by the application, not by a window: a box parented to a
        // window that is closing, or to none when another application is
        // active, could not be seen. Above every window, since the converter
        // window itself stays above all others.
        QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
    }
};

class QtBeeper final : public Beeper {
public:
    void beep() override { QApplication::beep(); }
};

Services& current()
{
    static QtErrorBox errorBox;
    static QtBeeper beeper;
    static DesktopUrlOpener urlOpener;
    static Services s{&errorBox, &beeper, &urlOpener};
    return s;
}

// The rest of a press that led to an error, until the event loop runs
// again: its release, its moves and the context menu it would open reach
// nobody. (The press itself may not be delivered yet: Qt gives the focus,
// which can fail, before it hands a press to the widget under it.)
class PressCancel final : public QObject {
public:
    PressCancel() : QObject(qApp)
    {
        qApp->installEventFilter(this);
        QMetaObject::invokeMethod(this, &QObject::deleteLater, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

const Services& services() { return current(); }

void setServices(const Services& s)
{
    Services& c = current();
    if (s.errorBox)
        c.errorBox = s.errorBox;
    if (s.beeper)
        c.beeper = s.beeper;
    if (s.urlOpener)
        c.urlOpener = s.urlOpener;
}

void showError(const QString& message)
{
    const bool pressing = QGuiApplication::mouseButtons() != Qt::NoButton;
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QAbstractButton* b : top->findChildren<QAbstractButton*>())
            if (b->isDown())
                b->setDown(false);
    current().errorBox->show(QGuiApplication::applicationDisplayName(), errorBoxText(message));
    // Only once the box is put away: its own button takes presses.
    if (pressing && qApp)
        new PressCancel;
}

} // namespace platform
