// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include "services.h"

#include <QCoreApplication>

namespace platform {

QEvent::Type TForm::formDestroyEvent()
{
    // Registered once, on the first call; later calls return the same number.
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

TForm::~TForm()
{
    // Derived parts are already destroyed, so handlers meet only a TForm.
    guarded([this] {
        QEvent e(formDestroyEvent());
        QCoreApplication::sendEvent(this, &e);
    });
}

} // namespace platform
