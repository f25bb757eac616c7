// SPDX-License-Identifier: GPL-3.0-or-later
// The XDG configuration folder; earlier versions kept their file there too.
#include "platform/config_location.h"

#include <QStandardPaths>

namespace platform {

QString configDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QStringList earlierLocations(const QString&)
{
    return {};
}

} // namespace platform
