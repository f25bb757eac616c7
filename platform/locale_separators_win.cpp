// SPDX-License-Identifier: GPL-3.0-or-later
// The user's separators on Windows: the decimal and digit-grouping symbols of the regional settings, read afresh.
#include "platform/locale_separators.h"

#include <QLocale>

#include <windows.h>

namespace platform {
namespace {

QString userSetting(LCTYPE what)
{
    wchar_t value[16] = {};
    const int n = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, what, value, int(std::size(value)));
    return n > 1 ? QString::fromWCharArray(value, n - 1) : QString();
}

} // namespace

// The user may set the symbols apart from the format's own (Control Panel,
// Region, Additional settings): they are read each time, so a change is seen
// as soon as Windows announces it. A locale the program itself made the
// default (tests do) stands in for them.
Separators currentSeparators()
{
    if (QLocale() != QLocale::system())
        return separatorsOf(QLocale());
    return separatorsFrom(userSetting(LOCALE_SDECIMAL), userSetting(LOCALE_STHOUSAND));
}

// The regional settings are one format for numbers and dates alike, which Qt's
// system locale follows.
QLocale numberLocale()
{
    return QLocale();
}

} // namespace platform
