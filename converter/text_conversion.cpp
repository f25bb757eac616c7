// SPDX-License-Identifier: GPL-3.0-or-later
// One amount's text converted into the other currency's, as the fields read and show amounts.
#include "converter/text_conversion.h"

#include "amount_rules/amount_read.h"
#include "amount_rules/edit_rules.h"
#include "platform/error_text.h"

namespace text_conversion {

TextConverter::TextConverter(conversion::Direction direction, platform::Separators separators, bool grouping)
    : m_direction(direction), m_separators(separators),
      m_pattern(amount_text::readPattern(QString::fromLatin1(conversion::target(direction).displayPattern)))
{
    if (!grouping)
        m_pattern.grouping = false;
}

Result TextConverter::convert(QStringView text) const
{
    Result r;
    // The text is filled by the call and stays empty on failure.
    r.error = convert(text, r.text);
    return r;
}

std::optional<QString> TextConverter::convert(QStringView given, QString& into) const
{
    into.resize(0); // the room stays
    // A line may come with tabs and, from a Windows file, a CR.
    const QStringView text = amount_text::trimBlanks(given, u" \t\r");
    if (text.isEmpty())
        return std::nullopt;
    const std::optional<Amount> amount = edit_rules::readWhole(text, m_separators);
    if (!amount)
        return refusal(text);
    const std::optional<Amount> result = conversion::convert(m_direction, *amount);
    if (!result)
        return platform::errorBoxText(edit_rules::overflowMessage());
    amount_text::format(*result, m_pattern, m_separators, into);
    return std::nullopt;
}

QString TextConverter::refusal(QStringView given, bool goesOn) const
{
    const QStringView text = amount_text::trimBlanks(given, u" \t\r");
    // A long text is named by its beginning.
    const QString shown = text.size() <= 60 && !goesOn ? text.toString() : text.left(60).toString() + u'…';
    return platform::errorBoxText(edit_rules::notANumberMessage(shown, m_separators));
}

} // namespace text_conversion
