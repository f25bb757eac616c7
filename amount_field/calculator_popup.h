#pragma once

#include <QFrame>

class QToolButton;

// The drop-down pocket calculator: a grid of buttons and nothing else. It has
// no display of its own (the field shows the calculator's display text) and
// never takes the keyboard focus or activates: a button click reports its key
// and the field does the rest.
class CalculatorPopup : public QFrame {
    Q_OBJECT

public:
    explicit CalculatorPopup(QWidget* field);

    // The decimal separator shown on its button.
    void setDecimal(QChar decimal);

signals:
    void keyClicked(QChar key);

private:
    QToolButton* m_decimalButton = nullptr;
};
