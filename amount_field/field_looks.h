// SPDX-License-Identifier: GPL-3.0-or-later
// How an amount field looks: its caret, its button and the text it shows while not edited. No behaviour.
#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QIcon>
#include <QObject>
#include <QRect>
#include <QProxyStyle>
#include <QStyleOptionToolButton>
#include <QTextLayout>
#include <QToolButton>

#include <functional>

class QLineEdit;
class QStyleOptionFrame;
class QWidget;

// The field's style, over the application's, for the field and its button.
// The edit box draws no caret of its own: the field draws one of the height
// it wants, which the edit box cannot. And what every keystroke repaints in
// both fields, the edit box's panel (its background and frame, which a style
// such as Fusion draws as antialiased rounded shapes) and the calculator
// button, is drawn once for each size, state and palette and kept as a
// picture, which every repaint then copies; at a whole scale only (1, 2),
// where the picture lands on device pixels. An opaque edit box
// (Qt::WA_OpaquePaintEvent) gets its panel on the window's colour, so that
// nothing beneath it need be painted.
class FieldStyle final : public QProxyStyle {
public:
    FieldStyle();
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override;
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* o, QPainter* p, const QWidget* w) const override;
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* o, QPainter* p,
                            const QWidget* w) const override;

    // What a kept picture shows.
    struct Look {
        enum What { Panel, OpaquePanel, Button } what = Panel;
        QSize size;
        int state = 0;
        int detail = 0; // the frame's width; the button's parts and the active ones
        int features = 0; // the button's
        qint64 palette = 0;
        qint64 icon = 0;
        QSize iconSize;
        qreal dpr = 1;
        bool operator==(const Look&) const = default;
    };

private:
    // Draws into `rect` what `draw` paints into a rectangle of its size, from
    // the picture kept for `look` (made once, then copied). With a
    // `background`, the picture is what `draw` paints laid over it, opaque,
    // so that it copies fast.
    void drawPicture(QPainter* p, const QRect& rect, Look look, const QBrush* background,
                     const std::function<void(QPainter*, const QRect&)>& draw) const;

    mutable QHash<Look, QPixmap> m_pictures;
};

size_t qHash(const FieldStyle::Look& k, size_t seed = 0);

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

// The field's calculator button: takes no focus, shows an arrow pointer and
// the picture above. It takes presses and hovering and answers a screen
// reader like any button, but at a whole scale (1, 2) draws nothing itself:
// the field draws it with the rest of itself (drawCalculatorButton), so that
// a keystroke, which repaints the whole field, paints no widget apart for
// it. (At a fractional scale the field would place its picture off by part
// of a device pixel, so there it draws itself.) The field connects what a
// press does.
class CalculatorButton final : public QToolButton {
public:
    explicit CalculatorButton(QLineEdit* field);
    // Whether the field draws it.
    bool drawnByField() const;
    // How it looks now, in its own coordinates.
    QStyleOptionToolButton look() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// Draws `button`, as it looks now, where it stands on its field, with the
// field's painter `p`. Nothing for a hidden button or one that draws itself.
void drawCalculatorButton(QPainter& p, const CalculatorButton* button);

// Puts the button at the field's right end, inside its frame (`opt` is the
// field's own frame option), `width` wide; hidden when the width is 0.
void placeCalculatorButton(QLineEdit* field, const QStyleOptionFrame& opt, QWidget* button, int width);

// The edit box's own margin on either side of its text, as the edit box
// itself shows it: where it puts its cursor (`cursorRect`,
// QLineEdit::cursorRect()) while `emptyField` is empty, aligned left and not
// scrolled. `opt` is the field's own frame option.
int editBoxMargin(const QLineEdit* emptyField, const QStyleOptionFrame& opt, const QRect& cursorRect);

// Where the field lays out its text: the style's contents rectangle (`opt` is
// the field's own frame option) less the text margins and the edit box's own
// `margin`.
QRect shownTextArea(const QLineEdit* field, const QStyleOptionFrame& opt, int margin);

// The text a field shows while not edited, laid out once for each text and
// font: a keystroke changes it once, and every repaint of the field after it
// draws the same layout, shaped no more.
class ShownLine {
public:
    // Lays out `text` in `font`, read in `direction` (the field's, as its
    // painter's), unless it is laid out so already.
    void set(const QString& text, const QFont& font, Qt::LayoutDirection direction);
    // Its width as QFontMetrics::horizontalAdvance measures it.
    int width() const { return m_width; }
    // Draws it as QPainter::drawText puts the text in `box` with
    // Qt::AlignLeft | `vertical` | Qt::TextDontClip, in the painter's pen.
    void draw(QPainter& p, const QRect& box, Qt::Alignment vertical) const;

private:
    QTextLayout m_layout; // holds the text, font and direction laid out
    int m_width = 0;
};

// Paints, with the field's painter `p`, the field as it looks while not
// edited: its frame, and `shown` in `area`, aligned as `alignment` says.
void paintShownText(QPainter& p, QLineEdit* field, const QStyleOptionFrame& opt, const QRect& area,
                    Qt::Alignment alignment, const ShownLine& shown);
