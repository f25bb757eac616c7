// SPDX-License-Identifier: GPL-3.0-or-later
// Caret and button of an amount field, drawn by the application's style.
#include "amount_field/field_looks.h"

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
    // Both pictures are drawn in the same 12 x 14 units: at scale 2 the pixmap has 24 x 28 pixels
    // and the device pixel ratio doubles every stroke.
    for (int scale : {1, 2}) {
        QPixmap pm(12 * scale, 14 * scale);
        pm.setDevicePixelRatio(scale);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setPen(QPen(ink, 1.0));
        // The half-unit offset centres the pen on whole units, so the outline fills columns 0 and
        // 11 sharply.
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
    // In a field 100 x 24 with a frame of 2, a width of 16 gives x 82, y 2 and height 20.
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

} // namespace

QRect editBoxTextArea(const QLineEdit* field, const QStyleOptionFrame& opt)
{
    const QRect r = field->style()->subElementRect(QStyle::SE_LineEditContents, &opt, field);
    return r.marginsRemoved(field->textMargins());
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
    // m_shown keeps its value and no repaint is asked for; the field tests its focus before
    // drawing the caret.
    m_timer->stop();
}
