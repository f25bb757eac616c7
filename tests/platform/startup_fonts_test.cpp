// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts prepared at start-up.
#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <stdexcept>

// The family looked up for "sans-serif" must be one Qt has by that name, or
// naming it would send Qt on the very search it is meant to spare. (A family
// that several foundries make is listed once for each, as "Nimbus Sans [urw]",
// and found by its bare name all the same.)
TEST(StartupFonts, TheSansSerifFamilyIsOneQtLists)
{
    const QString family = platform::StartupFonts::sansSerifFamily();
    ASSERT_FALSE(family.isEmpty()) << "no sans-serif font installed";
    EXPECT_TRUE(QFontDatabase::hasFamily(family)) << family.toStdString();
}

TEST(StartupFonts, PrepareRunsTheOtherWorkAndNamesTheDefaultFamily)
{
    const QFont saved = QGuiApplication::font();
    QGuiApplication::setFont(QFont(QStringLiteral("Sans Serif"), 10));
    bool ran = false;
    {
        platform::StartupFonts fonts;
        fonts.prepareAlongside(*qApp, [&ran] { ran = true; });
    }
    EXPECT_TRUE(ran);
    EXPECT_EQ(QGuiApplication::font().family(), platform::StartupFonts::sansSerifFamily());
    EXPECT_EQ(QGuiApplication::font().pointSize(), 10);
    QGuiApplication::setFont(saved);
}

// What the start-up throws reaches its handler; the font thread is joined on
// the way (a thread left running would end the program).
TEST(StartupFonts, AnErrorInTheStartUpPassesThrough)
{
    platform::StartupFonts fonts;
    EXPECT_THROW(fonts.prepareAlongside(*qApp, [] { throw std::runtime_error("no window"); }),
                 std::runtime_error);
}

// Only Qt's generic "Sans Serif" gives way to the installed family; a family
// the desktop names, and the font's size, stay as they are.
TEST(DefaultFamily, OnlyTheGenericNameIsReplaced)
{
    const QFont saved = QGuiApplication::font();
    struct Case {
        const char* desktopFamily;
        const char* installed;
        const char* expected;
    };
    for (const Case& c : {Case{"Sans Serif", "DejaVu Sans", "DejaVu Sans"},
                          Case{"Cantarell", "DejaVu Sans", "Cantarell"},
                          Case{"Sans Serif", "", "Sans Serif"}}) {
        QGuiApplication::setFont(QFont(QString::fromLatin1(c.desktopFamily), 11));
        platform::nameInstalledDefaultFamily(*qApp, QString::fromLatin1(c.installed));
        EXPECT_EQ(QGuiApplication::font().family(), QString::fromLatin1(c.expected))
            << c.desktopFamily << " with " << c.installed << " installed";
        EXPECT_EQ(QGuiApplication::font().pointSize(), 11);
    }
    QGuiApplication::setFont(saved);
}
