// SPDX-License-Identifier: GPL-3.0-or-later
// The edit box of an amount: its value, its two texts, typing, grouping and undo. It has no calculator and draws nothing.
#pragma once

#include "amount_field/amount.h"
#include "amount_field/edit_history.h"
#include "amount_field/edit_rules.h"
#include "amount_field/text_intake.h"
#include "platform/locale_separators.h"

#include <QClipboard>
#include <QLineEdit>
#include <QScopedValueRollback>

// While it is not entered the field stands for its value, shown in the
// display format; while entered it holds its edit text, checks every typed,
// pasted or dropped text and, with FormatOnEditing, groups the integer digits
// as the user types. A change of the edit text raises OnChange unless the
// field is rewriting its own text. The field converts nothing and knows
// nothing of the other field: the window's OnChange handlers do that.
class AmountEdit : public QLineEdit, private IntakeField {
    Q_OBJECT
    Q_PROPERTY(int DecimalPlaces READ DecimalPlaces WRITE setDecimalPlaces)
    Q_PROPERTY(QString DisplayFormat READ DisplayFormat WRITE setDisplayFormat)
    Q_PROPERTY(bool FormatOnEditing READ FormatOnEditing WRITE setFormatOnEditing)
    Q_PROPERTY(bool ZeroEmpty READ ZeroEmpty WRITE setZeroEmpty)
    Q_PROPERTY(bool BeepOnError READ BeepOnError WRITE setBeepOnError)
    Q_PROPERTY(double MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE setMaxValue)
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE setAutoSelect)
    // The font's character height in pixels.
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)

public:
    explicit AmountEdit(QWidget* parent = nullptr);

    // Reads the number afresh from the edit text and keeps it as the value; a
    // text that is not a number gives MinValue. Never raises, never beeps.
    Amount Value();
    // Keeps `value` exactly and rewrites the edit text from it.
    void setValue(Amount value);
    // The value as last read or written, without reading the text again.
    Amount storedValue() const { return m_value; }

    // The text shown while the field is not entered.
    QString DisplayText() const;
    // Whether the field is entered (set on entering, cleared on leaving).
    bool isEntered() const { return m_entered; }
    // Whether this field holds the program's keyboard focus.
    bool holdsFocus() const { return hasFocus(); }

    platform::Separators separators() const { return m_separators; }
    void setSeparators(platform::Separators s);

    int DecimalPlaces() const { return m_decimalPlaces; }
    void setDecimalPlaces(int n) { m_decimalPlaces = qMax(0, n); }
    QString DisplayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString& f) { m_displayFormat = f; update(); }
    bool FormatOnEditing() const { return m_formatOnEditing; }
    void setFormatOnEditing(bool on);
    bool ZeroEmpty() const { return m_zeroEmpty; }
    void setZeroEmpty(bool on) { m_zeroEmpty = on; }
    bool BeepOnError() const { return m_beepOnError; }
    void setBeepOnError(bool on) { m_beepOnError = on; }
    double MinValue() const { return double(m_minValue); }
    void setMinValue(double v) { m_minValue = v; }
    double MaxValue() const { return double(m_maxValue); }
    void setMaxValue(double v) { m_maxValue = v; }
    bool AutoSelect() const { return m_autoSelect; }
    void setAutoSelect(bool on) { m_autoSelect = on; }
    int fontHeight() const { return font().pixelSize(); }
    void setFontHeight(int pixels);

    // Pastes from the clipboard (or the X11 selection) as the user would. A
    // paste whose result would not be a number, or would be longer than
    // kMaxTextLength, is refused whole with a beep and leaves no trace: the
    // text, the undo history and the other field stay as they were.
    void pasteChecked(QClipboard::Mode mode = QClipboard::Clipboard) override;

    // The longest edit text the field takes, before grouping: far beyond any
    // amount, and short enough to stay quick to lay out and read.
    static constexpr int kMaxTextLength = 20000;

    // The undo history of what the user typed, as far as it is kept.
    const EditHistory& history() const { return m_history; }

signals:
    void OnChange();

protected:
    // Where a change of the edit text came from, which decides what follows
    // it: the user's own (grouped, recorded for undo, OnChange), the program's
    // write of a value or a step back in the history (grouped, OnChange), or
    // the field's own grouping and normalising (nothing).
    enum class TextOrigin { User, Grouping, Program, History };
    // Runs `f` with its text changes counted as coming from `origin`; inside
    // the field's own grouping everything counts as grouping.
    template <class F> void changing(TextOrigin origin, F&& f);

    // The character typing `typed` would put in the text, if the field takes it.
    std::optional<QChar> typed(QChar typed) const;
    // A beep, unless BeepOnError is off.
    void refuse();
    // Whether OnChange waits: while a drop-down stands in for the text.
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
    bool event(QEvent* e) override;

private:
    void editTextChanged();
    void group();
    void enter(Qt::FocusReason reason);
    void leave();
    void rewriteFromValue();
    // Each character checked and put in, or refused with a beep.
    void typeText(const QString& text);
    void escape();
    Amount readOr(Amount fallback) const;
    // What follows every change of the edit text by the user.
    void userChanged();
    // The field keeps its own undo history of the texts the user made, since
    // its own rewriting (grouping, normalising) would clear the edit box's.
    void resetHistory();
    void restoreHistory(const QString& text);

    // The field's side of pastes, drops and the context menu.
    QLineEdit* lineEdit() override { return this; }
    bool replaceChecked(const QString& result, int caret) override;
    bool canUndo() const override { return m_history.canUndo(); }
    bool canRedo() const override { return m_history.canRedo(); }
    void undoEdit() override;
    void redoEdit() override;

    Amount m_value = 0;
    bool m_entered = false;
    TextOrigin m_origin = TextOrigin::User;
    bool m_fontChangePending = false;
    EditHistory m_history;
    platform::Separators m_separators;

    int m_decimalPlaces = 2;
    QString m_displayFormat = QStringLiteral(",0.##");
    bool m_formatOnEditing = false;
    bool m_zeroEmpty = true;
    bool m_beepOnError = true;
    Amount m_minValue = 0;
    Amount m_maxValue = 0;
    bool m_autoSelect = true;
};

template <class F>
void AmountEdit::changing(TextOrigin origin, F&& f)
{
    const QScopedValueRollback<TextOrigin> rollback(m_origin,
                                                    m_origin == TextOrigin::Grouping ? m_origin : origin);
    f();
}
