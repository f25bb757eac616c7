// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: what assistive technology is told of the fields, labels and link.
#include "support/window_fixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QToolButton>

using Accessibility = WindowTest;

namespace {

QAccessibleInterface* of(QObject* o)
{
    return QAccessible::queryAccessibleInterface(o);
}

QString shownText(QAccessibleInterface* i)
{
    return i->textInterface()->text(0, i->textInterface()->characterCount());
}

} // namespace

TEST_F(Accessibility, FieldsAreNamedByTheirLabelsAndReadAsShown)
{
    QAccessibleInterface* p = of(pesetas);
    QAccessibleInterface* e = of(euros);
    ASSERT_TRUE(p && e);
    EXPECT_EQ(p->role(), QAccessible::EditableText);
    EXPECT_EQ(p->text(QAccessible::Name), "PESETAS");
    EXPECT_EQ(e->text(QAccessible::Name), "EUROS");
    ASSERT_TRUE(e->textInterface());

    // Entered: the edit text with its caret. Not entered: the display text.
    type("1000");
    EXPECT_EQ(shownText(p), "1.000");
    EXPECT_EQ(p->textInterface()->cursorPosition(), 5);
    EXPECT_EQ(shownText(e), "6,01");
    EXPECT_EQ(e->text(QAccessible::Value), "6,01");
    euros->setValue(0);
    EXPECT_EQ(shownText(e), "0,00"); // the edit text would be empty

    // With the calculator open, its display.
    key(Qt::Key_Down, Qt::AltModifier);
    type("*2");
    EXPECT_EQ(shownText(p), "2");
    key(Qt::Key_Escape);
}

// A value set by assistive technology (UI Automation's Value pattern, AT-SPI's
// text contents) is the user's edit of the whole text: checked as a paste,
// then converted into the other field; a text that is no amount is refused
// whole with a beep, and both fields stay as they were.
TEST_F(Accessibility, AValueSetIsTheUsersEditAndConverts)
{
    const struct Case {
        const char* what;
        bool intoEuros;
        QString value;
        const char* pesetas; // as each field shows it afterwards
        const char* euros;
        int beeps;
    } cases[] = {
        {"pesetas", false, QStringLiteral("2000"), "2.000", "12,02", 0},
        {"euros, the field not entered", true, QStringLiteral("6,01"), "1.000", "6,01", 0},
        {"not an amount", false, QStringLiteral("abc"), "1.000", "6,01", 1},
        {"longer than a field takes", false, QString(20001, u'1'), "1.000", "6,01", 1},
        {"grouped as typed", false, QStringLiteral("1.500.000"), "1.500.000", "9.015,18", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AmountField* into = c.intoEuros ? euros : pesetas;
        const int beepsBefore = fakes.beeper.beeps;
        of(into)->setText(QAccessible::Value, c.value);
        QCoreApplication::processEvents();
        EXPECT_EQ(shownText(of(pesetas)), QString::fromUtf8(c.pesetas));
        EXPECT_EQ(shownText(of(euros)), QString::fromUtf8(c.euros));
        EXPECT_EQ(fakes.beeper.beeps - beepsBefore, c.beeps);
    }
    EXPECT_FALSE(of(pesetas)->state().readOnly);
}

TEST_F(Accessibility, CourtesyLinkIsALinkThatCanBePressed)
{
    QAccessibleInterface* link = of(window->siteLink);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), kSiteAddress);
    ASSERT_TRUE(link->actionInterface());
    EXPECT_EQ(link->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(fakes.urlOpener.opened, QStringList{kSiteUrl});
    // The other labels stay plain text.
    EXPECT_EQ(of(window->pesetasLabel)->role(), QAccessible::StaticText);
}

TEST_F(Accessibility, CalculatorButtonHasAName)
{
    EXPECT_EQ(of(pesetas->calculatorButton())->text(QAccessible::Name), "Calculadora");
}

// A screen reader's character boxes sit where the characters are drawn: the
// first and the last character's boxes hold the first and the last column
// of ink the field shows, right-aligned where the field aligns its text to
// the right, and from the left in the euro field entered.
TEST_F(Accessibility, CharacterBoxesAreWhereTheCharactersAreDrawn)
{
    // The first and last columns with ink in the field's text area, in the
    // field's own coordinates.
    const auto inkColumns = [](AmountField* f) {
        QCoreApplication::processEvents();
        const QImage shot = f->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal dpr = shot.devicePixelRatio();
        const QRect inside = f->shownTextArea();
        const QRect caret = f->hasFocus() ? f->caretRect() : QRect();
        int first = -1, last = -1;
        for (int x = int(inside.left() * dpr); x <= int(inside.right() * dpr); ++x) {
            if (caret.isValid() && x >= (caret.left() - 1) * dpr && x <= (caret.right() + 1) * dpr)
                continue;
            for (int y = int(inside.top() * dpr); y <= int(inside.bottom() * dpr); ++y)
                if (QColor(shot.pixel(x, y)).lightness() < 128) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
        }
        return std::pair(first / dpr, last / dpr);
    };
    const auto boxOf = [](AmountField* f, int i) {
        const QRect global = QAccessible::queryAccessibleInterface(f)->textInterface()->characterRect(i);
        return QRect(f->mapFromGlobal(global.topLeft()), global.size());
    };
    type("1000"); // the peseta field entered and right-aligned, the euros displayed
    struct Case {
        const char* what;
        AmountField* field;
        bool tabFirst; // into the euro field, which reads from the left entered
    } cases[] = {
        {"the peseta field's edit text", pesetas, false},
        {"the euro field's display text", euros, false},
        {"the euro field's edit text", euros, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.tabFirst) {
            key(Qt::Key_Tab);
            c.field->deselect(); // no highlight behind the text
        }
        const int n = of(c.field)->textInterface()->characterCount();
        ASSERT_GT(n, 0);
        const auto [firstInk, lastInk] = inkColumns(c.field);
        const QRect first = boxOf(c.field, 0), last = boxOf(c.field, n - 1);
        // A glyph's ink may reach a pixel or two past its advance (its
        // bearings, the edge's antialiasing).
        EXPECT_LE(first.left(), firstInk + 2) << first.left() << " for ink from " << firstInk;
        EXPECT_GE(first.right() + 2, firstInk);
        EXPECT_GE(last.right() + 2, lastInk) << last.right() << " for ink to " << lastInk;
        EXPECT_LE(last.left(), lastInk);
        EXPECT_LT(first.left(), last.left());
    }
}
