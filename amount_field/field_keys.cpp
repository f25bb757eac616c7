// SPDX-License-Identifier: GPL-3.0-or-later
// Sorting the keys an amount field is sent.
#include "amount_field/field_keys.h"

#include <QKeyEvent>

namespace {

// A printable character, typed without Ctrl or Meta.
bool printableText(const QKeyEvent* e)
{
    const QString t = e->text();
    return !t.isEmpty() && t.front().unicode() >= 32 && t.front().unicode() != 127
           && !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
}

} // namespace

FieldKey fieldKey(const QKeyEvent* e)
{
    if (e->keyCombination() == QKeyCombination(Qt::AltModifier, Qt::Key_Down))
        return FieldKey::DropDown;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return e->modifiers() & Qt::ControlModifier ? FieldKey::LineBreak : FieldKey::Enter;
    if (e->key() == Qt::Key_Escape)
        return FieldKey::Escape;
    // Backspace and Delete alone, the edit keys pressed most after the
    // digits, are no shortcut on any desktop: the edit box's own sorting of
    // a key, which asks for each of its shortcuts in turn, is spared them.
    if ((e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (e->key() == Qt::Key_Backspace)
            return FieldKey::Backspace;
        if (e->key() == Qt::Key_Delete)
            return FieldKey::Delete;
    }
    // A key types text when it gives a printable character without Ctrl or
    // Meta. Without Alt either, it is no paste, undo or redo key on any
    // desktop, and is not looked for among them.
    const bool printable = printableText(e);
    if (printable && !(e->modifiers() & Qt::AltModifier))
        return FieldKey::Text;
    if (e->matches(QKeySequence::Paste))
        return FieldKey::Paste;
    if (e->matches(QKeySequence::Undo))
        return FieldKey::Undo;
    if (e->matches(QKeySequence::Redo))
        return FieldKey::Redo;
    return printable ? FieldKey::Text : FieldKey::Other;
}
