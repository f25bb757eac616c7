// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a drop-down below (or above) its field, on the screen.
#include "amount_rules/dropdown_placement.h"

QRect dropDownGeometry(const QRect& field, const QSize& popup, const QRect& screen)
{
    int left = field.x() + field.width() - popup.width();
    if (left < screen.left())
        left = field.left();
    int top = field.y() + field.height();
    if (top + popup.height() > screen.y() + screen.height())
        top = field.top() - popup.height();
    if (left + popup.width() > screen.x() + screen.width())
        left = screen.x() + screen.width() - popup.width();
    if (left < screen.left())
        left = screen.left();
    return QRect(QPoint(left, top), popup);
}
