// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the bounded undo history.
#include "amount_field/edit_history.h"

#include "support/printers.h"

#include <gtest/gtest.h>

TEST(EditHistory, UndoAndRedoWalkTheRecordedTexts)
{
    struct Case {
        const char* what;
        const char* steps; // "r<text>" records, "u" undoes, "d" redoes, separated by blanks
        const char* current;
        bool canUndo, canRedo;
    } cases[] = {
        {"nothing recorded", "u d", "6,01", false, false},
        {"one undo", "r1 r10 u", "1", true, true},
        {"back to the start", "r1 r10 u u u", "6,01", false, true},
        {"and forward again", "r1 r10 u u d d d", "10", true, false},
        {"a new text drops what could be redone", "r1 r10 u r7 d", "7", true, false},
        {"the same text twice is one entry", "r1 r1 u", "6,01", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EditHistory h(QStringLiteral("6,01"));
        QString current = QStringLiteral("6,01");
        for (const QString& step : QString::fromLatin1(c.steps).split(u' ', Qt::SkipEmptyParts)) {
            if (step.startsWith(u'r')) {
                current = step.mid(1);
                h.record(current);
            } else if (auto t = step == u"u" ? h.undo() : h.redo()) {
                current = *t;
            }
        }
        EXPECT_EQ(current, c.current);
        EXPECT_EQ(h.canUndo(), c.canUndo);
        EXPECT_EQ(h.canRedo(), c.canRedo);
    }
}

TEST(EditHistory, StaysWithinItsBoundsWhateverIsEdited)
{
    // Typing eight thousand characters one at a time, and a hundred long pastes.
    EditHistory typed;
    QString text;
    for (int i = 0; i < 8000; ++i) {
        text += u'0';
        typed.record(text);
    }
    EXPECT_LE(typed.entries(), EditHistory::kMaxEntries);
    EXPECT_LE(typed.characters(), EditHistory::kMaxCharacters);
    EXPECT_EQ(*typed.undo(), text.left(7999)); // the latest texts are the ones kept

    EditHistory pasted;
    for (int i = 0; i < 100; ++i)
        pasted.record(QString(32000, QChar(u'0' + i % 10)));
    EXPECT_LE(pasted.characters(), EditHistory::kMaxCharacters);

    // A text larger than the bound is kept alone.
    EditHistory huge;
    huge.record(QString(EditHistory::kMaxCharacters + 1, u'1'));
    EXPECT_EQ(huge.entries(), 1);
    EXPECT_FALSE(huge.canUndo());
}
