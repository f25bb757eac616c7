// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the platform choice and the no-display message.
#include "platform/display.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

// Sets the session's variables, runs the choice, and gives back what it chose.
QByteArray chosenPlatform(const char* sessionType, const char* waylandDisplay, const char* display,
                          const char* userChoice)
{
    const auto set = [](const char* name, const char* value) {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    };
    set("XDG_SESSION_TYPE", sessionType);
    set("WAYLAND_DISPLAY", waylandDisplay);
    set("DISPLAY", display);
    set("QT_QPA_PLATFORM", userChoice);
    platform::chooseWindowSystem();
    const QByteArray r = qgetenv("QT_QPA_PLATFORM");
    qunsetenv("QT_QPA_PLATFORM");
    return r;
}

} // namespace

TEST(Display, WaylandSessionsRunThroughXWayland)
{
    EXPECT_EQ(chosenPlatform("wayland", "wayland-0", ":0", nullptr), "xcb");
    EXPECT_EQ(chosenPlatform(nullptr, "wayland-0", ":0", nullptr), "xcb");
    EXPECT_EQ(chosenPlatform("wayland", "wayland-0", ":0", "wayland"), "wayland"); // the user's choice stands
    EXPECT_EQ(chosenPlatform("wayland", "wayland-0", nullptr, nullptr), "");       // no XWayland: Qt decides
    EXPECT_EQ(chosenPlatform("x11", nullptr, ":0", nullptr), "");                  // X11 session: untouched
}
