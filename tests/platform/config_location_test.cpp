// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: where the placement file's folder is, by the XDG base directory rules, whatever the environment holds.
#include "platform/config_location.h"

#include "support/printers.h"
#include "support/scoped_variable.h"

#include <QDir>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <optional>

// XDG_CONFIG_HOME when it is an absolute path; a relative one is invalid and
// ignored (it would put the file wherever the program was started from).
// Without it, ~/.config; without HOME, the home folder of the user's account.
TEST(ConfigLocation, FollowsTheXdgRules)
{
    const QString account = QFile::decodeName(::getpwuid(::getuid())->pw_dir);
    const struct Case {
        const char* what;
        std::optional<QByteArray> xdg, home;
        QString folder;
    } cases[] = {
        {"an absolute XDG_CONFIG_HOME", QByteArray("/srv/cfg"), QByteArray("/home/ana"), QStringLiteral("/srv/cfg")},
        {"with a trailing slash", QByteArray("/srv/cfg/"), QByteArray("/home/ana"), QStringLiteral("/srv/cfg")},
        {"a relative XDG_CONFIG_HOME", QByteArray("relcfg"), QByteArray("/home/ana"), QStringLiteral("/home/ana/.config")},
        {"a dotted relative one", QByteArray("./cfg"), QByteArray("/home/ana"), QStringLiteral("/home/ana/.config")},
        {"an empty XDG_CONFIG_HOME", QByteArray(""), QByteArray("/home/ana"), QStringLiteral("/home/ana/.config")},
        {"none", std::nullopt, QByteArray("/home/ana"), QStringLiteral("/home/ana/.config")},
        {"no HOME either", std::nullopt, std::nullopt, account + QStringLiteral("/.config")},
        {"an empty HOME", std::nullopt, QByteArray(""), account + QStringLiteral("/.config")},
        {"a relative XDG_CONFIG_HOME and no HOME", QByteArray("relcfg"), std::nullopt, account + QStringLiteral("/.config")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedVariable xdg("XDG_CONFIG_HOME", c.xdg);
        const ScopedVariable home("HOME", c.home);
        EXPECT_EQ(platform::configDirectory(), QDir::cleanPath(c.folder));
    }
}
