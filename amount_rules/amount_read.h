// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an amount from text. Pure rules: no widgets, no locale look-ups; writing is amount_format.h's.
#pragma once

#include "amount_rules/amount.h"
#include "platform/locale_separators.h"

#include <QString>
#include <QStringView>

#include <optional>

// Reading amounts from text, with the separators of the user's locale. Pure
// functions: every input, separators included, is an argument. They do not
// round to a field's decimals, clamp to a range or report errors; callers
// decide what a text that is not a number means.
namespace amount_text {

using platform::Separators;

// The letter that starts an exponent: written as "E", read as "E" or "e".
inline constexpr QChar kExponentLetter = u'E';
constexpr bool isExponentLetter(QChar c) { return c == u'E' || c == u'e'; }

// The text without the blanks at either end: the characters of `blanks`,
// spaces and nothing else unless told ("  1.000 " -> "1.000"; a line of the
// command line also drops tabs and a CR: u" \t\r").
QStringView trimBlanks(QStringView text, QStringView blanks = u" ");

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

} // namespace amount_text
