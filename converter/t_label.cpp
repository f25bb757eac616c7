// SPDX-License-Identifier: GPL-3.0-or-later
// The self-sizing, clickable label.
#include "converter/t_label.h"

#include "platform/fonts.h"
#include "platform/services.h"

#include <QFontMetrics>
#include <QMouseEvent>

// Fits the label's rectangle to its measured text and reports clicks through Click. Until loaded()
// sets m_loaded, text and font changes leave the geometry alone. A press arms m_pressed, and the
// release tests it together with the button and position.
TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::setText(const QString& text)
{
    QLabel::setText(text);
    if (m_loaded)
        autoSize();
}

void TLabel::setFontHeight(int pixels)
{
    platform::setFontPixelHeight(this, pixels);
}

void TLabel::loaded()
{
    m_loaded = true;
    autoSize();
}

void TLabel::autoSize()
{
    const QFontMetrics fm(font());
    const QSize size(fm.horizontalAdvance(text()), fm.height());
    const QRect g = geometry();
    // Right-aligned text keeps g.x() + g.width(): at x 10 and width 100, a text 60 wide starts at
    // 10 + 100 - 60 = 50 and still ends at 110.
    const int left = (alignment() & Qt::AlignRight) ? g.x() + g.width() - size.width() : g.x();
    setGeometry(QRect(QPoint(left, g.y()), size));
}

void TLabel::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange && m_loaded)
        autoSize();
}

void TLabel::mousePressEvent(QMouseEvent* e)
{
    m_pressed = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void TLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double click starts no click of its own.
    m_pressed = false;
    // Not passed on to QWidget, whose handler would call mousePressEvent and arm the click again.
    e->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent* e)
{
    // Worked out before the flag is cleared below, and acted on only after the base handler has
    // run.
    const bool click = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    if (e->button() == Qt::LeftButton)
        m_pressed = false;
    QLabel::mouseReleaseEvent(e);
    if (click)
        this->click();
}

void TLabel::click()
{
    platform::guarded([this] { emit Click(); });
}
