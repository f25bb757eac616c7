// SPDX-License-Identifier: GPL-3.0-or-later
// An amount edit box's state: its texts, entering and leaving, what follows a change.
#include "amount_rules/amount_edit_model.h"

#include "amount_rules/amount_read.h"
#include "amount_rules/amount_format.h"

std::optional<Amount> AmountEditModel::read(QStringView editText) const
{
    return amount_text::read(editText, m_separators);
}

Amount AmountEditModel::readValue(QStringView editText)
{
    const auto v = read(editText);
    // A failed read overwrites the previous value with zero, whereas leave() keeps it.
    m_value = v ? *v : 0;
    return m_value;
}

Amount AmountEditModel::valueAfterChange(QStringView editText, const edit_rules::Grouped* grouped)
{
    // The edit text holds only decimalPlaces decimals, so reading it back could cut a written
    // 1.2345 short at two places.
    if (m_origin == TextOrigin::Program)
        return m_value;
    if (!grouped)
        return readValue(editText);
    // The grouping has already read the number, and an empty result counts as zero, as in
    // readValue.
    m_value = grouped->value.value_or(0);
    return m_value;
}

QString AmountEditModel::displayText() const
{
    return amount_text::format(m_value, m_settings.displayFormat, m_separators);
}

QString AmountEditModel::editText() const
{
    return amount_text::editText(m_value, m_settings.decimalPlaces, m_separators);
}

std::optional<QChar> AmountEditModel::typed(QStringView editText, int start, int length, QChar typed) const
{
    return edit_rules::typedCharacter(editText, start, length, typed,
                                      {m_separators, m_settings.decimalPlaces, kMaxTextLength});
}

bool AmountEditModel::takesWhole(QStringView result) const
{
    return edit_rules::readWhole(result, m_separators).has_value();
}

edit_rules::Grouped AmountEditModel::grouped(QStringView editText, int caret) const
{
    // The comma is the format pattern's own grouping mark, whatever the locale's separator:
    // ",0.##" groups, "0.00" does not.
    return edit_rules::group(editText, caret, m_separators, m_settings.displayFormat.contains(u','));
}

std::optional<QString> AmountEditModel::leave(QStringView editText)
{
    const auto v = read(editText);
    // Returning before anything is assigned keeps both the old value and the entered state.
    if (!v)
        return edit_rules::notANumberMessage(editText, m_separators);
    m_value = *v;
    m_entered = false;
    return std::nullopt;
}

AmountEditModel::AfterChange AmountEditModel::afterChange(bool paused) const
{
    if (m_origin == TextOrigin::Grouping)
        return {}; // the field's own rewriting raises nothing
    // Only the user's changes are recorded, so an undo step does not become a new history entry.
    // Pausing holds back the announcement alone: typing while entered, with formatOnEditing on and
    // paused, gives {true, true, false}.
    return {m_settings.formatOnEditing && m_entered, m_origin == TextOrigin::User, !paused};
}
