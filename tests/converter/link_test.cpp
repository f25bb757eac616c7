// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the courtesy link and the URL opener.
#include "platform/url_opener.h"
#include "support/window_fixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using CourtesyLink = WindowTest;

namespace {

// Mouse positions given to QTest are in the widget's own coordinates, so the centre of rect() lies
// on the label wherever the window is.
QPoint inside(QWidget* w) { return w->rect().center(); }

} // namespace

TEST_F(CourtesyLink, ClickOpensTheSiteOnce)
{
    QTest::mouseClick(window->siteLink, Qt::LeftButton, {}, inside(window->siteLink));
    EXPECT_EQ(fakes.urlOpener.opened, QStringList{kSiteUrl});
    EXPECT_TRUE(fakes.errorBox.shown.isEmpty());
}

TEST_F(CourtesyLink, PressAndReleaseSemantics)
{
    struct Case {
        const char* what;
        std::function<void(AutoSizeLabel*)> mouse;
        int opens;
    } cases[] = {
        // A double click as the window system delivers it: the second press
        // comes with a double-click event.
        {"double click",
         [](AutoSizeLabel* l) {
             // Both releases written here land inside the label, yet one opening is expected: the
             // second half of a double click must not open the site again.
             QTest::mousePress(l, Qt::LeftButton, {}, inside(l));
             QTest::mouseRelease(l, Qt::LeftButton, {}, inside(l));
             QTest::mousePress(l, Qt::LeftButton, {}, inside(l));
             QTest::mouseDClick(l, Qt::LeftButton, {}, inside(l));
             QTest::mouseRelease(l, Qt::LeftButton, {}, inside(l));
         },
         1},
        {"release outside",
         [](AutoSizeLabel* l) {
             QTest::mousePress(l, Qt::LeftButton, {}, inside(l));
             // The release point is left of and above the label's own corner at 0,0, so the press
             // has to be dropped without an opening.
             QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(-5, -5));
         },
         0},
        {"right button", [](AutoSizeLabel* l) { QTest::mouseClick(l, Qt::RightButton, {}, inside(l)); }, 0},
        {"two single clicks",
         [](AutoSizeLabel* l) {
             QTest::mouseClick(l, Qt::LeftButton, {}, inside(l));
             // Waiting past the double-click interval keeps the two clicks from counting as one
             // double click, which by the first case opens the site once.
             QTest::qWait(QApplication::doubleClickInterval() + 50);
             QTest::mouseClick(l, Qt::LeftButton, {}, inside(l));
         },
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fakes.urlOpener.opened.clear();
        c.mouse(window->siteLink);
        EXPECT_EQ(fakes.urlOpener.opened.size(), c.opens);
    }
}

TEST_F(CourtesyLink, FailureNamesTheSiteAndTheCode)
{
    for (unsigned code : {2u, 4u, 31u}) {
        fakes.errorBox.shown.clear();
        fakes.urlOpener.failWith = code;
        // A receiver connected after the window's handler: the failure is
        // handled where it happens and the click still reaches it.
        QSignalSpy later(window->siteLink, &AutoSizeLabel::clicked);
        QTest::mouseClick(window->siteLink, Qt::LeftButton, {}, inside(window->siteLink));
        EXPECT_EQ(later.count(), 1);
        ASSERT_EQ(fakes.errorBox.shown.size(), 1);
        EXPECT_EQ(fakes.errorBox.shown[0].caption, "Trocalia");
        EXPECT_EQ(fakes.errorBox.shown[0].text,
                  QString::fromUtf8("No es posible abrir la web ") + kSiteAddress
                      + QString::fromUtf8(". Código Error: ") + QString::number(code) + ".");
    }
    // The window takes input again afterwards.
    type("1000");
    // 1000 pesetas at 166.386 to the euro is 6.0101, shown as 6,01: typing and conversion still
    // work after the failed openings.
    EXPECT_EQ(euros->displayText(), "6,01");
}

// The real desktop opener, with a recording script standing in for the browser.
class RealOpener : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        record = dir.filePath("opened.txt");
        browser = dir.filePath("browser.sh");
        QFile f(browser);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script appends one line per argument it receives, so a URL split into several
        // arguments would show as several lines. The record file comes into being when the script
        // runs, which openAndWait uses as its sign.
        f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$RECORD\"\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("RECORD", record.toLocal8Bit());
        qputenv("BROWSER", browser.toLocal8Bit());
        // DISPLAY is saved before it is cleared, so that TearDown can give it back to the tests
        // that follow in the same process.
        savedDisplay = qgetenv("DISPLAY");
        qunsetenv("DISPLAY"); // xdg-open then goes straight to $BROWSER
    }
    void TearDown() override
    {
        qunsetenv("BROWSER");
        qunsetenv("RECORD");
        if (!savedDisplay.isEmpty())
            qputenv("DISPLAY", savedDisplay);
    }

    // Opens through `opener` and waits for the opener to finish.
    std::optional<unsigned> openAndWait(platform::UrlOpener& opener, const QString& url)
    {
        std::optional<unsigned> failure;
        opener.open(url, [&](unsigned code) { failure = code; });
        if (QTest::qWaitFor([&] { return failure || QFile::exists(record); }, 10000))
            QTest::qWait(100); // the script may still be writing
        // An empty result means success or a wait that ran out, so the caller has to look at the
        // record file as well.
        return failure;
    }

    QTemporaryDir dir;
    QString record, browser;
    QByteArray savedDisplay;
};

TEST_F(RealOpener, BrowserReceivesExactlyTheUrl)
{
    platform::DesktopUrlOpener opener;
    // The &, the quotes, the blank and $(...) would be split or run if a shell interpreted the
    // URL; it must arrive as one argument, character for character.
    const QString url = QStringLiteral("http://a.example.org/x?y=1&z='2' $(touch pwned)");
    EXPECT_FALSE(openAndWait(opener, url));
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), url + "\n");
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("pwned")));
}

TEST_F(RealOpener, BrowserFailingGivesTheOpenersCode)
{
    // Opening for writing empties the script from SetUp but keeps its execute permission, so the
    // new text runs as the browser and fails.
    QFile f(browser);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexit 1\n");
    f.close();
    platform::DesktopUrlOpener opener;
    std::optional<unsigned> failure;
    opener.open(QStringLiteral("http://a.example.org"), [&](unsigned code) { failure = code; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return failure.has_value(); }, 10000));
    EXPECT_EQ(*failure, 3u); // xdg-open: no way left to open it
}

TEST_F(RealOpener, NoOpenerGivesCode2)
{
    platform::DesktopUrlOpener missing(QStringLiteral("trocalia-no-such-opener"));
    std::optional<unsigned> failure;
    missing.open(QStringLiteral("http://a.example.org"), [&](unsigned code) { failure = code; });
    // There is no wait here: with a program that cannot be found the callback must have run before
    // open returns.
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, 2u);

    platform::DesktopUrlOpener notExecutable(record); // a path that cannot be run
    // Without the reset the 2 from the first opener would end the wait at once.
    failure.reset();
    notExecutable.open(QStringLiteral("http://a.example.org"), [&](unsigned code) { failure = code; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return failure.has_value(); }, 10000));
    EXPECT_EQ(*failure, 2u);
}
