// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the INI file, ordinary and hostile.
#include "platform/ini_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <fcntl.h>
#include <future>
#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/printers.h"

#include <gtest/gtest.h>

using platform::IniDocument;

// Drives platform::IniFile through load, write and save on real files in a temporary folder, then
// checks both what save() returned and what is left on disk. The tests differ in what stands at
// path() beforehand: a plain file, nothing, a link, a FIFO, a device, a directory or an oversized
// file. save() gives an empty optional on success and a message on failure. The order matters:
// load() comes before write(), and what load() refuses must still be refused by save().
class IniFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath("trocalia.INI"); }
    // A file that cannot be opened gives "<missing>", so a comparison can tell it from an empty
    // one.
    static QByteArray contents(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Replaces what the file held. QFile closes as the function returns, so the bytes are on disk
    // before the caller loads them. The assertion leaves only this helper, not the calling test.
    static void put(const QString& p, const QByteArray& bytes)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(IniFileTest, SavesAndKeepsPermissions)
{
    put(path(), "[A]\r\nb=1\r\n");
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    platform::IniFile ini(path(), "trocalia.INI");
    ini.load();
    EXPECT_EQ(ini.read("A", "b"), "1");
    ini.write("TForm1", "Flags", "0");
    EXPECT_EQ(ini.save(), std::nullopt);
    // The new section takes over the CRLF endings already in the file.
    EXPECT_EQ(contents(path()), "[A]\r\nb=1\r\n[TForm1]\r\nFlags=0\r\n");
    // The mask drops Qt's 0x0700 bits, which repeat the rights for the current user; what must
    // remain is 0x6040, that is mode 0640.
    EXPECT_EQ(QFile::permissions(path()) & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"trocalia.INI"}); // no temporary left
}

TEST_F(IniFileTest, MissingFileAndDirectory)
{
    // Neither new nor new/dir exists yet: the load must take that as an empty document, and the
    // save must create both folders.
    const QString deep = dir.filePath("new/dir/trocalia.INI");
    platform::IniFile ini(deep, "trocalia.INI");
    ini.load();
    EXPECT_EQ(ini.read("TForm1", "Flags"), "");
    ini.write("TForm1", "Flags", "0");
    EXPECT_EQ(ini.save(), std::nullopt);
    EXPECT_EQ(contents(deep), "[TForm1]\nFlags=0\n");
}

TEST_F(IniFileTest, ReadOnlyFileIsNotWrittenAndTheErrorNamesIt)
{
    put(path(), "[TForm1]\nFlags=5\n");
    // The folder stays writable, so a rename over the file would still succeed; the save has to
    // respect the file's own mode.
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    platform::IniFile ini(path(), "trocalia.INI");
    ini.load();
    ini.write("TForm1", "Flags", "0");
    EXPECT_EQ(ini.save(), std::optional<QString>(QStringLiteral("No se puede escribir en trocalia.INI")));
    EXPECT_EQ(contents(path()), "[TForm1]\nFlags=5\n");
}

TEST_F(IniFileTest, SymbolicLinkIsFollowed)
{
    const QString target = dir.filePath("real.INI");
    put(target, "[X]\ny=1\n");
    ASSERT_TRUE(QFile::link(target, path()));
    platform::IniFile ini(path(), "trocalia.INI");
    ini.load();
    ini.write("X", "y", "2");
    EXPECT_EQ(ini.save(), std::nullopt);
    // Renaming a new file over the link's own path would turn the link into a plain file and leave
    // real.INI with y=1, so both ends are checked.
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(contents(target), "[X]\ny=2\n");
}

namespace {

// What a load found, and whether a save went through, for what stands at `p`.
struct Outcome {
    QString read;  // the value of [TForm1] NormPos
    bool saved = false;
};

Outcome loadAndSave(const QString& p)
{
    platform::IniFile ini(p, "trocalia.INI");
    ini.load();
    // Read before the write below, so it shows what load() took from disk and not the new 1,2,3,4.
    Outcome o{ini.read("TForm1", "NormPos"), false};
    ini.write("TForm1", "NormPos", "1,2,3,4");
    const auto failed = ini.save();
    o.saved = !failed;
    if (failed) {
        EXPECT_EQ(*failed, "No se puede escribir en trocalia.INI");
    }
    return o;
}

} // namespace

TEST_F(IniFileTest, AFifoIsNeitherWaitedForNorReplaced)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0644), 0);
    // Opening a FIFO to read normally blocks until a writer comes, so this runs on its own thread
    // with a time limit. The future's destructor waits for that thread, so a blocked one would
    // hang the test even after a failure.
    auto result = std::async(std::launch::async, [this] { return loadAndSave(path()); });
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Let the blocked reader go before failing.
        const int w = ::open(QFile::encodeName(path()).constData(), O_WRONLY | O_NONBLOCK);
        ::close(w);
        FAIL() << "waited on the FIFO";
    }
    const Outcome o = result.get();
    EXPECT_EQ(o.read, "");
    EXPECT_FALSE(o.saved);
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(path()).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(IniFileTest, WhatIsNoRegularFileIsNeverReplaced)
{
    // A device node of our own where we may make one (the superuser), else
    // the system's.
    QString device = dir.filePath("null-device");
    // On Linux, character device 1,3 is the null device. With a node of its own, a save that
    // wrongly replaced the target would damage only the temporary folder.
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        device = "/dev/null";
    struct Case {
        const char* what;
        QString linkTo; // empty: the thing itself stands at the path
        // Empty for the link cases; the loop then makes a link to linkTo instead.
        std::function<void()> make;
    } cases[] = {
        {"a link to a device yielding zeros forever", "/dev/zero", {}},
        {"a link to a device node", device, {}},
        {"a directory", {}, [this] { ASSERT_TRUE(QDir().mkdir(path())); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case: remove() takes away a link without touching its target,
        // rmdir() a directory. The call that does not apply just fails.
        QFile::remove(path());
        QDir().rmdir(path());
        if (c.make)
            c.make();
        else
            ASSERT_TRUE(QFile::link(c.linkTo, path()));
        const Outcome o = loadAndSave(path());
        EXPECT_EQ(o.read, "");
        EXPECT_FALSE(o.saved);
        struct stat st {};
        // stat() follows links, so this looks at the target, and it would also catch a link
        // replaced by a plain file.
        ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &st), 0);
        EXPECT_FALSE(S_ISREG(st.st_mode));
    }
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(device).constData(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(IniFileTest, AFilePastTheBoundHoldsNoPlacementAndIsKept)
{
    const QByteArray key = "[TForm1]\nNormPos=100,200,0,0\n";
    struct Case {
        const char* what;
        qint64 size;  // of the whole file, the key at its start
        bool sparse;
        // Also the expected result of the save: a file that was not read must not be written.
        bool read;
    } cases[] = {
        {"exactly at the bound", platform::IniFile::kMaxBytes, false, true},
        {"one byte past it", platform::IniFile::kMaxBytes + 1, false, false},
        {"a sparse gigabyte", qint64(1) << 30, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path());
        {
            // Closed at the end of this block, so the full size is on disk before the load. The
            // key takes 29 bytes and the semicolons after it form one long comment line; the
            // sparse file is only extended, which takes up hardly any disk space.
            QFile f(path());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(key);
            if (c.sparse)
                ASSERT_TRUE(f.resize(c.size));
            else
                f.write(QByteArray(c.size - key.size(), ';'));
        }
        const Outcome o = loadAndSave(path());
        EXPECT_EQ(o.read, c.read ? "100,200,0,0" : "");
        EXPECT_EQ(o.saved, c.read);
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // A file within the bound has been rewritten by now, so only a refused one must keep its
        // size and its first bytes.
        if (!c.read) {
            EXPECT_EQ(f.size(), c.size);
            EXPECT_EQ(f.read(key.size()), key);
        }
    }
}

// Whether this user may write the file is what the system says, not the
// owner's write bit; a save keeps the file's owner, group and mode.
TEST_F(IniFileTest, AnOrdinaryUserWritesWhatTheSystemLetsThemWrite)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser to act as another user";
    const uid_t nobody = 65534;
    const gid_t nogroup = 65534;
    // QTemporaryDir gives access to its owner alone; the other user must be able to enter the
    // folder and create files in it.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    struct Case {
        const char* what;
        uid_t owner;
        gid_t group;
        mode_t mode;
        bool saved;
    } cases[] = {
        {"the superuser's file, readable by all", 0, 0, 0644, false},
        {"writable through the group, owner bit clear", 0, nogroup, 0464, true},
        {"the user's own file", nobody, nogroup, 0644, true},
        {"the user's own file marked read-only", nobody, nogroup, 0444, false},
    };
    const QByteArray before = "[TForm1]\nNormPos=5,6,7,8\n";
    // The system checks one set of bits, the first that applies of owner, group and others. For
    // 0464 with owner 0 and group 65534, the child matches the group and its 6 allows writing; for
    // its own file at 0444 the owner's 4 refuses.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path());
        put(path(), before);
        const QByteArray name = QFile::encodeName(path());
        ASSERT_EQ(::chown(name.constData(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(name.constData(), c.mode), 0);

        // Giving up the superuser's rights cannot be undone, so a child does it and the parent
        // keeps them for the next case.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit, which runs no destructors, so the shared temporary
        // folder is not deleted under the parent. Its status is 0 for saved, 1 for refused and 3
        // when the change of user failed.
        if (child == 0) {
            // The user comes last: once setuid() has dropped the superuser, the groups can no
            // longer be changed.
            if (::setgroups(0, nullptr) != 0 || ::setgid(nogroup) != 0 || ::setuid(nobody) != 0)
                ::_exit(3);
            platform::IniFile ini(path(), "trocalia.INI");
            ini.load();
            ini.write("TForm1", "NormPos", "1,2,3,4");
            ::_exit(ini.save() ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.saved ? 0 : 1);
        EXPECT_EQ(contents(path()), c.saved ? "[TForm1]\nNormPos=1,2,3,4\n" : before);
        struct stat st {};
        ASSERT_EQ(::stat(name.constData(), &st), 0);
        // In the group case a new file made by the child would belong to 65534, while the owner
        // must still be 0.
        EXPECT_EQ(st.st_uid, c.owner);
        EXPECT_EQ(st.st_gid, c.group);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
    }
    // Hidden names are listed too, so a leftover temporary file starting with a dot would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"trocalia.INI"});
}

// What a load refused stays refused at the save, even when an ordinary file
// has taken its place meanwhile: its contents were never read, so writing
// only this program's keys would lose them.
TEST_F(IniFileTest, WhatTheLoadRefusedIsNotWrittenByTheSave)
{
    ASSERT_TRUE(QDir().mkdir(path()));
    platform::IniFile ini(path(), "trocalia.INI");
    ini.load();
    ASSERT_TRUE(QDir().rmdir(path()));
    put(path(), "[Other]\nx=1\n");
    ini.write("TForm1", "NormPos", "1,2,3,4");
    // True here means that the save failed: the optional holds the message.
    EXPECT_TRUE(ini.save());
    EXPECT_EQ(contents(path()), "[Other]\nx=1\n");
}
