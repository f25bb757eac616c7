// SPDX-License-Identifier: GPL-3.0-or-later
#include "amount_field/calculator_popup.h"
#include "support/form_fixture.h"

#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>

#include <functional>

using Calculator = FormTest;

namespace {

QToolButton* popupButton(TRxCalcEdit* field, const QString& label)
{
    for (auto* b : field->calculatorPopup()->findChildren<QToolButton*>())
        if (b->text() == label)
            return b;
    return nullptr;
}

} // namespace

TEST_F(Calculator, DoublingPesetasConvertsOnce)
{
    type("1000");
    QSignalSpy changes(pesetas, &TRxCalcEdit::OnChange);
    key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(pesetas->isCalculatorOpen());
    EXPECT_EQ(pesetas->calculatorDisplay(), "1000");
    EXPECT_TRUE(pesetas->isReadOnly());
    EXPECT_EQ(pesetas->text(), "1.000"); // untouched while open
    type("*2");
    EXPECT_EQ(pesetas->calculatorDisplay(), "2");
    EXPECT_EQ(changes.count(), 0);
    key(Qt::Key_Return);
    EXPECT_FALSE(pesetas->isCalculatorOpen());
    EXPECT_FALSE(pesetas->calculatorPopup()->isVisible());
    EXPECT_FALSE(pesetas->isReadOnly());
    EXPECT_EQ(pesetas->text(), "2.000");
    EXPECT_EQ(pesetas->selectedText(), "2.000");
    EXPECT_EQ(euros->DisplayText(), "12,02");
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), pesetas);
}

TEST_F(Calculator, EnterAtOnceChangesNothingWhereTheTextIsTheSame)
{
    euros->setFocus(Qt::TabFocusReason);
    type("6,01");
    QSignalSpy euroChanges(euros, &TRxCalcEdit::OnChange);
    key(Qt::Key_Down, Qt::AltModifier);
    key(Qt::Key_Return);
    EXPECT_EQ(euros->text(), "6,01");
    EXPECT_EQ(euroChanges.count(), 0);

    // The peseta field's "1.000" comes back as "1000", grouped again: one conversion.
    key(Qt::Key_Tab);
    ASSERT_EQ(pesetas->text(), "1.000");
    QSignalSpy pesetaChanges(pesetas, &TRxCalcEdit::OnChange);
    key(Qt::Key_Down, Qt::AltModifier);
    key(Qt::Key_Return);
    EXPECT_EQ(pesetas->text(), "1.000");
    EXPECT_EQ(pesetaChanges.count(), 1);
    EXPECT_EQ(euros->text(), "6,01");
}

TEST_F(Calculator, EscCancelsAndConvertsNothing)
{
    type("1000");
    QSignalSpy changes(pesetas, &TRxCalcEdit::OnChange);
    key(Qt::Key_Down, Qt::AltModifier);
    type("*2");
    key(Qt::Key_Escape);
    EXPECT_FALSE(pesetas->isCalculatorOpen());
    EXPECT_EQ(pesetas->text(), "1.000");
    EXPECT_EQ(euros->DisplayText(), "6,01");
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(fakes.beeper.beeps, 0);
}

TEST_F(Calculator, ClickIntoTheOtherFieldCancelsThenLeaves)
{
    type("1000");
    key(Qt::Key_Down, Qt::AltModifier);
    type("*2");
    QSignalSpy changes(pesetas, &TRxCalcEdit::OnChange);
    QTest::mouseClick(euros, Qt::LeftButton, {}, QPoint(10, euros->height() / 2));
    EXPECT_FALSE(pesetas->isCalculatorOpen());
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), euros);
    EXPECT_FALSE(pesetas->isEntered());
    EXPECT_EQ(pesetas->DisplayText(), "1.000");
    EXPECT_EQ(euros->text(), "6,01");
}

TEST_F(Calculator, ClickIntoItsOwnEditBoxCancels)
{
    type("5");
    key(Qt::Key_Down, Qt::AltModifier);
    type("+1");
    QTest::mouseClick(pesetas, Qt::LeftButton, {}, QPoint(10, pesetas->height() / 2));
    EXPECT_FALSE(pesetas->isCalculatorOpen());
    EXPECT_EQ(pesetas->text(), "5");
    EXPECT_FALSE(pesetas->isReadOnly());
}

TEST_F(Calculator, DivideByZeroThenTheButtonWritesZero)
{
    type("1000");
    key(Qt::Key_Down, Qt::AltModifier);
    type("/0");
    key(Qt::Key_Return);
    EXPECT_EQ(pesetas->calculatorDisplay(), "Error");
    EXPECT_EQ(fakes.beeper.beeps, 1);
    key(Qt::Key_Return); // stays open
    EXPECT_TRUE(pesetas->isCalculatorOpen());
    type("5");           // only "C" is taken
    EXPECT_EQ(pesetas->calculatorDisplay(), "Error");
    QTest::mouseClick(pesetas->calculatorButton(), Qt::LeftButton);
    EXPECT_FALSE(pesetas->isCalculatorOpen());
    EXPECT_EQ(fakes.beeper.beeps, 2);
    EXPECT_EQ(pesetas->text(), "0");
    EXPECT_EQ(euros->DisplayText(), "0,00");
}

TEST_F(Calculator, CancellingInTheErrorStateBeepsAndKeepsTheText)
{
    type("7");
    key(Qt::Key_Down, Qt::AltModifier);
    type("R");
    key(Qt::Key_Backspace); // ignored in the error state
    type("0R");
    ASSERT_EQ(pesetas->calculatorDisplay(), "Error");
    key(Qt::Key_Escape);
    EXPECT_EQ(fakes.beeper.beeps, 2);
    EXPECT_EQ(pesetas->text(), "7");
}

TEST_F(Calculator, ButtonsOpenAndAcceptWithoutTakingTheFocus)
{
    euros->setFocus(Qt::TabFocusReason);
    type("2");
    QTest::mouseClick(euros->calculatorButton(), Qt::LeftButton);
    ASSERT_TRUE(euros->isCalculatorOpen());
    CalculatorPopup* popup = euros->calculatorPopup();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    for (const char* label : {"+", "3", ","})
        QTest::mouseClick(popupButton(euros, QString::fromUtf8(label)), Qt::LeftButton);
    QTest::mouseClick(popupButton(euros, "5"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), euros);
    EXPECT_EQ(euros->calculatorDisplay(), "3,5");
    // The field's button accepts with the current number; "+" is still pending.
    QTest::mouseClick(euros->calculatorButton(), Qt::LeftButton);
    EXPECT_FALSE(euros->isCalculatorOpen());
    EXPECT_EQ(euros->text(), "3,5");
    EXPECT_EQ(pesetas->DisplayText(), "582");
}

TEST_F(Calculator, EqualsButtonAccepts)
{
    euros->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Down, Qt::AltModifier);
    for (const char* label : {"1", "\xC3\xB7", "3", "="}) // 1 ÷ 3 =
        QTest::mouseClick(popupButton(euros, QString::fromUtf8(label)), Qt::LeftButton);
    EXPECT_FALSE(euros->isCalculatorOpen());
    // Not cut to the field's two decimals.
    EXPECT_EQ(euros->text(), "0,333333333333333");
    EXPECT_EQ(pesetas->DisplayText(), "55");
}

TEST_F(Calculator, DividingOneByThreeInPesetas)
{
    key(Qt::Key_Down, Qt::AltModifier);
    type("1/3");
    key(Qt::Key_Return);
    EXPECT_EQ(pesetas->text(), "0,333333333333333");
    EXPECT_EQ(euros->DisplayText(), "0,00");
    key(Qt::Key_Tab);
    EXPECT_EQ(pesetas->DisplayText(), "0");
}

TEST_F(Calculator, ClickKeyWhileOpenAcceptsTheCurrentNumber)
{
    type("12");
    key(Qt::Key_Down, Qt::AltModifier);
    type("+8");
    key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_FALSE(pesetas->isCalculatorOpen());
    EXPECT_EQ(pesetas->text(), "8");
}

TEST_F(Calculator, LosingTheFocusToAnotherWindowCancels)
{
    type("12");
    key(Qt::Key_Down, Qt::AltModifier);
    type("+8");
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(pesetas->isCalculatorOpen());
    EXPECT_FALSE(pesetas->calculatorPopup()->isVisible());
    EXPECT_EQ(pesetas->text(), "12");
}

TEST_F(Calculator, TabCancelsAndLeaves)
{
    type("12");
    key(Qt::Key_Down, Qt::AltModifier);
    type("+8");
    key(Qt::Key_Tab);
    EXPECT_FALSE(pesetas->isCalculatorOpen());
    EXPECT_EQ(QApplication::focusWidget(), euros);
    EXPECT_EQ(pesetas->DisplayText(), "12");
}

TEST_F(Calculator, StartsFromTheEditTextWithThousandsSeparators)
{
    type("1234567");
    key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(pesetas->calculatorDisplay(), "1234567");
    key(Qt::Key_Escape);
    euros->setFocus(Qt::TabFocusReason);
    type("1E5");
    key(Qt::Key_Home);
    key(Qt::Key_Delete);
    ASSERT_EQ(euros->text(), "E5"); // not a number: the calculator starts from 0
    key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(euros->calculatorDisplay(), "0");
}

TEST_F(Calculator, OverflowShowsTheErrorBox)
{
    euros->setFocus(Qt::TabFocusReason);
    euros->setValue(1e-320L);
    euros->setText(QStringLiteral("1E-320"));
    key(Qt::Key_Down, Qt::AltModifier);
    type("R");
    EXPECT_EQ(fakes.errorBox.texts(), QStringList{"Desbordamiento de punto flotante."});
    EXPECT_EQ(euros->text(), "1E-320");
}

TEST_F(Calculator, DropsDownBelowTheFieldWithRightEdgesTogether)
{
    key(Qt::Key_Down, Qt::AltModifier);
    const QRect popup = pesetas->calculatorPopup()->geometry();
    const QRect field(pesetas->mapToGlobal(QPoint(0, 0)), pesetas->size());
    EXPECT_EQ(popup.top(), field.bottom() + 1);
    EXPECT_EQ(popup.right(), field.right());
    EXPECT_TRUE(pesetas->screen()->geometry().contains(popup));
    key(Qt::Key_Escape);
}

TEST_F(Calculator, ButtonAtTheRightEnd)
{
    QToolButton* b = pesetas->calculatorButton();
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->width(), 20);
    EXPECT_LE(b->geometry().right(), pesetas->width() - 1);
    EXPECT_GE(b->geometry().right(), pesetas->width() - 4);
    EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
    pesetas->setButtonWidth(0);
    EXPECT_FALSE(b->isVisible());
    key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_FALSE(pesetas->isCalculatorOpen());
}

// Held by the pointer grab, the calculator is told of a press anywhere else,
// also on the window's title bar, which the window manager keeps to itself.
TEST_F(Calculator, APressOutsideItWhileItHoldsThePointer)
{
    struct Case {
        const char* what;
        std::function<QPoint(TForm1*, TRxCalcEdit*)> where; // global position of the press
        const char* text; // the peseta field's text after
        bool open;
    } cases[] = {
        {"the window's title bar",
         [](TForm1* f, TRxCalcEdit*) { return f->mapToGlobal(QPoint(f->width() / 2, -10)); }, "1.000", false},
        {"its own button accepts",
         [](TForm1*, TRxCalcEdit* p) { return p->calculatorButton()->mapToGlobal(QPoint(3, 3)); }, "2", false}, // the number shown
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open("es_ES");
        type("1000");
        key(Qt::Key_Down, Qt::AltModifier);
        type("*2");
        ASSERT_TRUE(pesetas->isCalculatorOpen());
        CalculatorPopup* popup = pesetas->calculatorPopup();
        const QPoint global = c.where(form.get(), pesetas);
        QMouseEvent press(QEvent::MouseButtonPress, popup->mapFromGlobal(global), global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(popup, &press);
        EXPECT_EQ(pesetas->isCalculatorOpen(), c.open);
        EXPECT_EQ(pesetas->text(), c.text);
    }
}

TEST_F(Calculator, AnotherPressOutsideEntersTheControlUnderIt)
{
    type("1000");
    key(Qt::Key_Down, Qt::AltModifier);
    CalculatorPopup* popup = pesetas->calculatorPopup();
    const QPoint global = euros->mapToGlobal(QPoint(10, 5));
    QMouseEvent press(QEvent::MouseButtonPress, popup->mapFromGlobal(global), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(popup, &press);
    EXPECT_FALSE(pesetas->isCalculatorOpen());
    EXPECT_EQ(QApplication::focusWidget(), euros);
    EXPECT_EQ(pesetas->DisplayText(), "1.000"); // cancelled, then left
    EXPECT_EQ(euros->DisplayText(), "6,01");
}

// A character the calculator does not take goes to the typing check, which
// refuses a letter with a beep; the field's text stays as it was.
TEST_F(Calculator, ACharacterItDoesNotTakeIsCheckedAsTyping)
{
    type("5");
    key(Qt::Key_Down, Qt::AltModifier);
    type("a");
    EXPECT_EQ(fakes.beeper.beeps, 1);
    EXPECT_TRUE(pesetas->isCalculatorOpen());
    EXPECT_EQ(pesetas->calculatorDisplay(), "5");
    EXPECT_EQ(pesetas->text(), "5");
    key(Qt::Key_Escape);
    EXPECT_EQ(pesetas->text(), "5");
}
