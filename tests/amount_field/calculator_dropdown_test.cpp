// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the calculator as it drops down from a field, session by session.
#include "amount_field/calculator_popup.h"
#include "support/window_fixture.h"

#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>

#include <functional>

using Calculator = WindowTest;

namespace {

QToolButton* popupButton(AmountField* field, const QString& label)
{
    for (auto* b : field->calculatorPopup()->findChildren<QToolButton*>())
        if (b->text() == label)
            return b;
    return nullptr;
}

} // namespace

// A calculator session, as a person has it: what is typed into which field
// before, the keys given to the calculator, how it ends, and what the field,
// the other field and the beeper then show.
TEST_F(Calculator, Sessions)
{
    enum class Ends { Enter, Esc, AltDown, Button, Tab, OwnEditBox, StaysOpen };
    struct Case {
        const char* what;
        bool euros;           // the session runs in the euro field, else the peseta one
        const char* before;   // typed into the field first
        const char* keys;     // then given to the open calculator
        Ends ends;
        const char* text;     // the field's edit text after (its display text once left)
        const char* other;    // the other field's display text after
        int changes;          // valueChanged of the field during the session
        int beeps;
    } cases[] = {
        {"1000 doubled", false, "1000", "*2", Ends::Enter, "2.000", "12,02", 1, 0},
        {"Enter at once on the same text", true, "6,01", "", Ends::Enter, "6,01", "1.000", 0, 0},
        {"Enter at once on a grouped text: one conversion", false, "1000", "", Ends::Enter, "1.000", "6,01", 1, 0},
        {"Esc converts nothing", false, "1000", "*2", Ends::Esc, "1.000", "6,01", 0, 0},
        {"a click into its own edit box cancels", false, "5", "+1", Ends::OwnEditBox, "5", "0,03", 0, 0},
        {"Alt+Down takes the number shown", false, "12", "+8", Ends::AltDown, "8", "0,05", 1, 0},
        {"Tab cancels and leaves", false, "12", "+8", Ends::Tab, "12", "0,07", 0, 0},
        {"1/3 is not cut to the field's decimals", false, "", "1/3", Ends::Enter, "0,333333333333333", "0,00", 1, 0},
        {"divide by zero: Enter keeps it open", false, "1000", "/0\r", Ends::StaysOpen, "1.000", "6,01", 0, 1},
        {"in the error state only C is taken", false, "1000", "/0\r5\b", Ends::StaysOpen, "1.000", "6,01", 0, 1},
        {"the button in the error state writes 0, with a beep", false, "1000", "/0\r", Ends::Button, "0", "0,00", 1, 2},
        {"Esc in the error state beeps and keeps the text", false, "7", "R\b0R", Ends::Esc, "7", "0,04", 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open("es_ES");
        AmountField* field = c.euros ? euros : pesetas;
        AmountField* other = c.euros ? pesetas : euros;
        field->setFocus(Qt::TabFocusReason);
        type(c.before);
        QSignalSpy changes(field, &AmountField::valueChanged);
        key(Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(field->isCalculatorOpen());
        EXPECT_TRUE(field->isReadOnly());
        for (const char* k = c.keys; *k; ++k) {
            if (*k == '\r')
                key(Qt::Key_Return);
            else if (*k == '\b')
                key(Qt::Key_Backspace);
            else
                type(QString(QChar(*k)));
        }
        EXPECT_EQ(changes.count(), 0); // nothing while it is open
        switch (c.ends) {
        case Ends::Enter: key(Qt::Key_Return); break;
        case Ends::Esc: key(Qt::Key_Escape); break;
        case Ends::AltDown: key(Qt::Key_Down, Qt::AltModifier); break;
        case Ends::Button: QTest::mouseClick(field->calculatorButton(), Qt::LeftButton); break;
        case Ends::Tab: key(Qt::Key_Tab); break;
        case Ends::OwnEditBox:
            QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(10, field->height() / 2));
            break;
        case Ends::StaysOpen: break;
        }
        const bool open = c.ends == Ends::StaysOpen;
        EXPECT_EQ(field->isCalculatorOpen(), open);
        EXPECT_EQ(field->calculatorPopup()->isVisible(), open);
        if (open) {
            EXPECT_EQ(field->calculatorDisplay(), "Error");
            EXPECT_EQ(field->editText(), c.text); // untouched while open
            key(Qt::Key_Escape);
        } else {
            EXPECT_FALSE(field->isReadOnly());
            EXPECT_EQ(field->isEntered() ? field->editText() : field->displayText(), c.text);
            if (c.ends == Ends::Enter && field->hasFocus()) {
                EXPECT_EQ(field->selectedText(), field->editText());
            }
        }
        EXPECT_EQ(other->displayText(), c.other);
        EXPECT_EQ(changes.count(), c.changes);
        EXPECT_EQ(fakes.beeper.beeps, c.beeps + (open ? 1 : 0)); // closing in the error state beeps again
        fakes.beeper.beeps = 0;
    }
}

TEST_F(Calculator, ClickIntoTheOtherFieldCancelsThenLeaves)
{
    type("1000");
    key(Qt::Key_Down, Qt::AltModifier);
    type("*2");
    QSignalSpy changes(pesetas, &AmountField::valueChanged);
    QTest::mouseClick(euros, Qt::LeftButton, {}, QPoint(10, euros->height() / 2));
    EXPECT_FALSE(pesetas->isCalculatorOpen());
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), euros);
    EXPECT_FALSE(pesetas->isEntered());
    EXPECT_EQ(pesetas->displayText(), "1.000");
    EXPECT_EQ(euros->editText(), "6,01");
}

// A field entered by a press on its calculator button is entered other than
// by a press on its edit box: its whole text is selected. While the
// calculator is open the field shows its display, from the left; Esc gives
// the field back as it was, and a key typed then replaces the whole text.
TEST_F(Calculator, AFieldEnteredByItsButtonSelectsItsWholeText)
{
    const struct Case {
        const char* what;
        bool intoEuros;
        const char* shownOpen; // the calculator's display
        const char* selected;
        const char* typed;
        const char* other; // the other field, shown, afterwards
    } cases[] = {
        {"the euro field", true, "6,01", "6,01", "5", "832"},
        {"the peseta field", false, "1000", "1.000", "2", "0,01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AmountField* field = c.intoEuros ? euros : pesetas;
        AmountField* other = c.intoEuros ? pesetas : euros;
        pesetas->setFocus();
        key(Qt::Key_A, Qt::ControlModifier);
        type("1000");
        other->setFocus(); // the field to open is left
        ASSERT_FALSE(field->isEntered());
        QTest::mouseClick(field->calculatorButton(), Qt::LeftButton);
        ASSERT_TRUE(field->isCalculatorOpen());
        EXPECT_EQ(field->text(), QString::fromUtf8(c.shownOpen));
        EXPECT_FALSE(field->hasSelectedText());
        EXPECT_TRUE(field->isReadOnly());
        EXPECT_EQ(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        key(Qt::Key_Escape);
        EXPECT_FALSE(field->isCalculatorOpen());
        EXPECT_FALSE(field->isReadOnly());
        EXPECT_EQ(field->selectedText(), QString::fromUtf8(c.selected));
        type(c.typed);
        EXPECT_EQ(field->editText(), QString::fromUtf8(c.typed));
        EXPECT_EQ(other->text(), QString::fromUtf8(c.other));
    }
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
    EXPECT_EQ(euros->editText(), "3,5");
    EXPECT_EQ(pesetas->displayText(), "582");
}

TEST_F(Calculator, EqualsButtonAccepts)
{
    euros->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Down, Qt::AltModifier);
    for (const char* label : {"1", "\xC3\xB7", "3", "="}) // 1 ÷ 3 =
        QTest::mouseClick(popupButton(euros, QString::fromUtf8(label)), Qt::LeftButton);
    EXPECT_FALSE(euros->isCalculatorOpen());
    // Not cut to the field's two decimals.
    EXPECT_EQ(euros->editText(), "0,333333333333333");
    EXPECT_EQ(pesetas->displayText(), "55");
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
    EXPECT_EQ(pesetas->editText(), "12");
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
    ASSERT_EQ(euros->editText(), "E5"); // not a number: the calculator starts from 0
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
    EXPECT_EQ(euros->editText(), "1E-320");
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
        std::function<QPoint(ConverterWindow*, AmountField*)> where; // global position of the press
        const char* text; // the peseta field's text after
        bool open;
    } cases[] = {
        {"the window's title bar",
         [](ConverterWindow* f, AmountField*) { return f->mapToGlobal(QPoint(f->width() / 2, -10)); }, "1.000", false},
        {"its own button accepts",
         [](ConverterWindow*, AmountField* p) { return p->calculatorButton()->mapToGlobal(QPoint(3, 3)); }, "2", false}, // the number shown
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open("es_ES");
        type("1000");
        key(Qt::Key_Down, Qt::AltModifier);
        type("*2");
        ASSERT_TRUE(pesetas->isCalculatorOpen());
        CalculatorPopup* popup = pesetas->calculatorPopup();
        const QPoint global = c.where(window.get(), pesetas);
        QMouseEvent press(QEvent::MouseButtonPress, popup->mapFromGlobal(global), global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(popup, &press);
        EXPECT_EQ(pesetas->isCalculatorOpen(), c.open);
        EXPECT_EQ(pesetas->editText(), c.text);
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
    EXPECT_EQ(pesetas->displayText(), "1.000"); // cancelled, then left
    EXPECT_EQ(euros->displayText(), "6,01");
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
    EXPECT_EQ(pesetas->editText(), "5");
    key(Qt::Key_Escape);
    EXPECT_EQ(pesetas->editText(), "5");
}
