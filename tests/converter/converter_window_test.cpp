// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the converter window, its conversions and its layout.
#include "support/amount_digits.h"
#include "support/window_fixture.h"
#include "support/worked_examples.h"

#include "converter/conversion.h"
#include "amount_rules/amount_read.h"
#include "converter/layout_scaling.h"

#include <QKeySequence>
#include <QMap>
#include <QSignalSpy>
#include <QStringList>
#include <QUrl>

#include <cstdio>
#include <string>

using Converter = WindowTest;

// These are the unscaled pixel figures. LayoutScalesOnADenserScreen multiplies the same ones, so a
// change of the design has to be made in both tests.
TEST_F(Converter, LayoutAsDesigned)
{
    EXPECT_EQ(window->windowTitle(), "Trocalia");
    EXPECT_EQ(window->size(), QSize(264, 111));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()); // fixed size
    EXPECT_EQ(window->pos(), QPoint(0, 0));
    const auto flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::MSWindowsFixedSizeDialogHint); // no sizing border on Windows
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);

    EXPECT_EQ(window->amountsPanel->geometry(), QRect(8, 8, 249, 73));
    EXPECT_EQ(pesetas->geometry(), QRect(16, 16, 153, 25));
    EXPECT_EQ(euros->geometry(), QRect(16, 48, 153, 25));
    EXPECT_EQ(window->pesetasLabel->text(), "PESETAS");
    EXPECT_EQ(window->eurosLabel->text(), "EUROS");
    EXPECT_EQ(window->courtesyLabel->text(), QString::fromUtf8("Por cortesía de: "));
    EXPECT_EQ(window->siteLink->text(), kSiteAddress);
    // The link opens the site it shows, over http, at its top.
    const QUrl site(kSiteUrl, QUrl::StrictMode);
    EXPECT_TRUE(site.isValid());
    EXPECT_EQ(site.scheme(), "http");
    // Ties the two constants together: changing the shown address without the URL, or the URL
    // without the address, fails here.
    EXPECT_EQ(site.host(), window->siteLink->text());
    EXPECT_EQ(site.path(), "");

    // Labels take the size of their text; the link keeps its right edge at 258.
    for (AutoSizeLabel* l : {window->pesetasLabel, window->eurosLabel, window->courtesyLabel, window->siteLink}) {
        const QFontMetrics fm(l->font());
        // The expected size is measured with the label's own font, so the check holds whichever
        // font the machine supplies.
        EXPECT_EQ(l->size(), QSize(fm.horizontalAdvance(l->text()), fm.height())) << l->text().toStdString();
        EXPECT_TRUE(l->font().bold());
        // QFont gives -1 here for a font sized in points, so this also checks that the size was
        // set in pixels.
        EXPECT_EQ(l->font().pixelSize(), 13);
    }
    EXPECT_EQ(window->pesetasLabel->pos(), QPoint(176, 18));
    EXPECT_EQ(window->courtesyLabel->pos(), QPoint(8, 88));
    // The left edge follows from the text's width: a link 100 pixels wide would start at 158.
    EXPECT_EQ(window->siteLink->x() + window->siteLink->width(), 258);
    EXPECT_TRUE(window->siteLink->font().underline());
    EXPECT_EQ(window->siteLink->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(window->siteLink->cursor().shape(), Qt::PointingHandCursor);

    EXPECT_EQ(window->font().pixelSize(), 11);
    for (AmountField* f : {pesetas, euros}) {
        EXPECT_TRUE(f->font().bold());
        EXPECT_EQ(f->font().pixelSize(), 13);
    }
}

TEST_F(Converter, PesetaFieldTakesTheFocusFirstAndTabGoesToEuros)
{
    EXPECT_EQ(QApplication::focusWidget(), pesetas);
    EXPECT_TRUE(pesetas->isEntered());
    EXPECT_EQ(pesetas->editText(), "");
    EXPECT_EQ(euros->displayText(), "0,00");
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), euros);
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), pesetas);
}

TEST_F(Converter, TypingPesetasConvertsOnEveryKeystroke)
{
    QSignalSpy pesetaChanges(pesetas, &AmountField::valueChanged);
    QSignalSpy euroChanges(euros, &AmountField::valueChanged);
    type("1000");
    EXPECT_EQ(pesetaChanges.count(), 4);
    EXPECT_EQ(euroChanges.count(), 4); // each write raised the euro field's event, which did nothing
    EXPECT_EQ(pesetas->editText(), "1.000");
    EXPECT_EQ(pesetas->cursorPosition(), 5);
    EXPECT_EQ(euros->displayText(), "6,01");
    EXPECT_EQ(euros->editText(), "6,01");
    EXPECT_EQ(pesetas->value(), 1000.0L);
}

TEST_F(Converter, WorkedExamples)
{
    for (const WorkedExample& c : kWorkedExamples) {
        SCOPED_TRACE(c.typed);
        open("es_ES");
        AmountField* typedInto = c.intoPesetas ? pesetas : euros;
        AmountField* other = c.intoPesetas ? euros : pesetas;
        typedInto->setFocus(Qt::TabFocusReason);
        type(c.typed);
        EXPECT_EQ(typedInto->editText(), c.shownInTypedField);
        EXPECT_EQ(fixedDigits(other->value()).substr(0, std::strlen(c.writtenDigits)), c.writtenDigits);
        EXPECT_EQ(other->displayText(), c.otherDisplay);
        EXPECT_EQ(other->editText(), c.otherEdit);
    }
}

// What a keystroke changes reaches the screen in the turn of the event loop
// that follows the key: both fields are painted there once, each with its
// new text, the typed one and the one converted into.
TEST_F(Converter, AKeystrokeIsPaintedInBothFieldsInTheNextTurnOfTheEventLoop)
{
    struct PaintWatch : QObject {
        QMap<QObject*, QStringList> shown; // what each field showed, at each paint
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                if (auto* f = qobject_cast<AmountField*>(o))
                    shown[o] << f->text();
            return false;
        }
    } watch;
    pesetas->installEventFilter(&watch);
    euros->installEventFilter(&watch);
    type("12");
    const struct {
        Qt::Key before; // moves the caret first
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString pesetasShown, eurosShown;
    } cases[] = {
        {Qt::Key_unknown, Qt::Key_3, {}, "123", "0,74"},
        {Qt::Key_unknown, Qt::Key_4, {}, "1.234", "7,42"},
        {Qt::Key_unknown, Qt::Key_Backspace, {}, "123", "0,74"},
        {Qt::Key_Home, Qt::Key_Delete, {}, "23", "0,14"},
        {Qt::Key_End, Qt::Key_Backspace, Qt::ControlModifier, "", "0,00"}, // the edit box's own key
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.modifiers | c.key).toString().toStdString());
        if (c.before != Qt::Key_unknown)
            key(c.before);
        QCoreApplication::processEvents(); // nothing left to paint from before
        watch.shown.clear();
        QTest::keyPress(pesetas, c.key, c.modifiers);
        QCoreApplication::processEvents();
        EXPECT_EQ(watch.shown.value(pesetas), QStringList{c.pesetasShown});
        EXPECT_EQ(watch.shown.value(euros), QStringList{c.eurosShown});
        QTest::keyRelease(pesetas, c.key, c.modifiers);
    }
}

TEST_F(Converter, EnglishSeparators)
{
    open("en_US");
    type("1000");
    EXPECT_EQ(pesetas->editText(), "1,000");
    EXPECT_EQ(euros->displayText(), "6.01");
}

TEST_F(Converter, WritingTheOtherFieldNeverConvertsBack)
{
    euros->setFocus(Qt::TabFocusReason);
    QSignalSpy euroChanges(euros, &AmountField::valueChanged);
    type("6,01");
    EXPECT_EQ(euroChanges.count(), 4);
    EXPECT_EQ(euros->editText(), "6,01");
    EXPECT_EQ(pesetas->editText(), "1000");
    EXPECT_EQ(pesetas->displayText(), "1.000");
    EXPECT_EQ(pesetas->value(), 6.01L * kPesetasPerEuro);
}

TEST_F(Converter, LoneMinusAndClearedFieldReadAsZero)
{
    euros->setFocus(Qt::TabFocusReason);
    type("-");
    EXPECT_EQ(pesetas->displayText(), "0");
    type("5");
    EXPECT_EQ(pesetas->displayText(), "-832");
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    EXPECT_EQ(euros->editText(), "");
    EXPECT_EQ(pesetas->displayText(), "0");
}

TEST_F(Converter, EuroOverflowShowsTheErrorAndKeepsPesetas)
{
    euros->setFocus(Qt::TabFocusReason);
    type("8E492");
    const Amount before = pesetas->value();
    const QString beforeText = pesetas->editText();
    // A receiver connected after the window's handler: the failure is
    // handled where it happens and the change still reaches it.
    QSignalSpy later(euros, &AmountField::valueChanged);
    type("9");
    EXPECT_EQ(later.count(), 1);
    EXPECT_EQ(euros->editText(), "8E4929");
    ASSERT_EQ(fakes.errorBox.shown.size(), 1);
    EXPECT_EQ(fakes.errorBox.shown[0].text, "Desbordamiento de punto flotante.");
    EXPECT_EQ(fakes.errorBox.shown[0].caption, "Trocalia");
    EXPECT_EQ(pesetas->value(), before);
    EXPECT_EQ(pesetas->editText(), beforeText);

    // The window goes on taking input after the error.
    key(Qt::Key_Backspace);
    EXPECT_EQ(pesetas->value(), *conversion::toPesetas(*amount_text::read(u"8E492", euros->separators())));
    EXPECT_EQ(fakes.errorBox.shown.size(), 1);
}

TEST_F(Converter, LocaleChangeIsFollowed)
{
    type("1000");
    EXPECT_EQ(euros->displayText(), "6,01");
    // Setting the default locale sends no event to widgets that already exist, so the test sends
    // one itself. The default has to change first, for the new separators to be found when the
    // event arrives.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    // As the system announces it: to the application, which passes it on to
    // every widget.
    QEvent change(QEvent::LocaleChange);
    // sendEvent returns only after the event is handled, so the checks need no event loop.
    QApplication::sendEvent(qApp, &change);
    // The amount already there is shown anew without another key being typed.
    EXPECT_EQ(euros->displayText(), "6.01");
    EXPECT_EQ(euros->separators().decimal, u'.');
    EXPECT_EQ(pesetas->separators().thousands, u',');
}

TEST_F(Converter, LayoutScalesOnADenserScreen)
{
    ConverterWindow scaled;
    // 96 is the density of the design: 11 pixels × 120 / 96 = 13.75, rounded to 14.
    scaled.scaleForScreen(120);
    // The window font becomes 14 pixels; its text height sets the ratio to 13.
    EXPECT_EQ(scaled.font().pixelSize(), 14);
    const int textHeight = QFontMetrics(scaled.font()).height();
    // With a height of 13 the ratio would be 1, and the checks below would pass without any
    // scaling.
    ASSERT_NE(textHeight, 13);
    // Uses the layout's own mulDiv, so that both sides round alike.
    const auto r = [&](int v) { return layout_scaling::mulDiv(v, textHeight, 13); };
    EXPECT_EQ(scaled.size(), QSize(r(264), r(111)));
    EXPECT_EQ(scaled.minimumSize(), scaled.maximumSize());
    EXPECT_EQ(scaled.amountsPanel->geometry(), QRect(r(8), r(8), r(249), r(73)));
    EXPECT_EQ(scaled.pesetasField->geometry(), QRect(r(16), r(16), r(153), r(25)));
    EXPECT_EQ(scaled.eurosField->geometry(), QRect(r(16), r(48), r(153), r(25)));
    // r(13) is the text height itself, since the 13s cancel out.
    EXPECT_EQ(scaled.pesetasField->font().pixelSize(), r(13));
    EXPECT_EQ(scaled.pesetasLabel->pos(), QPoint(r(176), r(18)));
    EXPECT_NEAR(scaled.siteLink->x() + scaled.siteLink->width(), r(258), 1);
    // Nothing leaves the window.
    for (QWidget* w : scaled.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(scaled.rect().contains(w->geometry())) << w->objectName().toStdString();

    ConverterWindow designed;
    // At the design's density the size must come out unchanged, whatever the font's text height.
    designed.scaleForScreen(96);
    EXPECT_EQ(designed.size(), QSize(264, 111));
}

// The window's design gives each field its currency's settings: the
// decimals it takes and the format it shows (which the command line's
// results are written in too).
TEST_F(Converter, EachFieldIsSetAsItsCurrencyIsDescribed)
{
    const struct {
        AmountField* field;
        conversion::Currency currency;
    } fields[] = {{window->pesetasField, conversion::kPesetas}, {window->eurosField, conversion::kEuros}};
    for (const auto& f : fields) {
        // Both fields run through the same checks, so the name tells which one failed.
        SCOPED_TRACE(f.field->objectName().toStdString());
        EXPECT_EQ(f.field->decimalPlaces(), f.currency.decimalPlaces);
        EXPECT_EQ(f.field->displayFormat(), QLatin1String(f.currency.displayPattern));
    }
}
