// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the program's own options before the toolkit starts.
#include "app/command_line.h"

#include "platform/console.h"
#include "platform/program_name.h"

#ifndef TROCALIA_VERSION
// Stands in only when the build defines no version. It has to be a string literal, because
// versionText() joins it to the literals beside it.
#define TROCALIA_VERSION "0"
#endif

namespace command_line {
namespace {

// Qt's own options, as Qt reads them (with "-" or "--"), and whether each
// takes the next argument as its value.
struct QtOption {
    const char* name;
    // True when the value may come as a separate argument, which read() then has to skip:
    // otherwise the "xcb" of "-platform xcb" would be reported as unknown.
    bool takesValue;
};
// Written without dashes, since read() strips them before comparing. The comparison is exact, so
// each name must be complete and appear once.
constexpr QtOption kQtOptions[] = {
    {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},   {"qwindowtitle", true},  {"session", true},
    {"display", true},    {"geometry", true},           {"style", true},         {"stylesheet", true},
    {"reverse", false},   {"widgetcount", false},       {"qmljsdebugger", false}, {"nograb", false},
    {"dograb", false},    {"sync", false},
};

} // namespace

// Goes from left to right, and the first argument that decides ends the reading: "-style fusion
// --help" gives Help, "abc --help" gives Unknown with "abc". Qt's options decide nothing, so a
// line holding only those gives Run.
Request read(const QStringList& arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == u"--help")
            return {Request::Help, {}, {}};
        if (a == u"--version")
            return {Request::Version, {}, {}};
        if (a == u"--a-euros" || a == u"-e" || a == u"--a-pesetas" || a == u"-p") {
            const bool euros = a == u"--a-euros" || a == u"-e";
            // With the option last this list is empty, which batch_conversion::run() takes as the
            // request to read standard input.
            QStringList amounts = arguments.mid(i + 1);
            // Only one leading "--" is dropped: "-e -- -5" leaves the single amount "-5". Any
            // later "--" stays in the list as an amount.
            if (!amounts.isEmpty() && amounts.first() == u"--")
                amounts.removeFirst();
            return {euros ? Request::ToEuros : Request::ToPesetas, {}, amounts};
        }
        // One or two dashes are equal for Qt's options only; "-help" gets this far and ends as
        // Unknown. A lone "-" or "--" leaves an empty name, which matches no option.
        QStringView name = a;
        if (name.startsWith(u"--"))
            name = name.mid(2);
        else if (name.startsWith(u'-'))
            name = name.mid(1);
        else
            return {Request::Unknown, a, {}};
        // In "-platform=xcb" the name is what precedes the "=", here "platform", and the value is
        // already in the same argument, so nothing more is skipped.
        const qsizetype eq = name.indexOf(u'=');
        const QStringView bare = eq < 0 ? name : name.left(eq);
        bool known = false;
        for (const QtOption& o : kQtOptions) {
            if (bare != QLatin1StringView(o.name))
                continue;
            known = true;
            // The value is skipped unread, so in "-style --help" the second word is a style and no
            // help is shown. If the value is absent, i passes the end and the outer loop simply
            // stops.
            if (o.takesValue && eq < 0)
                ++i; // its value
        }
        if (!known)
            return {Request::Unknown, a, {}};
    }
    return {};
}

QString helpText()
{
    return QStringLiteral(
               "Uso: trocalia [--help | --version]\n"
               "     trocalia --a-euros | --a-pesetas [IMPORTE...]\n"
               "Conversor de pesetas y euros a 166,386 pesetas el euro: una ventana pequeña,\n"
               "siempre visible, con un campo para pesetas y otro para euros.\n"
               "\n"
               "  -e, --a-euros     convierte a euros los importes en pesetas dados, o los de\n"
               "                    la entrada estándar, uno por línea, sin abrir ventana\n"
               "  -p, --a-pesetas   convierte a pesetas los importes en euros, igual\n"
               "  --help            muestra esta ayuda y termina\n"
               "  --version         muestra la versión y termina\n"
               "\n")
        + systemHelpText();
}

QString versionText()
{
    return QStringLiteral("trocalia " TROCALIA_VERSION "\n"
                          "Copyright (C) The Trocalia developers\n"
                          "Licencia GPLv3+: GNU GPL versión 3 o posterior <https://gnu.org/licenses/gpl.html>.\n"
                          "Es software libre: puede modificarlo y redistribuirlo. No hay NINGUNA GARANTÍA.\n");
}

// Both values go in with one arg() call, so a "%2" inside the user's argument stays as typed
// instead of being replaced by the program's name.
QString unknownText(const QString& argument)
{
    return platform::programMessage(QStringLiteral("argumento desconocido «%1»; pruebe «%2 --help».\n")
                                        .arg(platform::printable(argument), platform::kProgramName));
}

} // namespace command_line
