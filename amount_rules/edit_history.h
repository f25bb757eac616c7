// SPDX-License-Identifier: GPL-3.0-or-later
// A field's bounded undo history of the texts the user made. It holds texts only; the field decides what is recorded.
#pragma once

#include <QList>
#include <QString>

#include <optional>

// The texts a field's user made, for undo and redo, free of widgets. Only
// texts the field accepted are recorded, so a refused paste can never come
// back. It is bounded both in entries and in characters, the oldest texts
// going first, so that no amount of editing makes it grow without end: a
// single text longer than the bound is kept alone.
class EditHistory {
public:
    static constexpr qsizetype kMaxEntries = 100;
    static constexpr qsizetype kMaxCharacters = 256 * 1024;

    explicit EditHistory(QString current = {}) { reset(std::move(current)); }

    // Forgets everything: `current` is the only text.
    void reset(QString current);
    // A new text the user made; what could be redone is dropped.
    void record(const QString& text);
    // The text before, or after, the current one, which it then becomes.
    std::optional<QString> undo();
    std::optional<QString> redo();

    bool canUndo() const { return m_index > 0; }
    bool canRedo() const { return m_index + 1 < m_texts.size(); }
    qsizetype entries() const { return m_texts.size(); }
    qsizetype characters() const { return m_characters; }

private:
    QList<QString> m_texts;
    qsizetype m_index = 0;
    qsizetype m_characters = 0;
};
