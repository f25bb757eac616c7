// SPDX-License-Identifier: GPL-3.0-or-later
// Faults around the placement file: in each, the error box where the program
// names one, no crash, no hang, and the old file whole whenever a save fails.
#include "platform/ini_file.h"
#include "support/window_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/stat.h>
#include <random>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

const QString kCannotWrite = QStringLiteral("No se puede escribir en widget_tests.INI.");

class FileFault : public WindowTest {
protected:
    void SetUp() override { useConfig(config.path()); }

    void useConfig(const QString& dir)
    {
        configDir = dir;
        qputenv("XDG_CONFIG_HOME", dir.toLocal8Bit());
    }
    QString iniPath() const { return configDir + QStringLiteral("/widget_tests.INI"); }
    void put(const QByteArray& bytes)
    {
        QFile f(iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray contents() const
    {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Opens the window, moves it, closes it and lets it go, as a run of the program.
    void runMovingTo(QPoint p)
    {
        open("es_ES");
        window->move(p);
        ASSERT_TRUE(window->close());
        window.reset();
    }
    // Files in the directory other than the placement file itself.
    QStringList tempFilesLeft() const
    {
        QStringList r = QDir(configDir).entryList(QDir::Files | QDir::Hidden);
        r.removeAll(QStringLiteral("widget_tests.INI"));
        return r;
    }

    QTemporaryDir config;
    QString configDir;
};

} // namespace

TEST_F(FileFault, ConfigDirectoryMissingIsCreated)
{
    useConfig(config.filePath(QStringLiteral("not/yet")));
    runMovingTo({30, 40});
    EXPECT_TRUE(contents().contains("\nNormPos=30,40,"));
    EXPECT_TRUE(fakes.errorBox.shown.isEmpty());
}

TEST_F(FileFault, FileInPlaceOfTheConfigDirectory)
{
    const QString blocker = config.filePath(QStringLiteral("blocker"));
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    useConfig(blocker);
    runMovingTo({30, 40});
    EXPECT_EQ(fakes.errorBox.texts(), (QStringList{kCannotWrite, kCannotWrite})); // at close, at the end
    EXPECT_TRUE(QFileInfo(blocker).isFile());
}

TEST_F(FileFault, ReadOnlyConfigDirectory)
{
    put("[TForm1]\nNormPos=1,2,3,4\n");
    QFile::setPermissions(configDir, QFile::ReadOwner | QFile::ExeOwner);
    runMovingTo({30, 40});
    QFile::setPermissions(configDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The file itself may be written, so it is, in place: for the
    // superuser, who may write anywhere, as for its owner.
    EXPECT_TRUE(fakes.errorBox.shown.isEmpty());
    EXPECT_TRUE(contents().contains("\nNormPos=30,40,"));
}

TEST_F(FileFault, DiskFullDuringASaveLeavesTheOldFileWhole)
{
    const QByteArray old = "[Other]\nnote=" + QByteArray(200, 'n') + "\n";
    put(old);
    // Files may grow no larger than the old one: the new, longer one cannot
    // be written, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = rlim_t(old.size());
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    runMovingTo({30, 40});
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_EQ(fakes.errorBox.texts(), (QStringList{kCannotWrite, kCannotWrite}));
    EXPECT_EQ(contents(), old);
    EXPECT_TRUE(tempFilesLeft().isEmpty()) << tempFilesLeft().join(' ').toStdString();
}

TEST_F(FileFault, SymbolicLinkIsWrittenThrough)
{
    const QString target = config.filePath(QStringLiteral("elsewhere.ini"));
    QFile t(target);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("; mine\n");
    t.close();
    ASSERT_TRUE(QFile::link(target, iniPath()));
    runMovingTo({30, 40});
    EXPECT_TRUE(QFileInfo(iniPath()).isSymLink());
    QFile back(target);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    const QByteArray saved = back.readAll();
    EXPECT_TRUE(saved.startsWith("; mine\n[TForm1]\n"));
    EXPECT_TRUE(saved.contains("\nNormPos=30,40,"));
}

TEST_F(FileFault, TwoProgramsSavingAtOnce)
{
    const auto saver = [this](const QString& value) {
        for (int i = 0; i < 200; ++i) {
            platform::IniFile ini(iniPath(), QStringLiteral("widget_tests.INI"));
            ini.load();
            ini.write(QStringLiteral("TForm1"), QStringLiteral("NormPos"), value);
            EXPECT_EQ(ini.save(), std::nullopt);
        }
    };
    std::thread a(saver, QStringLiteral("1,1,1,1"));
    std::thread b(saver, QStringLiteral("2,2,2,2"));
    a.join();
    b.join();
    // Whichever saved last: a whole file, never a mix.
    const QByteArray c = contents();
    EXPECT_TRUE(c == "[TForm1]\nNormPos=1,1,1,1\n" || c == "[TForm1]\nNormPos=2,2,2,2\n") << c.toStdString();
    EXPECT_TRUE(tempFilesLeft().isEmpty());
}

TEST_F(FileFault, FileOfRandomBytes)
{
    std::mt19937 rng(7);
    QByteArray junk(1 << 20, '\0');
    for (char& c : junk)
        c = char(rng());
    put(junk);
    runMovingTo({30, 40});
    const QByteArray after = contents();
    EXPECT_TRUE(fakes.errorBox.shown.isEmpty());
    EXPECT_EQ(after.left(junk.size()), junk); // every byte kept
    EXPECT_TRUE(after.contains("\nNormPos=30,40,"));
}

// No placement file is that large: it is some other file, whose bytes are
// not the program's to rewrite. Its placement is not read, the window opens
// at its designed place, and the save at close is refused.
TEST_F(FileFault, SparseGigabyteFileIsLeftAlone)
{
    put("[TForm1]\nNormPos=100,200,0,0\n");
    ASSERT_TRUE(QFile::resize(iniPath(), qint64(1) << 30));
    runMovingTo({30, 40});
    EXPECT_EQ(fakes.errorBox.texts(), (QStringList{kCannotWrite, kCannotWrite}));
    QFile f(iniPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.size(), qint64(1) << 30);
    EXPECT_EQ(f.read(29), "[TForm1]\nNormPos=100,200,0,0\n");
    EXPECT_TRUE(tempFilesLeft().isEmpty());
}

TEST_F(FileFault, FifoInPlaceOfTheFileOpensAndClosesTheWindow)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(iniPath()).constData(), 0644), 0);
    open("es_ES");
    EXPECT_EQ(window->pos(), QPoint(0, 0));
    ASSERT_TRUE(window->close());
    window.reset();
    EXPECT_EQ(fakes.errorBox.texts(), (QStringList{kCannotWrite, kCannotWrite}));
    EXPECT_TRUE(QFileInfo(iniPath()).exists() && !QFileInfo(iniPath()).isFile());
}

TEST_F(FileFault, NulBytesAndLongLines)
{
    const QByteArray before = QByteArray("\0\0[junk\0]\n", 10) + QByteArray(400000, 'x') + "\n"
                              + "[TForm1]\nNormPos=100,200,0,0\nShowCmd=" + QByteArray(400000, '7') + "\n"
                              + QByteArray("tail\0\n", 6);
    put(before);
    open("es_ES");
    EXPECT_EQ(window->pos(), QPoint(100, 200)); // the over-long ShowCmd is no number: normal state
    EXPECT_FALSE(window->isMaximized());
    ASSERT_TRUE(window->close());
    window.reset();
    const QByteArray after = contents();
    EXPECT_TRUE(after.startsWith(before.left(400010)));
    EXPECT_TRUE(after.contains(QByteArray("\ntail\0\n", 7)));
    EXPECT_TRUE(after.contains("\nShowCmd=1\n"));
    EXPECT_TRUE(fakes.errorBox.shown.isEmpty());
}
