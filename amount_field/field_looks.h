// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QProxyStyle>

class QLineEdit;
class QWidget;

// How an amount field looks, apart from its text: its caret, its button's
// picture and where the button sits.

// The edit box draws no caret of its own: the field draws one of the height
// it wants, which the edit box cannot.
class CaretStyle final : public QProxyStyle {
public:
    CaretStyle();
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override;
};

// The button's picture: a small pocket calculator, in the button text colour,
// drawn for ordinary and for double-density screens.
QIcon calculatorIcon(const QPalette& palette);

// Puts the button at the field's right end, inside its frame, `width` wide;
// hidden when the width is 0.
void placeCalculatorButton(QLineEdit* field, QWidget* button, int width);
