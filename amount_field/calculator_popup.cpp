// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's button grid and its pointer grab.
#include "amount_field/calculator_popup.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QToolButton>

namespace {

struct Button {
    const char16_t* label;
    char16_t key;
    int row, column, rowSpan;
};

// A pocket calculator's keys; "=" runs down two rows.
constexpr Button kButtons[] = {
    {u"C", u'C', 0, 0, 1},  {u"\u2190", u'\b', 0, 1, 1}, {u"\u00F7", u'/', 0, 2, 1}, {u"\u00D7", u'*', 0, 3, 1},
    {u"7", u'7', 1, 0, 1},  {u"8", u'8', 1, 1, 1},      {u"9", u'9', 1, 2, 1},      {u"\u2212", u'-', 1, 3, 1},
    {u"4", u'4', 2, 0, 1},  {u"5", u'5', 2, 1, 1},      {u"6", u'6', 2, 2, 1},      {u"+", u'+', 2, 3, 1},
    {u"1", u'1', 3, 0, 1},  {u"2", u'2', 3, 1, 1},      {u"3", u'3', 3, 2, 1},      {u"=", u'=', 3, 3, 2},
    {u"0", u'0', 4, 0, 1},  {u",", u',', 4, 1, 1},      {u"\u00B1", u'_', 4, 2, 1},
};

} // namespace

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
    for (const Button& b : kButtons) {
        auto* button = new QToolButton(this);
        button->setText(QString::fromUtf16(b.label));
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(f);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setMinimumSize(26, 20);
        const QChar key(b.key);
        connect(button, &QToolButton::clicked, this, [this, key] { emit keyClicked(key); });
        grid->addWidget(button, b.row, b.column, b.rowSpan, 1);
        if (b.key == u',')
            m_decimalButton = button;
    }
    adjustSize();
}

void CalculatorPopup::mousePressEvent(QMouseEvent* e)
{
    if (!rect().contains(e->position().toPoint())) {
        emit pressedOutside(e->globalPosition().toPoint());
        e->accept();
        return;
    }
    QFrame::mousePressEvent(e);
}

void CalculatorPopup::setDecimal(QChar decimal)
{
    m_decimalButton->setText(QString(decimal));
}
