#include "support/form_fixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QToolButton>

using Accessibility = FormTest;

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

TEST_F(Accessibility, CourtesyLinkIsALinkThatCanBePressed)
{
    QAccessibleInterface* link = of(form->Label4);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), SiteAddress);
    ASSERT_TRUE(link->actionInterface());
    EXPECT_EQ(link->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(fakes.urlOpener.opened, QStringList{SiteUrl});
    // The other labels stay plain text.
    EXPECT_EQ(of(form->Label1)->role(), QAccessible::StaticText);
}

TEST_F(Accessibility, CalculatorButtonHasAName)
{
    EXPECT_EQ(of(pesetas->calculatorButton())->text(QAccessible::Name), "Calculadora");
}
