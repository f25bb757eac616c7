// SPDX-License-Identifier: GPL-3.0-or-later
// A field's pocket calculator while dropped down: engine, pop-up, keys and outside presses. It never writes the field's text.
#pragma once

#include "amount_rules/calculator_engine.h"
#include "amount_rules/dropdown_placement.h"

#include <QObject>
#include <QRect>
#include <QSize>

class CalculatorPopup;
class QKeyEvent;
class QWidget;

// A field's pocket calculator while it is dropped down: the engine, the
// pop-up with its buttons, the keys it takes and the presses that end it. It
// does not touch the field's text: it tells when it is finished (accepted or
// cancelled) and, once closed, hands back its number; the field does the rest.
class CalculatorDropDown : public QObject {
    Q_OBJECT

public:
    // `field` is the edit box it drops down from, `button` the field's button.
    CalculatorDropDown(QWidget* field, QWidget* button);

    bool isOpen() const { return m_open; }
    // What the field shows while it is open.
    const QString& display() const { return m_engine.display(); }
    CalculatorPopup* popup() const { return m_popup; }

    // Drops down below the field, starting from `start`.
    void open(double start, QChar decimal);
    // Puts it away and hands back its number: the one shown, or 0 in the
    // error state (which refuses, so that the field beeps).
    double close();

    // A key typed into the field while it is open. Returns whether it took
    // it: Esc cancels, the calculator keys go to the engine.
    bool keyPress(QKeyEvent* e);
    // The number as the field writes it when it is accepted.
    QString text(double number) const { return CalculatorEngine::text(number, m_decimal); }

signals:
    // The calculation is over: accepted ("=", Enter, "%", a press on the
    // field's button) or cancelled (Esc, a press anywhere else).
    void finished(bool accept);
    void displayChanged();
    // A key it refuses, or an error: the field beeps.
    void refused();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void press(const CalculatorKey& key);
    void closeOnPressOutside(QPoint at);

    QWidget* m_field;
    QWidget* m_button;
    CalculatorPopup* m_popup = nullptr;
    CalculatorEngine m_engine;
    QChar m_decimal = u'.';
    bool m_open = false;
};
