// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: what assistive technology is told of the fields, labels and link.
#include "support/window_fixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QGuiApplication>
#include <QLineEdit>
#include <functional>
#include <QScopeGuard>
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

// What a screen reader is told of each field's text, added up from the
// insertions, removals and replacements it is sent, is the text the field
// shows after every step: keys, Tab and Shift+Tab, a value set. A field that
// is not entered tells at most its new display text, never a hidden edit text.
TEST_F(Accessibility, WhatItIsToldAddsUpToWhatIsShown)
{
    static QMap<QObject*, QStringList>* told = nullptr;
    QMap<QObject*, QStringList> log;
    QMap<QObject*, QString> heard{{pesetas, pesetas->text()}, {euros, euros->text()}};
    told = &log;
    QAccessible::installUpdateHandler([](QAccessibleEvent* e) {
        QObject* o = e->object();
        if (!told || !o)
            return;
        switch (e->type()) {
        case QAccessible::TextInserted: {
            auto* t = static_cast<QAccessibleTextInsertEvent*>(e);
            (*told)[o] << QStringLiteral("+%1:%2").arg(t->changePosition()).arg(t->textInserted());
            break;
        }
        case QAccessible::TextRemoved: {
            auto* t = static_cast<QAccessibleTextRemoveEvent*>(e);
            (*told)[o] << QStringLiteral("-%1:%2").arg(t->changePosition()).arg(t->textRemoved());
            break;
        }
        case QAccessible::TextUpdated: {
            auto* t = static_cast<QAccessibleTextUpdateEvent*>(e);
            (*told)[o] << QStringLiteral("-%1:%2").arg(t->changePosition()).arg(t->textRemoved())
                       << QStringLiteral("+%1:%2").arg(t->changePosition()).arg(t->textInserted());
            break;
        }
        default:
            break;
        }
    });
    // Qt tells only where a screen reader may listen: on a display with the
    // accessibility bus (CTest's accessibility_events), not offscreen.
    for (int i = 0; i < 50 && !QAccessible::isActive() && QGuiApplication::platformName() != u"offscreen"; ++i)
        QTest::qWait(100);
    if (!QAccessible::isActive())
        GTEST_SKIP() << "no accessibility bus here; accessibility_events runs this";
    const auto restore = qScopeGuard([] {
        QAccessible::installUpdateHandler(nullptr);
        told = nullptr;
    });
    // Each change applied to the text as heard before it.
    const auto apply = [](QString& text, const QString& change) {
        const int colon = int(change.indexOf(u':'));
        const int at = change.mid(1, colon - 1).toInt();
        const QString part = change.mid(colon + 1);
        if (change.startsWith(u'+')) {
            text.insert(at, part);
        } else {
            EXPECT_EQ(text.mid(at, part.size()), part) << "removes what it was not told";
            text.remove(at, part.size());
        }
    };
    const struct Step {
        const char* what;
        std::function<void()> act;
    } steps[] = {
        {"1", [this] { type("1"); }},
        {"0", [this] { type("0"); }},
        {"0", [this] { type("0"); }},
        {"0", [this] { type("0"); }},
        {"Tab", [this] { key(Qt::Key_Tab); }},
        {"5", [this] { type("5"); }},
        {",", [this] { type(","); }},
        {"5", [this] { type("5"); }},
        {"Shift+Tab", [this] { key(Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"Backspace", [this] { key(Qt::Key_Backspace); }},
        {"a value set", [this] { of(euros)->setText(QAccessible::Value, QStringLiteral("2")); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        log.clear();
        const QMap<QObject*, bool> enteredBefore{{pesetas, pesetas->isEntered()}, {euros, euros->isEntered()}};
        step.act();
        QCoreApplication::processEvents();
        for (AmountField* f : {pesetas, euros}) {
            for (const QString& change : log.value(f))
                apply(heard[f], change);
            EXPECT_EQ(heard[f], f->text()) << (f == pesetas ? "pesetas" : "euros");
            // A field left alone tells one new display text at most.
            if (!f->isEntered() && !enteredBefore.value(f)) {
                EXPECT_LE(log.value(f).size(), 2) << log.value(f).join(u' ').toStdString();
            }
        }
    }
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

// A screen reader is told of a field's characters what Qt's own line-edit
// accessible tells of a plain edit box holding the same text, of the same
// size, font and alignment, scrolled as far: the character boxes and the
// characters at each point. Both fields, entered and not, with texts longer
// than the field (which the edit box scrolls to show its end).
TEST_F(Accessibility, CharactersAreToldAsOfAPlainEditBox)
{
    QLineEdit plain;
    const auto boxes = [](QWidget* box) {
        box->grab(); // the edit box scrolls its text as it paints it
        QAccessibleTextInterface* t = of(box)->textInterface();
        QList<QRect> r;
        for (int i = 0; i < t->characterCount(); ++i) {
            const QRect global = t->characterRect(i);
            r << QRect(box->mapFromGlobal(global.topLeft()), global.size());
        }
        QList<int> at;
        for (int x = 0; x < box->width(); x += 7)
            at << t->offsetAtPoint(box->mapToGlobal(QPoint(x, box->height() / 2)));
        return std::pair(r, at);
    };
    // The largest amount still written in full: grouped, wider than a field.
    const QString digits(18, u'9');
    struct Case {
        const char* what;
        AmountField* field;
        bool entered;
    } cases[] = {
        {"the peseta field entered", pesetas, true},
        {"the euro field shown", euros, false},
        {"the euro field entered", euros, true},
        {"the peseta field shown", pesetas, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An edit box keeps its scroll while its caret stays in view: each is
        // shown a short text first, then the long one.
        if (c.entered) {
            c.field->setFocus();
            key(Qt::Key_Backspace); // the whole text, selected on entering
            c.field->grab();
            type(c.field == euros ? digits + QStringLiteral(",99") : digits);
            key(Qt::Key_End);
        } else {
            c.field->setValue(1);
            c.field->grab();
            c.field->setValue(999999999999999999.0L);
        }
        QAccessibleTextInterface* reader = of(c.field)->textInterface();
        const QString shown = reader->text(0, reader->characterCount());
        ASSERT_GT(QFontMetrics(c.field->font()).horizontalAdvance(shown), c.field->textArea().width());
        plain.setFont(c.field->font());
        plain.setTextMargins(c.field->textMargins());
        plain.setAlignment(c.field->alignment());
        // In the field's place, so that points map to the screen alike at
        // every scale.
        plain.setParent(c.field->parentWidget());
        plain.setGeometry(c.field->geometry());
        plain.show();
        plain.setText(c.entered ? QString() : QStringLiteral("1"));
        plain.grab();
        plain.setText(shown);
        plain.setCursorPosition(c.field->cursorPosition());
        EXPECT_EQ(boxes(c.field), boxes(&plain));
        EXPECT_EQ(of(c.field)->textInterface()->cursorPosition(), plain.cursorPosition());
        plain.hide();
    }
    plain.setParent(nullptr);
}
