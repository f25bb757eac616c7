// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: restoring and saving the window's place.
#include "placement/placement_store.h"
#include "placement/widget_placement_window.h"
#include "support/config_variable.h"
#include "support/window_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

using placement::PlacementRecord;
using placement::WindowState;

namespace {

// `lf` with its lines ended as this system ends the lines of a new file:
// CR LF on Windows, as its own profile functions write them.
QByteArray systemLines(QByteArray lf)
{
#ifdef Q_OS_WIN
    // Expects bare LF in its argument: text that already holds CR LF would come out as CR CR LF.
    // It suits only files the store created itself, since a file that existed before the save
    // keeps the line endings it had.
    return lf.replace("\n", "\r\n");
#else
    return lf;
#endif
}

} // namespace

namespace {

// A window whose placement is a record, and which notes what is done to it.
struct FakeWindow : placement::PlacementWindow {
    // The last four numbers are left, top, right and bottom, so the normal rectangle is 266 wide
    // and 132 high. The expected places below rest on that size: a corner at 100,200 gives
    // 100+266=366 and 200+132=332.
    PlacementRecord record{0, 1, -1, -1, -1, -1, 0, 0, 266, 132};
    bool visible = false;
    bool main = true;
    bool appMinimized = false;
    bool sizeable = false;
    // Separate from screenAreas: this size picks the suffix of the keys, as in NormPos(1024x768),
    // and a test can change it without moving the screen rectangles.
    QSize screen{1024, 768};
    int ppi = 96;
    QList<QRect> screenAreas;
    bool frameKnown = true;
    bool normalMeasured = true;

    FakeWindow() { screenAreas.append(QRect(0, 0, 1024, 768)); }

    // These lists keep the calls in order, so a test can check how many there were and which came
    // first, not only where the window ended up.
    QList<PlacementRecord> applied;
    QList<WindowState> states;
    QList<WindowState> quietStates;
    int minimizePosts = 0;

    PlacementRecord placement() const override { return record; }
    void setPlacement(const PlacementRecord& r) override
    {
        applied << r;
        // A record with kHide moves the rectangle without changing the window's own show command.
        // The old command is therefore kept aside before the whole record is overwritten, and put
        // back afterwards.
        const int showCmd = record.showCmd;
        record = r;
        if (r.showCmd == placement::kHide)
            record.showCmd = showCmd;
    }
    bool isVisible() const override { return visible; }
    bool hasHandle() const override { return true; }
    bool isMainWindow() const override { return main; }
    bool isApplicationMinimized() const override { return appMinimized; }
    bool isSizeable() const override { return sizeable; }
    QRect frameGeometry() const override
    {
        // QRect takes a width and a height, while the record holds edges, with right and bottom
        // lying one past the last pixel: 0 to 266 is 266 columns.
        return QRect(record.left, record.top, record.right - record.left, record.bottom - record.top);
    }
    bool isFrameKnown() const override { return frameKnown; }
    bool isNormalFrameMeasured() const override { return normalMeasured; }
    int titleBarHeight() const override { return 1; }
    // Only noted: the record and `visible` stay as they were, so a state asked for in a restore
    // doesn't alter what the fake reports at a later save.
    void setState(WindowState s) override { states << s; }
    void setStateQuietly(WindowState s) override { quietStates << s; }
    void postMinimizeApplication() override { ++minimizePosts; }
    void repaintNow() override {}
    QSize screenSize() const override { return screen; }
    int screenPixelsPerInch() const override { return ppi; }
    QSize borderMetrics() const override { return {1, 1}; }
    QList<QRect> screens() const override { return screenAreas; }
};

// A store on a plain widget, its file in a fresh configuration directory.
class Store : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousConfig = qgetenv(kConfigVariable);
        // Set before the store exists, so that the file it reads and writes lies in the temporary
        // directory and not in the user's own configuration.
        qputenv(kConfigVariable, config.path().toLocal8Bit());
        auto w = std::make_unique<FakeWindow>();
        // The store takes ownership of the fake on the next line. This plain pointer is kept so
        // that tests can still reach it, and is valid only as long as the store is.
        window = w.get();
        store = std::make_unique<PlacementStore>(&form, std::move(w));
        store->setProperty("iniSection", QStringLiteral("TForm1"));
        store->setProperty("iniFileName", QStringLiteral("trocalia.INI"));
    }
    void TearDown() override
    {
        // The store goes while the variable still names the temporary directory, so anything it
        // might do at its end stays there. `window` dangles from here on.
        store.reset();
        qputenv(kConfigVariable, previousConfig);
    }

    void writeFile(const QByteArray& bytes)
    {
        // Opening with WriteOnly truncates, so each table case replaces the previous case's file
        // entirely, and an empty text leaves an empty file. The QFile closes on return, so the
        // bytes are on disk before the store reads them.
        QFile f(store->iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray fileBytes() const
    {
        QFile f(store->iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The normal rectangle as "left,top,right,bottom".
    static QString rect(const PlacementRecord& r)
    {
        return QStringLiteral("%1,%2,%3,%4").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
    }

    QTemporaryDir config;
    QByteArray previousConfig;
    QWidget form;
    FakeWindow* window = nullptr;
    std::unique_ptr<PlacementStore> store;
};

} // namespace

TEST_F(Store, RestoreTable)
{
    // Only the corner comes from NormPos, and the size is the window's: "100,200,999,999" is
    // applied as 100,200,366,332. Missing or unreadable numbers count as 0, so "300" gives
    // 300,0,566,132, and "$64,abc" gives 100,0,366,132 because $64 is hexadecimal 100.
    struct Case {
        const char* what;
        QByteArray file;
        const char* position;     // the normal rectangle applied, or "" for none
        // Independent of the position: a file stored at 120 pixels per inch has its place ignored
        // on this 96 one, yet its ShowCmd=3 still maximises the window.
        WindowState state;
    } cases[] = {
        {"no file", "", "", WindowState::Normal},
        {"moved and closed", "[TForm1]\nNormPos=100,200,366,332\nShowCmd=1\n", "100,200,366,332",
         WindowState::Normal},
        {"size stays the window's own", "[TForm1]\nNormPos=100,200,999,999\n", "100,200,366,332",
         WindowState::Normal},
        {"blanks after commas", "[TForm1]\nNormPos=100, 200, 366, 332\n", "100,200,366,332", WindowState::Normal},
        {"doubled commas", "[TForm1]\nNormPos=100,,200,,366,,332\n", "100,200,366,332", WindowState::Normal},
        {"one number moves horizontally", "[TForm1]\nNormPos=300\n", "300,0,566,132", WindowState::Normal},
        {"hex and bad numbers", "[TForm1]\nNormPos=$64,abc\n", "100,0,366,132", WindowState::Normal},
        {"120 dpi file at 96: state only", "[TForm1]\nNormPos=100,200,366,332\nPixelsPerInch=120\nShowCmd=3\n",
         "", WindowState::Maximized},
        {"no PixelsPerInch: both", "[TForm1]\nNormPos=100,200,366,332\nShowCmd=3\n", "100,200,366,332",
         WindowState::Maximized},
        {"same PixelsPerInch", "[TForm1]\nNormPos=100,200,1,1\nPixelsPerInch=96\n", "100,200,366,332",
         WindowState::Normal},
        {"suffixed key wins", "[TForm1]\nNormPos(1024x768)=10,20,0,0\nNormPos=30,40,0,0\n", "10,20,276,152",
         WindowState::Normal},
        {"empty suffixed key: the plain one", "[TForm1]\nNormPos(1024x768)=\nNormPos=30,40,0,0\n",
         "30,40,296,172", WindowState::Normal},
        {"other screen size: the plain one", "[TForm1]\nNormPos(800x600)=10,20,0,0\nNormPos=30,40,0,0\n",
         "30,40,296,172", WindowState::Normal},
        {"MinMaxPos alone is position data", "[TForm1]\nMinMaxPos=1,2,3,4\n", "0,0,266,132",
         WindowState::Normal},
        {"wholly off every screen: already at the designed place", "[TForm1]\nNormPos=5000,5000,0,0\n", "",
         WindowState::Normal},
        {"partly off the screen stays", "[TForm1]\nNormPos=1000,700,0,0\n", "1000,700,1266,832",
         WindowState::Normal},
        {"ShowCmd 0", "[TForm1]\nShowCmd=0\n", "", WindowState::Normal},
        {"ShowCmd 4", "[TForm1]\nShowCmd=4\n", "", WindowState::Normal},
        {"ShowCmd 8", "[TForm1]\nShowCmd=8\n", "", WindowState::Normal},
        {"ShowCmd not a number", "[TForm1]\nShowCmd=three\n", "", WindowState::Normal},
        {"ShowCmd 3", "[TForm1]\nShowCmd=3\n", "", WindowState::Maximized},
        {"section and keys in other case", "[tform1]\nnormpos=100,200,0,0\n", "100,200,366,332",
         WindowState::Normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(c.file);
        *window = FakeWindow();
        // One store serves the whole table, so restore() has to read the file afresh at each call
        // and carry nothing over from the case before.
        store->restore();
        ASSERT_TRUE(store->isRestored());
        // Every restore ends by re-applying the placement with the maximised
        // position at minus the border.
        ASSERT_FALSE(window->applied.isEmpty());
        EXPECT_EQ(window->applied.last().maxX, -1);
        EXPECT_EQ(window->applied.last().maxY, -1);
        if (*c.position) {
            // Two placements: the stored corner first, then the closing adjustment. Where no place
            // is used only the adjustment remains, which is why the other branch expects one.
            ASSERT_EQ(window->applied.size(), 2);
            EXPECT_EQ(rect(window->applied.first()), c.position);
            EXPECT_EQ(window->applied.first().showCmd, placement::kHide); // not shown early
        } else {
            EXPECT_EQ(window->applied.size(), 1);
        }
        // Comparing the whole list also proves the state was set exactly once. Values such as 0,
        // 4, 8 or "three" end as Normal, so a window can't be restored hidden.
        EXPECT_EQ(window->states, QList<WindowState>{c.state});
        EXPECT_EQ(window->minimizePosts, 0);
    }
}

TEST_F(Store, MinimisedStateMinimisesTheProgramAfterShowing)
{
    for (const char* cmd : {"2", "6", "7"}) {
        SCOPED_TRACE(cmd);
        writeFile(QByteArray("[TForm1]\nShowCmd=") + cmd + "\nNormPos=100,200,0,0\n");
        *window = FakeWindow();
        store->restore();
        EXPECT_EQ(rect(window->applied.first()), "100,200,366,332");
        EXPECT_TRUE(window->states.isEmpty());
        // The window itself is put quietly into its normal state and the minimising is posted for
        // the whole program, so no ordinary state change may be noted.
        EXPECT_EQ(window->quietStates, QList<WindowState>{WindowState::Normal});
        EXPECT_EQ(window->minimizePosts, 1);
    }
    // A window that is not the main window minimises itself.
    *window = FakeWindow();
    // The file of the last round, with ShowCmd=7, is still on disk. Only the window's role differs
    // now, and with it the route: a direct state change instead of a post.
    window->main = false;
    store->restore();
    EXPECT_EQ(window->states, QList<WindowState>{WindowState::Minimized});
    EXPECT_EQ(window->minimizePosts, 0);
}

// A window started maximised is never normal on the screen: the size of its
// normal frame is known only if it was stored. Without one, what was read is
// written back rather than the size of a window without its frame. A place
// that was read but not used (stored at another density, or on a monitor
// that is gone) is not written back: the window's own normal place is.
TEST_F(Store, NormalSizeNobodyMeasuredIsNotWritten)
{
    struct Case {
        const char* what;
        QByteArray normPos;
        // Placed after NormPos in the same section, which already holds ShowCmd=3. In the
        // minimised case a second ShowCmd line therefore follows the first.
        QByteArray more; // further lines of the section
        bool seenNormalLater;
        const char* saved;
    } cases[] = {
        {"no size stored", "100,200", "", false, "100,200"},
        {"no size stored, an odd spelling kept", "100, 200", "", false, "100, 200"},
        {"no size stored, then seen normal", "100,200", "", true, "100,200,364,311"},
        {"a size stored", "100,200,366,332", "", false, "100,200,366,332"},
        {"stored at another density", "100,200", "PixelsPerInch=120\n", false, "0,0,264,111"},
        {"stored at another density, minimised", "100,200", "PixelsPerInch=120\nShowCmd=2\n", false,
         "0,0,264,111"},
        {"on a monitor that is gone", "5000,5000", "", false, "0,0,264,111"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("[TForm1]\nShowCmd=3\nNormPos=" + c.normPos + "\n" + c.more);
        *window = FakeWindow();
        // 264 by 111 instead of 266 by 132. Once the corner 100,200 is applied the record reads
        // 100,200,364,311, which is the size that must not reach the file until the window has
        // been seen normal.
        window->record = {0, 1, -1, -1, -1, -1, 0, 0, 264, 111}; // its own area, without a frame
        window->frameKnown = false;
        window->normalMeasured = false;
        store->restore();
        // Changed between restore and save, as if the user had brought the window back to normal
        // meanwhile. From then on the window's own rectangle is written in place of the text that
        // was read.
        window->normalMeasured = c.seenNormalLater;
        EXPECT_EQ(store->save(), std::nullopt);
        const QByteArray bytes = fileBytes();
        // The line breaks on both sides make this an exact match: without the last one, "100,200"
        // would also be found in "100,200,364,311". Plain LF is right on every system here,
        // because the file was written with it.
        EXPECT_TRUE(bytes.contains("\nNormPos(1024x768)=" + QByteArray(c.saved) + "\n")) << bytes.constData();
        EXPECT_TRUE(bytes.contains("\nNormPos=" + QByteArray(c.saved) + "\n")) << bytes.constData();
    }
}

TEST_F(Store, FirstSaveWritesTheKeysInOrder)
{
    // There is no file to read, but the call is still needed: save() writes nothing until a
    // restore has taken place.
    store->restore();
    window->record.left = 100;
    window->record.top = 200;
    window->record.right = 366;
    window->record.bottom = 332;
    EXPECT_EQ(store->save(), std::nullopt);
    EXPECT_TRUE(store->isSaved());
    // The whole file is compared, so a missing key, an extra one or a changed order fails. Each
    // position is stored twice, under the key for this screen size and under the plain one.
    EXPECT_EQ(fileBytes(), systemLines("[TForm1]\n"
                                       "FormVersion=0\n"
                                       "Flags=0\n"
                                       "ShowCmd=1\n"
                                       "PixelsPerInch=96\n"
                                       "MinMaxPos(1024x768)=-1,-1,-1,-1\n"
                                       "MinMaxPos=-1,-1,-1,-1\n"
                                       "NormPos(1024x768)=100,200,366,332\n"
                                       "NormPos=100,200,366,332\n"
                                       "Visible=0\n"));

    // At another screen size the plain keys change and a second suffixed pair is added.
    window->screen = QSize(800, 600);
    // Left and right move together, so the width stays 276-10=266. Top and bottom keep the 200 and
    // 332 set above.
    window->record.left = 10;
    window->record.right = 276;
    EXPECT_EQ(store->save(), std::nullopt);
    const QByteArray after = fileBytes();
    // The pair for the first screen size must survive, so that going back to that screen finds its
    // own place again.
    EXPECT_TRUE(after.contains(systemLines("NormPos(1024x768)=100,200,366,332\n")));
    EXPECT_TRUE(after.contains(systemLines("NormPos(800x600)=10,200,276,332\n")));
    EXPECT_TRUE(after.contains(systemLines("\nNormPos=10,200,276,332\n")));
    // Keys already present are rewritten where they stand, and new ones are added at the end of
    // the section. The 800x600 pair thus comes after Visible, not beside the other positions.
    EXPECT_TRUE(after.endsWith(systemLines("Visible=0\nMinMaxPos(800x600)=-1,-1,-1,-1\nNormPos(800x600)=10,200,276,332\n")));
}

TEST_F(Store, NothingIsSavedBeforeARestore)
{
    // Saving too early is no error, so the result is empty just as after a successful save. Only
    // isSaved() and the absent file show that nothing was written.
    EXPECT_EQ(store->save(), std::nullopt);
    EXPECT_FALSE(store->isSaved());
    EXPECT_FALSE(QFile::exists(store->iniPath()));
}

TEST_F(Store, MinimisedProgramSavesShowCmd2)
{
    store->restore();
    // The record still says show command 1, so the 2 in the file can only come from the program's
    // minimised state.
    window->appMinimized = true;
    EXPECT_EQ(store->save(), std::nullopt);
    EXPECT_TRUE(fileBytes().contains(systemLines("\nShowCmd=2\n")));
}

TEST_F(Store, VersionBelowZeroRestoresNothingButIsSavedAnew)
{
    writeFile("[TForm1]\nFormVersion=-1\nNormPos=100,200,0,0\nShowCmd=3\n");
    store->restore();
    EXPECT_TRUE(store->isRestored());
    // The place and the ShowCmd=3 are both valid here and both ignored: the negative version rules
    // out the section as a whole.
    EXPECT_TRUE(window->states.isEmpty());
    ASSERT_EQ(window->applied.size(), 1); // only the maximised-position adjustment
    EXPECT_EQ(store->save(), std::nullopt);
    const QByteArray after = fileBytes();
    EXPECT_TRUE(after.startsWith("[TForm1]\nFormVersion=0\n"));
    // The window's own rectangle replaces the ignored 100,200, and the version becomes 0, so the
    // next restore will accept the section.
    EXPECT_TRUE(after.contains("\nNormPos=0,0,266,132\n"));
}

TEST_F(Store, OtherSectionsCommentsAndLineEndingsSurviveASave)
{
    const QByteArray before = "; my notes\r\n[Other]\r\nkey=value\r\n\r\n[TForm1]\r\nNormPos=5,5,0,0\r\n"
                              "; keep me\r\nExtra=1\r\n";
    writeFile(before);
    store->restore();
    EXPECT_EQ(store->save(), std::nullopt);
    const QByteArray after = fileBytes();
    // NormPos is replaced on its own line, with 5+266=271 and 5+132=137. Keys the section lacked
    // follow its last line, after the comment and the unknown key.
    EXPECT_TRUE(after.startsWith("; my notes\r\n[Other]\r\nkey=value\r\n\r\n[TForm1]\r\nNormPos=5,5,271,137\r\n"
                                 "; keep me\r\nExtra=1\r\nFormVersion=0\r\n"));
    EXPECT_FALSE(after.contains("\r\r"));
    // Equal counts mean that no LF stands without its CR, in the added lines as well as the old
    // ones.
    EXPECT_EQ(after.count("\n"), after.count("\r\n"));
}

// The real window, offscreen.
class PlacedWindow : public WindowTest {
protected:
    void SetUp() override
    {
        // Must come before the base class's SetUp, which opens the window and so already reads the
        // placement file.
        qputenv(kConfigVariable, config.path().toLocal8Bit());
        WindowTest::SetUp();
    }
    // The test program's own placement file, and what it holds.
    QString iniPath() const { return config.filePath(QStringLiteral("widget_tests.INI")); }
    QByteArray saved() const
    {
        QFile f(iniPath());
        // The marker tells a file that isn't there from one that is empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QTemporaryDir config;
};

TEST_F(PlacedWindow, ReopensWhereItWasClosed)
{
    EXPECT_EQ(window->placementStore->iniPath(), iniPath());
    EXPECT_EQ(window->pos(), QPoint(0, 0));
    window->move(100, 200);
    ASSERT_TRUE(window->close());
    window.reset();

    EXPECT_TRUE(saved().contains(systemLines("\nNormPos=100,200,")));
    EXPECT_TRUE(saved().endsWith(systemLines("Visible=0\n"))); // one save, at close

    open("es_ES");
    EXPECT_EQ(window->pos(), QPoint(100, 200));
    EXPECT_EQ(window->size(), QSize(264, 111));
}

// The section and keys are the file's, not the code's: a file written by an
// earlier version, under "[TForm1]", is read, and saved to under that name.
TEST_F(PlacedWindow, KeepsItsPlaceUnderTheSectionEarlierVersionsWrote)
{
    // A window that goes without having been closed saves its place, so the one from SetUp has to
    // go before the file is written, or it would write over it.
    window.reset();
    {
        QFile f(iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[TForm1]\nFormVersion=0\nFlags=0\nShowCmd=1\nPixelsPerInch=96\n"
                "MinMaxPos=-1,-1,-1,-1\nNormPos=120,140,384,251\nVisible=0\n");
    }
    open("es_ES");
    EXPECT_EQ(window->pos(), QPoint(120, 140));
    window->move(130, 150);
    ASSERT_TRUE(window->close());
    window.reset();

    const QByteArray after = saved();
    EXPECT_TRUE(after.startsWith("[TForm1]\nFormVersion=0\n")) << after.toStdString();
    EXPECT_EQ(after.count("["), 1) << after.toStdString(); // no section of another name
    EXPECT_TRUE(after.contains("\nNormPos=130,150,")) << after.toStdString();
}

TEST_F(PlacedWindow, ProgramEndingWithoutACloseSavesAsTheWindowGoes)
{
    window->move(50, 60);
    window.reset();
    EXPECT_TRUE(saved().contains(systemLines("\nNormPos=50,60,")));
    // Visible=1 marks the save made as the window goes, against the 0 left by a close. The same
    // line shows in ReopensWhereItWasClosed that destruction after a good close doesn't save
    // again.
    EXPECT_TRUE(saved().endsWith(systemLines("Visible=1\n")));
}

TEST_F(PlacedWindow, ReadOnlyFileGivesOneErrorAtCloseAndOneAtTheEnd)
{
    {
        QFile f(iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[TForm1]\nNormPos=10,10,0,0\n");
    }
    // Done after the block above has closed the file, and after the window opened, so the restore
    // never saw this content.
    QFile::setPermissions(iniPath(), QFile::ReadOwner);
    ASSERT_TRUE(window->close()); // the window closes all the same
    EXPECT_EQ(fakes.errorBox.texts(), QStringList{"No se puede escribir en widget_tests.INI."});
    // The save at close failed, so the placement still counts as unsaved and destruction tries
    // once more, giving the second error. After a successful close there would be no second try.
    window.reset();
    EXPECT_EQ(fakes.errorBox.texts(),
              (QStringList{"No se puede escribir en widget_tests.INI.", "No se puede escribir en widget_tests.INI."}));
    EXPECT_EQ(saved(), "[TForm1]\nNormPos=10,10,0,0\n");
}

TEST_F(PlacedWindow, NeverShownWindowIsNeverSaved)
{
    window.reset();
    // The window from SetUp left a file as it went. It is removed so that any file found at the
    // end could only come from the hidden window.
    QFile::remove(iniPath());
    {
        ConverterWindow hidden;
    }
    EXPECT_FALSE(QFile::exists(iniPath()));
}

TEST_F(PlacedWindow, MaximisedClosesKeepTheNormalPlace)
{
    window.reset();
    {
        QFile f(iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[TForm1]\nShowCmd=3\nNormPos=100,200,366,332\n");
    }
    const auto normPos = [this] {
        const QByteArray all = saved();
        const qsizetype at = all.indexOf("\nNormPos=");
        // Nine is the length of "\nNormPos=", line break included. With a match at 10 and the next
        // line break at 30, this takes 30-10-9=11 characters from 19 on. The "=" in the search
        // keeps the suffixed key from matching.
        return at < 0 ? QByteArray() : all.mid(at + 9, all.indexOf('\n', at + 1) - at - 9);
    };
    QByteArray first;
    // Several sessions, because an error of a frame's width or a title bar's height in one save
    // would be read back and grow with each round. Every round must store exactly what the first
    // did.
    for (int session = 0; session < 3; ++session) {
        SCOPED_TRACE(session);
        open("es_ES");
        EXPECT_TRUE(window->isMaximized());
        ASSERT_TRUE(window->close());
        window.reset();
        EXPECT_TRUE(normPos().startsWith("100,200,")) << normPos().constData();
        if (session == 0)
            first = normPos();
        EXPECT_EQ(normPos(), first);
    }
    // Brought back to normal, the window is where it was.
    open("es_ES");
    window->showNormal();
    // Lets the event loop deliver the state change before the geometry is read.
    QTest::qWait(20);
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(100, 200));

    // Moved while normal, then maximised: the moved place is kept.
    window->move(150, 250);
    window->showMaximized();
    QTest::qWait(20);
    ASSERT_TRUE(window->close());
    window.reset();
    EXPECT_TRUE(normPos().startsWith("150,250,")) << normPos().constData();
}

TEST_F(PlacedWindow, TheSessionManagersRequestSavesWithoutClosing)
{
    window->move(70, 80);
    // Called directly in place of a real end of session. The window has to stay open, since the
    // session may yet go on.
    window->placementStore->commitData();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(saved().contains(systemLines("\nNormPos=70,80,")));
    EXPECT_TRUE(saved().endsWith(systemLines("Visible=0\n")));
}

// Asked to minimise before the window is on the screen, a window manager may
// take the request first, and the window's frame never appears.
TEST(WidgetPlacement, MinimisesOnlyOnceTheWindowIsOnTheScreen)
{
    QWidget w;
    w.resize(200, 100);
    placement::WidgetPlacementWindow placement(&w);
    placement.postMinimizeApplication();
    // Runs the event loop long enough for a posted request to arrive. With the window not yet
    // shown, it must be held back rather than carried out or lost.
    QTest::qWait(50);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.isMinimized());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Minimising takes effect some time after the window is exposed, so this polls for up to 50
    // times 10 ms and stops as soon as it has happened.
    for (int i = 0; i < 50 && !w.isMinimized(); ++i)
        QTest::qWait(10);
    EXPECT_TRUE(w.isMinimized());
}
