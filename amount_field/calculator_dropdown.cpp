// SPDX-License-Identifier: GPL-3.0-or-later
// Opening, driving and closing a field's pocket calculator.
#include "amount_field/calculator_dropdown.h"

#include "amount_field/calculator_popup.h"
#include "platform/services.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

// Runs one calculation at a time for a field: open() restarts the engine and shows the pop-up,
// press() feeds it keys from the buttons and the keyboard alike, and close() hides it and returns
// the number. An accepting key, Esc or a press outside only emits finished(); the calculator stays
// open until the receiver calls close(). m_open guards these steps, so a repeated open() or
// close() changes nothing.
CalculatorDropDown::CalculatorDropDown(QWidget* field, QWidget* button)
    : QObject(field), m_field(field), m_button(button)
{
}

void CalculatorDropDown::open(double start, QChar decimal)
{
    if (m_open)
        return;
    m_decimal = decimal;
    m_engine = CalculatorEngine(decimal);
    m_engine.start(start);
    // Made at the first opening and then reused, so its signals are connected only once; as a
    // child of the field it is deleted with it.
    if (!m_popup) {
        m_popup = new CalculatorPopup(m_field);
        connect(m_popup, &CalculatorPopup::keyClicked, this, &CalculatorDropDown::press);
        connect(m_popup, &CalculatorPopup::pointerPressedOutside, this, &CalculatorDropDown::closeOnPressOutside);
    }
    m_popup->setDecimal(decimal);
    const QRect field(m_field->mapToGlobal(QPoint(0, 0)), m_field->size());
    const QScreen* screen = m_field->screen();
    // With no screen to ask, a square of 65536 pixels from the field's corner gives the placement
    // its bounds.
    const QRect screenRect = screen ? screen->geometry() : QRect(field.topLeft(), QSize(1 << 16, 1 << 16));
    m_popup->setGeometry(dropDownGeometry(field, m_popup->sizeHint(), screenRect));
    m_popup->show();
    // Held by the pointer, it sees every press outside it, the title bar's too.
    if (QWindow* w = m_popup->windowHandle())
        w->setMouseGrabEnabled(true);
    m_open = true;
    // The filter sits on the application, because presses on neighbouring controls and moves of
    // the window are not delivered to the field.
    qApp->installEventFilter(this);
}

double CalculatorDropDown::close()
{
    if (!m_open)
        return 0;
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    const double number = m_engine.number();
    // m_open is still true here, so isOpen() answers true to whoever handles refused().
    if (m_engine.inError())
        emit refused();
    if (QWindow* w = m_popup->windowHandle())
        w->setMouseGrabEnabled(false);
    m_popup->hide();
    qApp->removeEventFilter(this);
    m_open = false;
    return number;
}

void CalculatorDropDown::press(const CalculatorKey& key)
{
    if (!m_open)
        return;
    const auto outcome = m_engine.press(key);
    // An error message ends the key here: neither displayChanged() nor finished() follows, and the
    // calculator stays open.
    if (outcome.error) {
        platform::showError(*outcome.error);
        return;
    }
    if (outcome.beep)
        emit refused();
    // Told before finished(), whose receiver may close the calculator at once.
    emit displayChanged();
    if (outcome.accept)
        emit finished(true);
}

bool CalculatorDropDown::keyPress(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        emit finished(false);
        return true;
    }
    // The typed key is first matched to a calculator key, then looked up in the table; if either
    // step finds nothing, false leaves the key to the caller.
    const auto typed = calculatorKeyFor(e->key(), e->text(), m_decimal);
    const CalculatorKey* key = typed ? calculatorKey(*typed, m_decimal) : nullptr;
    if (!key)
        return false;
    press(*key);
    return true;
}

// The field's own button accepts; any other press cancels, and a press on
// another control of the window enters it.
void CalculatorDropDown::closeOnPressOutside(QPoint at)
{
    // Null where no widget of this program lies, as over another application's window; such a
    // press only cancels.
    QWidget* under = QApplication::widgetAt(at);
    if (under && (under == m_button || m_button->isAncestorOf(under))) {
        emit finished(true);
        return;
    }
    emit finished(false);
    // Comes after finished(false), whose receiver may give the focus back to the field. The
    // pointer grab kept the press from the control, so its focus is set by hand, if a click would
    // give it: StrongFocus contains the ClickFocus bit, TabFocus does not.
    if (under && under != m_field && under->window() == m_field->window() && (under->focusPolicy() & Qt::ClickFocus))
        under->setFocus(Qt::MouseFocusReason);
}

// Presses the program itself sees while the calculator is open (where no
// pointer grab holds them for it).
bool CalculatorDropDown::eventFilter(QObject* watched, QEvent* e)
{
    if (!m_open)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return false;
    const QWidget* window = m_field->window();
    bool cancel = false;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            // The field itself is not spared, so a left press on its text cancels; presses in the
            // program's other windows do not.
            const bool onCalculator = w == m_popup || m_popup->isAncestorOf(w) || w == m_button;
            cancel = !onCalculator && w->window() == window;
        }
        break;
    case QEvent::NonClientAreaMouseButtonPress:
        cancel = w == window;
        break;
    case QEvent::Move:
        cancel = w == window; // the window dragged by its title bar
        break;
    default:
        break;
    }
    if (cancel)
        emit finished(false);
    // Returned even after a cancel, so the event still reaches its own widget.
    return false;
}
