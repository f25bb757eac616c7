// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the bounded undo history.
#include "amount_rules/edit_history.h"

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
        {"the current text again after an undo is no entry", "r1 r10 u r1 d", "10", true, false},
        {"undo right after a new text", "r1 r10 u r7 u", "1", true, true},
        {"redo with nothing undone", "r1 d", "1", true, false},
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

// What the history holds, counted: its entries and their characters, after
// records, undos and redos, a new text dropping what could be redone, and a reset.
TEST(EditHistory, CountsWhatItHolds)
{
    struct Case {
        const char* what;
        const char* steps; // as above; "x<text>" resets to the text
        qsizetype entries, characters;
    } cases[] = {
        {"fresh", "", 1, 4},
        {"two texts", "r1 r10", 3, 7},
        {"undo and redo keep them", "r1 r10 u u d", 3, 7},
        {"a new text drops the undone ones", "r1 r10 r100 u u r7", 3, 6},
        {"a reset leaves its text alone", "r1 r10 u x123", 1, 3},
        {"a reset to nothing", "r1 xz", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EditHistory h(QStringLiteral("6,01"));
        for (const QString& step : QString::fromLatin1(c.steps).split(u' ', Qt::SkipEmptyParts)) {
            if (step.startsWith(u'r'))
                h.record(step.mid(1));
            else if (step.startsWith(u'x'))
                h.reset(step.mid(1));
            else
                (void)(step == u"u" ? h.undo() : h.redo());
        }
        EXPECT_EQ(h.entries(), c.entries);
        EXPECT_EQ(h.characters(), c.characters);
    }

    EditHistory reset(QStringLiteral("1"));
    reset.record(QStringLiteral("12"));
    reset.reset(QStringLiteral("5"));
    EXPECT_FALSE(reset.canUndo());
    EXPECT_FALSE(reset.canRedo());
    EXPECT_FALSE(reset.undo());
    EXPECT_FALSE(reset.redo());
    EditHistory empty;
    EXPECT_EQ(empty.entries(), 1);
    EXPECT_EQ(empty.characters(), 0);
    EXPECT_FALSE(empty.undo());
}

// The bounds hold exactly: at the limit nothing goes, one past it the oldest does.
TEST(EditHistory, BoundsExactlyAtTheLimit)
{
    const qsizetype maxEntries = EditHistory::kMaxEntries, maxChars = EditHistory::kMaxCharacters;
    struct Case {
        const char* what;
        qsizetype texts;  // recorded after the empty start, each of `size` characters
        qsizetype size;
        qsizetype entries;
        qsizetype undos;  // how many undos there are
    } cases[] = {
        {"entries: at the limit", maxEntries - 1, 1, maxEntries, maxEntries - 1},
        {"entries: one past", maxEntries, 1, maxEntries, maxEntries - 1},
        {"characters: at the limit", 4, maxChars / 4, 5, 4},
        {"characters: one past", 4, maxChars / 4 + 1, 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EditHistory h;
        for (qsizetype i = 0; i < c.texts; ++i)
            h.record(QString(c.size, QChar(char16_t(u'0' + i % 10))));
        EXPECT_EQ(h.entries(), c.entries);
        EXPECT_LE(h.characters(), maxChars);
        qsizetype undos = 0;
        QString last;
        while (const auto t = h.undo()) {
            last = *t;
            ++undos;
        }
        EXPECT_EQ(undos, c.undos);
        // The oldest kept: the empty start, or the first text not dropped.
        const qsizetype dropped = c.texts + 1 - c.entries;
        EXPECT_EQ(last, dropped == 0 ? QString() : QString(c.size, QChar(char16_t(u'0' + (dropped - 1) % 10))));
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
        pasted.record(QString(32000, QChar(char16_t(u'0' + i % 10))));
    EXPECT_LE(pasted.characters(), EditHistory::kMaxCharacters);

    // A text larger than the bound is kept alone.
    EditHistory huge;
    huge.record(QString(EditHistory::kMaxCharacters + 1, u'1'));
    EXPECT_EQ(huge.entries(), 1);
    EXPECT_FALSE(huge.canUndo());
}
