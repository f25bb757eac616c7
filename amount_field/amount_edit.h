// SPDX-License-Identifier: GPL-3.0-or-later
// The edit box of an amount: Qt's edit box holding the text the field shows, driven by the amount's model (value, texts, typing, grouping, undo). It has no calculator and draws nothing of its own.
#pragma once

#include "amount_field/field_keys.h"
#include "amount_rules/amount_edit_model.h"
#include "platform/fonts.h"
#include "platform/locale_separators.h"

#include <QClipboard>
#include <QLineEdit>

#include <optional>

// The edit box holds what the field shows, as a spin box's line edit holds
// its formatted value: while the field is not entered its value in the
// display format, right aligned; while it is entered the edit text, which
// the user changes; while a stand-in is shown (the calculator's display),
// that, from the left and read-only. Qt lays each out, scrolls, mirrors and
// reads it out to a screen reader. Swapping the texts on entering and
// leaving is no change: nothing converts, nothing is told.
//
// Like Qt's own edit box it tells the user's changes (valueEdited: typing,
// deleting, pasting, dropping, undo and redo, Esc's rewrite, the
// calculator's result, a text set by assistive technology) from every change
// of the edit text (valueChanged, the program's writes too). The field
// converts nothing and knows nothing of the other field: the window's
// valueEdited handlers do that.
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
    Amount readValue() { return m_model.readValue(editText()); }

    // The text shown while the field is not entered.
    QString displayText() const { return m_model.displayText(); }
    // The edit text, shown or not: while the field is not entered the one
    // its value gives, behind a stand-in the one that waits there.
    QString editText() const;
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
    // the clipboard: checked as a paste over the whole text, refused the
    // same way, and taken as the user's change, which the window converts. In
    // the active window the field is entered first, as by a click. Returns
    // whether it was taken. A text set into the edit box by anyone else than
    // the field (assistive technology, through Qt's line-edit accessible) is
    // taken this way once the event loop runs again: first the edit box
    // shows again what the field stands for.
    virtual bool replaceChecked(const QString& replacement);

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
    std::optional<Amount> editedNumber() const { return m_model.read(editText()); }
    // The character typing `c` would put in the text, if the field takes it.
    std::optional<QChar> acceptedCharacter(QChar c) const;
    // The user's own new text, such as the calculator's result: grouped,
    // recorded for undo, converted, the caret at its end.
    void putUserText(const QString& text);

    // Shows `text` in place of the edit text, from the left and read-only;
    // the edit text waits behind it with its caret and selection, and
    // nothing is told. Shown again, the stand-in takes the new text.
    void showStandIn(const QString& text);
    // The edit text back, as it was, editable again.
    void endStandIn();
    bool hasStandIn() const { return m_behind.has_value(); }
    // Whether the field was just entered by a press of the left button that
    // has not (yet) reached its edit box: a press on a control inside it.
    // Asking forgets it.
    bool takeEnteredByPress() { return std::exchange(m_enteredByPress, false); }

    // What a key sorted as `key` does to the edit text: the field's own keys
    // (typing, deleting, Esc, paste, undo), or else the edit box's. The
    // field's keyPressEvent sorts each key once and sends it here, or to its
    // calculator.
    void editKey(FieldKey key, QKeyEvent* e);
    bool event(QEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // Between the edit box's own handling of the focus and the field's
    // entering or leaving.
    virtual void focusGained() {}
    virtual void focusLost() {}
    void mousePressEvent(QMouseEvent* e) override;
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

    // Puts `t` into the edit box as the field's own text: no change, unless
    // someone else's text was there.
    void show(const QString& t);
    // What the field stands for while not entered: its display text, once
    // the field is polished (its font set).
    void showDisplay();
    void align();
    // Someone else than the field set the edit box's text.
    void textSetFromOutside();

    // The edit box changed its text itself (a key, a cut, an input method):
    // its textEdited.
    void editBoxChanged();
    // Puts `t` in place of the edit text as a change from `origin`, once:
    // grouped first, then followed as the model says.
    void put(const edit_rules::TextAndCaret& t, TextOrigin origin);
    // What follows a change once its text is in place: the undo history, the signals.
    void follow(const AmountEditModel::Change& c, const QString& text);
    // show(), the caret put where `t` says while the field has the focus.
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

    // The edit text behind a stand-in, with its caret and selection.
    struct Behind {
        QString text;
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
    };

    AmountEditModel m_model;
    QString m_shown;                  // what the field last put into the edit box or saw the user make
    std::optional<Behind> m_behind;
    bool m_outsideSetPending = false; // a text set from outside waits for the event loop
    bool m_enteredByPress = false;
};
