// SPDX-License-Identifier: GPL-3.0-or-later
// The program's exception, which carries the message the error box shows. It shows nothing.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace platform {

// An error meant for the user: its message is the text the error box shows.
class Exception : public std::exception {
public:
    explicit Exception(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// What the error box shows for a message: a full stop is added when the last
// character sorts after "." ("...: 2" becomes "...: 2."), so a text already
// ending in "." or in a character below it, and an empty text, stay as they are.
QString errorBoxText(const QString& message);

} // namespace platform
