// SPDX-License-Identifier: GPL-3.0-or-later
// The real error box and beep.
#include "platform/services.h"

#include "platform/exception.h"
#include "platform/url_opener.h"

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

QString messageOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QString();
    }
}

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

void showException(std::exception_ptr error) noexcept
{
    try {
        // A drag or a pressed button must not keep the mouse while the box is up.
        if (QWidget* grabber = QWidget::mouseGrabber())
            grabber->releaseMouse();
        current().errorBox->show(QGuiApplication::applicationDisplayName(),
                                 errorBoxText(messageOf(error)));
    } catch (...) {
        // Showing the error failed as well; there is nobody left to tell.
    }
}

} // namespace platform
