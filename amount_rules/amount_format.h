// SPDX-License-Identifier: GPL-3.0-or-later
// Writing an amount as text in the field's formats. Pure rules: no widgets, no locale look-ups; reading is amount_read.h's.
#pragma once

#include "amount_rules/amount.h"
#include "platform/locale_separators.h"

#include <QString>
#include <QStringView>

// Writing amounts as text, with the separators of the user's locale. Every
// input, separators included, is an argument.
namespace amount_text {

using platform::Separators;

// Whether a thousands separator goes before digit k (from 0) of an integer
// part of `digits` digits: every three digits counted from its end. The one
// grouping rule of display texts and of the edit text as the user types.
constexpr bool thousandsSeparatorBefore(qsizetype k, qsizetype digits)
{
    return k > 0 && (digits - k) % 3 == 0;
}

// Formats with a pattern of "0" (digit always shown) and "#" (digit shown when
// significant) placeholders; the first "." marks the decimals, a "," anywhere
// groups thousands. The value is first taken to 18 significant digits, then
// rounded half away from zero to the pattern's decimals; a result of zero has
// no sign. A result with 19 or more integer digits is written in general
// notation instead (at most 15 significant digits, e.g. "1E20").
// es_ES: (1234567.5, ",0.00") -> "1.234.567,50"; (0.6, "0.##") -> "0,6".
QString format(Amount value, QStringView pattern, Separators s);

// What a pattern asks for, read once for many values: the integer digits
// always shown, the decimals shown at most and at least, and whether
// thousands are grouped. ",0.00" -> {1, 2, 2, true}.
struct NumberPattern {
    int minInteger = 0;
    int maxDecimals = 0;
    int minDecimals = 0;
    bool grouping = false;
    friend bool operator==(const NumberPattern&, const NumberPattern&) = default;
};
NumberPattern readPattern(QStringView pattern);

// format() with a pattern already read.
QString format(Amount value, const NumberPattern& pattern, Separators s);

// The same text written into `into`, whose room is kept from call to call:
// many values formatted without an allocation each.
void format(Amount value, const NumberPattern& pattern, Separators s, QString& into);

// General notation: at most `digits` significant digits, no grouping, an
// exponent ("E", "-" when negative, no leading zeros) when the decimal
// exponent is below -5 or at least `digits`. (1e20, 15) -> "1E20".
QString general(Amount value, int digits, Separators s);

// The pattern of an edit text: "0" for no decimals, else "0." and one "#" per decimal.
QString editPattern(int decimalPlaces);

// The edit text written from a value: empty for exactly 0 (also -0), else the
// value in the edit pattern. es_ES, 2 places: 6.01 -> "6,01".
QString editText(Amount value, int decimalPlaces, Separators s);

} // namespace amount_text
