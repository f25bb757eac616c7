// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's pop-up: a grid of buttons that report their keys. It calculates nothing and shows no display.
#pragma once

#include "amount_rules/calculator_keys.h"

#include <QFrame>

class QToolButton;

// The drop-down pocket calculator: a grid of buttons and nothing else. It has
// no display of its own (the field shows the calculator's display text) and
// never takes the keyboard focus or activates: a button click reports its key
// and the field does the rest. While it is shown it holds the pointer (an X
// pointer grab, as Qt's own pop-up menus do), so that it sees a press
// anywhere outside it, also on the window's title bar, which the window
// manager would otherwise keep to itself.
class CalculatorPopup : public QFrame {
    Q_OBJECT

public:
    explicit CalculatorPopup(QWidget* field);

    // The decimal separator shown on its button.
    void setDecimal(QChar decimal);

signals:
    void keyClicked(const CalculatorKey& key);
    // While it holds the pointer, a press anywhere else (another control,
    // the window's title bar, another application) comes to it: it says where.
    void pointerPressedOutside(QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    QToolButton* m_decimalButton = nullptr;
};
