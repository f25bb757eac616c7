// SPDX-License-Identifier: GPL-3.0-or-later
// The user's numbers on Linux: the locale LC_ALL, LC_NUMERIC or LANG names, its separators as Qt reads them.
#include "platform/locale_separators.h"

#include <QLocale>

#include <cstdlib>

namespace platform {

Separators currentSeparators()
{
    return separatorsOf(QLocale());
}

// The numbers' locale is the first of LC_ALL, LC_NUMERIC and LANG that is
// set and not empty, as the C library chooses it. Qt's system locale answers
// its separators so, but its language (and with it whether thousands are
// grouped) from LC_MESSAGES: a script's LC_NUMERIC=C would still group.
QLocale numberLocale()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* name = std::getenv(variable);
        if (name && *name)
            return QLocale(QString::fromLocal8Bit(name));
    }
    return QLocale::c();
}

} // namespace platform
