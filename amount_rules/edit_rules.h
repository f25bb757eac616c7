// SPDX-License-Identifier: GPL-3.0-or-later
// The editing rules of an amount field: grouping, the typing check, the leave message. No widget, no beep.
#pragma once

#include "amount_rules/amount.h"
#include "platform/locale_separators.h"

#include <QString>
#include <QStringView>

#include <optional>

// The editing rules of an amount field, free of widgets: what grouping does to
// the edit text and its caret, which typed character is accepted, what the
// error on leaving says. The field widget holds the state and calls these.
// Nothing here beeps, shows a message or touches the clipboard.
namespace edit_rules {

using platform::Separators;

// The longest edit text a field takes, before grouping: far beyond any
// amount, and short enough to stay quick to lay out and read.
inline constexpr int kMaxTextLength = 20000;

// The number in a text that a field takes whole (pasted, dropped, given on
// the command line): a number no longer than kMaxTextLength. Else nothing.
std::optional<Amount> readWhole(QStringView text, Separators s);

struct TextAndCaret {
    QString text;
    int caret = 0;
    friend bool operator==(const TextAndCaret&, const TextAndCaret&) = default;
};

// Groups the integer digits of an edit text with the thousands separator.
// An empty text, a lone "-" and a text that is not a number stay as they are;
// any other text is cleaned first (blanks trimmed, thousands separators
// dropped, "." and "," mapped), so a lone blank becomes "0". The integer part runs from after a leading sign to
// the first decimal separator or exponent letter. Without `groupThousands`
// the text is only cleaned. The caret moves by the change in length.
// es_ES: ("1000", 4) -> ("1.000", 5); ("1.0000", 6) -> ("10.000", 6).
// Also gives the number the text reads as, found on the way (grouping does
// not change it), or nothing for a text that is no number.
struct Grouped : TextAndCaret {
    std::optional<Amount> value;
};
Grouped group(QStringView text, int caret, Separators s, bool groupThousands);

// A typed "," or "." stands for the decimal separator; other characters stay.
QChar mapTyped(QChar c, Separators s);

// The text a typed character would give: the selection replaced, or the
// character inserted at the caret when nothing is selected.
QString withTyped(QStringView text, int selectionStart, int selectionLength, QStringView typed);

// Whether an edit text may result from typing: once cleaned it holds only
// digits, signs, exponent letters and the decimal separator, has at most
// `decimalPlaces` decimals (counted up to an exponent letter), and its first
// 63 characters read as a number. Negative numbers are taken.
bool isValidTypedText(QStringView text, Separators s, int decimalPlaces);

// What a field lets the user type.
struct TypingLimits {
    Separators separators;
    int decimalPlaces = 2;
    int maxLength = 0; // of the edit text before grouping
};

// The character that typing `typed` in place of the selection (or at the
// caret, with `selectionLength` 0) puts in the edit text, if the field takes
// it: "," and "." become the decimal separator. A control character, a result
// longer than maxLength or one isValidTypedText refuses gives nothing.
// es_ES, 2 decimals: ("6", 1, 0, '.') -> ','; ("6,01", 4, 0, '5') -> nothing.
std::optional<QChar> typedCharacter(QStringView text, int selectionStart, int selectionLength, QChar typed,
                                    const TypingLimits& limits);

// The message for leaving a field whose text is not a number, naming the text
// as cleaned: "'E5' no es un valor punto flotante válido".
QString notANumberMessage(QStringView text, Separators s);

// The message for a result beyond the range of the number type, from the
// calculator or a conversion: "Desbordamiento de punto flotante".
QString overflowMessage();

} // namespace edit_rules
