// SPDX-License-Identifier: GPL-3.0-or-later
// Text that reaches an amount field other than by typing: pastes, drops and the context menu. It changes no text itself.
#pragma once

#include <QClipboard>

class QDropEvent;
class QLineEdit;
class QMouseEvent;
class QPoint;

// Each path works out the text it would make and hands it to the field's own
// checked replace, so that a text that is no number is refused before it is
// ever in the edit box, and the undo history and the other field never see
// it. It keeps no state: the field holds the text, the history and the flags.

// What the intake needs of its field: the edit box and the field's own
// checked paths.
class IntakeField {
public:
    virtual QLineEdit* lineEdit() = 0;
    // Puts `result` in place of the edit text, the caret at `caret`, as the
    // user's own change if it is a number the field takes; else beeps and
    // changes nothing. Returns whether it was taken.
    virtual bool replaceChecked(const QString& result, int caret) = 0;
    // The field's paste, as the menu's "Pegar" runs it.
    virtual void pasteChecked(QClipboard::Mode mode) = 0;
    virtual bool canUndo() const = 0;
    virtual bool canRedo() const = 0;
    virtual void undoEdit() = 0;
    virtual void redoEdit() = 0;

protected:
    ~IntakeField() = default;
};

namespace text_intake {

// Where a text put into the field goes, typed or pasted: in place of the
// selection, or at the caret.
struct Place {
    int start;
    int length;
};
Place insertionPlace(const QLineEdit* edit);

// Puts the clipboard's text (or the X11 selection's) in place of the
// selection, or at the caret. Returns whether it was taken; an empty
// clipboard with nothing selected takes nothing and does not beep.
bool paste(IntakeField& field, QClipboard::Mode mode);

// A middle click pastes the X11 selection where the desktop has one. Returns
// whether the click was a paste, taken or refused.
bool middleClick(IntakeField& field, QMouseEvent* e);

// Whether a drag may end in the field: text, into a field that is not read-only.
bool acceptsDrag(IntakeField& field, const QDropEvent* e);
// A drop is checked like a paste; text dragged within the field moves. The
// event is accepted only when the text was taken.
void drop(IntakeField& field, QDropEvent* e);

// The field's own menu of edit entries (Spanish, with their usual keys shown
// beside them), each running the field's own path, whatever Qt would call them.
void showContextMenu(IntakeField& field, const QPoint& globalPos);

} // namespace text_intake
