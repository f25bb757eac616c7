// SPDX-License-Identifier: GPL-3.0-or-later
// Grouping, the typing check and the leave message.
#include "amount_rules/edit_rules.h"
#include "platform/ascii.h"

#include "amount_rules/amount_format.h"
#include "amount_rules/amount_read.h"

#include <algorithm>

namespace edit_rules {

// Reads, regroups and checks an amount field's text, each function working from its arguments
// alone. Grouping, the typing check and the leave message first pass the text through
// amount_text::clean, so they work on the same form of it. For a keystroke, typedCharacter maps
// the character, builds the would-be text with withTyped and accepts it only if isValidTypedText
// does.
std::optional<Amount> readWhole(QStringView text, Separators s)
{
    if (text.size() > kMaxTextLength)
        return std::nullopt;
    return amount_text::read(text, s);
}

Grouped group(QStringView text, int caret, Separators s, bool groupThousands)
{
    if (text.isEmpty() || text == u"-")
        return {{text.toString(), caret}, std::nullopt};

    // A text that is no number has no digits to group: it stays as the user
    // left it (grouping it could even make it read as one).
    const QString raw = amount_text::clean(text, s);
    const std::optional<Amount> value = amount_text::parse(raw, s.decimal);
    if (!value)
        return {{text.toString(), caret}, std::nullopt};
    // A blank left at either end once separators are dropped (", 5" gives
    // " 5") goes too, so that grouping a grouped text changes nothing.
    const QString cleaned = amount_text::trimBlanks(raw).toString();
    // The sign is kept out of the integer part: counted as a digit, it would make "-100" four long
    // and shift the grouping.
    qsizetype signEnd = 0;
    if (!cleaned.isEmpty() && (cleaned[0] == u'+' || cleaned[0] == u'-'))
        signEnd = 1;
    qsizetype intEnd = signEnd;
    // Stopping at an exponent letter as well keeps the exponent's digits from being grouped when
    // there is no decimal separator.
    while (intEnd < cleaned.size() && cleaned[intEnd] != s.decimal
           && !amount_text::isExponentLetter(cleaned[intEnd]))
        ++intEnd;

    QString r;
    r.reserve(cleaned.size() + cleaned.size() / 3);
    r += cleaned.left(signEnd);
    const qsizetype intLen = intEnd - signEnd;
    for (qsizetype k = 0; k < intLen; ++k) {
        if (groupThousands && amount_text::thousandsSeparatorBefore(k, intLen))
            r += s.thousands;
        r += cleaned[signEnd + k];
    }
    r += QStringView(cleaned).mid(intEnd);

    // "1000" with the caret at 4 grows by one as "1.000", so the caret goes to 5. The clamp
    // matters when the text shrinks: "1.000" cleaned to "1000" with the caret at 0 would give -1.
    const int moved = caret + int(r.size() - text.size());
    return {{r, std::clamp(moved, 0, int(r.size()))}, value};
}

QChar mapTyped(QChar c, Separators s)
{
    return (c == u',' || c == u'.') ? s.decimal : c;
}

QString withTyped(QStringView text, int selectionStart, int selectionLength, QStringView typed)
{
    const int start = std::clamp(selectionStart, 0, int(text.size()));
    // The length is limited to what is left after the clamped start, so a selection reaching past
    // the end replaces just the tail.
    const int length = std::clamp(selectionLength, 0, int(text.size()) - start);
    QString r;
    r.reserve(text.size() + typed.size());
    r += text.left(start);
    r += typed;
    r += text.mid(start + length);
    return r;
}

bool isValidTypedText(QStringView text, Separators s, int decimalPlaces)
{
    const QString t = amount_text::clean(text, s);

    const qsizetype sep = t.indexOf(s.decimal);
    if (sep >= 0) {
        qsizetype end = sep + 1;
        while (end < t.size() && !amount_text::isExponentLetter(t[end]))
            ++end;
        // "6,015" has its separator at 1 and its end at 5, which makes 3 decimals: too many for a
        // limit of 2.
        if (end - sep - 1 > decimalPlaces)
            return false;
    }
    // This loop covers the whole text, since the parse below sees no more than its first 63
    // characters.
    for (QChar c : t) {
        const bool allowed = platform::isAsciiDigit(c) || c == u'+' || c == u'-'
                             || amount_text::isExponentLetter(c) || c == s.decimal;
        if (!allowed)
            return false;
    }
    return amount_text::parse(QStringView(t).left(63), s.decimal).has_value();
}

std::optional<QChar> typedCharacter(QStringView text, int selectionStart, int selectionLength, QChar typed,
                                    const TypingLimits& limits)
{
    const QChar c = mapTyped(typed, limits.separators);
    if (c.unicode() < 32)
        return std::nullopt;
    const QString result = withTyped(text, selectionStart, selectionLength, QStringView(&c, 1));
    // The limit applies to the text after replacement, so a full field still takes a character
    // typed over a selection. With maxLength left at 0 every character is refused.
    if (result.size() > limits.maxLength
        || !isValidTypedText(result, limits.separators, limits.decimalPlaces))
        return std::nullopt;
    return c;
}

QString notANumberMessage(QStringView text, Separators s)
{
    return QStringLiteral("'%1' no es un valor punto flotante válido")
        .arg(amount_text::clean(text, s));
}

QString overflowMessage()
{
    return QStringLiteral("Desbordamiento de punto flotante");
}

} // namespace edit_rules
