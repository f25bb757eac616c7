// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the amount field where it meets Qt's events: drops from another program, a press that would take the focus from a field that may not be left, the caret in a scrolled text.
#include "support/window_fixture.h"

#include "converter/conversion.h"

#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include <functional>

using FieldEvents = WindowTest;

namespace {

// Drags `text` from elsewhere onto the middle of `field`'s text area and
// drops it; returns whether the drop was taken.
bool dropOnto(AmountField* field, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPoint at = field->textArea().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &dropped);
    return dropped.isAccepted();
}

// The popup menu open now, if any, recorded and closed as soon as the event
// loop runs.
struct MenuWatch {
    bool opened = false;
    void arm()
    {
        QTimer::singleShot(0, [this] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                opened = true;
                menu->close();
            }
        });
    }
};

} // namespace

// A drop from another program lands while that program is active: it is the
// user's change all the same and converts at once; a drop that is no number
// is refused with a beep and leaves no trace. Either field, either way. On a
// field the user is not in it replaces the amount shown there (no caret
// shows where else it could go).
TEST_F(FieldEvents, ADropFromAnotherProgramConvertsWhileItIsActive)
{
    struct Case {
        const char* what;
        const char* typed; // into the peseta field first
        bool euros;        // dropped on the euro field, else on the peseta one
        const char* dropped;
        bool taken;
        const char* shown; // the field's display text after
        const char* other; // the other field's display text after
    } cases[] = {
        {"pesetas", "", false, "2500", true, "2.500", "15,03"},
        {"euros", "", true, "7", true, "7,00", "1.165"},
        {"euros over an amount", "2500", true, "7", true, "7,00", "1.165"},
        {"pesetas, where the user is", "2500", false, "1", true, "12.500", "75,13"},
        {"letters on pesetas", "", false, "abc", false, "0", "0,00"},
        {"letters on euros", "2500", true, "abc", false, "15,03", "2.500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open("es_ES");
        type(QString::fromLatin1(c.typed));
        QWidget other;
        other.setWindowTitle(QStringLiteral("another program"));
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        ASSERT_FALSE(window->isActiveWindow());
        fakes.beeper.beeps = 0;
        AmountField* field = c.euros ? euros : pesetas;
        AmountField* into = c.euros ? pesetas : euros;
        QSignalSpy edits(field, &AmountField::valueEdited);

        EXPECT_EQ(dropOnto(field, QString::fromLatin1(c.dropped)), c.taken);
        EXPECT_EQ(field->displayText(), c.shown);
        EXPECT_EQ(into->displayText(), c.other);
        EXPECT_EQ(edits.count(), c.taken ? 1 : 0);
        EXPECT_EQ(fakes.beeper.beeps, c.taken ? 0 : 1);
        EXPECT_TRUE(fakes.errorBox.shown.isEmpty());
        // Nobody is left in a field without its focus: back in the window,
        // the field with the focus is the one that shows its edit text.
        EXPECT_EQ(pesetas->isEntered(), window->focusWidget() == pesetas);
        EXPECT_FALSE(euros->isEntered() && window->focusWidget() != euros);
    }
}

// A program's own write into a field is no change of the user's: only the
// field the user changes tells the window so.
TEST_F(FieldEvents, OnlyTheUsersChangesAreEdits)
{
    QSignalSpy pesetaEdits(pesetas, &AmountField::valueEdited);
    QSignalSpy euroEdits(euros, &AmountField::valueEdited);
    QSignalSpy euroChanges(euros, &AmountField::valueChanged);
    type("1000");
    EXPECT_EQ(pesetaEdits.count(), 4);
    EXPECT_EQ(pesetaEdits.last().at(0).value<Amount>(), 1000);
    EXPECT_EQ(euroEdits.count(), 0);
    ASSERT_EQ(euroChanges.count(), 4);
    EXPECT_EQ(euroChanges.last().at(0).value<Amount>(), conversion::toEuros(1000));
    euros->setValue(3);
    EXPECT_EQ(euroEdits.count(), 0);
    EXPECT_EQ(pesetas->editText(), "1.000");
}

// Leaving a field whose text is no number by a press on another control:
// the error box once, the focus back in the field with its whole text
// selected, and the press does nothing else (no calculator, no menu).
TEST_F(FieldEvents, APressThatWouldLeaveANonNumberDoesNothingElse)
{
    const auto pressButton = [](AmountField* onto) {
        QToolButton* button = onto->calculatorButton();
        const QPoint mid = button->rect().center();
        QTest::mousePress(button, Qt::LeftButton, {}, mid);
        QTest::mouseRelease(button, Qt::LeftButton, {}, mid);
    };
    const auto rightClick = [](AmountField* onto) {
        QTest::mouseClick(onto, Qt::RightButton, {}, QPoint(10, 5));
    };
    const auto leftClick = [](AmountField* onto) {
        QTest::mouseClick(onto, Qt::LeftButton, {}, QPoint(10, 5));
    };
    struct Case {
        const char* what;
        std::function<void(AmountField*)> press;
    } cases[] = {
        {"the other field's calculator button", pressButton},
        {"a right click on the other field", rightClick},
        {"a left click on the other field", leftClick},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open("es_ES");
        fakes.errorBox.shown.clear();
        euros->setFocus(Qt::TabFocusReason);
        type("1E5");
        key(Qt::Key_Home);
        key(Qt::Key_Delete);
        ASSERT_EQ(euros->editText(), "E5");
        MenuWatch menu;
        menu.arm();

        c.press(pesetas);
        QCoreApplication::processEvents();

        EXPECT_EQ(fakes.errorBox.texts(),
                  QStringList{QString::fromUtf8("'E5' no es un valor punto flotante válido.")});
        EXPECT_EQ(QApplication::focusWidget(), euros);
        EXPECT_TRUE(euros->isEntered());
        EXPECT_EQ(euros->selectedText(), "E5");
        EXPECT_FALSE(pesetas->isEntered());
        EXPECT_FALSE(pesetas->isCalculatorOpen());
        EXPECT_FALSE(pesetas->calculatorButton()->isDown());
        EXPECT_FALSE(menu.opened);

        // Typing goes on in the field the user could not leave.
        type("7");
        EXPECT_EQ(euros->editText(), "7");
        EXPECT_EQ(pesetas->displayText(), "1.165");
    }
}

// The caret the field draws stands where the edit box has its cursor, also
// when the text is wider than the field and scrolled. (The edit box scrolls
// its text as it paints, which it does after every key a person presses.)
TEST_F(FieldEvents, TheCaretFollowsTheScrolledText)
{
    const auto press = [this](Qt::Key k) {
        key(k);
        pesetas->repaint();
    };
    for (QChar c : QStringLiteral("123456789012345678901234")) {
        type(c);
        pesetas->repaint();
    }
    ASSERT_EQ(pesetas->editText(), "123.456.789.012.345.678.901.234");
    const QRect area = pesetas->textArea();
    const QFontMetrics fm(pesetas->font());
    ASSERT_GT(fm.horizontalAdvance(pesetas->text()), area.width());

    // At the end the text is scrolled so that its end is in sight.
    EXPECT_NEAR(pesetas->caretRect().left(), area.right(), 2);

    // (The edit box keeps a margin of its own beside its text.)
    press(Qt::Key_Home);
    EXPECT_NEAR(pesetas->caretRect().left(), area.left(), 2);
    for (int k = 0; k < 3; ++k)
        press(Qt::Key_Right);
    ASSERT_EQ(pesetas->cursorPosition(), 3);
    // The text's start is in sight now: the caret stands after "123".
    EXPECT_NEAR(pesetas->caretRect().left(), area.left() + fm.horizontalAdvance(QStringLiteral("123")), 2);
    EXPECT_EQ(pesetas->caretRect().width(), 2); // the designed bold font

    press(Qt::Key_End);
    EXPECT_NEAR(pesetas->caretRect().left(), area.right(), 2);
}
