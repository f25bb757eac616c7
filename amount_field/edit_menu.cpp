// SPDX-License-Identifier: GPL-3.0-or-later
// The amount field's context menu entries.
#include "amount_field/edit_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

// Fills the caller's menu with the edit entries and returns their actions, connected to nothing. A
// local helper makes each one, so label, shortcut, scope and enabled state are set the same way
// throughout. The menu owns the actions, so the returned pointers must not be used after it is
// gone.
EditMenuActions addEditEntries(QMenu& menu, const EditMenuState& state)
{
    const auto add = [&](const QString& label, QKeySequence::StandardKey key, bool enabled) {
        QAction* a = menu.addAction(label);
        a->setShortcut(key); // shown beside the entry; the keys themselves reach the field
        // Narrower than the window-wide default, so a key pressed in the field does not trigger
        // the menu's action.
        a->setShortcutContext(Qt::WidgetShortcut);
        a->setEnabled(enabled);
        return a;
    };
    EditMenuActions a{};
    a.undo = add(QStringLiteral("&Deshacer"), QKeySequence::Undo, state.undo);
    a.redo = add(QStringLiteral("&Rehacer"), QKeySequence::Redo, state.redo);
    menu.addSeparator();
    a.cut = add(QStringLiteral("Cor&tar"), QKeySequence::Cut, state.cut);
    a.copy = add(QStringLiteral("&Copiar"), QKeySequence::Copy, state.copy);
    a.paste = add(QStringLiteral("&Pegar"), QKeySequence::Paste, state.paste);
    a.erase = add(QStringLiteral("Borrar"), QKeySequence::Delete, state.erase);
    menu.addSeparator();
    a.selectAll = add(QStringLiteral("Seleccionar todo"), QKeySequence::SelectAll, state.selectAll);
    return a;
}
