// SPDX-License-Identifier: GPL-3.0-or-later
// The XDG configuration folder; earlier versions kept their file there too.
#include "platform/config_location.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace {

// $HOME, or where it is unset or empty the home folder of the user's account.
QString homeDirectory()
{
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        return home;
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir && *account->pw_dir)
        return QFile::decodeName(account->pw_dir);
    return QDir::rootPath();
}

} // namespace

// By the XDG base directory rules: $XDG_CONFIG_HOME when it is an absolute
// path (a relative one is invalid and ignored), else ~/.config.
QString configDirectory()
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return QDir::cleanPath(xdg);
    return QDir::cleanPath(homeDirectory() + QStringLiteral("/.config"));
}

QStringList earlierLocations(const QString&)
{
    return {};
}

} // namespace platform
