// SPDX-License-Identifier: GPL-3.0-or-later
// The INI file's parts that every system shares: its name in errors and the error itself.
#include "platform/ini_file.h"

#include "platform/exception.h"

namespace platform {

IniFile::IniFile(QString path, QString name) : m_path(std::move(path)), m_name(std::move(name)) {}

void IniFile::fail() const
{
    throw Exception(QStringLiteral("No se puede escribir en ") + m_name);
}

void IniFile::take(QByteArray read)
{
    if (read.size() > kMaxBytes) {
        m_refused = true;
        return;
    }
    m_doc = IniDocument(std::move(read));
}

} // namespace platform
