// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "amount_field/amount.h"
#include "amount_field/edit_history.h"
#include "platform/locale_separators.h"

#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QStringList>

// A numeric edit field for an amount of money. While it is not entered it
// shows its value in the display format; while entered it shows its edit
// text, checks every typed character and, with FormatOnEditing, groups the
// integer digits as the user types. A change of the edit text raises OnChange
// unless the field is rewriting its own text.
//
// The button at its right end (or ClickKey, Alt+Down) drops down a pocket
// calculator whose accepted result becomes the edit text and raises OnChange
// once, like typed input; while it is open the field shows the calculator's
// display and sends it the calculator keys.
//
// The field does not convert anything itself and does not know about the
// other field: the window's OnChange handlers do that.
class CalculatorPopup;
class QToolButton;

class TRxCalcEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int DecimalPlaces READ DecimalPlaces WRITE setDecimalPlaces)
    Q_PROPERTY(QString DisplayFormat READ DisplayFormat WRITE setDisplayFormat)
    Q_PROPERTY(bool FormatOnEditing READ FormatOnEditing WRITE setFormatOnEditing)
    Q_PROPERTY(bool ZeroEmpty READ ZeroEmpty WRITE setZeroEmpty)
    Q_PROPERTY(bool BeepOnError READ BeepOnError WRITE setBeepOnError)
    Q_PROPERTY(double MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE setMaxValue)
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE setAutoSelect)
    Q_PROPERTY(int ButtonWidth READ ButtonWidth WRITE setButtonWidth)
    Q_PROPERTY(QKeySequence ClickKey READ ClickKey WRITE setClickKey)
    // The font's character height in pixels.
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)

public:
    explicit TRxCalcEdit(QWidget* parent = nullptr);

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
    int ButtonWidth() const { return m_buttonWidth; }
    void setButtonWidth(int w);
    QKeySequence ClickKey() const { return m_clickKey; }
    void setClickKey(const QKeySequence& k) { m_clickKey = k; }
    int fontHeight() const { return font().pixelSize(); }
    void setFontHeight(int pixels);

    bool isCalculatorOpen() const;
    // The calculator's display text while it is open.
    QString calculatorDisplay() const;
    CalculatorPopup* calculatorPopup() const;
    QToolButton* calculatorButton() const { return m_button; }
    // Drops the calculator down, starting from the number in the edit text.
    void openCalculator();
    // Closes it; with `accept`, its number becomes the edit text.
    void closeCalculator(bool accept);

    // Pastes from the clipboard (or the X11 selection) as the user would. A
    // paste whose result would not be a number, or would be longer than
    // kMaxTextLength, is refused whole with a beep and leaves no trace: the
    // text, the undo history and the other field stay as they were.
    void pasteChecked(QClipboard::Mode mode = QClipboard::Clipboard);

    // The longest edit text the field takes, before grouping: far beyond any
    // amount, and short enough to stay quick to lay out and read.
    static constexpr int kMaxTextLength = 20000;

    // The undo history of what the user typed, as far as it is kept.
    const EditHistory& history() const { return m_history; }

    // The caret the field draws while it is entered, in its own coordinates:
    // 1 pixel wide (2 in a bold font), as high as the smaller of the system
    // font's and the field font's text height, centred on the text line.
    QRect caretRect() const;
    // Where the text the field shows is laid out, and how it is aligned there.
    QRect shownTextArea() const;
    Qt::Alignment shownTextAlignment() const;

signals:
    void OnChange();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Where a change of the edit text came from, which decides what follows
    // it: the user's own (grouped, recorded for undo, OnChange), the program's
    // write of a value or a step back in the history (grouped, OnChange), or
    // the field's own grouping and normalising (nothing).
    enum class TextOrigin { User, Grouping, Program, History };

    void editTextChanged();
    void closeCalculator(bool accept, bool refocus);
    void placeButton();
    void group();
    void enter(Qt::FocusReason reason);
    void leave();
    void rewriteFromValue();
    void typeCharacter(QChar c);
    bool typedTextValid(QChar c) const;
    void escape();
    void refuse();
    Amount readOr(Amount fallback) const;
    // Puts `inserted` in place of `length` characters at `start`, as the
    // user's own change, if the result is a number; else beeps and changes
    // nothing. Returns whether it was taken.
    bool insertChecked(int start, int length, const QString& inserted);
    // Puts `result` in place of the edit text, the caret at `caret`, as above.
    bool replaceChecked(const QString& result, int caret);
    // What follows every change of the edit text by the user.
    void userChanged();
    void showContextMenu(const QPoint& globalPos);
    // The field keeps its own undo history of the texts the user made, since
    // its own rewriting (grouping, normalising) would clear the edit box's.
    void resetHistory();
    void restoreHistory(const QString& text);
    void undoEdit();
    void redoEdit();
    template <class F> void changing(TextOrigin origin, F&& f);
    // Runs `f` as the field's own rewriting, so that its text changes raise nothing.
    template <class F> void formatting(F&& f);

    Amount m_value = 0;
    bool m_entered = false;
    TextOrigin m_origin = TextOrigin::User;
    bool m_closingCalculator = false;
    bool m_fontChangePending = false;
    class CalculatorDropDown* m_dropDown = nullptr;
    QToolButton* m_button = nullptr;
    EditHistory m_history;
    class CaretBlink* m_caret = nullptr;
    platform::Separators m_separators;

    int m_decimalPlaces = 2;
    QString m_displayFormat = QStringLiteral(",0.##");
    bool m_formatOnEditing = false;
    bool m_zeroEmpty = true;
    bool m_beepOnError = true;
    Amount m_minValue = 0;
    Amount m_maxValue = 0;
    bool m_autoSelect = true;
    int m_buttonWidth = 20;
    QKeySequence m_clickKey = QKeySequence(Qt::ALT | Qt::Key_Down);
};
