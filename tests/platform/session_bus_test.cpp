// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: a session bus that never answers is found out in bounded time and left out.
#include "platform/session_bus.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// A listening socket at `path`; with `answer`, a server that answers the
// first line of every connection with it.
struct FakeBus {
    int fd = -1;
    std::thread server;
    FakeBus(const QByteArray& path, const char* answer)
    {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un sa{};
        sa.sun_family = AF_UNIX;
        std::strncpy(sa.sun_path, path.constData(), sizeof sa.sun_path - 1);
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa), 0);
        EXPECT_EQ(::listen(fd, 8), 0);
        if (answer)
            server = std::thread([this, answer] {
                const int c = ::accept(fd, nullptr, nullptr);
                char buf[128];
                if (c >= 0 && ::recv(c, buf, sizeof buf, 0) > 0)
                    [[maybe_unused]] auto n = ::send(c, answer, std::strlen(answer), MSG_NOSIGNAL);
                if (c >= 0)
                    ::close(c);
            });
    }
    ~FakeBus()
    {
        if (server.joinable())
            server.join();
        ::close(fd);
    }
};

} // namespace

TEST(SessionBus, ABusThatNeverAnswersIsFoundOutInBoundedTime)
{
    QTemporaryDir dir;
    const QByteArray silent = QFile::encodeName(dir.filePath("silent"));
    const QByteArray answering = QFile::encodeName(dir.filePath("answering"));
    FakeBus quiet(silent, nullptr); // accepts (by its backlog) and never answers
    FakeBus bus(answering, "OK 0123456789abcdef\r\n");
    using namespace std::chrono;
    const auto start = steady_clock::now();
    EXPECT_TRUE(platform::busIsSilent("unix:path=" + silent, milliseconds(200)));
    EXPECT_LT(steady_clock::now() - start, seconds(5));
    EXPECT_FALSE(platform::busIsSilent("unix:path=" + answering + ",guid=1234", milliseconds(2000)));
    // Nobody listening, or an address of another kind: the toolkit finds out by itself.
    EXPECT_FALSE(platform::busIsSilent("unix:path=" + QFile::encodeName(dir.filePath("none")), milliseconds(200)));
    EXPECT_FALSE(platform::busIsSilent("tcp:host=localhost,port=1", milliseconds(200)));
}

TEST(SessionBus, ASilentBusIsLeftOutOfTheProgram)
{
    QTemporaryDir dir;
    const QByteArray silent = QFile::encodeName(dir.filePath("silent"));
    FakeBus quiet(silent, nullptr);
    const QByteArray before = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + silent);
    EXPECT_TRUE(platform::leaveOutSilentSessionBus(std::chrono::milliseconds(200)));
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
    qputenv("DBUS_SESSION_BUS_ADDRESS", before);
}

// With no bus named at all (neither an address nor a runtime folder holding
// one), the toolkit would start a bus of its own through the display, which
// no screen reader knows and which has been seen to hang the start for good:
// none is joined.
TEST(SessionBus, NoBusNamedIsLeftOut)
{
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const bool hadAddress = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_TRUE(platform::leaveOutSilentSessionBus(std::chrono::milliseconds(200)));
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
    if (hadAddress)
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (hadRuntime)
        qputenv("XDG_RUNTIME_DIR", runtime);
}
