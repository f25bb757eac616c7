// SPDX-License-Identifier: GPL-3.0-or-later
// The standard streams on Linux already reach the terminal, in the locale's encoding.
#include "platform/console.h"

#include <QByteArray>

namespace platform {

void useParentConsole() {}

void writeText(std::FILE* stream, QStringView text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

} // namespace platform
