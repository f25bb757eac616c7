// SPDX-License-Identifier: GPL-3.0-or-later
// On Linux Qt passes a locale change on to every widget itself: nothing to add.
#include "platform/locale_watch.h"

namespace platform {

void watchLocaleChanges(QApplication&) {}

} // namespace platform
