// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' settings message for the regional settings, and a locale change passed on to every widget.
#include "platform/locale_watch.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cwchar>

#include <windows.h>

namespace platform {
namespace {

// WM_SETTINGCHANGE naming "intl": the user changed the regional settings.
class SettingsMessage final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        const MSG* m = static_cast<const MSG*>(message);
        if (type == "windows_generic_MSG" && m->message == WM_SETTINGCHANGE && m->lParam
            && std::wcscmp(reinterpret_cast<const wchar_t*>(m->lParam), L"intl") == 0)
            QCoreApplication::postEvent(qApp, new QEvent(QEvent::LocaleChange));
        return false;
    }
};

// A LocaleChange sent to the application goes on to every widget.
class PassedOn final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == qApp && e->type() == QEvent::LocaleChange)
            for (QWidget* w : QApplication::allWidgets())
                if (!w->testAttribute(Qt::WA_SetLocale)) {
                    QEvent change(QEvent::LocaleChange);
                    QApplication::sendEvent(w, &change);
                }
        return false;
    }
};

} // namespace

void watchLocaleChanges(QApplication& app)
{
    static SettingsMessage settings;
    app.installNativeEventFilter(&settings);
    app.installEventFilter(new PassedOn(&app));
}

} // namespace platform
