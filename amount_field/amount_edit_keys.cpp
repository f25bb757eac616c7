// SPDX-License-Identifier: GPL-3.0-or-later
// What the keyboard does to an amount's edit text: typing through the check, Esc, Backspace and Delete, the field's own undo and redo, the input method's text.
#include "amount_field/amount_edit.h"

#include "platform/services.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

std::optional<QChar> AmountEdit::acceptedCharacter(QChar c) const
{
    const auto at = insertionPlace();
    return m_model.acceptedCharacter(editText(), at.start, at.length, c);
}

void AmountEdit::typeText(const QString& t)
{
    for (QChar c : t) {
        if (const auto put = acceptedCharacter(c))
            insert(QString(*put));
        else
            platform::beep();
    }
}

void AmountEdit::escape()
{
    const QString t = m_model.editText();
    if (t != text()) {
        put({t, int(t.size())}, TextOrigin::Escape);
        resetHistory();
    }
    selectAll();
}

void AmountEdit::editKey(FieldKey key, QKeyEvent* e)
{
    switch (key) {
    case FieldKey::LineBreak: platform::beep(); break;
    case FieldKey::Enter: e->ignore(); return; // offered to the window, which has no use for it
    case FieldKey::Escape: escape(); break;
    case FieldKey::Paste: pasteChecked(); break;
    case FieldKey::Undo: if (!isReadOnly()) undoEdit(); break;
    case FieldKey::Redo: if (!isReadOnly()) redoEdit(); break;
    case FieldKey::Text:
        if (isReadOnly())
            return QLineEdit::keyPressEvent(e);
        typeText(e->text());
        break;
    case FieldKey::Backspace: if (!isReadOnly()) backspace(); break;
    case FieldKey::Delete: if (!isReadOnly()) del(); break;
    case FieldKey::DropDown: // nothing drops down from the edit box itself
    case FieldKey::Other: // the edit box's own keys: the caret's, cutting, deleting words
        return QLineEdit::keyPressEvent(e);
    }
    e->accept();
}

void AmountEdit::inputMethodEvent(QInputMethodEvent* e)
{
    const QString commit = e->commitString();
    if (commit.isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    // The composed text goes through the same check as typed characters.
    QInputMethodEvent rest(e->preeditString(), e->attributes());
    QLineEdit::inputMethodEvent(&rest);
    typeText(commit);
}

void AmountEdit::resetHistory()
{
    m_model.history().reset(editText());
}

void AmountEdit::undoEdit()
{
    if (const auto t = m_model.history().undo())
        put({*t, int(t->size())}, TextOrigin::History);
}

void AmountEdit::redoEdit()
{
    if (const auto t = m_model.history().redo())
        put({*t, int(t->size())}, TextOrigin::History);
}

