// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, as a whole process: how it starts and how it ends.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

#include <elf.h>
#include <link.h>
#include <fcntl.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the process catches SIGTERM yet (its handler is installed).
bool catchesSigterm(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

// The dynamic loader this process was started with: the program's is the same.
QString dynamicLoader()
{
    const auto* headers = reinterpret_cast<const ElfW(Phdr)*>(getauxval(AT_PHDR));
    const auto count = getauxval(AT_PHNUM);
    uintptr_t bias = 0;
    for (unsigned long i = 0; i < count; ++i)
        if (headers[i].p_type == PT_PHDR)
            bias = reinterpret_cast<uintptr_t>(headers) - headers[i].p_vaddr;
    for (unsigned long i = 0; i < count; ++i)
        if (headers[i].p_type == PT_INTERP)
            return QString::fromLocal8Bit(reinterpret_cast<const char*>(bias + headers[i].p_vaddr));
    return {};
}

// Starts `command` and, once its window is up (it catches SIGTERM), ends it
// as a session would; true when it showed and ended normally.
bool showsItsWindow(QProcess& p, const QString& command, const QStringList& arguments)
{
    p.start(command, arguments);
    if (!p.waitForStarted())
        return false;
    for (int i = 0; i < 1000 && !catchesSigterm(p.processId()) && p.state() == QProcess::Running; ++i)
        QTest::qSleep(5);
    if (!catchesSigterm(p.processId()))
        return false;
    ::kill(pid_t(p.processId()), SIGTERM);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

// The window's code is found from the program file, wherever the program is:
// beside it, in the installation's place seen from the program's folder, or
// in the installation's own place; a copy renamed keeps its own placement
// file. A module that is not found is said with the places looked in; one cut
// short is said to be damaged, before it is loaded. Run through the dynamic
// loader, the program is still itself.
TEST(WindowModule, FoundFromTheProgramFileAndCheckedBeforeLoading)
{
    const QString module = QFileInfo(QStringLiteral(TROCALIA_BINARY)).absolutePath()
                           + QStringLiteral("/libtrocalia-window.so");
    QFile whole(module);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray moduleBytes = whole.readAll();
    const QString loader = dynamicLoader();
    ASSERT_FALSE(loader.isEmpty());
    enum Shows { Window, NotFound, Damaged };
    const struct Case {
        const char* what;
        const char* moduleAt; // inside the temporary folder, or nullptr
        qsizetype moduleBytes; // how much of the module is there (-1: all)
        bool throughLoader;
        Shows shows;
    } cases[] = {
        {"renamed, its module beside it", "bin/libtrocalia-window.so", -1, false, Window},
        {"renamed, in an installation moved whole", "lib/trocalia/libtrocalia-window.so", -1, false, Window},
        {"renamed, alone", nullptr, 0, false, NotFound},
        {"the module cut short", "bin/libtrocalia-window.so", 100000, false, Damaged},
        {"the module cut in its header", "bin/libtrocalia-window.so", 40, false, Damaged},
        {"the module empty", "bin/libtrocalia-window.so", 0, false, Damaged},
        {"through the loader", "bin/libtrocalia-window.so", -1, true, Window},
        {"through the loader, alone", nullptr, 0, true, NotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir place, config;
        ASSERT_TRUE(QDir(place.path()).mkpath(QStringLiteral("bin")));
        const QString program = place.filePath(QStringLiteral("bin/conv"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TROCALIA_BINARY), program));
        if (c.moduleAt) {
            const QString at = place.filePath(QString::fromLatin1(c.moduleAt));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(at).absolutePath()));
            QFile f(at);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.moduleBytes < 0 ? moduleBytes : moduleBytes.left(c.moduleBytes));
        }
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        p.setProcessEnvironment(env);
        const QString command = c.throughLoader ? loader : program;
        const QStringList arguments = c.throughLoader ? QStringList{program} : QStringList{};
        if (c.shows == Window) {
            EXPECT_TRUE(showsItsWindow(p, command, arguments)) << p.readAllStandardError().constData();
            EXPECT_EQ(QDir(config.path()).entryList(QDir::Files), QStringList{"conv.INI"});
            continue;
        }
        p.start(command, arguments);
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(p.readAllStandardError());
        const QString bin = QFileInfo(program).canonicalPath();
        const QString expected = c.shows == NotFound
                                     ? QStringLiteral("trocalia: no se encuentra el código de la ventana; se ha buscado en "
                                                      "%1/libtrocalia-window.so, %1/../lib/trocalia/libtrocalia-window.so, /")
                                           .arg(bin)
                                     : QStringLiteral("trocalia: no se puede usar el código de la ventana "
                                                      "(%1/libtrocalia-window.so); vuelva a instalar el programa. ")
                                           .arg(bin);
        EXPECT_TRUE(said.startsWith(expected)) << said.toStdString();
        EXPECT_EQ(said.count(u'\n'), 1) << said.toStdString();
        EXPECT_TRUE(QDir(config.path()).isEmpty());
    }

    // --help through the loader names the program's own placement file.
    QProcess help;
    help.start(loader, {QStringLiteral(TROCALIA_BINARY), QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(30000));
    const QByteArray text = help.readAllStandardOutput();
    EXPECT_TRUE(text.contains("/trocalia.INI si es una")) << text.constData();
}

// File names are bytes: in a folder whose name is no UTF-8 (a Latin-1 "ó", as
// old archives and USB sticks have), the module is found beside the program,
// also run through the dynamic loader, and the folder is named with its byte
// as an escape. A module the program cannot use is said before it is loaded,
// with Qt's reason: a FIFO in its place (without waiting on it), and one for
// another kind of computer (another machine, another word size).
TEST(WindowModule, FoundInAFolderWhoseNameIsNoTextAndRefusedWhenItCannotBeUsed)
{
    QFile whole(QFileInfo(QStringLiteral(TROCALIA_BINARY)).absolutePath() + QStringLiteral("/libtrocalia-window.so"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray moduleBytes = whole.readAll();
    QFile programFile(QStringLiteral(TROCALIA_BINARY));
    ASSERT_TRUE(programFile.open(QIODevice::ReadOnly));
    const QByteArray programBytes = programFile.readAll();
    enum Module { Whole, Fifo, OtherMachine, OtherWordSize };
    const struct Case {
        const char* what;
        Module module;
        bool throughLoader;
        const char* says; // after "trocalia: ", or nullptr for the window
        const char* why;  // Qt's reason, after it
    } cases[] = {
        {"beside it", Whole, false, nullptr, nullptr},
        {"through the loader", Whole, true, nullptr, nullptr},
        {"a FIFO in its place", Fifo, false, "el código de la ventana está dañado", ""},
        {"for another machine", OtherMachine, false, "no se puede usar el código de la ventana",
         "(file is for a different processor)"},
        {"for another word size", OtherWordSize, false, "no se puede usar el código de la ventana",
         "(file is for a different word size)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir place, config;
        const QByteArray folder = QFile::encodeName(place.path()) + "/c\xf3" "digo";
        ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
        const auto write = [](const QByteArray& path, const QByteArray& bytes, mode_t mode) {
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
            const bool written = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
            return ::close(fd) == 0 && written;
        };
        ASSERT_TRUE(write(folder + "/conv", programBytes, 0755));
        const QByteArray module = folder + "/libtrocalia-window.so";
        QByteArray bytes = moduleBytes;
        if (c.module == OtherMachine)
            bytes[18] = char(0xB7), bytes[19] = 0; // EM_AARCH64
        if (c.module == OtherWordSize)
            bytes[4] = 1; // ELFCLASS32
        if (c.module == Fifo)
            ASSERT_EQ(::mkfifo(module.constData(), 0644), 0);
        else
            ASSERT_TRUE(write(module, bytes, 0644));
        // (Qt cannot name the folder to remove it.)
        const auto removeFolder = qScopeGuard([folder, module] {
            ::unlink(module.constData());
            ::unlink((folder + "/conv").constData());
            ::rmdir(folder.constData());
        });
        // Started by a name Qt can say, a link; the program resolves it.
        const QString link = place.filePath(QStringLiteral("conv"));
        ASSERT_EQ(::symlink((folder + "/conv").constData(), QFile::encodeName(link).constData()), 0);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        p.setProcessEnvironment(env);
        const QString command = c.throughLoader ? dynamicLoader() : link;
        const QStringList arguments = c.throughLoader ? QStringList{link} : QStringList{};
        if (!c.says) {
            EXPECT_TRUE(showsItsWindow(p, command, arguments)) << p.readAllStandardError().constData();
            continue;
        }
        p.start(command, arguments);
        ASSERT_TRUE(p.waitForFinished(30000)) << "it waited on its module";
        EXPECT_EQ(p.exitCode(), 1);
        const QString said = QString::fromUtf8(p.readAllStandardError());
        const QString expected = QStringLiteral("trocalia: %1 (%2/c\\xf3digo/libtrocalia-window.so)")
                                     .arg(QString::fromUtf8(c.says), place.path());
        EXPECT_TRUE(said.startsWith(expected)) << said.toStdString();
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.why))) << said.toStdString();
        EXPECT_EQ(said.count(u'\n'), 1) << said.toStdString();
    }
}

// The program ended by its session or its terminal: SIGTERM, SIGHUP and
// SIGINT close the window as the user would, which saves its place, and the
// program ends normally. On the offscreen platform.
TEST(EndSignals, EachEndsTheProgramThroughItsClose)
{
    struct Case {
        const char* what;
        QList<int> signals_;
    } cases[] = {
        {"SIGTERM", {SIGTERM}},
        {"SIGHUP", {SIGHUP}},
        {"SIGINT", {SIGINT}},
        {"a second signal on the first", {SIGTERM, SIGTERM}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir config;
        const QString ini = config.filePath(QStringLiteral("trocalia.INI"));
        {
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("[TForm1]\nNormPos=100,200,366,332\n");
        }
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(TROCALIA_BINARY), {});
        ASSERT_TRUE(p.waitForStarted());
        for (int i = 0; i < 1000 && !catchesSigterm(p.processId()); ++i)
            QTest::qSleep(5);
        ASSERT_TRUE(catchesSigterm(p.processId()));
        for (int s : c.signals_)
            ::kill(pid_t(p.processId()), s);
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray saved = f.readAll();
        EXPECT_TRUE(saved.contains("\nNormPos=100,200,")) << saved.constData();
        EXPECT_TRUE(saved.endsWith("Visible=0\n")) << saved.constData(); // saved by the close
        EXPECT_EQ(QDir(config.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"trocalia.INI"});
    }
}

// Without a display the program says so in one line of its own, naming the
// display, and exits with status 1: no core dump.
TEST(Startup, NoDisplayIsOneClearLineAndStatus1)
{
    struct Case {
        const char* what;
        const char* display; // nullptr: not set
        const char* line;
    } cases[] = {
        {"DISPLAY not set", nullptr, "trocalia: no se puede abrir la pantalla (la variable DISPLAY no está definida)\n"},
        {"a display nobody serves", ":1999", "trocalia: no se puede abrir la pantalla \":1999\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (c.display)
            env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(c.display));
        else
            env.remove(QStringLiteral("DISPLAY"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TROCALIA_BINARY), {});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 1);
        EXPECT_EQ(QString::fromLocal8Bit(p.readAllStandardError()), QString::fromUtf8(c.line));
    }
}

// A platform of the toolkit's that is not there is said by its name, with the
// ones there are, not as a display that cannot be opened.
TEST(Startup, APlatformQtLacksIsNamed)
{
    struct Case {
        const char* what;
        QStringList arguments;
        const char* chosen; // QT_QPA_PLATFORM, or nullptr
    } cases[] = {
        {"by option", {QStringLiteral("-platform"), QStringLiteral("nonesuch")}, nullptr},
        {"by variable", {}, "nonesuch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":1999"));
        if (c.chosen)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.chosen));
        else
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TROCALIA_BINARY), c.arguments);
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_TRUE(said.startsWith(QStringLiteral("trocalia: no se encuentra la plataforma de Qt \"nonesuch\"; "
                                                   "las que hay son: ")))
            << said.toStdString();
        EXPECT_TRUE(said.contains(QLatin1String("xcb")) && said.contains(QLatin1String("offscreen")));
        EXPECT_TRUE(said.endsWith(u'\n') && said.count(u'\n') == 1) << "one line";
    }
}

// --help and --version answer on standard output and exit 0 without a
// display, a window or the placement file; an unknown argument gets one line
// on standard error and status 2; Qt's own options keep working.
TEST(CommandLine, AnsweredWithoutADisplay)
{
    struct Case {
        QStringList arguments;
        int status;
        const char* out; // how standard output starts
        const char* err; // how standard error starts
    } cases[] = {
        {{"--help"}, 0, "Uso: trocalia", ""},
        {{"--version"}, 0, "trocalia " TROCALIA_VERSION "\n", ""},
        {{"--bogus"}, 2, "", "trocalia: argumento desconocido «--bogus»"},
        {{"--\x1b]0;owned\x07"}, 2, "", "trocalia: argumento desconocido «--\\x1b]0;owned\\x07»"},
        {{QString::fromUtf8("-ñ\xe2\x80\xae")}, 2, "", "trocalia: argumento desconocido «-ñ\\u202e»"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        QTemporaryDir config;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TROCALIA_BINARY), c.arguments);
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), c.status);
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_TRUE(*c.out ? out.startsWith(QString::fromUtf8(c.out)) : out.isEmpty()) << out.toStdString();
        EXPECT_TRUE(*c.err ? err.startsWith(QString::fromUtf8(c.err)) : err.isEmpty()) << err.toStdString();
        EXPECT_EQ(err.count(u'\n'), *c.err ? 1 : 0);
        EXPECT_TRUE(QDir(config.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    // Qt's own options still reach Qt: -platform offscreen starts the window
    // without any display.
    QTemporaryDir config;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TROCALIA_BINARY), {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    ASSERT_TRUE(p.waitForStarted());
    for (int i = 0; i < 1000 && !catchesSigterm(p.processId()); ++i)
        QTest::qSleep(5);
    QTest::qSleep(200);
    ::kill(pid_t(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(config.filePath(QStringLiteral("trocalia.INI")))); // the window was shown
}

// The numbers' whole form, separators and grouping alike, follows LC_ALL,
// else LC_NUMERIC, else LANG; LC_MESSAGES has no say in it.
TEST(CommandLine, NumbersFollowTheNumbersLocale)
{
    const struct Case {
        QStringList variables; // NAME=value
        QStringList arguments;
        const char* out;
    } cases[] = {
        {{"LANG=es_ES.UTF-8", "LC_NUMERIC=C"}, {"-p", "1000"}, "166386\n"},
        {{"LANG=es_ES.UTF-8", "LC_NUMERIC=C"}, {"-e", "1234567"}, "7419.90\n"},
        {{"LC_NUMERIC=es_ES.UTF-8"}, {"-p", "1000"}, "166.386\n"},
        {{"LANG=es_ES.UTF-8", "LC_MESSAGES=C"}, {"-p", "1000"}, "166.386\n"},
        {{"LANG=es_ES.UTF-8", "LC_NUMERIC=en_US.UTF-8", "LC_ALL=C"}, {"-p", "1000"}, "166386\n"},
        {{"LANG=C", "LC_NUMERIC=", "LC_ALL="}, {"-e", "1234567"}, "7419.90\n"},
        {{"LANG=en_US.UTF-8", "LC_NUMERIC=", "LC_ALL="}, {"-e", "1234567"}, "7,419.90\n"},
        {{}, {"-e", "1234567"}, "7419.90\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variables.join(u' ').toStdString());
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_NUMERIC", "LC_MESSAGES", "LC_CTYPE"})
            env.remove(QString::fromLatin1(name));
        for (const QString& v : c.variables)
            env.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TROCALIA_BINARY), c.arguments);
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_EQ(p.readAllStandardOutput(), QByteArray(c.out));
    }
}

// An answer that cannot be written is a failure, said on standard error:
// standard output full or closed, for a conversion and for --help alike. A
// reader that goes away early (a broken pipe) ends the program without a
// word, as a pipe's writer is expected to end.
TEST(CommandLine, ALostAnswerIsAFailure)
{
    const struct Case {
        const char* shell; // "$0" is the program
        bool said;         // a message and status 1
    } cases[] = {
        {"\"$0\" --a-euros 1000 >/dev/full", true},
        {"yes 1000 | head -n 200000 | \"$0\" -e >/dev/full", true},
        {"\"$0\" -e 1000 >&-", true},
        {"\"$0\" --help >/dev/full", true},
        {"\"$0\" --version >&-", true},
        {"yes 1000 | head -n 200000 | \"$0\" -e | head -n 1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shell);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromUtf8(c.shell), QStringLiteral(TROCALIA_BINARY)});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        if (c.said) {
            EXPECT_EQ(p.exitCode(), 1);
            EXPECT_TRUE(err.startsWith(QStringLiteral("trocalia: no se puede escribir en la salida estándar: ")))
                << err.toStdString();
            EXPECT_EQ(err.count(u'\n'), 1) << err.toStdString();
        } else {
            EXPECT_EQ(p.readAllStandardOutput(), "6.01\n");
            EXPECT_EQ(err, QString());
        }
    }
}

// Ended by a signal, the program never waits on an error box: a save that
// fails is said on standard error, and the program ends all the same.
TEST(EndSignals, AFailedSaveIsSaidOnStandardErrorAndTheProgramEnds)
{
    QTemporaryDir config;
    const QString ini = config.filePath(QStringLiteral("trocalia.INI"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[TForm1]\nNormPos=100,200,366,332\n");
    }
    QFile::setPermissions(ini, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther); // read-only for all
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TROCALIA_BINARY), {});
    ASSERT_TRUE(p.waitForStarted());
    for (int i = 0; i < 1000 && !catchesSigterm(p.processId()); ++i)
        QTest::qSleep(5);
    ::kill(pid_t(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("trocalia: No se puede escribir en trocalia.INI.\n"))) << err.toStdString();
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "[TForm1]\nNormPos=100,200,366,332\n");
}
