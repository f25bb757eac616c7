// SPDX-License-Identifier: GPL-3.0-or-later
// Running xdg-open as a child the program does not wait for.
#include "platform/url_opener.h"

#include <QProcess>
#include <QStandardPaths>

namespace platform {

// xdg-open, which honours the user's default browser and $BROWSER. Its exit
// status is the error code: 1 bad arguments, 2 not found, 3 a needed tool
// missing, 4 the action failed.
DesktopUrlOpener::DesktopUrlOpener() : DesktopUrlOpener(QStringLiteral("xdg-open")) {}

DesktopUrlOpener::DesktopUrlOpener(QString program) : m_program(std::move(program)) {}

void DesktopUrlOpener::open(const QString& url, std::function<void(unsigned code)> failed)
{
    const QString program =
        m_program.contains(u'/') ? m_program : QStandardPaths::findExecutable(m_program);
    if (program.isEmpty()) {
        failed(kNotStarted);
        return;
    }
    // Not parented: a browser that the opener runs in the foreground must
    // outlive the program, so the process object is never destroyed while
    // it runs, only after it finishes.
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments({url});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit)
                             failed(4);
                         else if (exitCode != 0)
                             failed(unsigned(exitCode));
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         failed(kNotStarted);
                     });
    process->start();
}

} // namespace platform
