// SPDX-License-Identifier: GPL-3.0-or-later
// The locales' separators the rules tests read and write amounts with.
#pragma once

#include "platform/locale_separators.h"

inline const platform::Separators kSpanish{u',', u'.'};
inline const platform::Separators kEnglish{u'.', u','};
inline const platform::Separators kFrench{u',', QChar(0x202F)};   // narrow no-break space
inline const platform::Separators kSwissGerman{u'.', QChar(0x2019)}; // right single quote
