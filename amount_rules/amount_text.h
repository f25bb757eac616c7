// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an amount from text and writing it in the field's formats. Pure rules: no widgets, no locale look-ups.
#pragma once

#include "amount_rules/amount.h"
#include "platform/locale_separators.h"

#include <QString>
#include <QStringView>

#include <optional>

// Reading amounts from text and writing them as text, with the separators of
// the user's locale. Pure functions: every input, separators included, is an
// argument. They do not round to a field's decimals, clamp to a range or
// report errors; callers decide what a text that is not a number means.
namespace amount_text {

using platform::Separators;

// The text without the blanks (spaces, nothing else) at either end.
QStringView trimBlanks(QStringView text);

// The first four steps of reading a text, shared by reading, grouping and the
// typing check:
//   1. blanks (spaces) at both ends are removed;
//   2. when the two separators differ, every thousands separator is deleted;
//   3. where neither separator is ".", "." becomes the decimal separator; then
//      where neither is ",", "," does;
//   4. an empty text becomes "0" and a lone "-" becomes "-0".
// es_ES: "1.000" -> "1000", " 12,5 " -> "12,5", "" -> "0".
QString clean(QStringView text, Separators s);

// Parses a cleaned text: blanks, an optional sign, digits with an optional
// decimal separator (at least a digit or the separator after the sign), an
// optional exponent "E"/"e" with optional sign and digits (none meaning 0),
// blanks, nothing else. The digits are accumulated into one Amount and scaled
// by the power of ten in up to three rounded steps. Returns nothing for a text
// that is not a number, or whose number lies beyond the Amount's range.
//   "12,"  -> 12     ","   -> 0      "1E"  -> 1      "-0" -> -0
//   "E5"   -> none   "+"   -> none   "1E5000" -> none
std::optional<Amount> parse(QStringView cleaned, QChar decimal);

// clean() then parse().
std::optional<Amount> read(QStringView text, Separators s);

// Formats with a pattern of "0" (digit always shown) and "#" (digit shown when
// significant) placeholders; the first "." marks the decimals, a "," anywhere
// groups thousands. The value is first taken to 18 significant digits, then
// rounded half away from zero to the pattern's decimals; a result of zero has
// no sign. A result with 19 or more integer digits is written in general
// notation instead (at most 15 significant digits, e.g. "1E20").
// es_ES: (1234567.5, ",0.00") -> "1.234.567,50"; (0.6, "0.##") -> "0,6".
QString format(Amount value, QStringView pattern, Separators s);

// General notation: at most `digits` significant digits, no grouping, an
// exponent ("E", "-" when negative, no leading zeros) when the decimal
// exponent is below -5 or at least `digits`. (1e20, 15) -> "1E20".
QString general(Amount value, int digits, Separators s);

// The pattern of an edit text: "0" for no decimals, else "0." and one "#" per decimal.
QString editPattern(int decimalPlaces);

// The edit text written from a value: empty for exactly 0 (also -0) when
// `zeroEmpty`, else the value in the edit pattern. es_ES, 2 places: 6.01 -> "6,01".
QString editText(Amount value, int decimalPlaces, bool zeroEmpty, Separators s);

} // namespace amount_text
