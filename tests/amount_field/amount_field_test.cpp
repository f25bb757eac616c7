// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the amount field driven as a person would, with keys, mouse, menu, paste and drop.
#include "support/field_fixture.h"
#include "amount_field/field_looks.h"
#include "support/window_fixture.h"

#include "amount_rules/amount_read.h"
#include "converter/conversion.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QPainter>
#include <QToolButton>
#include <QMimeData>
#include <QTimer>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStyleHints>
#include <QStyle>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// What the field does by itself, on a bare field.
using Field = FieldTest;
// What it does in the converter window, beside the other field.
using FieldInWindow = WindowTest;

namespace {

struct Step {
    const char* keys;
    const char16_t* text;
    int caret;
};

} // namespace

TEST_F(Field, GroupsWhileTypingWithTheCaretAtTheEnd)
{
    const std::vector<Step> steps = {
        {"1", u"1", 1}, {"0", u"10", 2}, {"0", u"100", 3}, {"0", u"1.000", 5},
        {"0", u"10.000", 6}, {"00", u"1.000.000", 9},
    };
    for (const auto& s : steps) {
        type(s.keys);
        EXPECT_EQ(pesetas->editText(), QString::fromUtf16(s.text));
        EXPECT_EQ(pesetas->cursorPosition(), s.caret) << pesetas->editText().toStdString();
    }
    EXPECT_EQ(fakes.beeper.beeps, 0);
}

// Backspace and Delete, which the field handles without asking the edit box
// to sort them, and their neighbours with modifiers, which it leaves to the
// edit box, edit a field as they edit Qt's own edit box: the same text, caret
// and selection, and nothing in a read-only one.
TEST_F(Field, BackspaceAndDeleteEditAsTheEditBoxDoes)
{
    QLineEdit plain(host.get());
    plain.setGeometry(16, 80, 153, 25);
    plain.show();
    const struct Case {
        const char* text;
        int caret;
        int selectionLength; // selected back from the caret
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool readOnly;
    } cases[] = {
        {"12,5", 4, 0, Qt::Key_Backspace, Qt::NoModifier, false},
        {"12,5", 0, 0, Qt::Key_Backspace, Qt::NoModifier, false},
        {"12,5", 2, 0, Qt::Key_Delete, Qt::NoModifier, false},
        {"12,5", 4, 0, Qt::Key_Delete, Qt::NoModifier, false},
        {"12,5", 3, 2, Qt::Key_Backspace, Qt::NoModifier, false},
        {"12,5", 3, 2, Qt::Key_Delete, Qt::NoModifier, false},
        {"12,5", 2, 0, Qt::Key_Delete, Qt::KeypadModifier, false},
        {"12,5", 4, 0, Qt::Key_Backspace, Qt::ControlModifier, false},
        {"12,5", 1, 0, Qt::Key_Delete, Qt::ControlModifier, false},
        {"12,5", 4, 0, Qt::Key_Backspace, Qt::ShiftModifier, false},
        {"12,5", 4, 0, Qt::Key_Backspace, Qt::NoModifier, true},
        {"12,5", 1, 0, Qt::Key_Delete, Qt::NoModifier, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.caret) + ", key " + std::to_string(c.key)
                     + " with " + std::to_string(int(c.mods)) + (c.readOnly ? ", read-only" : ""));
        const auto pressed = [&](QLineEdit* box) {
            box->setReadOnly(false);
            box->setFocus(Qt::TabFocusReason);
            box->selectAll();
            type(QString::fromLatin1(c.text));
            box->setCursorPosition(c.caret - c.selectionLength);
            box->cursorForward(true, c.selectionLength);
            box->setReadOnly(c.readOnly);
            key(c.key, c.mods);
            return std::tuple(box->text(), box->cursorPosition(), box->selectedText());
        };
        EXPECT_EQ(pressed(euros), pressed(&plain));
    }
    EXPECT_EQ(fakes.beeper.beeps, 0);
}

TEST_F(Field, GroupsInTheMiddleAndAfterBackspaceOverASeparator)
{
    type("1000");
    // Backspace over the "." leaves "1000", grouped back with the caret after the ".".
    pesetas->setCursorPosition(2);
    key(Qt::Key_Backspace);
    EXPECT_EQ(pesetas->editText(), "1.000");
    EXPECT_EQ(pesetas->cursorPosition(), 2);
    // A digit typed after the first one moves the caret past the new separator.
    pesetas->setCursorPosition(1);
    type("5");
    EXPECT_EQ(pesetas->editText(), "15.000");
    EXPECT_EQ(pesetas->cursorPosition(), 2);
}

TEST_F(FieldInWindow, GroupsWithTheFrenchNarrowNoBreakSpace)
{
    open("fr_FR");
    type("1000.5");
    EXPECT_EQ(pesetas->editText(), QString::fromUtf16(u"1\u202F000,")); // "." types ",", "5" refused
    EXPECT_EQ(fakes.beeper.beeps, 1);
    EXPECT_EQ(euros->displayText(), "6,01");
}

TEST_F(Field, RefusedCharactersBeepAndChangeNothing)
{
    struct Case {
        bool euroField;
        const char* before;   // typed first, all accepted
        const char* refused;  // each of these beeps
    } cases[] = {
        {true, "6,01", "1"},      // a third decimal
        {false, "12,", "5"},      // a digit after the separator in the peseta field
        {true, "", "+"},          // a lone plus
        {true, "", "a"},
        {true, "5", " 5"},        // a blank inside... then "5" after it is refused too
        {true, "1E", "E"},
        {true, "5", "-"},         // a minus after digits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " then " + c.refused);
        open("es_ES");
        AmountField* field = c.euroField ? euros : pesetas;
        field->setFocus(Qt::TabFocusReason);
        fakes.beeper.beeps = 0;
        type(c.before);
        ASSERT_EQ(fakes.beeper.beeps, 0);
        const QString text = field->editText();
        QSignalSpy changes(field, &AmountField::valueChanged);
        const char* k = c.refused;
        const bool blankFirst = k[0] == ' ';
        if (blankFirst) {
            type(" "); // a blank at the end is accepted
            ++k;
            EXPECT_EQ(fakes.beeper.beeps, 0);
        }
        const int beepsBefore = fakes.beeper.beeps;
        type(k);
        EXPECT_EQ(fakes.beeper.beeps, beepsBefore + int(strlen(k)));
        if (!blankFirst) {
            EXPECT_EQ(field->editText(), text);
            EXPECT_EQ(changes.count(), 0);
        }
    }
}

// Each change tells the value it stands for: what the typed text reads as
// (zero while it is no number), and for the other field the exact value
// written, not its rounded text.
TEST_F(FieldInWindow, EachChangeCarriesTheValueItStandsFor)
{
    const struct {
        bool euroField;
        const char* typed;
        Amount value; // after the last character
    } cases[] = {
        {false, "1234", 1234},
        {true, "12,5", 12.5L},
        {true, "5E-1", 0.5L},
        {true, "-", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        open("es_ES");
        AmountField* field = c.euroField ? euros : pesetas;
        AmountField* other = c.euroField ? pesetas : euros;
        field->setFocus(Qt::TabFocusReason);
        QSignalSpy changes(field, &AmountField::valueChanged);
        QSignalSpy otherChanges(other, &AmountField::valueChanged);
        type(c.typed);
        ASSERT_EQ(changes.count(), int(strlen(c.typed)));
        EXPECT_EQ(changes.last().at(0).value<Amount>(), c.value);
        EXPECT_EQ(field->value(), c.value);
        if (c.value == 0)
            continue; // the other field already stood for zero: its text stays
        ASSERT_FALSE(otherChanges.isEmpty());
        const Amount written = c.euroField ? *conversion::toPesetas(c.value) : conversion::toEuros(c.value);
        EXPECT_EQ(otherChanges.last().at(0).value<Amount>(), written);
        EXPECT_EQ(other->value(), written);
    }
}

TEST_F(FieldInWindow, SignsAndExponents)
{
    euros->setFocus(Qt::TabFocusReason);
    type("5");
    key(Qt::Key_Home);
    type("+");
    EXPECT_EQ(euros->editText(), "+5");
    EXPECT_EQ(fakes.beeper.beeps, 0);
    key(Qt::Key_End);
    type("E-1");
    EXPECT_EQ(euros->editText(), "+5E-1");
    EXPECT_EQ(pesetas->displayText(), "83");
    EXPECT_EQ(fakes.beeper.beeps, 0);
}

TEST_F(Field, EnterAndCtrlEnter)
{
    type("12");
    key(Qt::Key_Return);
    key(Qt::Key_Enter);
    EXPECT_EQ(pesetas->editText(), "12");
    EXPECT_EQ(fakes.beeper.beeps, 0);
    // Ctrl+Enter would type a line break: refused like any other bad character.
    key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(pesetas->editText(), "12");
    EXPECT_EQ(fakes.beeper.beeps, 1);
}

TEST_F(FieldInWindow, TabLeavesWithoutConvertingAndSelectsTheNextField)
{
    type("1000");
    QSignalSpy pesetaChanges(pesetas, &AmountField::valueChanged);
    QSignalSpy euroChanges(euros, &AmountField::valueChanged);
    key(Qt::Key_Tab);
    EXPECT_EQ(pesetaChanges.count(), 0);
    EXPECT_EQ(euroChanges.count(), 0);
    EXPECT_FALSE(pesetas->isEntered());
    EXPECT_EQ(pesetas->displayText(), "1.000");
    EXPECT_EQ(pesetas->text(), "1.000"); // the display text, shown from its end
    EXPECT_EQ(pesetas->cursorPosition(), 5);
    EXPECT_FALSE(pesetas->hasSelectedText());
    EXPECT_TRUE(euros->isEntered());
    EXPECT_EQ(euros->editText(), "6,01");
    EXPECT_EQ(euros->selectedText(), "6,01");
    type("1");
    EXPECT_EQ(pesetas->displayText(), "166");
}

TEST_F(FieldInWindow, EnteringAndLeavingNormaliseWithoutConverting)
{
    type("100");
    EXPECT_EQ(euros->displayText(), "0,60");
    QSignalSpy euroChanges(euros, &AmountField::valueChanged);
    QSignalSpy pesetaChanges(pesetas, &AmountField::valueChanged);
    key(Qt::Key_Tab);
    EXPECT_EQ(euros->editText(), "0,6");
    key(Qt::Key_Tab);
    EXPECT_EQ(euros->displayText(), "0,60");
    EXPECT_EQ(euroChanges.count(), 0);
    EXPECT_EQ(pesetaChanges.count(), 0);
    EXPECT_EQ(pesetas->value(), 100.0L);
}

TEST_F(FieldInWindow, LeavingTheEuroFieldRoundsTheWrittenPesetas)
{
    euros->setFocus(Qt::TabFocusReason);
    type("6,01");
    EXPECT_EQ(pesetas->value(), 6.01L * kPesetasPerEuro);
    key(Qt::Key_Tab); // into pesetas: shows 1.000
    EXPECT_EQ(pesetas->editText(), "1.000");
    key(Qt::Key_Tab); // out again: exactly 1000, euros untouched
    EXPECT_EQ(pesetas->value(), 1000.0L);
    EXPECT_EQ(euros->editText(), "6,01");
}

TEST_F(FieldInWindow, EscRewritesFromTheValueAndSelectsAll)
{
    euros->setFocus(Qt::TabFocusReason);
    type("6,10");
    QSignalSpy changes(euros, &AmountField::valueChanged);
    key(Qt::Key_Escape);
    EXPECT_EQ(euros->editText(), "6,1");
    EXPECT_EQ(euros->selectedText(), "6,1");
    EXPECT_EQ(changes.count(), 1);
    key(Qt::Key_Escape); // nothing left to normalise: no change event
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(FieldInWindow, DeletingIntoANonNumberThenEscOrLeaving)
{
    euros->setFocus(Qt::TabFocusReason);
    type("1E5");
    EXPECT_EQ(pesetas->displayText(), "16.638.600");
    key(Qt::Key_Home);
    key(Qt::Key_Delete);
    EXPECT_EQ(euros->editText(), "E5");
    EXPECT_EQ(pesetas->displayText(), "0");

    // Leaving now is an error: the box, the focus back, the text selected.
    const Amount pesetasBefore = pesetas->value();
    key(Qt::Key_Tab);
    EXPECT_EQ(fakes.errorBox.texts(),
              QStringList{QString::fromUtf8("'E5' no es un valor punto flotante válido.")});
    EXPECT_EQ(QApplication::focusWidget(), euros);
    EXPECT_TRUE(euros->isEntered());
    EXPECT_EQ(euros->selectedText(), "E5");
    EXPECT_EQ(pesetas->value(), pesetasBefore);
    EXPECT_FALSE(pesetas->isEntered());

    // Esc mends it: the value read last was 0, so the text empties.
    key(Qt::Key_Escape);
    EXPECT_EQ(euros->editText(), "");
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), pesetas);
    EXPECT_EQ(euros->displayText(), "0,00");
    EXPECT_EQ(fakes.errorBox.shown.size(), 1);
}

TEST_F(FieldInWindow, PastingANonNumberPutsTheOldTextBack)
{
    euros->setFocus(Qt::TabFocusReason);
    type("6,01");
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    QSignalSpy pesetaChanges(pesetas, &AmountField::valueChanged);
    euros->setCursorPosition(4);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(euros->editText(), "6,01");
    EXPECT_EQ(euros->selectedText(), "6,01");
    EXPECT_EQ(fakes.beeper.beeps, 1);
    EXPECT_TRUE(fakes.errorBox.shown.isEmpty());
    EXPECT_EQ(pesetas->displayText(), "1.000");
    EXPECT_EQ(pesetas->value(), 6.01L * kPesetasPerEuro);
    EXPECT_EQ(pesetaChanges.count(), 0); // the refused text never reached the other field

    // Shift+Insert pastes too; a number stays, even with more decimals.
    QApplication::clipboard()->setText(QStringLiteral("1,2345"));
    euros->selectAll();
    key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(euros->editText(), "1,2345");
    EXPECT_EQ(euros->value(), *amount_text::read(u"1,2345", euros->separators()));
    EXPECT_EQ(fakes.beeper.beeps, 1);
}

TEST_F(FieldInWindow, PastingIntoThePesetaFieldGroups)
{
    QApplication::clipboard()->setText(QStringLiteral("1234567"));
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pesetas->editText(), "1.234.567");
    EXPECT_EQ(euros->editText(), "7419,9");
}

TEST_F(Field, ClearedFieldShowsZeroOnceLeft)
{
    euros->setFocus(Qt::TabFocusReason);
    type("12");
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    EXPECT_EQ(pesetas->displayText(), "0");
    key(Qt::Key_Tab);
    EXPECT_EQ(euros->displayText(), "0,00");
    EXPECT_EQ(euros->editText(), "");
}

TEST_F(FieldInWindow, HugePesetaAmountInGeneralNotation)
{
    type("1E20");
    EXPECT_EQ(pesetas->editText(), "1E20");
    key(Qt::Key_Tab);
    EXPECT_EQ(pesetas->displayText(), "1E20");
    // 18 significant digits leave no decimals.
    EXPECT_EQ(euros->editText(), "601012104383782289");
}

TEST_F(Field, ValueWrittenWhileNotEnteredIsShownAsDisplayText)
{
    EXPECT_FALSE(euros->isEntered());
    euros->setValue(1234567.5L);
    EXPECT_EQ(euros->editText(), "1234567,5");
    EXPECT_EQ(euros->displayText(), "1.234.567,50");
    // What is painted is the display text.
    const QImage shot = euros->grab().toImage();
    euros->setValue(0);
    EXPECT_NE(euros->grab().toImage(), shot);
}

TEST_F(Field, MouseClickEntersWithoutSelectingAll)
{
    type("5");
    euros->setValue(1234.5L);
    QTest::mouseClick(euros, Qt::LeftButton, {}, QPoint(1, euros->height() / 2));
    EXPECT_EQ(QApplication::focusWidget(), euros);
    EXPECT_TRUE(euros->isEntered());
    EXPECT_EQ(euros->editText(), "1234,5");
    EXPECT_FALSE(euros->hasSelectedText());
    EXPECT_EQ(euros->cursorPosition(), 0);
}

TEST_F(FieldInWindow, AnotherWindowTakingTheFocusDoesNotLeaveTheField)
{
    euros->setFocus(Qt::TabFocusReason);
    type("1,0");
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(euros->isEntered());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), euros);
    EXPECT_EQ(euros->editText(), "1,0"); // not rewritten
    EXPECT_TRUE(fakes.errorBox.shown.isEmpty());
}

TEST_F(FieldInWindow, UndoAndRedoWalkTheTextsTheUserMade)
{
    type("1234");
    EXPECT_EQ(pesetas->editText(), "1.234");
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(pesetas->editText(), "123");
    EXPECT_EQ(euros->editText(), "0,74");
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(pesetas->editText(), "12");
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pesetas->editText(), "123");
    EXPECT_EQ(euros->editText(), "0,74");
}

// The caret: 2 pixels wide in the bold font (1 otherwise), as high as the
// smaller of the system font's and the field font's text height, at the
// place where the next character goes.
TEST_F(Field, CaretSizeAndPlace)
{
    type("1000");
    struct Case {
        const char* what;
        int pixelSize;
        bool bold;
    } cases[] = {
        {"the field's own font", 0, true},
        {"a regular font", 0, false},
        {"a font larger than the system's", 40, true},
        {"a font smaller than the system's", 6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFont f = pesetas->font();
        if (c.pixelSize)
            f.setPixelSize(c.pixelSize);
        f.setBold(c.bold);
        pesetas->setFont(f);
        pesetas->repaint(); // the edit box places its text in the new font as it paints it
        const QRect caret = pesetas->caretRect();
        EXPECT_EQ(caret.width(), c.bold ? 2 : 1);
        EXPECT_EQ(caret.height(), qMin(QFontMetrics(QApplication::font()).height(), QFontMetrics(f).height()));
        // At the end of the right-aligned text, next to the text area's right edge.
        const QRect area = pesetas->textArea();
        EXPECT_LE(caret.right(), area.right() + 2);
        EXPECT_GE(caret.left(), area.right() - 4);
    }
}

// A refused paste or drop leaves no trace: not in the text, not in the undo
// history, not in the other field.
TEST_F(FieldInWindow, ARefusedPasteOrDropLeavesNoTrace)
{
    const auto paste = [](AmountField*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier); };
    const auto drop = [](AmountField* field) {
        QMimeData data;
        data.setText(QApplication::clipboard()->text());
        const QPoint at = field->textArea().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &dropped);
    };
    struct Case {
        const char* what;
        std::function<void(AmountField*)> put;
        QString clip;
    } cases[] = {
        {"pasted letters", paste, QStringLiteral("abc")},
        {"dropped letters", drop, QStringLiteral("abc")},
        {"a paste past the length the field takes", paste, QString(40000, u'0') + u'5'},
        {"a drop past it", drop, QString(40000, u'0') + u'5'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open("es_ES");
        euros->setFocus(Qt::TabFocusReason);
        type("6,01");
        QApplication::clipboard()->setText(c.clip);
        QSignalSpy pesetaChanges(pesetas, &AmountField::valueChanged);
        QSignalSpy euroChanges(euros, &AmountField::valueChanged);
        euros->setCursorPosition(4);
        c.put(euros);
        EXPECT_EQ(euros->editText(), "6,01");
        EXPECT_EQ(fakes.beeper.beeps, 1);
        EXPECT_EQ(euroChanges.count(), 0);
        EXPECT_EQ(pesetaChanges.count(), 0);
        key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(euros->editText(), "6,0"); // the last text typed, not the refused one
        key(Qt::Key_Tab);
        EXPECT_TRUE(fakes.errorBox.shown.isEmpty());
        fakes.beeper.beeps = 0;
    }
}

// A number dropped from another program goes in where it is dropped, enters
// the field, converts the other one and can be undone like a paste.
TEST_F(FieldInWindow, ADroppedNumberGoesInWhereItIsDropped)
{
    pesetas->setFocus(Qt::TabFocusReason);
    type("1000");
    QSignalSpy euroChanges(euros, &AmountField::valueChanged);
    QMimeData data;
    data.setText(QStringLiteral("2"));
    // Onto the first digit's left half, in the peseta field's right-aligned text.
    const QRect area = pesetas->textArea();
    const int width = QFontMetrics(pesetas->font()).horizontalAdvance(pesetas->text());
    const QPoint at(area.right() - width + 1, area.center().y());
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pesetas, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pesetas, &dropped);
    EXPECT_TRUE(dropped.isAccepted());
    EXPECT_EQ(pesetas->editText(), "21.000");
    EXPECT_EQ(euros->displayText(), "126,21");
    EXPECT_EQ(euroChanges.count(), 1);
    EXPECT_EQ(fakes.beeper.beeps, 0);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(pesetas->editText(), "1.000");
    EXPECT_EQ(euros->displayText(), "6,01");
}

TEST_F(Field, ALongNumberIsPastedWhole)
{
    const QString digits = QStringLiteral("1") + QString(999, u'0');
    QApplication::clipboard()->setText(QStringLiteral("0,") + QString(5000, u'0') + u'5');
    euros->setFocus(Qt::TabFocusReason);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(euros->editText().size(), 5003);
    EXPECT_TRUE(euros->editText().endsWith(u"05"));
    QApplication::clipboard()->setText(QStringLiteral("00000000005"));
    pesetas->setFocus(Qt::TabFocusReason);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pesetas->readValue(), 5);
    EXPECT_EQ(fakes.beeper.beeps, 0);
}

// What is typed stays clear of the calculator button: the peseta field's
// text grows leftwards from it, the euro field's rightwards towards it, and
// neither runs under it however long it gets.
TEST_F(Field, TypedTextStaysClearOfTheButton)
{
    struct Case {
        AmountField* field;
        const char* keys;
        bool fromTheRight;
    } cases[] = {
        {pesetas, "123456789012345678901234567890", true},
        {euros, "123456789012345678901234567890", false},
    };
    // Where the edit box itself lays out the caret (its input-method rectangle
    // is drawn around it).
    const auto caretX = [](AmountField* f) { return f->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString());
        c.field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.field, Qt::Key_1);
        c.field->repaint();
        const int button = c.field->calculatorButton()->x();
        if (c.fromTheRight) {
            EXPECT_GT(caretX(c.field), button - 10); // right against the button
        } else {
            EXPECT_LT(caretX(c.field), 20); // at the left edge
        }
        type(c.keys);
        c.field->repaint(); // the edit box scrolls its text as it paints it
        EXPECT_LT(caretX(c.field), button);
        EXPECT_LT(c.field->caretRect().right(), button); // and the caret the field draws
    }
}


// A plain edit box below the two fields, of the peseta field's size, font and
// text margins, for a look beside it.
QLineEdit* plainBeside(QWidget* host, const AmountField* field)
{
    host->resize(185, 140);
    auto* plain = new QLineEdit(host);
    plain->setGeometry(QRect(QPoint(16, 100), field->size()));
    plain->setFont(field->font());
    plain->setTextMargins(field->textMargins());
    plain->show();
    return plain;
}

// The field's edge as a user sees it is the style's own drawing of an edit
// box: beside a plain QLineEdit of the same size and font (the field's button
// left out), the frame round the text is the same pixel for pixel in every
// state a desk shows it in, after a change of palette and after a change of
// the application's style. (Run at other scales too, by CTest:
// QT_SCALE_FACTOR 1.25, 1.5 and 2.)
TEST_F(Field, ItsEdgeIsTheStylesLineEditInEveryState)
{
    QLineEdit* plain = plainBeside(host.get(), pesetas);
    QToolButton* button = pesetas->calculatorButton();
    QWidget other; // another window, to take the activation
    other.resize(50, 50);
    const int frame = pesetas->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, pesetas);
    ASSERT_GT(frame, 0);
    // The edit box's edge, its inside (the text, the caret) and the button left out.
    const auto edge = [&](QWidget* box) {
        QCoreApplication::processEvents();
        QImage shot = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QPainter p(&shot);
        p.fillRect(QRect(QPoint(0, 0), box->size()).adjusted(frame, frame, -frame, -frame), Qt::magenta);
        p.fillRect(button->geometry(), Qt::magenta);
        return shot;
    };
    struct Row {
        const char* state;
        std::function<void(QLineEdit* box)> set;
    } rows[] = {
        {"at rest", [](QLineEdit*) {}},
        {"entered", [](QLineEdit* box) { box->setFocus(Qt::TabFocusReason); }},
        {"under the pointer", [](QLineEdit* box) { box->setAttribute(Qt::WA_UnderMouse); }},
        {"entered, under the pointer", [](QLineEdit* box) {
             box->setFocus(Qt::TabFocusReason);
             box->setAttribute(Qt::WA_UnderMouse);
         }},
        {"read-only", [](QLineEdit* box) { box->setReadOnly(true); }},
        {"disabled", [](QLineEdit* box) { box->setEnabled(false); }},
        {"entered, the window inactive", [&](QLineEdit* box) {
             box->setFocus(Qt::TabFocusReason);
             other.show();
             QApplication::setActiveWindow(&other);
         }},
    };
    const auto compareRows = [&](const char* style) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(style) + ", " + row.state);
            const auto shot = [&](QLineEdit* box) {
                row.set(box);
                box->update();
                const QImage taken = edge(box);
                box->setAttribute(Qt::WA_UnderMouse, false);
                box->setReadOnly(false);
                box->setEnabled(true);
                other.hide();
                QApplication::setActiveWindow(host.get());
                host->setFocus();
                return taken;
            };
            EXPECT_EQ(shot(pesetas), shot(plain));
        }
    };
    compareRows(qPrintable(QApplication::style()->name()));

    QPalette changed = host->palette();
    changed.setColor(QPalette::Base, QColor(0xff, 0xf0, 0xd0));
    changed.setColor(QPalette::Highlight, QColor(0xc0, 0x20, 0x20));
    changed.setColor(QPalette::Window, QColor(0x20, 0x60, 0x20));
    host->setPalette(changed);
    compareRows("a changed palette");
    host->setPalette(QPalette());

    const QString before = QApplication::style()->name();
    for (const char* name : {"Windows", "Fusion"}) {
        if (before.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            continue;
        QApplication::setStyle(QString::fromLatin1(name));
        compareRows(name);
    }
    QApplication::setStyle(before);
}

// The same amount stands in the same place whether the field shows it as its
// display text (not entered) or as its edit text (entered), and where a
// plain edit box with the same font, margins and alignment puts it: laid out
// from the left or the right, and scrolled to its end when it is longer than
// the field. (At other scales the test runs again: field_looks_at_scale_*.)
TEST_F(Field, ItsTextStandsInTheSamePlaceEnteredOrNot)
{
    QLineEdit* plain = plainBeside(host.get(), pesetas);
    plain->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    plain->setStyle(pesetas->style()); // no caret drawn in either
    // The columns and the rows of the field's inside that hold ink (in
    // device pixels), the button and the field's own caret left out.
    const auto inked = [&](QWidget* box, QRectF caret = {}) {
        QCoreApplication::processEvents();
        const QImage shot = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal dpr = shot.devicePixelRatio();
        const QRect button = pesetas->calculatorButton()->geometry();
        QSet<int> columns, rows;
        for (int x = int(4 * dpr); x < int((box->width() - 4) * dpr); ++x) {
            // A caret at a fractional place covers the device pixel it starts in.
            if (x >= std::floor(caret.left() * dpr) && x < std::ceil(caret.right() * dpr))
                continue;
            if (x >= button.left() * dpr && x <= (button.right() + 1) * dpr)
                continue;
            for (int y = int(4 * dpr); y < shot.height() - int(4 * dpr); ++y)
                if (QColor(shot.pixel(x, y)).lightness() < 128) {
                    columns << x;
                    rows << y;
                }
        }
        QList<int> c = columns.values(), r = rows.values();
        std::sort(c.begin(), c.end());
        std::sort(r.begin(), r.end());
        return std::pair(c, r);
    };
    const struct Case {
        const char* what;
        Qt::LayoutDirection direction;
        QString typed;
        QString shown; // the display text
    } cases[] = {
        {"left to right", Qt::LeftToRight, QStringLiteral("1000"), QStringLiteral("1.000")},
        {"right to left", Qt::RightToLeft, QStringLiteral("1000"), QStringLiteral("1.000")},
        {"longer than the field", Qt::LeftToRight, QString(18, u'9'), QStringLiteral("999.999.999.999.999.999")},
        {"longer, right to left", Qt::RightToLeft, QString(18, u'9'), QStringLiteral("999.999.999.999.999.999")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host->setLayoutDirection(c.direction);
        // An edit box keeps its scroll while its caret stays in view: each
        // starts from an empty text.
        pesetas->setFocus();
        key(Qt::Key_Backspace);
        pesetas->grab();
        type(c.typed); // entered: the edit text, grouped
        pesetas->deselect();
        pesetas->grab(); // the edit box scrolls its text as it paints it, and the caret follows
        const QRect caret = pesetas->caretRect();
        const auto entered = inked(pesetas, QRectF(caret));
        ASSERT_FALSE(entered.first.isEmpty());
        plain->setText(QString());
        plain->grab();
        plain->setText(pesetas->text());
        EXPECT_EQ(inked(plain), entered);
        host->setFocus(); // left: the display text
        ASSERT_EQ(pesetas->text(), c.shown);
        EXPECT_EQ(inked(pesetas), entered);
    }
}

// The caret shows at once on every key and stays for half the desktop's
// flash time after the last one; then it blinks at that pace. Timers may
// come late on a busy machine, never early: each turn is checked against
// the key or the turn before it, however late it came.
TEST(CaretBlink, StaysShownHalfAFlashAfterEachRestartThenBlinks)
{
    QStyleHints* hints = QGuiApplication::styleHints();
    const auto restoreFlash = qScopeGuard([hints, before = hints->cursorFlashTime()] { hints->setCursorFlashTime(before); });
    hints->setCursorFlashTime(300);
    const int half = 150, early = 12; // a coarse timer may fire 5% early
    QObject owner;
    QElapsedTimer clock;
    clock.start();
    struct Moment {
        bool key; // a restart, or the caret's own turn
        bool shown;
        qint64 at;
    };
    std::vector<Moment> moments;
    bool restarting = false;
    CaretBlink* caret = nullptr;
    caret = new CaretBlink(&owner, [&] {
        if (!restarting)
            moments.push_back({false, caret->shown(), clock.elapsed()});
    });
    const auto key = [&](bool focused) {
        moments.push_back({true, true, clock.elapsed()});
        restarting = true;
        caret->restart(focused);
        restarting = false;
        EXPECT_TRUE(caret->shown());
    };
    const auto turns = [&] { return std::count_if(moments.begin(), moments.end(), [](const Moment& m) { return !m.key; }); };

    key(true);
    for (int k = 0; k < 3; ++k) { // keys 100 ms apart: each holds the caret on
        QTest::qWait(100);
        key(true);
    }
    const auto lastKey = moments.size() - 1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return moments.size() >= lastKey + 4; }, 5000));
    EXPECT_FALSE(moments[lastKey + 1].shown);
    EXPECT_TRUE(moments[lastKey + 2].shown);
    EXPECT_FALSE(moments[lastKey + 3].shown);
    for (size_t i = 1; i < moments.size(); ++i)
        if (!moments[i].key) {
            EXPECT_GE(moments[i].at - moments[i - 1].at, half - early) << "turn " << i;
        }

    // Stopped, it stays as it is; restarted without the focus, it shows and
    // does not blink.
    caret->stop();
    const auto stopped = turns();
    QTest::qWait(half * 2);
    EXPECT_EQ(turns(), stopped);
    key(false);
    QTest::qWait(half * 2);
    EXPECT_TRUE(caret->shown());
    EXPECT_EQ(turns(), stopped);
}

TEST_F(FieldInWindow, InputMethodTextGoesThroughTheTypingCheck)
{
    euros->setFocus(Qt::TabFocusReason);
    QInputMethodEvent good;
    good.setCommitString(QStringLiteral("12,5"));
    QApplication::sendEvent(euros, &good);
    EXPECT_EQ(euros->editText(), "12,5");
    EXPECT_EQ(pesetas->displayText(), "2.080");
    QInputMethodEvent bad;
    bad.setCommitString(QStringLiteral("x"));
    QApplication::sendEvent(euros, &bad);
    EXPECT_EQ(euros->editText(), "12,5");
    EXPECT_EQ(fakes.beeper.beeps, 1);
}

// Font changes made before the field is first shown are laid out once, as it
// is shown; later ones at once. Either way the text and the caret are in the
// field's font.
TEST(AmountFieldFont, TextIsLaidOutInTheFontTheFieldHas)
{
    QWidget window;
    auto* field = new AmountField(&window);
    field->setGeometry(0, 0, 300, 80);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(40);
    field->setFont(font);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_GT(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().height(), 40);

    font.setPixelSize(10);
    field->setFont(font);
    EXPECT_LT(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().height(), 20);
}

namespace {

// Opens the field's context menu as a right click does and runs `use` on it
// while it is up; the menu is closed after.
void withContextMenu(AmountField* field, const std::function<void(QMenu*)>& use)
{
    QTimer::singleShot(0, [use] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        use(menu);
        if (menu->isVisible())
            menu->close();
    });
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &e);
}

QAction* entry(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// Chooses an entry as the user does, with a click: the menu closes first.
void click(QMenu* menu, const QString& text)
{
    QAction* a = entry(menu, text);
    ASSERT_TRUE(a);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
}

} // namespace

// The menu is in Spanish, and each entry runs the field's own checked path.
TEST_F(FieldInWindow, ContextMenuEntriesUseTheFieldsOwnPaths)
{
    euros->setFocus(Qt::TabFocusReason);
    type("6,01");
    QStringList texts;
    withContextMenu(euros, [&](QMenu* m) {
        for (QAction* a : m->actions())
            if (!a->isSeparator())
                texts << a->text();
    });
    EXPECT_EQ(texts, (QStringList{"&Deshacer", "&Rehacer", "Cor&tar", "&Copiar", "&Pegar", "Borrar",
                                  "Seleccionar todo"}));

    // Paste: checked, refused with a beep.
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    withContextMenu(euros, [](QMenu* m) { entry(m, QStringLiteral("&Pegar"))->trigger(); });
    EXPECT_EQ(euros->editText(), "6,01");
    EXPECT_EQ(fakes.beeper.beeps, 1);
    // Undo: the field's own history.
    withContextMenu(euros, [](QMenu* m) {
        ASSERT_TRUE(entry(m, QStringLiteral("&Deshacer"))->isEnabled());
        entry(m, QStringLiteral("&Deshacer"))->trigger();
    });
    EXPECT_EQ(euros->editText(), "6,0");
    withContextMenu(euros, [](QMenu* m) { entry(m, QStringLiteral("&Rehacer"))->trigger(); });
    EXPECT_EQ(euros->editText(), "6,01");
    EXPECT_EQ(pesetas->displayText(), "1.000");

    // A number pasted from the menu is taken, and undone, each a change of
    // the user's that converts (whichever window the offscreen platform
    // makes active as the menu closes).
    QApplication::clipboard()->setText(QStringLiteral("2"));
    euros->selectAll();
    QSignalSpy changes(euros, &AmountField::valueEdited);
    withContextMenu(euros, [](QMenu* m) { click(m, QStringLiteral("&Pegar")); });
    EXPECT_EQ(euros->editText(), "2");
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(pesetas->displayText(), "333");
    withContextMenu(euros, [](QMenu* m) { click(m, QStringLiteral("&Deshacer")); });
    EXPECT_EQ(euros->editText(), "6,01");
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(pesetas->displayText(), "1.000");
    EXPECT_EQ(fakes.beeper.beeps, 1);
}

// Only a press of the left button keeps the caret where it was clicked;
// entering a field by the right button selects its whole text.
TEST_F(FieldInWindow, EnteringByARightClickSelectsTheWholeText)
{
    type("1000");
    QTimer::singleShot(0, [] {
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
    });
    QTest::mouseClick(euros, Qt::RightButton, Qt::NoModifier, QPoint(10, 5));
    EXPECT_EQ(QApplication::focusWidget(), euros);
    EXPECT_EQ(euros->selectedText(), "6,01");
    type("5");
    EXPECT_EQ(euros->editText(), "5");
    EXPECT_EQ(pesetas->displayText(), "832");
    EXPECT_EQ(fakes.beeper.beeps, 0);
}
