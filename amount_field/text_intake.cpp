// SPDX-License-Identifier: GPL-3.0-or-later
// Pastes, drops and the context menu of an amount field, checked through the field's own replace.
#include "amount_field/text_intake.h"

#include "amount_rules/edit_rules.h"
#include "platform/services.h"

#include <QAction>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <functional>

namespace text_intake {

// The length is zero when nothing is selected, so replacing that stretch is a plain insertion at
// the caret.
Place insertionPlace(const QLineEdit* edit)
{
    if (edit->hasSelectedText())
        return {edit->selectionStart(), edit->selectionLength()};
    return {edit->cursorPosition(), 0};
}

namespace {

bool insertChecked(IntakeField& field, Place at, const QString& inserted)
{
    // The whole resulting text is built first and the edit box stays untouched until
    // replaceChecked takes it. The caret goes just behind the inserted text: three characters put
    // in at 1 leave it at 4, whatever the length they replaced.
    const QString result = edit_rules::withTyped(field.lineEdit()->text(), at.start, at.length, inserted);
    return field.replaceChecked(result, at.start + int(inserted.size()));
}

} // namespace

bool paste(IntakeField& field, QClipboard::Mode mode)
{
    QLineEdit* edit = field.lineEdit();
    const QString clip = QGuiApplication::clipboard()->text(mode);
    // With a selection an empty clipboard goes on, and the text proposed is the one without the
    // selected part.
    if (clip.isEmpty() && !edit->hasSelectedText())
        return false;
    return insertChecked(field, insertionPlace(edit), clip);
}

bool middleClick(IntakeField& field, QMouseEvent* e)
{
    QLineEdit* edit = field.lineEdit();
    if (e->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()
        || edit->isReadOnly())
        return false;
    platform::guarded([&] {
        // Without this, insertionPlace would find the selection and the paste would replace it
        // instead of going in at the caret.
        edit->deselect();
        field.pasteChecked(QClipboard::Selection);
    });
    e->accept();
    return true;
}

bool acceptsDrag(IntakeField& field, const QDropEvent* e)
{
    return !field.lineEdit()->isReadOnly() && e->mimeData()->hasText();
}

void drop(IntakeField& field, QDropEvent* e)
{
    platform::guarded([&] {
        QLineEdit* edit = field.lineEdit();
        if (!acceptsDrag(field, e)) {
            e->ignore();
            return;
        }
        const QString dropped = e->mimeData()->text();
        // This position counts in the text as it stands, with any dragged part still in it.
        int at = edit->cursorPositionAt(e->position().toPoint());
        bool taken = false;
        // Only a move out of this same box takes the selected text away. A copy within it, or text
        // from elsewhere, is inserted at the drop point and replaces nothing, even if there is a
        // selection.
        if (e->source() == edit && e->dropAction() == Qt::MoveAction && edit->hasSelectedText()) {
            const Place moved = insertionPlace(edit);
            // Both ends count as inside, since dropping at either edge would give the same text
            // again.
            if (at >= moved.start && at <= moved.start + moved.length) {
                e->ignore(); // onto itself
                return;
            }
            // Taken out first, then put in where it was dropped.
            const QString without = edit_rules::withTyped(edit->text(), moved.start, moved.length, {});
            // Taking the part out shifts what lies behind it. In "123456" with "23" selected
            // (start 1, length 2), a drop at 5 becomes 3 in "1456" and gives "145236", the caret
            // at 5. A drop before the selection needs no shift.
            at = at > moved.start ? at - moved.length : at;
            // Removal and insertion go through one check, so a refused move cannot leave the text
            // half changed.
            taken = field.replaceChecked(edit_rules::withTyped(without, at, 0, dropped), at + int(dropped.size()));
        } else {
            taken = insertChecked(field, {at, 0}, dropped);
            if (taken)
                edit->setFocus(Qt::MouseFocusReason);
        }
        if (taken)
            e->acceptProposedAction();
        else
            e->ignore();
    });
}

void showContextMenu(IntakeField& field, const QPoint& globalPos)
{
    QLineEdit* edit = field.lineEdit();
    QMenu menu(edit);
    const bool editable = !edit->isReadOnly();
    const bool selection = edit->hasSelectedText();
    // Cut and copy depend on this, so that text hidden by a password echo mode does not reach the
    // clipboard.
    const bool shown = edit->echoMode() == QLineEdit::Normal;
    const auto add = [&](const QString& label, QKeySequence::StandardKey key, bool enabled,
                         std::function<void()> run) {
        QAction* a = menu.addAction(label);
        a->setShortcut(key); // shown beside the entry; the keys themselves reach the field
        a->setShortcutContext(Qt::WidgetShortcut);
        a->setEnabled(enabled);
        // The slot holds its own copy of run, because the parameter is gone once add returns.
        QObject::connect(a, &QAction::triggered, edit, [run] { platform::guarded(run); });
    };
    add(QStringLiteral("&Deshacer"), QKeySequence::Undo, editable && field.canUndo(), [&] { field.undoEdit(); });
    add(QStringLiteral("&Rehacer"), QKeySequence::Redo, editable && field.canRedo(), [&] { field.redoEdit(); });
    menu.addSeparator();
    add(QStringLiteral("Cor&tar"), QKeySequence::Cut, editable && selection && shown, [edit] { edit->cut(); });
    add(QStringLiteral("&Copiar"), QKeySequence::Copy, selection && shown, [edit] { edit->copy(); });
    add(QStringLiteral("&Pegar"), QKeySequence::Paste,
        editable && !QGuiApplication::clipboard()->text().isEmpty(),
        [&] { field.pasteChecked(QClipboard::Clipboard); });
    // del() without a selection would delete the character after the caret, hence the condition.
    add(QStringLiteral("Borrar"), QKeySequence::Delete, editable && selection, [edit] { edit->del(); });
    menu.addSeparator();
    add(QStringLiteral("Seleccionar todo"), QKeySequence::SelectAll, !edit->text().isEmpty(),
        [edit] { edit->selectAll(); });
    // exec returns only when the menu has closed, so the menu and the references its entries
    // captured outlive the choice.
    menu.exec(globalPos);
}

} // namespace text_intake
