// SPDX-License-Identifier: GPL-3.0-or-later
// What a key pressed in an amount field asks for. It only sorts the key: the field decides what the text becomes.
#pragma once

class QKeyEvent;

enum class FieldKey {
    DropDown,   // Alt+Down, which opens and closes the calculator
    LineBreak,  // Ctrl+Enter, which would type a line break no amount holds
    Enter,      // Enter alone, offered to the window
    Escape,     // puts back the text of the last value
    Paste,
    Undo,
    Redo,
    Text,       // characters to type
    Backspace,  // Backspace alone: the character before the caret, or the selection
    Delete,     // Delete alone: the character after the caret, or the selection
    Other,      // a caret move, a selection, a shortcut: the edit box's own
};

FieldKey fieldKey(const QKeyEvent* e);

