// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the program's own command line.
#include "app/command_line.h"
#include "placement/placement_words.h"

#include <QCoreApplication>

#include "support/printers.h"

#include <gtest/gtest.h>

using command_line::Request;

TEST(CommandLine, OursQtsAndUnknown)
{
    struct Case {
        QStringList arguments;
        Request::Kind kind;
        const char* unknown;
    } cases[] = {
        {{}, Request::Run, ""},
        {{"--help"}, Request::Help, ""},
        {{"--version"}, Request::Version, ""},
        {{"-platform", "offscreen"}, Request::Run, ""},
        {{"--platform", "xcb", "--version"}, Request::Version, ""},
        {{"-style=fusion", "-reverse"}, Request::Run, ""},
        {{"-display", ":1", "-geometry", "300x200"}, Request::Run, ""},
        {{"-platform", "--help"}, Request::Run, ""}, // "--help" is the platform's name here
        {{"--bogus"}, Request::Unknown, "--bogus"},
        {{"-h"}, Request::Unknown, "-h"},
        {{"1000"}, Request::Unknown, "1000"},       // the window program takes no arguments
        {{"-reverse", "x"}, Request::Unknown, "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Request r = command_line::read(c.arguments);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.unknown, QString::fromLatin1(c.unknown));
    }
}

// The conversions take every argument after them as an amount, "-5" and
// "--help" too; a "--" right after the option is passed over.
TEST(CommandLine, ConversionsTakeTheRestAsAmounts)
{
    const struct Case {
        QStringList arguments;
        Request::Kind kind;
        QStringList amounts;
    } cases[] = {
        {{"--a-euros", "1000", "2500"}, Request::ToEuros, {"1000", "2500"}},
        {{"-e"}, Request::ToEuros, {}},
        {{"--a-pesetas", "6,01"}, Request::ToPesetas, {"6,01"}},
        {{"-p", "-5", "--help"}, Request::ToPesetas, {"-5", "--help"}},
        {{"-p", "--", "-5"}, Request::ToPesetas, {"-5"}},
        {{"-platform", "offscreen", "-e", "7"}, Request::ToEuros, {"7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Request r = command_line::read(c.arguments);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.amounts, c.amounts);
    }
}

// With --columna the rest are files and the CSV mode's options, wherever
// they stand before "--"; without it, amounts as always.
TEST(CommandLine, ColumnsMakeTheRestFiles)
{
    using Header = csv_conversion::Options::Header;
    const struct Case {
        QStringList arguments;
        bool csv;
        QStringList columns;
        QStringList files;
        std::optional<char> separator;
        csv_conversion::Options::Header header;
        bool beside;
        bool problem;
    } cases[] = {
        {{"-e", "-c", "Importe", "a.csv", "b.csv"}, true, {"Importe"}, {"a.csv", "b.csv"}, std::nullopt, Header::Guess,
         false, false},
        {{"-p", "a.csv", "--columna=2, 4", "-s", "tab", "--junto", "--sin-cabecera"}, true, {"2", "4"}, {"a.csv"}, '\t',
         Header::No, true, false},
        {{"-e", "--separador=|", "--columna", "Precio", "--cabecera", "--", "-c"}, true, {"Precio"}, {"-c"}, '|',
         Header::Yes, false, false},
        {{"-e", "-c"}, true, {}, {}, std::nullopt, Header::Guess, false, true},
        {{"-e", "--junto", "a.csv"}, true, {}, {"a.csv"}, std::nullopt, Header::Guess, true, true},
        {{"-e", "-c", "1", "--bogus"}, true, {"1"}, {}, std::nullopt, Header::Guess, false, true},
        {{"-e", "-5", "--", "-c"}, false, {}, {"-5", "--", "-c"}, std::nullopt, Header::Guess, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Request r = command_line::read(c.arguments);
        EXPECT_EQ(r.csv, c.csv);
        EXPECT_EQ(r.columns, c.columns);
        EXPECT_EQ(r.amounts, c.files);
        EXPECT_EQ(r.separator, c.separator);
        EXPECT_EQ(r.header, c.header);
        EXPECT_EQ(r.beside, c.beside);
        EXPECT_EQ(!r.problem.isEmpty(), c.problem) << r.problem.toStdString();
    }
}

// --help tells the truth of the system it runs on: where the separators come
// from and where the window's place is kept.
TEST(CommandLine, HelpSaysThisSystemsPlaces)
{
    const QString help = command_line::helpText();
    EXPECT_TRUE(help.startsWith(QStringLiteral("Uso: trocalia")));
#ifdef Q_OS_WIN
    // Named after the program file, as the placement file is.
    const QString file = placement_rules::iniFileName(QCoreApplication::applicationFilePath());
    EXPECT_TRUE(help.contains(QStringLiteral("%APPDATA%\\") + file + u'.')) << help.toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("configuración regional de Windows")));
    for (const char* linux : {"XDG", "~/.config", "LC_ALL", "xcb", "trocalia(1)"})
        EXPECT_FALSE(help.contains(QLatin1StringView(linux))) << linux;
#else
    // Named after the program file, as the placement file is.
    const QString file = placement_rules::iniFileName(QCoreApplication::applicationFilePath());
    EXPECT_TRUE(help.contains(QStringLiteral("$XDG_CONFIG_HOME/") + file + QStringLiteral(" si es una\nruta absoluta")))
        << help.toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("~/.config/") + file));
    EXPECT_TRUE(help.contains(QStringLiteral("LC_ALL, LC_NUMERIC, LANG")));
    EXPECT_FALSE(help.contains(QStringLiteral("APPDATA")));
#endif
}
