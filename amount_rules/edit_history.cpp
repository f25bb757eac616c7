// SPDX-License-Identifier: GPL-3.0-or-later
// The bounded undo and redo list of a field.
#include "amount_rules/edit_history.h"

// Keeps the texts in one list with m_index on the current one: undo and redo just move the index,
// while record cuts, appends and trims, keeping m_characters equal to the summed sizes.
void EditHistory::reset(QString current)
{
    m_characters = current.size();
    m_texts = {std::move(current)};
    m_texts.squeeze();
    m_index = 0;
}

void EditHistory::record(const QString& text)
{
    if (m_texts[m_index] == text)
        return;
    while (m_texts.size() > m_index + 1) {
        m_characters -= m_texts.last().size();
        m_texts.removeLast();
    }
    m_texts.append(text);
    m_characters += text.size();
    m_index = m_texts.size() - 1;
    // The current text is last, so trimming from the front spares it; m_index drops with each
    // removal, as 100 to 99 at the 101st entry.
    while (m_texts.size() > 1 && (m_texts.size() > kMaxEntries || m_characters > kMaxCharacters)) {
        m_characters -= m_texts.first().size();
        m_texts.removeFirst();
        --m_index;
    }
}

std::optional<QString> EditHistory::undo()
{
    if (!canUndo())
        return std::nullopt;
    return m_texts[--m_index];
}

std::optional<QString> EditHistory::redo()
{
    if (!canRedo())
        return std::nullopt;
    return m_texts[++m_index];
}
