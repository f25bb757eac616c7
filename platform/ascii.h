// SPDX-License-Identifier: GPL-3.0-or-later
// ASCII character tests that do not depend on the locale.
#pragma once

#include <QChar>

namespace platform {

// "0" to "9" only: amounts and the placement file take no other digits
// (QChar::isDigit() would also take, say, Arabic-Indic ones).
constexpr bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace platform
