// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a web address with the desktop's opener, without waiting for it.
#pragma once

#include "platform/services.h"

namespace platform {

// Opens web addresses with the desktop's own opener, which starts the user's
// default browser; the program does not wait for it. When it fails, `failed`
// gets its error code as the system's opener reports it, or kNotStarted when
// no opener can be started at all.
class DesktopUrlOpener final : public UrlOpener {
public:
    // The desktop's own opener.
    DesktopUrlOpener();
    // `program` instead, run with the address as its one argument.
    explicit DesktopUrlOpener(QString program);
    void open(const QString& url, std::function<void(unsigned code)> failed) override;

    // The code reported when the opener cannot be started.
    static constexpr unsigned kNotStarted = 2;

private:
    QString m_program; // empty for the desktop's own
};

} // namespace platform
