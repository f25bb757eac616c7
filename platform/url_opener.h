// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a web address with the desktop's opener, without waiting for it.
#pragma once

#include "platform/services.h"

namespace platform {

// Opens web addresses with the desktop's own opener, xdg-open, which honours
// the user's default browser and $BROWSER. It runs as a child process that
// the program does not wait for; its exit status is the error code
// (1 bad arguments, 2 not found, 3 a needed tool missing, 4 the action
// failed), and 2 when no opener can be started at all.
class DesktopUrlOpener final : public UrlOpener {
public:
    // `program` is the opener to run; by default xdg-open from the PATH.
    explicit DesktopUrlOpener(QString program = QStringLiteral("xdg-open"));
    void open(const QString& url, std::function<void(unsigned code)> failed) override;

    // The code reported when the opener cannot be started.
    static constexpr unsigned kNotStarted = 2;

private:
    QString m_program;
};

} // namespace platform
