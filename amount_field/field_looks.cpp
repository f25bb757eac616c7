// SPDX-License-Identifier: GPL-3.0-or-later
// Caret, button and shown text of an amount field.
#include "amount_field/field_looks.h"

#include "platform/aligned_text.h"

#include <cmath>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QToolButton>

FieldStyle::FieldStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int FieldStyle::pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const
{
    if (m == PM_TextCursorWidth)
        return 0;
    return QProxyStyle::pixelMetric(m, o, w);
}

void FieldStyle::drawPrimitive(PrimitiveElement pe, const QStyleOption* o, QPainter* p, const QWidget* w) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(o);
    const qreal dpr = p->device()->devicePixelRatio();
    // At a fractional scale a picture would land between device pixels and
    // blur the frame's edges: there the style draws it every time.
    if (pe != PE_PanelLineEdit || !frame || o->rect.isEmpty() || dpr != std::floor(dpr))
        return QProxyStyle::drawPrimitive(pe, o, p, w);
    const QString key = QStringLiteral("trocalia-panel-%1x%2-%3-%4-%5-%6")
                            .arg(o->rect.width())
                            .arg(o->rect.height())
                            .arg(int(o->state))
                            .arg(frame->lineWidth)
                            .arg(o->palette.cacheKey())
                            .arg(dpr);
    QPixmap panel;
    if (!QPixmapCache::find(key, &panel)) {
        panel = QPixmap((QSizeF(o->rect.size()) * dpr).toSize());
        panel.setDevicePixelRatio(dpr);
        panel.fill(Qt::transparent);
        QStyleOptionFrame at = *frame;
        at.rect = QRect(QPoint(0, 0), o->rect.size());
        QPainter into(&panel);
        QProxyStyle::drawPrimitive(pe, &at, &into, w);
        into.end();
        QPixmapCache::insert(key, panel);
    }
    p->drawPixmap(o->rect.topLeft(), panel);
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

QToolButton* makeCalculatorButton(QLineEdit* field)
{
    auto* button = new QToolButton(field);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleName(QStringLiteral("Calculadora"));
    button->setCursor(Qt::ArrowCursor);
    button->setIcon(calculatorIcon(field->palette()));
    button->setIconSize(QSize(12, 14));
    return button;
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
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_shown = !m_shown;
        m_changed();
    });
}

void CaretBlink::restart(bool focused)
{
    m_shown = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (focused && flash > 0)
        m_timer->start(flash / 2);
    else
        m_timer->stop();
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

void paintShownText(QLineEdit* field, const QStyleOptionFrame& opt, const QRect& area, Qt::Alignment alignment,
                    const QString& shown)
{
    QPainter p(field);
    field->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, field);
    p.setFont(field->font());
    p.setPen(field->palette().color(field->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // Where the screen reader is told each character stands.
    const int width = QFontMetrics(field->font()).horizontalAdvance(shown);
    p.setClipRect(area);
    p.drawText(QRect(platform::alignedTextLeft(area, width, alignment), area.y(), width, area.height()),
               Qt::AlignLeft | (alignment & Qt::AlignVertical_Mask) | Qt::TextDontClip, shown);
}
