// SPDX-License-Identifier: GPL-3.0-or-later
// What comes into an amount's edit box from outside the keyboard: pastes, the middle click, drops, the context menu, a text set through its accessible. Each is checked before it changes anything.
#include "amount_field/amount_edit.h"

#include "amount_field/edit_menu.h"
#include "platform/services.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

// The check comes before the change: a text that is refused is never put in
// the edit box, so nothing (the undo history, the other field) ever sees it.
bool AmountEdit::take(const AmountEditModel::Intake& intake)
{
    switch (intake.answer) {
    case AmountEditModel::Intake::Answer::Unchanged:
        return false;
    case AmountEditModel::Intake::Answer::Refused:
        if (isEntered())
            selectAll();
        platform::beep();
        return false;
    case AmountEditModel::Intake::Answer::Taken:
        put(intake.result, TextOrigin::User);
        return true;
    }
    return false;
}

void AmountEdit::pasteChecked(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const Place at = insertionPlace();
    take(m_model.insertion(editText(), at.start, at.length, QGuiApplication::clipboard()->text(mode)));
}

bool AmountEdit::replaceChecked(const QString& replacement)
{
    if (isReadOnly())
        return false;
    if (isActiveWindow() && !hasFocus()) {
        setFocus(Qt::OtherFocusReason);
        if (!hasFocus())
            return false; // the other field may not be left: it said why
    }
    const QString t = editText();
    return take(m_model.insertion(t, 0, int(t.size()), replacement));
}

// Qt's line-edit accessible sets the edit box's text itself, and tells the
// screen reader so once the edit box has it: the field takes the text as a
// value set after that, so that what the reader is told adds up to what the
// field shows.
void AmountEdit::textSetFromOutside()
{
    m_outsideSetPending = false;
    const QString wanted = text();
    if (wanted == m_shown)
        return;
    show(m_shown);
    replaceChecked(wanted);
}

// A middle click pastes the X11 selection where the desktop has one.
void AmountEdit::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection() || isReadOnly())
        return QLineEdit::mouseReleaseEvent(e);
    deselect();
    pasteChecked(QClipboard::Selection);
    e->accept();
}

bool AmountEdit::acceptsDrop(const QDropEvent* e) const
{
    return !isReadOnly() && e->mimeData()->hasText();
}

void AmountEdit::dragEnterEvent(QDragEnterEvent* e)
{
    acceptsDrop(e) ? QLineEdit::dragEnterEvent(e) : e->ignore();
}

void AmountEdit::dragMoveEvent(QDragMoveEvent* e)
{
    acceptsDrop(e) ? QLineEdit::dragMoveEvent(e) : e->ignore();
}

// A drop into the field the user is in is a paste where it lands; text
// dragged within the field moves. A drop onto the field the user is not in
// replaces the amount it shows, as a paste into a field just entered does.
// A drop from another program lands while that program is active: the field
// takes it all the same and the window converts it; in the active window the
// field is entered first, as by a click.
void AmountEdit::dropEvent(QDropEvent* e)
{
    e->ignore();
    if (!acceptsDrop(e))
        return;
    const bool wasEntered = isEntered();
    if (isActiveWindow() && !hasFocus()) {
        setFocus(Qt::MouseFocusReason);
        if (!hasFocus())
            return; // the other field may not be left: it said why
    }
    const QString dropped = e->mimeData()->text();
    const QString t = editText();
    AmountEditModel::Intake intake;
    if (!wasEntered) {
        intake = m_model.insertion(t, 0, int(t.size()), dropped);
    } else if (e->source() == this && e->dropAction() == Qt::MoveAction && hasSelectedText()) {
        const Place moved = insertionPlace();
        intake = m_model.move(t, moved.start, moved.length, cursorPositionAt(e->position().toPoint()));
    } else {
        intake = m_model.insertion(t, cursorPositionAt(e->position().toPoint()), 0, dropped);
    }
    if (take(intake))
        e->acceptProposedAction();
}

void AmountEdit::contextMenuEvent(QContextMenuEvent* e)
{
    const bool editable = !isReadOnly();
    const bool selection = hasSelectedText();
    const bool shown = isEntered();
    QMenu menu(this);
    const EditMenuActions a = addEditEntries(
        menu, {editable && history().canUndo(), editable && history().canRedo(), editable && selection && shown,
               selection && shown, editable && !QGuiApplication::clipboard()->text().isEmpty(),
               editable && selection, !text().isEmpty()});
    connect(a.undo, &QAction::triggered, this, &AmountEdit::undoEdit);
    connect(a.redo, &QAction::triggered, this, &AmountEdit::redoEdit);
    connect(a.cut, &QAction::triggered, this, &QLineEdit::cut);
    connect(a.copy, &QAction::triggered, this, &QLineEdit::copy);
    connect(a.paste, &QAction::triggered, this, [this] { pasteChecked(); });
    connect(a.erase, &QAction::triggered, this, &QLineEdit::del);
    connect(a.selectAll, &QAction::triggered, this, &QLineEdit::selectAll);
    menu.exec(e->globalPos());
}
