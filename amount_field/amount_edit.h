// SPDX-License-Identifier: GPL-3.0-or-later
// The edit box of an amount: Qt's edit box driven by the amount's model (value, texts, typing, grouping, undo). It has no calculator and draws nothing.
#pragma once

#include "amount_field/text_intake.h"
#include "amount_rules/amount_edit_model.h"
#include "platform/fonts.h"
#include "platform/locale_separators.h"

#include <QClipboard>
#include <QLineEdit>

// While it is not entered the field stands for its value, shown in the
// display format; while entered it holds its edit text, checks every typed,
// pasted or dropped text and, with formatOnEditing, groups the integer digits
// as the user types. A change of the edit text raises valueChanged unless the
// field is rewriting its own text. The field converts nothing and knows
// nothing of the other field: the window's valueChanged handlers do that.
//
// What the field is lives in its model (AmountEditModel); this widget holds
// the edit text, forwards Qt's events to the model and applies its answers.
class AmountEdit : public platform::FontChangesBatched<QLineEdit>, private IntakeField {
    Q_OBJECT
    Q_PROPERTY(int decimalPlaces READ decimalPlaces WRITE setDecimalPlaces)
    Q_PROPERTY(QString displayFormat READ displayFormat WRITE setDisplayFormat)
    Q_PROPERTY(bool formatOnEditing READ formatOnEditing WRITE setFormatOnEditing)
    // The font's character height in pixels.

public:
    explicit AmountEdit(QWidget* parent = nullptr);

    // The value as last read or written; reads nothing.
    Amount value() const { return m_model.value(); }
    // Keeps `value` exactly and rewrites the edit text from it.
    void setValue(Amount value);
    // Reads the number afresh from the edit text, keeps it as the value and
    // returns it; a text that is not a number gives zero. Never raises, never
    // beeps.
    Amount readValue() { return m_model.readValue(text()); }

    // The text shown while the field is not entered.
    QString displayText() const { return m_model.displayText(); }
    // Whether the field is entered (set on entering, cleared on leaving).
    bool isEntered() const { return m_model.isEntered(); }
    // Whether this field holds the program's keyboard focus.
    bool holdsFocus() const { return hasFocus(); }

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
    // kMaxTextLength, is refused whole with a beep and leaves no trace: the
    // text, the undo history and the other field stay as they were.
    void pasteChecked(QClipboard::Mode mode = QClipboard::Clipboard) override;

    static constexpr int kMaxTextLength = AmountEditModel::kMaxTextLength;

    // The undo history of what the user typed, as far as it is kept.
    const EditHistory& history() const { return m_model.history(); }

signals:
    // The edit text changed and stands for `value` (zero for a text that is
    // not a number; after the program's own write, the value written).
    void valueChanged(Amount value);

protected:
    using TextOrigin = AmountEditModel::TextOrigin;
    // Runs `f` with its text changes counted as coming from `origin`.
    template <class F> void changing(TextOrigin origin, F&& f) { m_model.changing(origin, std::forward<F>(f)); }

    // The number the edit text reads as now, if it is one; the value is not changed.
    std::optional<Amount> editedNumber() const { return m_model.read(text()); }
    // The character typing `typed` would put in the text, if the field takes it.
    std::optional<QChar> typed(QChar typed) const;
    // A beep: the answer to refused input.
    void refuse();
    // Whether valueChanged waits: while a drop-down stands in for the text.
    virtual bool changesPaused() const { return false; }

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
    AmountEditModel::Settings& settings() { return m_model.settings(); }
    const AmountEditModel::Settings& settings() const { return m_model.settings(); }
    void editTextChanged();
    // Groups the edit text's digits; returns what grouping found.
    edit_rules::Grouped group();
    void enter(Qt::FocusReason reason);
    void leave();
    void rewriteFromValue();
    // Each character checked and put in, or refused with a beep.
    void typeText(const QString& text);
    void escape();
    // What follows every change of the edit text by the user.
    void userChanged();
    // The field keeps its own undo history of the texts the user made, since
    // its own rewriting (grouping, normalising) would clear the edit box's.
    void resetHistory();
    void restoreHistory(const QString& text);

    // The field's side of pastes, drops and the context menu.
    QLineEdit* lineEdit() override { return this; }
    bool replaceChecked(const QString& result, int caret) override;
    bool canUndo() const override { return history().canUndo(); }
    bool canRedo() const override { return history().canRedo(); }
    void undoEdit() override;
    void redoEdit() override;

    AmountEditModel m_model;
};
