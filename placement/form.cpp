// SPDX-License-Identifier: GPL-3.0-or-later
// The window base and its destruction event.
#include "placement/form.h"

#include "platform/services.h"

#include <QCoreApplication>

namespace placement {

QEvent::Type TForm::formDestroyEvent()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

TForm::~TForm()
{
    platform::guarded([this] {
        QEvent e(formDestroyEvent());
        QCoreApplication::sendEvent(this, &e);
    });
}

} // namespace placement
