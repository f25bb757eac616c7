// SPDX-License-Identifier: GPL-3.0-or-later
// The self-sizing, clickable label.
#include "converter/auto_size_label.h"

#include "platform/aligned_text.h"
#include "platform/fonts.h"
#include "platform/services.h"

#include <QFontMetrics>
#include <QMouseEvent>

AutoSizeLabel::AutoSizeLabel(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// QLabel::setText is not virtual, so a call through a QLabel pointer bypasses this and leaves the
// size stale.
void AutoSizeLabel::setText(const QString& text)
{
    QLabel::setText(text);
    if (m_loaded)
        autoSize();
}

void AutoSizeLabel::loaded()
{
    // Texts and fonts set before this point did not resize the label; the one call below catches
    // up with them.
    m_loaded = true;
    autoSize();
}

void AutoSizeLabel::autoSize()
{
    const QFontMetrics fm(font());
    const QSize size(fm.horizontalAdvance(text()), fm.height());
    const QRect g = geometry();
    // The old geometry anchors the new: right-aligned at x 100, 50 wide, a 30-wide text moves the
    // left edge to 120.
    setGeometry(QRect(QPoint(platform::alignedTextLeft(g, size.width(), alignment()), g.y()), size));
}

void AutoSizeLabel::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange && m_loaded)
        autoSize();
}

void AutoSizeLabel::mousePressEvent(QMouseEvent* e)
{
    // Assigned, not just set: pressing another button while the left is held cancels the click.
    m_pressed = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void AutoSizeLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double click starts no click of its own.
    m_pressed = false;
    e->accept();
}

void AutoSizeLabel::mouseReleaseEvent(QMouseEvent* e)
{
    // Decided before the flag is cleared below. Qt delivers the release here even when the pointer
    // has left the label, hence the rect test.
    const bool click = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    if (e->button() == Qt::LeftButton)
        m_pressed = false;
    QLabel::mouseReleaseEvent(e);
    if (click)
        this->click();
}

void AutoSizeLabel::click()
{
    emit clicked();
}
