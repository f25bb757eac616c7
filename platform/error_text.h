// SPDX-License-Identifier: GPL-3.0-or-later
// The text the error box shows for a message. It shows nothing.
#pragma once

#include <QString>

namespace platform {

// What the error box shows for a message: a full stop is added when the last
// character sorts after "." ("...: 2" becomes "...: 2."), so a text already
// ending in "." or in a character below it, and an empty text, stay as they are.
QString errorBoxText(const QString& message);

} // namespace platform
