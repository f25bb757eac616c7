// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the program's own options before the toolkit starts.
#include "app/command_line.h"

#include "platform/console.h"
#include "platform/program_name.h"


#ifndef TROCALIA_VERSION
// A build that sets its own value must give a string literal too, since versionText() joins it to
// the literals around it at compile time.
#define TROCALIA_VERSION "0"
#endif

namespace command_line {

using namespace Qt::StringLiterals;
namespace {

// Qt's own options, as Qt reads them (with "-" or "--"), and whether each
// takes the next argument as its value.
struct QtOption {
    // Without dashes: read() strips one or two before it compares, and cuts off any "=value".
    const char* name;
    bool takesValue;
};
// Names are matched whole. A wrong flag misreads the argument after the option: with `style`
// marked false, "-style fusion" would end in Unknown, for "fusion" has no dash.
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
// --a-pesetas. Without --columna or one of its options they are amounts, as
// they always were (no amount is "-c" or "-s" or begins with "--"). With
// them, every other argument is a file; "--" ends the options.
void readCsvOptions(Request& r)
{
    const QStringList given = r.amounts;
    // All is gathered in a copy, and `r` is replaced only once an option of this mode has been
    // seen. So "-e -5 10" keeps both amounts, although the loop notes "-5" as an unknown option on
    // its way.
    Request csv = r;
    csv.csv = true;
    csv.amounts.clear();
    bool sawOption = false;
    bool columnsGiven = false;
    QString unknownOption, missingValue, separator;
    // An option's value: after "=" in its long form, else the next argument.
    const auto valueOf = [&](qsizetype& i, const QString& a, QLatin1StringView longName) {
        // Set even when the value turns out to be missing, so that a lone "-c" is reported and not
        // taken for an amount.
        sawOption = true;
        // is() has already made sure that "=" follows the long name, hence the one character
        // skipped: "--columna=2,3" gives "2,3". An empty value after "=" is not a missing one; for
        // --columna it becomes an empty column, refused further down.
        if (a.startsWith(longName) && a.size() > longName.size())
            return a.mid(longName.size() + 1);
        // `i` is the loop's own index, moved on so that the value is not read again as an option
        // or a file. Whatever stands there is taken, one with a dash too.
        if (i + 1 < given.size())
            return given[++i];
        missingValue = a;
        return QString();
    };
    // The long form must end there or go on with "=", so "--columnas" does not match and is left
    // for the unknown options.
    const auto is = [](const QString& a, QLatin1StringView shortName, QLatin1StringView longName) {
        return a == shortName || a == longName || (a.startsWith(longName) && a.mid(longName.size()).startsWith(u'='));
    };
    for (qsizetype i = 0; i < given.size(); ++i) {
        const QString& a = given[i];
        // What follows is taken as files, dashes or not. "--" does not count as an option of this
        // mode: with none before it, `r` stays as it was and read() deals with it.
        if (a == u"--") {
            csv.amounts << given.mid(i + 1);
            break;
        }
        if (is(a, "-c"_L1, "--columna"_L1)) {
            const QString list = valueOf(i, a, "--columna"_L1);
            // Without this test a missing value would also add an empty column. Repeated lists add
            // up: "-c 1 -c 3" names both. Empty parts are kept, so "1,,3" reaches the check below,
            // which refuses it.
            if (missingValue.isEmpty())
                for (const QString& c : list.split(u','))
                    csv.columns << c.trimmed();
            columnsGiven = true;
        } else if (is(a, "-s"_L1, "--separador"_L1)) {
            separator = valueOf(i, a, "--separador"_L1);
        } else if (a == u"--cabecera" || a == u"--sin-cabecera") {
            csv.header = a == u"--cabecera" ? csv_conversion::Options::Header::Yes : csv_conversion::Options::Header::No;
            sawOption = true;
        } else if (a == u"--junto") {
            csv.beside = sawOption = true;
        } else if (a.startsWith(u'-') && a.size() > 1) {
            // A lone "-" does not come here: it is kept as a file, and csv_conversion::run() reads
            // standard input for it. The first unknown option is the one reported.
            if (unknownOption.isEmpty())
                unknownOption = a;
            // A misspelling such as "--columnas" still selects this mode, so that it is reported
            // as an option instead of being converted as an amount.
            sawOption = sawOption || a.startsWith(u"--columna") || a.startsWith(u"--separador");
        } else {
            csv.amounts << a;
        }
    }
    if (!sawOption)
        return;
    r = csv;
    // Fields are split and joined by a single byte, hence the limit of 0x80. "€" is one character
    // but above it, so `r.separator` stays unset while `separator` has text, which is what the
    // checks below look for.
    if (separator == u"tab")
        r.separator = '\t';
    else if (separator.size() == 1 && separator[0].unicode() < 0x80)
        r.separator = char(separator[0].unicode());
    // The first problem found is the one told. A missing value comes before the rest because it
    // can cause them: "-s" alone would otherwise be blamed on the absent --columna.
    if (!missingValue.isEmpty())
        r.problem = QStringLiteral("falta el valor de %1").arg(missingValue);
    else if (!unknownOption.isEmpty())
        r.problem = QStringLiteral("opción desconocida «%1»").arg(unknownOption);
    else if (!columnsGiven)
        r.problem = QStringLiteral("--separador, --cabecera, --sin-cabecera y --junto van con --columna");
    else if (!separator.isEmpty() && !r.separator)
        r.problem = QStringLiteral("el separador «%1» no es un carácter ASCII ni «tab»").arg(separator);
    else if (r.separator && (*r.separator == '"' || *r.separator == '\r' || *r.separator == '\n' || *r.separator == '\0'))
        r.problem = QStringLiteral("el separador no puede ser una comilla ni un salto de línea");
    // What is no number from 1 up counts as a name, so "0" with --sin-cabecera is refused here as
    // a column named by its header.
    for (const QString& c : r.columns) {
        if (!r.problem.isEmpty())
            break;
        if (c.isEmpty())
            r.problem = QStringLiteral("hay una columna vacía en la lista de --columna");
        else if (!csv_conversion::isColumnNumber(c) && r.header == csv_conversion::Options::Header::No)
            r.problem =
                QStringLiteral("la columna «%1» se nombra por su cabecera, y --sin-cabecera dice que no la hay").arg(c);
    }
    if (!r.problem.isEmpty())
        r.kind = Request::Unknown;
}

} // namespace

// Arguments are read in order, and the first of the program's own options decides. What follows
// --a-euros or --a-pesetas is not looked at here: in "-e --help" the second word is an amount.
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
            // Only a leading "--" is dropped, so "-e -- -5" converts "-5". In the CSV mode
            // readCsvOptions() has already consumed it.
            if (!r.csv && !r.amounts.isEmpty() && r.amounts.first() == u"--")
                r.amounts.removeFirst();
            return r;
        }
        QStringView name = a;
        // Two dashes are tried first, since such a name begins with one dash as well. A lone "-"
        // leaves an empty name, which is in no entry and so ends as unknown.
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
            // The value is passed over unread: in "-style --help" the second word does not ask for
            // help. "-style=fusion" carries its own value and skips nothing. With the value absent
            // at the end, `i` passes the size and the loop simply ends.
            if (o.takesValue && eq < 0)
                ++i; // its value
        }
        if (!known)
            return request(Request::Unknown, a);
    }
    // Relies on Run being the default kind of a Request.
    return {};
}

// The options told here are those readCsvOptions() takes, and the default separator is the rule of
// listSeparatorFor(); a change there needs one here.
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
    return misuseText(QStringLiteral("argumento desconocido «%1»").arg(argument));
}

// Both values go into one arg() call, which fills the places in a single pass, so a "%2" typed by
// the user within `why` is not replaced by the program's name.
QString misuseText(const QString& why)
{
    return platform::programMessage(
        QStringLiteral("%1; pruebe «%2 --help».\n").arg(platform::printable(why), platform::kProgramName));
}

} // namespace command_line
