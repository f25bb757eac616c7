// SPDX-License-Identifier: GPL-3.0-or-later
// The locale's separators, with a fallback for separators of more than one character.
#include "platform/locale_separators.h"

#include <QLocale>

namespace platform {

Separators separatorsFrom(const QString& decimal, const QString& thousands)
{
    Separators s;
    if (decimal.size() == 1)
        s.decimal = decimal.front();
    if (thousands.size() == 1)
        s.thousands = thousands.front();
    return s;
}

Separators separatorsOf(const QLocale& locale)
{
    return separatorsFrom(locale.decimalPoint(), locale.groupSeparator());
}

} // namespace platform
