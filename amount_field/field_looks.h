// SPDX-License-Identifier: GPL-3.0-or-later
// How an amount field looks: its style, its button and its caret with the caret's blink. The edit box draws its texts; nothing here edits.
#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QIcon>
#include <QObject>
#include <QRect>
#include <QProxyStyle>
#include <QToolButton>

#include <functional>

class QLineEdit;
class QStyleOptionFrame;
class QWidget;

// The field's style: the application's, but for the edit box's own caret,
// which it draws none of. The field draws a caret of the height it wants,
// which the edit box cannot. Everything else the application's style draws
// itself, on every paint, with its own caches and animations. A change of
// the application's style is followed (followApplicationStyle).
class FieldStyle final : public QProxyStyle {
public:
    FieldStyle();
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override;
    // Takes a new copy of the application's style as its base, where that is
    // another style than its own.
    void followApplicationStyle();
};

// The button's picture: a small pocket calculator, in the button text colour,
// drawn for ordinary and for double-density screens.
QIcon calculatorIcon(const QPalette& palette);

// The caret the field draws: where the edit box has its cursor
// (`cursorRect`, QLineEdit::cursorRect(), which follows the text as it
// scrolls), within the text area; 1 pixel wide (2 in a bold font), as high as
// the smaller of the system font's and the field font's text height, centred
// on the text area.
QRect caretGeometry(const QRect& cursorRect, const QRect& area, const QFont& font);

// Blinks a caret at the desktop's pace while it is started; `changed` asks
// for a repaint.
class CaretBlink : public QObject {
public:
    CaretBlink(QObject* parent, std::function<void()> changed);
    // Shows it at once and blinks from there (a key, a move, the focus).
    void restart(bool focused);
    void stop();
    bool shown() const { return m_shown; }

private:
    // Turns the caret, unless it was restarted within the last half flash:
    // then waits for the rest of it. A restart, at every key, only notes the
    // time, and the timer, once running, is not set again for it.
    void turn();

    class QTimer* m_timer;
    QElapsedTimer m_still; // since the caret last showed or hid
    std::function<void()> m_changed;
    bool m_shown = false;
};

// The field's calculator button: takes no focus and shows an arrow
// pointer and the picture above. The field connects what a press does.
class CalculatorButton final : public QToolButton {
public:
    explicit CalculatorButton(QLineEdit* field);
};

// Puts the button at the field's right end, inside its frame (`opt` is the
// field's own frame option), `width` wide; hidden when the width is 0.
void placeCalculatorButton(QLineEdit* field, const QStyleOptionFrame& opt, QWidget* button, int width);

// Where the edit box lays out its text: the style's contents rectangle less
// the text margins (`opt` is the field's own frame option).
QRect editBoxTextArea(const QLineEdit* field, const QStyleOptionFrame& opt);
