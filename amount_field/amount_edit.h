// SPDX-License-Identifier: GPL-3.0-or-later
// The edit box of an amount: Qt's edit box driven by the amount's model (value, texts, typing, grouping, undo). It has no calculator and draws nothing.
#pragma once

#include "amount_rules/amount_edit_model.h"
#include "platform/fonts.h"
#include "platform/locale_separators.h"

#include <QClipboard>
#include <QLineEdit>

// While it is not entered the field stands for its value, shown in the
// display format; while entered it holds its edit text, checks every typed,
// pasted or dropped text and, with formatOnEditing, groups the integer digits
// as the user types. Like Qt's own edit box it tells the user's changes
// (valueEdited: typing, deleting, pasting, dropping, undo and redo, Esc's
// rewrite, the calculator's result) from every change (valueChanged, the
// program's writes too), each told as the change is made, as the edit box
// tells textEdited. The field converts nothing and knows nothing of the
// other field: the window's valueEdited handlers do that.
//
// What the field is lives in its model (AmountEditModel); this widget holds
// the edit text, forwards Qt's events to the model and applies its answers.
class AmountEdit : public platform::FontChangesBatched<QLineEdit> {
    Q_OBJECT
    Q_PROPERTY(int decimalPlaces READ decimalPlaces WRITE setDecimalPlaces)
    Q_PROPERTY(QString displayFormat READ displayFormat WRITE setDisplayFormat)
    Q_PROPERTY(bool formatOnEditing READ formatOnEditing WRITE setFormatOnEditing)

public:
    explicit AmountEdit(QWidget* parent = nullptr);

    // The value as last read or written; reads nothing.
    Amount value() const { return m_model.value(); }
    // Keeps `value` exactly and rewrites the edit text from it: a change,
    // but not the user's.
    void setValue(Amount value);
    // Reads the number afresh from the edit text, keeps it as the value and
    // returns it; a text that is not a number gives zero. Never shows an
    // error, never beeps.
    Amount readValue() { return m_model.readValue(text()); }

    // The text shown while the field is not entered.
    QString displayText() const { return m_model.displayText(); }
    // Whether the field is entered (set on entering, cleared on leaving).
    bool isEntered() const { return m_model.isEntered(); }

    platform::Separators separators() const { return m_model.separators(); }
    void setSeparators(platform::Separators s);

    int decimalPlaces() const { return settings().decimalPlaces; }
    void setDecimalPlaces(int n) { settings().decimalPlaces = qMax(0, n); }
    QString displayFormat() const { return settings().displayFormat; }
    void setDisplayFormat(const QString& f);
    bool formatOnEditing() const { return settings().formatOnEditing; }
    void setFormatOnEditing(bool on);

    // Pastes from the clipboard (or the X11 selection) as the user would. A
    // paste whose result would not be a number, or would be longer than
    // edit_rules::kMaxTextLength, is refused whole with a beep and leaves
    // no trace: the text, the undo history and the other field stay as they were.
    void pasteChecked(QClipboard::Mode mode = QClipboard::Clipboard);
    // The user's new text for the whole field from outside the keyboard and
    // the clipboard (assistive technology setting the field's value):
    // checked as a paste over the whole text, refused the same way, and taken
    // as the user's change, which the window converts. In the active window
    // the field is entered first, as by a click. Returns whether it was taken.
    bool replaceChecked(const QString& replacement);

    // The undo history of what the user typed, as far as it is kept.
    const EditHistory& history() const { return m_model.history(); }

signals:
    // The edit text changed and stands for `value` (zero for a text that is
    // not a number; after the program's own write or Esc, the value itself).
    void valueChanged(Amount value);
    // The same, for the user's own changes only: what the window converts.
    void valueEdited(Amount value);

protected:
    // The number the edit text reads as now, if it is one; the value is not changed.
    std::optional<Amount> editedNumber() const { return m_model.read(text()); }
    // The character typing `c` would put in the text, if the field takes it.
    std::optional<QChar> acceptedCharacter(QChar c) const;
    // The user's own new text, such as the calculator's result: grouped,
    // recorded for undo, converted, the caret at its end.
    void putUserText(const QString& text);
    // Whether the listeners wait: while a drop-down stands in for the text.
    virtual bool changesPaused() const { return false; }
    // What a change of the text repaints: the edit box's inside, where the
    // text and the caret are (less a button at its end).
    virtual QRect textRegion() const { return rect(); }

    // What a key does: the field's own keys (typing, deleting, Esc, paste,
    // undo), or else the edit box's.
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // Between the edit box's own handling of the focus and the field's
    // entering or leaving.
    virtual void focusGained() {}
    virtual void focusLost() {}
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    using TextOrigin = AmountEditModel::TextOrigin;

    AmountEditModel::Settings& settings() { return m_model.settings(); }
    const AmountEditModel::Settings& settings() const { return m_model.settings(); }
    // Where a text put into the field goes, typed or pasted: in place of the
    // selection, or at the caret.
    struct Place {
        int start;
        int length;
    };
    Place insertionPlace() const;

    // The edit box changed its text itself (a key, a cut, an input method):
    // its textEdited.
    void editBoxChanged();
    // Puts `t` in place of the edit text as a change from `origin`, once:
    // grouped first, then followed as the model says.
    void put(const edit_rules::TextAndCaret& t, TextOrigin origin);
    // What follows a change once its text is in place: the undo history, the signals.
    void follow(const AmountEditModel::Change& c);
    // The field's own rewrite of its text, which is no change: nothing follows.
    void rewrite(const QString& t);
    // rewrite(), the caret put where `t` says while the field has the focus.
    void place(const edit_rules::TextAndCaret& t);
    // Applies a paste's or a drop's answer: the text taken as the user's
    // change, or a refusal with a beep. Returns whether it was taken.
    bool take(const AmountEditModel::Intake& intake);

    void enter(Qt::FocusReason reason);
    // Leaves the field, or, for a text that is no number, shows why and
    // keeps the user in it with the whole text selected.
    void leave();
    // Each character checked and put in, or refused with a beep.
    void typeText(const QString& text);
    void escape();
    // The field keeps its own undo history of the texts the user made, since
    // its own rewriting (grouping, normalising) would clear the edit box's.
    void resetHistory();
    void undoEdit();
    void redoEdit();
    bool acceptsDrop(const QDropEvent* e) const;

    AmountEditModel m_model;
};
