// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the INI file on Windows: replaced whole, a read-only file, one held by another program or one on a full disk kept, earlier versions' places.
#include "platform/config_location.h"
#include "platform/ini_file.h"

#include "support/printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

#include <windows.h>

namespace {

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// What a load and a save of `path` do: whether the save failed, and the file after it.
struct Outcome {
    bool failed;
    QByteArray after;
};

Outcome loadWriteSave(const QString& path, const QString& key = QStringLiteral("Flags"),
                      const QString& value = QStringLiteral("0"))
{
    platform::IniFile ini(path, QStringLiteral("trocalia.INI"));
    ini.load();
    ini.write(QStringLiteral("TForm1"), key, value);
    const auto failed = ini.save();
    if (failed) {
        EXPECT_EQ(*failed, QStringLiteral("No se puede escribir en trocalia.INI"));
    }
    return {failed.has_value(), contents(path)};
}

} // namespace

TEST(IniFileOnWindows, ANewFileAndAReplacedOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/trocalia.INI"));
    const Outcome created = loadWriteSave(path);
    EXPECT_FALSE(created.failed);
    EXPECT_EQ(created.after, "[TForm1]\r\nFlags=0\r\n"); // as Windows ends its lines

    put(path, "[Other]\nx=1\n[TForm1]\nFlags=5\n");
    const Outcome replaced = loadWriteSave(path);
    EXPECT_FALSE(replaced.failed);
    EXPECT_EQ(replaced.after, "[Other]\nx=1\n[TForm1]\nFlags=0\n");
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("sub"))).entryList(QDir::Files), QStringList{"trocalia.INI"});
}

TEST(IniFileOnWindows, AReadOnlyFileIsKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trocalia.INI"));
    put(path, "[TForm1]\nFlags=5\n");
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    ASSERT_TRUE(SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_READONLY));
    const Outcome o = loadWriteSave(path);
    EXPECT_TRUE(o.failed);
    EXPECT_EQ(o.after, "[TForm1]\nFlags=5\n");
    SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(IniFileOnWindows, AFileAnotherProgramHoldsIsKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trocalia.INI"));
    put(path, "[TForm1]\nFlags=5\n");
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    // Held open without sharing, as an editor or a backup program may.
    const HANDLE held = CreateFileW(native.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    platform::IniFile ini(path, QStringLiteral("trocalia.INI"));
    ini.load();
    ini.write(QStringLiteral("TForm1"), QStringLiteral("Flags"), QStringLiteral("0"));
    EXPECT_TRUE(ini.save());
    CloseHandle(held);
    EXPECT_EQ(contents(path), "[TForm1]\nFlags=5\n");
}

// Held for an instant only (another copy saving its place at the same
// moment): the save waits for it and replaces the file.
TEST(IniFileOnWindows, AFileHeldForAnInstantIsReplaced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trocalia.INI"));
    put(path, "[TForm1]\nFlags=5\n");
    platform::IniFile ini(path, QStringLiteral("trocalia.INI"));
    ini.load();
    ini.write(QStringLiteral("TForm1"), QStringLiteral("Flags"), QStringLiteral("0"));
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const HANDLE held = CreateFileW(native.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::thread letGo([held] {
        Sleep(60);
        CloseHandle(held);
    });
    EXPECT_FALSE(ini.save());
    letGo.join();
    EXPECT_EQ(contents(path), "[TForm1]\nFlags=0\n");
}

TEST(IniFileOnWindows, ADirectoryInTheFilesPlaceIsKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trocalia.INI"));
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_TRUE(loadWriteSave(path).failed);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// A disk with no room left: a folder on a small file system that the test
// run filled (scripts/test-windows mounts one where it may, as root, and names
// it in TROCALIA_FULL_DISK), holding a placement file.
TEST(IniFileOnWindows, AFullDiskKeepsTheFile)
{
    const QString disk = QDir::fromNativeSeparators(qEnvironmentVariable("TROCALIA_FULL_DISK"));
    if (disk.isEmpty())
        GTEST_SKIP() << "no full disk here (scripts/test-windows prepares one when run as root)";
    const QString path = disk + QStringLiteral("/trocalia.INI");
    const QByteArray before = contents(path);
    ASSERT_EQ(before, "[TForm1]\nFlags=5\n");
    const QStringList files = QDir(disk).entryList(QDir::Files);

    // More than fits in what the old file's block leaves.
    const Outcome o = loadWriteSave(path, QStringLiteral("NormPos"), QString(8000, u'1'));
    EXPECT_TRUE(o.failed);
    EXPECT_EQ(o.after, before);
    // No temporary file is left behind to take up what room there is.
    EXPECT_EQ(QDir(disk).entryList(QDir::Files), files);
}

// Earlier versions kept the file in the Windows directory; an ordinary user's
// writes there went to the VirtualStore, which is looked at first.
TEST(IniFileOnWindows, EarlierVersionsPlaces)
{
    const QStringList places = platform::earlierLocations(QStringLiteral("trocalia.INI"));
    ASSERT_EQ(places.size(), 2);
    EXPECT_TRUE(places[0].endsWith(QStringLiteral("/VirtualStore/Windows/trocalia.INI"), Qt::CaseInsensitive))
        << places[0].toStdString();
    wchar_t windows[MAX_PATH];
    const UINT n = GetWindowsDirectoryW(windows, MAX_PATH);
    EXPECT_EQ(places[1].toLower(),
              (QDir::fromNativeSeparators(QString::fromWCharArray(windows, int(n))) + "/trocalia.INI").toLower());
    // The settings folder follows %APPDATA%.
    const QByteArray saved = qgetenv("APPDATA");
    qputenv("APPDATA", "C:\\Users\\ana\\AppData\\Roaming");
    EXPECT_EQ(platform::configDirectory(), QStringLiteral("C:/Users/ana/AppData/Roaming"));
    qputenv("APPDATA", saved);
}
