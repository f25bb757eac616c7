// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the program's own options before the toolkit starts.
#include "app/command_line.h"

#include "platform/console.h"
#include "platform/program_name.h"

#include <optional>

#ifndef TROCALIA_VERSION
#define TROCALIA_VERSION "0"
#endif

namespace command_line {
namespace {

// Qt's own options, as Qt reads them (with "-" or "--"), and whether each
// takes the next argument as its value.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},   {"qwindowtitle", true},  {"session", true},
    {"display", true},    {"geometry", true},           {"style", true},         {"stylesheet", true},
    {"reverse", false},   {"widgetcount", false},       {"qmljsdebugger", false}, {"nograb", false},
    {"dograb", false},    {"sync", false},
};

Request request(Request::Kind kind, const QString& unknown = {})
{
    Request r;
    r.kind = kind;
    r.unknown = unknown;
    return r;
}

// The options of the CSV mode among the arguments after --a-euros or
// --a-pesetas. Without --columna they are amounts, as they always were (no
// amount begins with "--c" or is "-c", "-s"). With it, every other argument
// is a file; "--" ends the options.
void readCsvOptions(Request& r)
{
    const QStringList given = r.amounts;
    const auto isCsvOption = [](const QString& a) {
        return a == u"-c" || a == u"-s" || a.startsWith(u"--columna") || a.startsWith(u"--separador")
               || a == u"--cabecera" || a == u"--sin-cabecera" || a == u"--junto";
    };
    bool any = false;
    for (const QString& a : given) {
        if (a == u"--")
            break;
        any = any || isCsvOption(a);
    }
    if (!any)
        return;
    r.csv = true;
    r.amounts.clear();
    bool columnsGiven = false;
    const auto valueOf = [&](qsizetype& i, const QString& a, const QString& longName) -> std::optional<QString> {
        if (a.startsWith(longName + u'='))
            return a.mid(longName.size() + 1);
        if (i + 1 < given.size())
            return given[++i];
        r.problem = QStringLiteral("falta el valor de %1").arg(a);
        return std::nullopt;
    };
    for (qsizetype i = 0; i < given.size(); ++i) {
        const QString& a = given[i];
        if (a == u"--") {
            r.amounts << given.mid(i + 1);
            break;
        }
        if (a == u"-c" || a == u"--columna" || a.startsWith(u"--columna=")) {
            const auto v = valueOf(i, a, QStringLiteral("--columna"));
            if (!v)
                return;
            for (const QString& c : v->split(u','))
                r.columns << c.trimmed();
            columnsGiven = true;
        } else if (a == u"-s" || a == u"--separador" || a.startsWith(u"--separador=")) {
            const auto v = valueOf(i, a, QStringLiteral("--separador"));
            if (!v)
                return;
            r.separator = *v;
        } else if (a == u"--cabecera") {
            r.header = Request::Header::Yes;
        } else if (a == u"--sin-cabecera") {
            r.header = Request::Header::No;
        } else if (a == u"--junto") {
            r.beside = true;
        } else if (a.startsWith(u"--") || (a.startsWith(u'-') && a.size() > 1)) {
            r.problem = QStringLiteral("opción desconocida «%1»").arg(a);
            return;
        } else {
            r.amounts << a;
        }
    }
    if (!columnsGiven)
        r.problem = QStringLiteral("--separador, --cabecera, --sin-cabecera y --junto van con --columna");
}

} // namespace

Request read(const QStringList& arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == u"--help")
            return request(Request::Help);
        if (a == u"--version")
            return request(Request::Version);
        if (a == u"--a-euros" || a == u"-e" || a == u"--a-pesetas" || a == u"-p") {
            const bool euros = a == u"--a-euros" || a == u"-e";
            Request r = request(euros ? Request::ToEuros : Request::ToPesetas);
            r.amounts = arguments.mid(i + 1);
            readCsvOptions(r);
            if (!r.csv && !r.amounts.isEmpty() && r.amounts.first() == u"--")
                r.amounts.removeFirst();
            return r;
        }
        QStringView name = a;
        if (name.startsWith(u"--"))
            name = name.mid(2);
        else if (name.startsWith(u'-'))
            name = name.mid(1);
        else
            return request(Request::Unknown, a);
        const qsizetype eq = name.indexOf(u'=');
        const QStringView bare = eq < 0 ? name : name.left(eq);
        bool known = false;
        for (const QtOption& o : kQtOptions) {
            if (bare != QLatin1StringView(o.name))
                continue;
            known = true;
            if (o.takesValue && eq < 0)
                ++i; // its value
        }
        if (!known)
            return request(Request::Unknown, a);
    }
    return {};
}

QString helpText()
{
    return QStringLiteral(
               "Uso: trocalia [--help | --version]\n"
               "     trocalia --a-euros | --a-pesetas [IMPORTE...]\n"
               "     trocalia --a-euros | --a-pesetas --columna LISTA [OPCIÓN...] [FICHERO...]\n"
               "Conversor de pesetas y euros a 166,386 pesetas el euro: una ventana pequeña,\n"
               "siempre visible, con un campo para pesetas y otro para euros.\n"
               "\n"
               "  -e, --a-euros     convierte a euros los importes en pesetas dados, o los de\n"
               "                    la entrada estándar, uno por línea, sin abrir ventana\n"
               "  -p, --a-pesetas   convierte a pesetas los importes en euros, igual\n"
               "  --help            muestra esta ayuda y termina\n"
               "  --version         muestra la versión y termina\n"
               "\n"
               "Con --columna, convierte columnas de ficheros CSV (o de la entrada estándar)\n"
               "y deja igual todo lo demás: trocalia -e -c LISTA [FICHERO...]\n"
               "  -c, --columna LISTA   las columnas de importes, separadas por comas: por su\n"
               "                        número (desde 1) o por su nombre en la cabecera\n"
               "  -s, --separador SEP   el separador de campos: un carácter, o «tab»; si no,\n"
               "                        «;» donde los números llevan coma decimal y «,» donde\n"
               "                        llevan punto\n"
               "  --cabecera            la primera fila es la cabecera (si no se dice, lo es\n"
               "                        cuando en una columna nombrada no hay un importe)\n"
               "  --sin-cabecera        la primera fila ya son datos\n"
               "  --junto               pone el importe convertido en un campo nuevo detrás de\n"
               "                        cada columna, en vez de en su lugar\n"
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

QString unknownText(const QString& argument)
{
    return platform::programMessage(QStringLiteral("argumento desconocido «%1»; pruebe «%2 --help».\n")
                                        .arg(platform::printable(argument), platform::kProgramName));
}

} // namespace command_line
