// SPDX-License-Identifier: GPL-3.0-or-later
// Sorting the keys an amount field is sent.
#include "amount_field/field_keys.h"

#include <QKeyEvent>

FieldKey fieldKey(const QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return e->modifiers() & Qt::ControlModifier ? FieldKey::LineBreak : FieldKey::Enter;
    if (e->key() == Qt::Key_Escape)
        return FieldKey::Escape;
    if (e->matches(QKeySequence::Paste))
        return FieldKey::Paste;
    if (e->matches(QKeySequence::Undo))
        return FieldKey::Undo;
    if (e->matches(QKeySequence::Redo))
        return FieldKey::Redo;
    // A key types text when it gives a printable character without Ctrl or Meta.
    const QString t = e->text();
    if (!t.isEmpty() && t.front().unicode() >= 32 && t.front().unicode() != 127
        && !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return FieldKey::Text;
    return FieldKey::Other;
}
