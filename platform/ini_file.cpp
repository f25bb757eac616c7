// SPDX-License-Identifier: GPL-3.0-or-later
// The INI file's parts that every system shares: its name in errors and the error itself.
#include "platform/ini_file.h"

#include <algorithm>

namespace platform {

IniFile::IniFile(QString path, QString name) : m_path(std::move(path)), m_name(std::move(name)) {}

std::optional<QString> IniFile::save()
{
    if (replaceOnDisk())
        return std::nullopt;
    return QStringLiteral("No se puede escribir en ") + m_name;
}

std::optional<QByteArray> IniFile::readBounded(qsizetype expected,
                                               const std::function<qsizetype(char*, qsizetype)>& readSome)
{
    // The spare byte leaves room for the read that finds the end: 300 expected bytes allocate 301,
    // so an unchanged file needs no second allocation.
    QByteArray bytes(std::clamp<qsizetype>(expected, 0, kMaxBytes) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got <= kMaxBytes) {
        // A full buffer means more came than expected. Without this growth the next call would get
        // a room of 0, and its answer of 0 would pass for the end, cutting the text short.
        if (got == bytes.size())
            bytes.resize(kMaxBytes + 1);
        const qsizetype n = readSome(bytes.data() + got, bytes.size() - got);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        got += n;
    }
    if (got > kMaxBytes)
        return std::nullopt;
    bytes.truncate(got);
    return bytes;
}

void IniFile::take(qsizetype expected, const std::function<qsizetype(char*, qsizetype)>& readSome)
{
    // On refusal m_doc stays as load() emptied it, and m_refused makes replaceOnDisk() fail before
    // it touches the disk.
    if (auto bytes = readBounded(expected, readSome))
        m_doc = IniDocument(std::move(*bytes), newLineEnding());
    else
        m_refused = true;
}

} // namespace platform
