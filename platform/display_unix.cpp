// SPDX-License-Identifier: GPL-3.0-or-later
// The platform choice and the no-display message.
#include "platform/display.h"
#include "platform/program_name.h"

#include <QByteArray>
#include <QString>
#include <QList>
#include <QtGlobal>

#include <unistd.h>
#include <utility>

namespace platform {

// A Wayland client cannot place its window or keep it above others: in a
// Wayland session where the user has not chosen a Qt platform and an X
// server (XWayland) is at hand, the program runs as an X11 client.
void chooseWindowSystem()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    const bool wayland = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")
                         || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (wayland && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

namespace {

QtMessageHandler g_previous = nullptr;
struct Held {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};
QList<Held>* g_held = nullptr;

// The name in the first "..." after `lead` in `text`, if `lead` is there.
QString quotedAfter(const QString& text, QLatin1String lead)
{
    const qsizetype at = text.indexOf(lead);
    if (at < 0)
        return {};
    const qsizetype from = at + lead.size();
    const qsizetype to = text.indexOf(u'"', from);
    return to < 0 ? QString() : text.mid(from, to - from);
}

// What failed, from what the toolkit said before it gave up (`fatal`, its
// last word, lists the platforms it has): the platform it has not, or could
// not load with the display in reach, or else the display.
QString failureLineFrom(const QList<Held>& held, const QString& fatal)
{
    QString missing, unloadable;
    bool display = false;
    for (const Held& m : held) {
        if (missing.isEmpty())
            missing = quotedAfter(m.text, QLatin1String("Could not find the Qt platform plugin \""));
        if (unloadable.isEmpty() && m.text.contains(QLatin1String("even though it was found")))
            unloadable = quotedAfter(m.text, QLatin1String("Could not load the Qt platform plugin \""));
        display = display || m.text.contains(QLatin1String("could not connect to display"))
                  || m.text.contains(QLatin1String("Failed to create wl_display"));
    }
    if (missing.isEmpty() && (display || unloadable.isEmpty()))
        return DisplayCheck::failureLine();
    QString line = missing.isEmpty()
                       ? programMessage(QStringLiteral("no se puede cargar la plataforma de Qt \"%1\"").arg(unloadable))
                       : programMessage(QStringLiteral("no se encuentra la plataforma de Qt \"%1\"").arg(missing));
    const QLatin1String available("Available platform plugins are: ");
    const qsizetype list = fatal.indexOf(available);
    if (list >= 0) {
        QString names = fatal.mid(list + available.size()).trimmed();
        if (names.endsWith(u'.'))
            names.chop(1);
        if (!names.isEmpty())
            line += QStringLiteral("; las que hay son: ") + names;
    }
    return line;
}

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const QByteArray line = failureLineFrom(g_held ? *g_held : QList<Held>(), text).toLocal8Bit() + '\n';
        [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, line.constData(), size_t(line.size()));
        ::_exit(1);
    }
    if (g_held)
        g_held->append({type, context.file, context.function, context.category, context.line, text});
}

} // namespace

QString DisplayCheck::failureLine()
{
    const bool wayland = qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("wayland"));
    const char* variable = wayland ? "WAYLAND_DISPLAY" : "DISPLAY";
    const QString name = qEnvironmentVariable(variable);
    return programMessage(QStringLiteral("no se puede abrir la pantalla "))
           + (name.isEmpty() ? QStringLiteral("(la variable %1 no está definida)").arg(QLatin1String(variable))
                             : QStringLiteral("\"%1\"").arg(name));
}

DisplayCheck::DisplayCheck()
{
    g_held = new QList<Held>;
    g_previous = qInstallMessageHandler(holdOrFail);
}

DisplayCheck::~DisplayCheck()
{
    qInstallMessageHandler(g_previous);
    QList<Held>* held = std::exchange(g_held, nullptr);
    for (const Held& m : *held) {
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        if (g_previous)
            g_previous(m.type, context, m.text);
        else
            qt_message_output(m.type, context, m.text);
    }
    delete held;
}

} // namespace platform
