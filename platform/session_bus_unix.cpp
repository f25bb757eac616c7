// SPDX-License-Identifier: GPL-3.0-or-later
// The first step of a D-Bus handshake, with a time limit.
#include "platform/session_bus.h"

#include <QList>
#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

// The socket address of the first unix entry of a bus address, if any.
bool unixSocketOf(const QByteArray& address, sockaddr_un* sa, socklen_t* length)
{
    for (const QByteArray& entry : address.split(';')) {
        if (!entry.startsWith("unix:"))
            continue;
        for (const QByteArray& pair : entry.mid(5).split(',')) {
            const bool path = pair.startsWith("path="), abstract = pair.startsWith("abstract=");
            if (!path && !abstract)
                continue;
            const QByteArray value = QByteArray::fromPercentEncoding(pair.mid(pair.indexOf('=') + 1));
            const qsizetype offset = abstract ? 1 : 0; // an abstract name starts with a NUL byte
            if (value.isEmpty() || value.size() + offset >= qsizetype(sizeof sa->sun_path))
                return false;
            std::memset(sa, 0, sizeof *sa);
            sa->sun_family = AF_UNIX;
            std::memcpy(sa->sun_path + offset, value.constData(), size_t(value.size()));
            *length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + value.size() + (abstract ? 0 : 1));
            return true;
        }
    }
    return false;
}

bool waitFor(int fd, short events, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, int(left.count()));
        if (n < 0 && errno == EINTR)
            continue;
        return n > 0;
    }
}

} // namespace

// Only the first "unix:path=" or "unix:abstract=" entry of the address is
// tried; an address of another kind is not ours to try (the toolkit's own
// rules apply) and does not count as silent.
bool busIsSilent(const QByteArray& address, std::chrono::milliseconds timeout)
{
    sockaddr_un sa{};
    socklen_t length = 0;
    if (!unixSocketOf(address, &sa, &length))
        return false;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    bool answered = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&sa), length) == 0
        || ((errno == EINPROGRESS || errno == EAGAIN) && waitFor(fd, POLLOUT, deadline))) {
        // The first line of the D-Bus handshake; any server answers it at once.
        const QByteArray uid = QByteArray::number(qulonglong(::geteuid())).toHex();
        const QByteArray hello = QByteArray(1, '\0') + "AUTH EXTERNAL " + uid + "\r\n";
        char reply[64];
        answered = ::send(fd, hello.constData(), size_t(hello.size()), MSG_NOSIGNAL) == hello.size()
                   && waitFor(fd, POLLIN, deadline) && ::recv(fd, reply, sizeof reply, 0) > 0;
    } else {
        // Nobody listens there: the toolkit finds that out at once by itself.
        answered = true;
    }
    ::close(fd);
    return !answered;
}

bool leaveOutSilentSessionBus(std::chrono::milliseconds timeout)
{
    QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    bool silent = false;
    if (address.isEmpty()) {
        // No bus named: the D-Bus library would start one of its own through
        // the display (autolaunch), which no screen reader knows of and which
        // can keep the start waiting for good. None is joined.
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        address = "unix:path=" + runtime + "/bus";
        silent = runtime.isEmpty() || ::access((runtime + "/bus").constData(), F_OK) != 0;
    }
    if (!silent && !busIsSilent(address, timeout))
        return false;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return true;
}

} // namespace platform
