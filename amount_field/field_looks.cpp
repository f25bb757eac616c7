// SPDX-License-Identifier: GPL-3.0-or-later
// Caret, button and shown text of an amount field.
#include "amount_field/field_looks.h"

#include "platform/aligned_text.h"

#include <cmath>
#include <utility>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QStyleOptionToolButton>
#include <QToolButton>

FieldStyle::FieldStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int FieldStyle::pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const
{
    if (m == PM_TextCursorWidth)
        return 0;
    return QProxyStyle::pixelMetric(m, o, w);
}

namespace {

// Whether `dpr` is a whole scale (1, 2), where a kept picture lands on device
// pixels. At a fractional scale it would land between them and blur the
// edges (and the field's button would land off its place): there each draws
// every time.
bool wholeScale(qreal dpr)
{
    return dpr == std::floor(dpr);
}

bool picturesFit(const QPainter* p)
{
    return wholeScale(p->device()->devicePixelRatio());
}

} // namespace

size_t qHash(const FieldStyle::Look& k, size_t seed)
{
    return qHashMulti(seed, k.what, k.size.width(), k.size.height(), k.state, k.detail, k.features, k.palette, k.icon,
                      k.iconSize.width(), k.iconSize.height(), k.dpr);
}

void FieldStyle::drawPicture(QPainter* p, const QRect& rect, Look look, const QBrush* background,
                             const std::function<void(QPainter*, const QRect&)>& draw) const
{
    const qreal dpr = p->device()->devicePixelRatio();
    look.size = rect.size();
    look.dpr = dpr;
    auto found = m_pictures.constFind(look);
    if (found == m_pictures.cend()) {
        // A few looks for each field; a palette changed again and again
        // starts the keeping afresh.
        if (m_pictures.size() >= 64)
            m_pictures.clear();
        const QRect local(QPoint(0, 0), rect.size());
        QPixmap picture((QSizeF(rect.size()) * dpr).toSize());
        picture.setDevicePixelRatio(dpr);
        picture.fill(Qt::transparent);
        QPainter into(&picture);
        draw(&into, local);
        into.end();
        if (background) {
            // Laid over the window's colour as the window would show it.
            QPixmap over = std::exchange(picture, QPixmap(picture.size()));
            picture.setDevicePixelRatio(dpr);
            picture.fill(background->color()); // a picture without alpha, which copies fastest
            QPainter onto(&picture);
            onto.fillRect(local, *background);
            onto.drawPixmap(0, 0, over);
        }
        found = m_pictures.insert(look, picture);
    }
    p->drawPixmap(rect.topLeft(), *found);
}

void FieldStyle::drawPrimitive(PrimitiveElement pe, const QStyleOption* o, QPainter* p, const QWidget* w) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(o);
    if (pe != PE_PanelLineEdit || !frame || o->rect.isEmpty())
        return QProxyStyle::drawPrimitive(pe, o, p, w);
    // Nothing is painted beneath an opaque edit box: what shows round the
    // panel's rounded corners is the box's own to paint, in the colour of
    // the window it stands on.
    const bool opaque = w && w->testAttribute(Qt::WA_OpaquePaintEvent);
    const QBrush window = o->palette.brush(QPalette::Window);
    if (!picturesFit(p)) {
        if (opaque)
            p->fillRect(o->rect, window);
        return QProxyStyle::drawPrimitive(pe, o, p, w);
    }
    Look look;
    look.what = opaque ? Look::OpaquePanel : Look::Panel;
    look.state = int(o->state);
    look.detail = frame->lineWidth;
    look.palette = o->palette.cacheKey();
    drawPicture(p, o->rect, look, opaque ? &window : nullptr, [&](QPainter* into, const QRect& at) {
        QStyleOptionFrame local = *frame;
        local.rect = at;
        QProxyStyle::drawPrimitive(pe, &local, into, w);
    });
}

void FieldStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* o, QPainter* p,
                                    const QWidget* w) const
{
    // The calculator button, repainted with its field at every keystroke:
    // a picture of each look it takes. A button with a text, an arrow or a
    // menu is drawn as it comes.
    const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(o);
    if (cc != CC_ToolButton || !button || o->rect.isEmpty() || !button->text.isEmpty()
        || button->arrowType != Qt::NoArrow
        || button->features & (QStyleOptionToolButton::Arrow | QStyleOptionToolButton::Menu | QStyleOptionToolButton::HasMenu)
        || button->toolButtonStyle != Qt::ToolButtonIconOnly || !picturesFit(p))
        return QProxyStyle::drawComplexControl(cc, o, p, w);
    Look look;
    look.what = Look::Button;
    look.state = int(o->state);
    look.detail = int(o->subControls) | int(o->activeSubControls) << 16;
    look.features = int(button->features);
    look.palette = o->palette.cacheKey();
    look.icon = button->icon.cacheKey();
    look.iconSize = button->iconSize;
    drawPicture(p, o->rect, look, nullptr, [&](QPainter* into, const QRect& at) {
        QStyleOptionToolButton local = *button;
        local.rect = at;
        QProxyStyle::drawComplexControl(cc, &local, into, w);
    });
}

QIcon calculatorIcon(const QPalette& palette)
{
    QIcon icon;
    const QColor ink = palette.color(QPalette::ButtonText);
    for (int scale : {1, 2}) {
        QPixmap pm(12 * scale, 14 * scale);
        pm.setDevicePixelRatio(scale);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setPen(QPen(ink, 1.0));
        p.drawRect(QRectF(0.5, 0.5, 11, 13));
        p.fillRect(QRectF(2, 2, 8, 3), ink);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                p.fillRect(QRectF(2 + col * 3, 7 + row * 2, 2, 1), ink);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

CalculatorButton::CalculatorButton(QLineEdit* field) : QToolButton(field)
{
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Calculadora"));
    setCursor(Qt::ArrowCursor);
    setIcon(calculatorIcon(field->palette()));
    setIconSize(QSize(12, 14));
}

bool CalculatorButton::drawnByField() const
{
    return wholeScale(devicePixelRatio());
}

void CalculatorButton::paintEvent(QPaintEvent* e)
{
    if (!drawnByField())
        QToolButton::paintEvent(e);
}

QStyleOptionToolButton CalculatorButton::look() const
{
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    return opt;
}

void drawCalculatorButton(QPainter& p, const CalculatorButton* button)
{
    if (!button || !button->isVisible() || !button->drawnByField())
        return;
    const QStyleOptionToolButton look = button->look();
    p.save();
    p.translate(button->pos());
    button->style()->drawComplexControl(QStyle::CC_ToolButton, &look, &p, button);
    p.restore();
}

void placeCalculatorButton(QLineEdit* field, const QStyleOptionFrame& opt, QWidget* button, int width)
{
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, field);
    button->setGeometry(field->width() - frame - width, frame, width, field->height() - 2 * frame);
    button->setVisible(width > 0);
}

namespace {

// The edit box's cursor rectangle stands evenly round its own caret, which
// the field's style makes no wider than a line.
int caretX(const QRect& cursorRect)
{
    return cursorRect.left() + (cursorRect.width() + 1) / 2;
}

QRect contentsLessTextMargins(const QLineEdit* field, const QStyleOptionFrame& opt)
{
    const QRect r = field->style()->subElementRect(QStyle::SE_LineEditContents, &opt, field);
    return r.marginsRemoved(field->textMargins());
}

} // namespace

int editBoxMargin(const QLineEdit* emptyField, const QStyleOptionFrame& opt, const QRect& cursorRect)
{
    return caretX(cursorRect) - contentsLessTextMargins(emptyField, opt).left();
}

QRect caretGeometry(const QRect& cursorRect, const QRect& area, const QFont& font)
{
    const QFontMetrics fm(font);
    const int x = qBound(area.left(), caretX(cursorRect), area.right());
    const int height = qMin(QFontMetrics(QApplication::font()).height(), fm.height());
    const int width = font.bold() ? 2 : 1;
    return QRect(x, area.center().y() - height / 2 + 1, width, height);
}

CaretBlink::CaretBlink(QObject* parent, std::function<void()> changed)
    : QObject(parent), m_timer(new QTimer(this)), m_changed(std::move(changed))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &CaretBlink::turn);
}

namespace {

// Half the desktop's flash time: how long the caret shows, or hides, at a
// time. 0 where the desktop blinks no carets.
int halfFlash()
{
    return QGuiApplication::styleHints()->cursorFlashTime() / 2;
}

} // namespace

void CaretBlink::restart(bool focused)
{
    m_shown = true;
    m_still.start();
    // The desktop's flash time is asked for only when the timer is started:
    // a running one, at every key, is left to run.
    if (!focused) {
        m_timer->stop();
    } else if (!m_timer->isActive()) {
        if (const int half = halfFlash(); half > 0)
            m_timer->start(half);
    }
    m_changed();
}

void CaretBlink::turn()
{
    const int half = halfFlash();
    if (half <= 0) { // the desktop stopped blinking carets
        m_shown = true;
        m_changed();
        return;
    }
    const qint64 still = m_still.elapsed();
    if (still < half) {
        m_timer->start(int(half - still));
        return;
    }
    m_shown = !m_shown;
    m_still.start();
    m_timer->start(half);
    m_changed();
}

void CaretBlink::stop()
{
    m_timer->stop();
}

QRect shownTextArea(const QLineEdit* field, const QStyleOptionFrame& opt, int margin)
{
    return contentsLessTextMargins(field, opt).adjusted(margin, 0, -margin, 0);
}

void ShownLine::set(const QString& text, const QFont& font, Qt::LayoutDirection direction)
{
    if (text == m_layout.text() && font == m_layout.font() && direction == m_layout.textOption().textDirection())
        return;
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(direction);
    m_layout.setTextOption(option);
    m_layout.setFont(font);
    m_layout.setText(text);
    m_layout.beginLayout();
    QTextLine line = m_layout.createLine();
    if (line.isValid())
        line.setLineWidth(0x01000000); // one line, however long
    m_layout.endLayout();
    m_width = line.isValid() ? qRound(line.naturalTextWidth()) : 0;
}

void ShownLine::draw(QPainter& p, const QRect& box, Qt::Alignment vertical) const
{
    if (m_layout.text().isEmpty() || m_layout.lineCount() == 0)
        return;
    // Where the painter's own drawText puts a single line: its top moved
    // down by what the box has to spare below the line's height, all of it
    // or half.
    const QTextLine line = m_layout.lineAt(0);
    const qreal spare = box.height() - (line.ascent() + line.descent());
    qreal y = 0;
    if (vertical & Qt::AlignBottom)
        y = spare;
    else if (vertical & Qt::AlignVCenter)
        y = spare / 2;
    line.draw(&p, QPointF(box.x(), box.y() + y));
}

void paintShownText(QPainter& p, QLineEdit* field, const QStyleOptionFrame& opt, const QRect& area,
                    Qt::Alignment alignment, const ShownLine& shown)
{
    p.save();
    field->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, field);
    p.setPen(field->palette().color(field->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // Where the screen reader is told each character stands.
    const int width = shown.width();
    p.setClipRect(area);
    shown.draw(p, QRect(platform::alignedTextLeft(area, width, alignment), area.y(), width, area.height()),
               alignment & Qt::AlignVertical_Mask);
    p.restore();
}
