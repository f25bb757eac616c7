// SPDX-License-Identifier: GPL-3.0-or-later
// Caret, button and shown text of an amount field, drawn by the application's style and Qt's text drawing.
#include "amount_field/field_looks.h"

#include <utility>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTextLayout>
#include <QTimer>
#include <QLineEdit>
#include <QPainter>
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

void FieldStyle::followApplicationStyle()
{
    const QString name = QApplication::style()->name();
    if (baseStyle()->name().compare(name, Qt::CaseInsensitive) == 0)
        return;
    if (QStyle* base = QStyleFactory::create(name))
        setBaseStyle(base); // the proxy owns it, and lets the old one go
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

QTextLine layOutEditBoxLine(QTextLayout& layout)
{
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

QPoint editBoxTextOrigin(const QLineEdit* field, const QStyleOptionFrame& opt, const QTextLayout& laidOut,
                         Qt::Alignment alignment)
{
    // An edit box lays its line out in its contents less its text margins,
    // a further two pixels in from either side and a pixel from the top and
    // the bottom, and keeps a pixel free at the end of the text for its
    // cursor.
    constexpr int kHorizontalMargin = 2;
    constexpr int kVerticalMargin = 1;
    const QRect r = contentsLessTextMargins(field, opt);
    const QFontMetrics fm(field->font());
    const int height = qMax(fm.boundingRect(laidOut.text()).height(), fm.height());
    int top;
    switch (alignment & Qt::AlignVertical_Mask) {
    case Qt::AlignBottom: top = r.y() + r.height() - height - kVerticalMargin; break;
    case Qt::AlignTop: top = r.y() + kVerticalMargin; break;
    default: top = r.y() + (r.height() - height + 1) / 2; break;
    }
    const QRect line(r.x() + kHorizontalMargin, top, r.width() - 2 * kHorizontalMargin, height);
    const int used = (laidOut.lineCount() > 0 ? qRound(laidOut.lineAt(0).naturalTextWidth()) : 0) + 1;
    int scroll = 0;
    if (used <= line.width()) {
        const Qt::Alignment horizontal = QStyle::visualAlignment(field->layoutDirection(), alignment)
                                         & ~(Qt::AlignAbsolute | Qt::AlignVertical_Mask);
        if (horizontal == Qt::AlignRight)
            scroll = used - line.width() + 1;
        else if (horizontal == Qt::AlignHCenter)
            scroll = (used - line.width()) / 2;
    }
    return QPoint(line.x() - scroll, line.y());
}

void paintShownText(QPainter& p, QLineEdit* field, const QStyleOptionFrame& opt, const QString& text,
                    Qt::Alignment alignment)
{
    p.save();
    field->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, field);
    p.setClipRect(contentsLessTextMargins(field, opt));
    p.setPen(field->palette().color(field->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // Laid out and drawn as the edit box lays out and draws its own line.
    QTextLayout layout(text, field->font());
    const QTextLine line = layOutEditBoxLine(layout);
    const QPoint at = editBoxTextOrigin(field, opt, layout, alignment);
    if (line.isValid())
        layout.draw(&p, QPointF(at.x(), at.y() - (line.ascent() - QFontMetrics(field->font()).ascent())));
    p.restore();
}
