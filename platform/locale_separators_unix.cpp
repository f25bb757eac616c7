// SPDX-License-Identifier: GPL-3.0-or-later
// The user's separators on Linux: those of the locale LC_ALL, LC_NUMERIC or LANG name, as Qt reads it.
#include "platform/locale_separators.h"

#include <QLocale>

namespace platform {

Separators currentSeparators()
{
    return separatorsOf(QLocale());
}

} // namespace platform
