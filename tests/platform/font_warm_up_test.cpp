// The font configuration warm-up: finish() returns with the configuration
// loaded, from the second thread when it is ready, and without hanging when
// that thread never gets its turn.
#include "platform/fonts.h"

#include <QFont>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using platform::FontConfigWarmUp;
using namespace std::chrono_literals;

namespace {

// A loader that records which threads ran it; on the second thread it can be
// held back, as a busy machine holds back an idle-priority thread.
std::atomic<int> loadsOnMain{0};
std::atomic<int> loadsElsewhere{0};
std::atomic<bool> holdSecondThread{false};
std::thread::id mainThread;

std::string recordingLoader()
{
    if (std::this_thread::get_id() == mainThread) {
        ++loadsOnMain;
        return "Loaded On Main";
    }
    while (holdSecondThread)
        std::this_thread::sleep_for(1ms);
    ++loadsElsewhere;
    return "Loaded Elsewhere";
}

class FontWarmUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        mainThread = std::this_thread::get_id();
        loadsOnMain = 0;
        loadsElsewhere = 0;
        holdSecondThread = false;
    }
    void TearDown() override { holdSecondThread = false; }
};

} // namespace

TEST_F(FontWarmUp, FinishWaitsForTheSecondThreadAndLoadsNothingItself)
{
    FontConfigWarmUp warmUp(recordingLoader, 10s);
    warmUp.finish();
    EXPECT_EQ(loadsElsewhere, 1);
    EXPECT_EQ(loadsOnMain, 0);
    EXPECT_EQ(warmUp.sansSerifFamily(), "Loaded Elsewhere");
}

TEST_F(FontWarmUp, AStarvedSecondThreadCostsNoMoreThanThePatience)
{
    holdSecondThread = true;
    {
        FontConfigWarmUp warmUp(recordingLoader, 20ms);
        const auto start = std::chrono::steady_clock::now();
        warmUp.finish();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
        EXPECT_EQ(loadsOnMain, 1);
        EXPECT_EQ(warmUp.sansSerifFamily(), "Loaded On Main");
        warmUp.finish();
        EXPECT_EQ(loadsOnMain, 1) << "a second finish() loads again";
    } // the held thread outlives the warm-up without touching freed state
    holdSecondThread = false;
    for (int i = 0; i < 5000 && loadsElsewhere == 0; ++i)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(loadsElsewhere, 1);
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
        QFont desktop(QString::fromLatin1(c.desktopFamily), 11);
        QGuiApplication::setFont(desktop);
        platform::nameInstalledDefaultFamily(*qApp, QString::fromLatin1(c.installed));
        EXPECT_EQ(QGuiApplication::font().family(), QString::fromLatin1(c.expected))
            << c.desktopFamily << " with " << c.installed << " installed";
        EXPECT_EQ(QGuiApplication::font().pointSize(), 11);
    }
    QGuiApplication::setFont(saved);
}
