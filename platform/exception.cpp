// SPDX-License-Identifier: GPL-3.0-or-later
// The program's exception type.
#include "platform/exception.h"

namespace platform {

QString errorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

} // namespace platform
