// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's button grid and its pointer grab.
#include "amount_field/calculator_popup.h"

#include "amount_rules/calculator_keys.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QToolButton>

// Builds a button for each labelled entry of the key table, placed by the entry's row, column and
// row span, and reports a click as that entry. While it holds the pointer, a press outside its
// rectangle is reported with its screen position. The window flags and the NoFocus policies keep
// the keyboard focus in the field.
CalculatorPopup::CalculatorPopup(QWidget* field)
    : QFrame(field, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(3, 3, 3, 3);
    grid->setSpacing(2);
    QFont f = font();
    f.setPixelSize(12);
    f.setBold(true);
    for (const CalculatorKey& b : kCalculatorKeys) {
        if (!b.label)
            continue; // a key of the keyboard only
        auto* button = new QToolButton(this);
        button->setText(QString::fromUtf16(b.label));
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(f);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setMinimumSize(26, 20);
        // The capture by reference relies on b being the table's own element, not a copy made by
        // the loop.
        connect(button, &QToolButton::clicked, this, [this, &b] { emit keyClicked(b); });
        grid->addWidget(button, b.row, b.column, b.rowSpan, 1);
        if (b.op == CalculatorOp::Decimal)
            m_decimalButton = button;
    }
    adjustSize();
}

void CalculatorPopup::mousePressEvent(QMouseEvent* e)
{
    // Grabbed presses arrive in the pop-up's own coordinates: one 5 pixels left of it has x = -5.
    if (!rect().contains(e->position().toPoint())) {
        emit pointerPressedOutside(e->globalPosition().toPoint());
        e->accept();
        return;
    }
    QFrame::mousePressEvent(e);
}

void CalculatorPopup::setDecimal(QChar decimal)
{
    // Relies on the table's Decimal entry having a label, since only then did the constructor set
    // this pointer.
    m_decimalButton->setText(QString(decimal));
}
