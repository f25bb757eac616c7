// SPDX-License-Identifier: GPL-3.0-or-later
// The user's application data folder, and the Windows directory where earlier versions kept their file.
#include "platform/config_location.h"

#include <QDir>

#include <windows.h>
#include <shlobj.h>

namespace platform {

QString configDirectory()
{
    // %APPDATA% is the roaming folder Windows sets for every user; asked of
    // the shell where it is missing.
    const QString appData = qEnvironmentVariable("APPDATA");
    if (!appData.isEmpty())
        return QDir::fromNativeSeparators(appData);
    PWSTR path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &path)))
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return folder;
}

QStringList earlierLocations(const QString& fileName)
{
    QStringList places;
    // An ordinary user's writes to the Windows directory were redirected
    // here since Vista; the copy there is the one the user last saw.
    PWSTR local = nullptr;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &local)))
        places << QDir::fromNativeSeparators(QString::fromWCharArray(local)) + QStringLiteral("/VirtualStore/Windows/")
                      + fileName;
    CoTaskMemFree(local);
    wchar_t windows[MAX_PATH];
    const UINT n = GetWindowsDirectoryW(windows, MAX_PATH);
    if (n > 0 && n < MAX_PATH)
        places << QDir::fromNativeSeparators(QString::fromWCharArray(windows, int(n))) + u'/' + fileName;
    return places;
}

} // namespace platform
