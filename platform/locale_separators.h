// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal and thousands separators of the user's locale. The only locale look-up the rules need.
#pragma once

#include <QChar>
#include <QString>

class QLocale;

namespace platform {

// The two characters with which amounts are written and read.
struct Separators {
    QChar decimal = u'.';
    QChar thousands = u',';

    friend bool operator==(const Separators&, const Separators&) = default;
};

// A locale's own separator is used only when it is exactly one character;
// otherwise "." stands in for the decimal and "," for the thousands separator.
Separators separatorsFrom(const QString& decimal, const QString& thousands);

Separators separatorsOf(const QLocale& locale);

// The separators of the user's current default locale (QLocale()).
Separators currentSeparators();

// The locale the user's numbers are written in, as the system's settings
// name it for numbers alone (apart from the language of messages): its
// separators and whether it groups thousands.
QLocale numberLocale();

} // namespace platform
