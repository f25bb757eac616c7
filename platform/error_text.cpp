// SPDX-License-Identifier: GPL-3.0-or-later
// The text the error box shows.
#include "platform/error_text.h"

namespace platform {

QString errorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

} // namespace platform
