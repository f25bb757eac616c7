// SPDX-License-Identifier: GPL-3.0-or-later
// An amount edit box's state: its texts, entering and leaving, what follows a change.
#include "amount_rules/amount_edit_model.h"

#include "amount_rules/amount_read.h"
#include "amount_rules/amount_format.h"

std::optional<Amount> AmountEditModel::read(QStringView editText) const
{
    return amount_text::read(editText, m_separators);
}

// Overwrites the held value even when the text can't be read: no number gives 0. leave() differs,
// keeping the old value on failure.
Amount AmountEditModel::readValue(QStringView editText)
{
    const auto v = read(editText);
    m_value = v ? *v : 0;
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

std::optional<QChar> AmountEditModel::acceptedCharacter(QStringView editText, int start, int length,
                                                        QChar typed) const
{
    return edit_rules::typedCharacter(editText, start, length, typed,
                                      {m_separators, m_settings.decimalPlaces, edit_rules::kMaxTextLength});
}

// The text as it would become is checked, not the inserted piece alone, so removing a selection
// with an empty insert can be refused too.
AmountEditModel::Intake AmountEditModel::insertion(QStringView editText, int start, int length,
                                                   QStringView inserted) const
{
    if (inserted.isEmpty() && length == 0)
        return {};
    QString result = edit_rules::withTyped(editText, start, length, inserted);
    if (!edit_rules::readWhole(result, m_separators))
        return {Intake::Answer::Refused, {}};
    // The caret lands just behind the insert: 3 characters put in at 2 leave it at 5.
    return {Intake::Answer::Taken, {std::move(result), start + int(inserted.size())}};
}

AmountEditModel::Intake AmountEditModel::move(QStringView editText, int start, int length, int at) const
{
    // Both ends count as inside, since a drop there would give the same text.
    if (at >= start && at <= start + length)
        return {}; // onto itself
    const QString moved = editText.mid(start, length).toString();
    const QString without = edit_rules::withTyped(editText, start, length, {});
    // `at` counts in the text before the removal, so a target behind the moved piece shifts left.
    // In "123456", moving "23" (start 1, length 2) to 5 inserts at 3 in "1456", giving "145236".
    return insertion(without, at > start ? at - length : at, 0, moved);
}

edit_rules::Grouped AmountEditModel::grouped(QStringView editText, int caret) const
{
    // A comma anywhere in the display format turns grouping on: ",0.##" passes true, "0.##" false.
    return edit_rules::group(editText, caret, m_separators, m_settings.displayFormat.contains(u','));
}

// An empty result means the field was left. Otherwise it holds the message, and both the value and
// the entered state stand.
std::optional<QString> AmountEditModel::leave(QStringView editText)
{
    const auto v = read(editText);
    if (!v)
        return edit_rules::notANumberMessage(editText, m_separators);
    m_value = *v;
    m_entered = false;
    return std::nullopt;
}

AmountEditModel::Change AmountEditModel::changed(QStringView editText, int caret, TextOrigin origin, bool paused)
{
    // After the program's write and Esc the value stands: the text is read
    // only where grouping reads it anyway.
    const bool keepsValue = origin == TextOrigin::Program || origin == TextOrigin::Escape;
    Change c;
    std::optional<Amount> read;
    if (m_settings.formatOnEditing && m_entered) {
        edit_rules::Grouped g = grouped(editText, caret);
        read = g.value;
        // Left unset when the text is already grouped, so the caller has nothing to rewrite.
        if (g.text != editText)
            c.regrouped = edit_rules::TextAndCaret{std::move(g.text), g.caret};
    } else if (!keepsValue) {
        read = this->read(editText);
    }
    if (!keepsValue)
        m_value = read.value_or(0);
    c.value = m_value;
    c.record = origin == TextOrigin::User;
    // Pausing silences the flags for edits and announcements, but the value is still updated and a
    // user's change still marked for recording.
    c.edited = origin != TextOrigin::Program && !paused;
    c.announced = !paused;
    return c;
}
