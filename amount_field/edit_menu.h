// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of an amount field's context menu: Spanish texts, their keys shown beside them, which are enabled. It runs nothing itself.
#pragma once

class QAction;
class QMenu;

// Which entries can be chosen now.
struct EditMenuState {
    bool undo = false;
    bool redo = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool erase = false;
    bool selectAll = false;
};

// The entries, for the field to connect each to its own path ("Pegar" to
// its checked paste, "Deshacer" to its own history), whatever Qt would do.
struct EditMenuActions {
    QAction* undo;
    QAction* redo;
    QAction* cut;
    QAction* copy;
    QAction* paste;
    QAction* erase;
    QAction* selectAll;
};

// Adds "Deshacer, Rehacer | Cortar, Copiar, Pegar, Borrar | Seleccionar
// todo" to `menu`, each enabled as `state` says.
EditMenuActions addEditEntries(QMenu& menu, const EditMenuState& state);
