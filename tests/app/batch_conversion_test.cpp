// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: converting amounts from the command line and from a stream, against the exact decimal conversion.
#include "app/batch_conversion.h"

#include "platform/console.h"

#include "support/decimal_oracle.h"
#include "support/printers.h"
#include "support/separators.h"
#include "support/stream_text.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

using conversion::Direction;
using text_conversion::TextConverter;

namespace {

const platform::Separators kC{u'.', u','};

// What a run writes, and its exit status.
struct Ran {
    std::string out, err;
    int status;
};

Ran runOn(const TextConverter& c, const QStringList& amounts, const std::string& input)
{
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), in);
    std::rewind(in);
    const int status = batch_conversion::run(c, amounts, in, out, err);
    std::fclose(in);
    return {takeText(out), takeText(err), status};
}

} // namespace

// One amount a row, with the locale as a column; the expected text is the
// exact decimal conversion, rounded half away from zero.
TEST(BatchConversion, AmountsInEachLocale)
{
    const struct Case {
        const char* what;
        Direction direction;
        platform::Separators seps;
        bool grouping;
        const char16_t* line;
        const char* shown;
    } cases[] = {
        {"the worked example", Direction::ToEuros, kSpanish, true, u"1000", "6,01"},
        {"grouped input", Direction::ToEuros, kSpanish, true, u"1.000.000", "6.010,12"},
        {"back to pesetas", Direction::ToPesetas, kSpanish, true, u"6,01", "1.000"},
        {"English", Direction::ToPesetas, kEnglish, true, u"6.01", "1,000"},
        {"the C locale does not group", Direction::ToPesetas, kC, false, u"6.01", "1000"},
        {"C, to euros", Direction::ToEuros, kC, false, u"1000000", "6010.12"},
        {"French narrow space", Direction::ToPesetas, kFrench, true, u"60,1", "10\u202F000"},
        {"blanks around", Direction::ToEuros, kSpanish, true, u" \t2500 \r", "15,03"},
        {"negative", Direction::ToEuros, kSpanish, true, u"-1000", "-6,01"},
        {"exponent", Direction::ToEuros, kSpanish, true, u"1E3", "6,01"},
        {"small exponent", Direction::ToPesetas, kSpanish, true, u"1e-2", "2"},
        // 0.83193 pesetas is exactly half a cent: away from zero.
        {"half a cent", Direction::ToEuros, kSpanish, true, u"0,83193", "0,01"},
        {"half a cent, negative", Direction::ToEuros, kSpanish, true, u"-0,83193", "-0,01"},
        {"just under half a cent", Direction::ToEuros, kSpanish, true, u"0,83192", "0,00"},
        // 0.5 pesetas is 0.003005 euros; 3.005 euros are 499.99 pesetas.
        {"half a peseta", Direction::ToPesetas, kSpanish, true, u"0,0030050846", "1"},
        {"under half a peseta", Direction::ToPesetas, kSpanish, true, u"0,0030049", "0"},
        {"zero has no sign", Direction::ToEuros, kSpanish, true, u"-0,001", "0,00"},
        {"the largest euros", Direction::ToPesetas, kSpanish, true, u"7E4929", "1,164702E4932"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = TextConverter(c.direction, c.seps, c.grouping).convert(QString::fromUtf16(c.line));
        EXPECT_EQ(r.text, QString::fromUtf8(c.shown));
        EXPECT_FALSE(r.error);
    }
}

TEST(BatchConversion, LinesThatAreNoAmount)
{
    const TextConverter euros(Direction::ToEuros, kSpanish, true);
    const TextConverter pesetas(Direction::ToPesetas, kSpanish, true);
    const struct Case {
        const TextConverter& c;
        QString line;
        const char* error;
    } cases[] = {
        {euros, QStringLiteral("abc"), "'abc' no es un valor punto flotante válido."},
        {euros, QStringLiteral("E5"), "'E5' no es un valor punto flotante válido."},
        {euros, QStringLiteral("1E5000"), "'1E5000' no es un valor punto flotante válido."},
        {euros, QStringLiteral("12 34"), "'12 34' no es un valor punto flotante válido."},
        {pesetas, QStringLiteral("8E4929"), "Desbordamiento de punto flotante."},
        {pesetas, QStringLiteral("-8E4929"), "Desbordamiento de punto flotante."},
        // Longer than a field takes, though a number: refused, named by its beginning.
        {euros, QString(20001, u'1'), nullptr},
    };
    for (const Case& c : cases) {
        const auto r = c.c.convert(c.line);
        EXPECT_TRUE(r.text.isEmpty());
        ASSERT_TRUE(r.error) << c.line.left(20).toStdString();
        if (c.error)
            EXPECT_EQ(*r.error, QString::fromUtf8(c.error));
        else
            EXPECT_TRUE(r.error->startsWith(QStringLiteral("'111111")) && r.error->contains(u'…')) << r.error->toStdString();
    }
    // Sixty characters are quoted whole; from sixty-one, the first sixty and an ellipsis.
    const QString sixty(60, u'x');
    EXPECT_EQ(*euros.convert(sixty).error, u'\'' + sixty + QStringLiteral("' no es un valor punto flotante válido."));
    EXPECT_EQ(*euros.convert(sixty + u'y').error, u'\'' + sixty + QStringLiteral("…' no es un valor punto flotante válido."));
    EXPECT_EQ(euros.convert(QString(19999, u'0') + u'1').text, QStringLiteral("0,01")); // 20,000 characters: taken
    EXPECT_EQ(euros.convert(u"  "), text_conversion::Result{});
}

// Bad lines in the middle of good ones: reported with their numbers, an empty
// line in their place, the rest converted, status 1.
TEST(BatchConversion, StreamKeepsTheLinesAligned)
{
    const TextConverter euros(Direction::ToEuros, kSpanish, true);
    const Ran r = runOn(euros, {}, "1000\nabc\n\n2500\r\nx\n166,386");
    EXPECT_EQ(r.out, "6,01\n\n\n15,03\n\n1,00\n");
    EXPECT_EQ(r.err, "trocalia: línea 2: 'abc' no es un valor punto flotante válido.\n"
                     "trocalia: línea 5: 'x' no es un valor punto flotante válido.\n");
    EXPECT_EQ(r.status, 1);

    const Ran good = runOn(euros, {}, "1000\n");
    EXPECT_EQ(good.out, "6,01\n");
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(runOn(euros, {}, "").out, "");

    const Ran args = runOn(TextConverter(Direction::ToPesetas, kSpanish, true), {"6,01", "no", "-6,01"}, "ignored\n");
    EXPECT_EQ(args.out, "1.000\n\n-1.000\n");
    EXPECT_EQ(args.err, "trocalia: argumento 2: 'no' no es un valor punto flotante válido.\n");
    EXPECT_EQ(args.status, 1);

    // Results and lines beyond ASCII (a French narrow space) between plain
    // ones: each in its place.
    const Ran french = runOn(TextConverter(Direction::ToPesetas, kFrench, true), {}, "0,01\n60,1\n0,02\n");
    EXPECT_EQ(french.out, "2\n10\u202F000\n3\n");
    const Ran frenchIn = runOn(TextConverter(Direction::ToEuros, kFrench, true), {}, "1000\n10\u202F000\n1000\n");
    EXPECT_EQ(frenchIn.out, "6,01\n60,10\n6,01\n");

    // More results than one block holds, from a single read of the input
    // (each short line gives a longer result), to a file that takes them all.
    std::string ones;
    for (int i = 0; i < 30000; ++i)
        ones += "1\n";
    const Ran big = runOn(euros, {}, ones);
    EXPECT_EQ(big.out.size(), 30000u * 5);
    EXPECT_TRUE(big.out.starts_with("0,01\n") && big.out.ends_with("0,01\n"));
    EXPECT_EQ(big.status, 0);
    EXPECT_EQ(big.err, "");
    const Ran goodArgs = runOn(euros, {"1000", "2500"}, "");
    EXPECT_EQ(goodArgs.out, "6,01\n15,03\n");
    EXPECT_EQ(goodArgs.status, 0);

    // As long a line as a field takes is converted whole; one character more
    // is refused.
    const Ran longest = runOn(euros, {}, std::string(19999, '0') + "1\n" + std::string(19999, '0') + "11\n");
    EXPECT_EQ(longest.out, "0,01\n\n");
    EXPECT_EQ(longest.status, 1);

    // A line far longer than any block is reported once, and the next line
    // is still read.
    const Ran huge = runOn(euros, {}, std::string(300000, '7') + "\n1000\n");
    EXPECT_EQ(huge.out, "\n6,01\n");
    EXPECT_EQ(huge.status, 1);
}

// However many blanks come before an amount, the amount read is the one
// after them, also across the blocks input is read in; a line whose amount is
// longer than an amount can be is still reported. A byte-order mark at the
// very start of the input (a list saved as "UTF-8 with BOM") is no part of
// the first amount; anywhere else it is.
TEST(BatchConversion, BlanksAndAByteOrderMarkBeforeAnAmount)
{
    const TextConverter euros(Direction::ToEuros, kC, false);
    const std::string digits30 = "123456789012345678901234567890";
    const std::string longAmount(30000, '7');
    const struct Case {
        const char* what;
        std::string input;
        std::string out;
        int status;
    } cases[] = {
        {"79,990 spaces, then 30 digits", std::string(79990, ' ') + digits30 + "\n", "7.41990245647745E26\n", 0},
        {"80,008 spaces, then 5", std::string(80008, ' ') + "5\n", "0.03\n", 0},
        {"a million blanks of each kind, then 1000", std::string(1000000, ' ') + std::string(1000000, '\t') + "1000\n",
         "6.01\n", 0},
        {"blanks after the amount too", std::string(70000, ' ') + "1000" + std::string(70000, ' ') + "\n", "6.01\n", 0},
        {"an amount too long after the blanks", std::string(70000, ' ') + longAmount + "\n", "\n", 1},
        {"a line of blanks only", std::string(200000, ' ') + "\n1000\n", "\n6.01\n", 0},
        {"a last line of blanks without its end", "1000\n   ", "6.01\n\n", 0},
        {"a last line of blanks past a block, without its end", "1000\n" + std::string(100000, ' '), "6.01\n\n", 0},
        {"a last line with its amount past a block, without its end", std::string(100000, ' ') + "1000",
         "6.01\n", 0},
        {"a byte-order mark first", "\xEF\xBB\xBF" "1000\n2500\n", "6.01\n15.03\n", 0},
        {"a byte-order mark and blanks first", "\xEF\xBB\xBF  1000\n", "6.01\n", 0},
        {"a byte-order mark on a later line", "1000\n\xEF\xBB\xBF" "2500\n", "6.01\n\n", 1},
        {"a byte-order mark alone", "\xEF\xBB\xBF", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ran r = runOn(euros, {}, c.input);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.status, c.status);
        if (c.status == 0) {
            EXPECT_EQ(r.err, "");
        }
    }
}

// The run on its own thread, reading `in` and writing to a pipe whose other
// end the test reads as a reader at a terminal would, line by line.
class Conversation {
public:
    Conversation(const TextConverter& c, int in)
    {
        int out[2], err[2];
        EXPECT_EQ(::pipe(out), 0);
        EXPECT_EQ(::pipe(err), 0);
        m_out = out[0];
        m_err = err[0];
        m_in = ::fdopen(in, "r");
        m_outWrite = ::fdopen(out[1], "w");
        m_errWrite = ::fdopen(err[1], "w");
        std::setvbuf(m_errWrite, nullptr, _IONBF, 0); // as standard error is
        m_thread = std::thread([this, &c] {
            m_status = batch_conversion::run(c, {}, m_in, m_outWrite, m_errWrite);
            std::fclose(m_outWrite);
            std::fclose(m_errWrite);
            m_done = true;
        });
    }
    ~Conversation()
    {
        m_thread.join();
        std::fclose(m_in);
        ::close(m_out);
        ::close(m_err);
    }

    // The next line of the answer, without its end, as soon as it is out;
    // nullopt when none comes in time (five seconds unless told).
    std::optional<std::string> answer(int waitMs = 5000) { return lineFrom(m_out, m_outSeen, waitMs); }
    std::optional<std::string> complaint() { return lineFrom(m_err, m_errSeen, 5000); }

    // The run's status once it has ended by itself; nullopt when it is still
    // waiting after five seconds.
    std::optional<int> ended()
    {
        for (int i = 0; i < 500 && !m_done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return m_done ? std::optional<int>(m_status) : std::nullopt;
    }

private:
    static std::optional<std::string> lineFrom(int fd, std::string& seen, int waitMs)
    {
        for (;;) {
            const size_t nl = seen.find('\n');
            if (nl != std::string::npos) {
                const std::string line = seen.substr(0, nl);
                seen.erase(0, nl + 1);
                return line;
            }
            pollfd p{fd, POLLIN, 0};
            char buf[256];
            if (::poll(&p, 1, waitMs) != 1)
                return std::nullopt;
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n <= 0)
                return std::nullopt;
            seen.append(buf, size_t(n));
        }
    }

    std::FILE* m_in;
    std::FILE* m_outWrite;
    std::FILE* m_errWrite;
    int m_out, m_err;
    std::string m_outSeen, m_errSeen;
    int m_status = -1;
    std::atomic<bool> m_done = false;
    std::thread m_thread;
};

// A pseudo-terminal: its master side, as a terminal emulator holds it, and
// the terminal a program reads, in the mode `setMode` makes of it. Both -1
// when the system gives none.
struct PseudoTerminal {
    int master = -1;
    int terminal = -1;
};

PseudoTerminal openPseudoTerminal(void (*setMode)(termios&))
{
    PseudoTerminal t;
    t.master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (t.master < 0 || ::grantpt(t.master) != 0 || ::unlockpt(t.master) != 0)
        return {};
    t.terminal = ::open(::ptsname(t.master), O_RDWR | O_NOCTTY);
    termios mode;
    if (t.terminal < 0 || ::tcgetattr(t.terminal, &mode) != 0)
        return {};
    setMode(mode);
    if (::tcsetattr(t.terminal, TCSANOW, &mode) != 0)
        return {};
    return t;
}

void send(int fd, const std::string& bytes)
{
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
}

// A pipe that stays open, fed a line at a time by a program that waits for
// each answer (a co-process, tail -f): each line is answered before the next
// is written. Each write is a read of its own, so a byte-order mark that
// starts a later read is still no mark of the input's start.
TEST(BatchConversion, EachLineIsAnsweredAsItArrives)
{
    const TextConverter euros(Direction::ToEuros, kC, false);
    int feed[2];
    ASSERT_EQ(::pipe(feed), 0);
    {
        Conversation run(euros, feed[0]);
        const struct Step {
            const char* line;
            const char* answer;
        } steps[] = {{"\xEF\xBB\xBF" "1000\n", "6.01"}, {"2500\n", "15.03"}, {"\xEF\xBB\xBF" "1000\n", ""}, {"1", nullptr}, {"66386\n", "1000.00"}};
        for (const Step& s : steps) {
            SCOPED_TRACE(s.line);
            send(feed[1], s.line);
            if (s.answer) {
                EXPECT_EQ(run.answer(), std::optional<std::string>(s.answer));
            } else {
                EXPECT_EQ(run.answer(300), std::nullopt); // half a line: no answer yet, and the run waits
            }
        }
        const std::string complaint = run.complaint().value_or("");
        EXPECT_TRUE(complaint.starts_with("trocalia: línea 3: '\\ufeff1000' no es")) << complaint;
        ::close(feed[1]);
        EXPECT_EQ(run.ended(), std::optional<int>(1));
    }
}

// At a terminal one end of input (Ctrl+D at the start of a line) ends the
// run, as for cat; a line that Ctrl+D sent without its Enter is answered as
// the last line.
TEST(BatchConversion, OneEndOfInputAtATerminalEndsIt)
{
    const TextConverter euros(Direction::ToEuros, kC, false);
    for (const bool lastLineEnded : {true, false}) {
        SCOPED_TRACE(lastLineEnded ? "after Enter" : "after a line without Enter");
        // What is typed is not echoed back to the master.
        const auto [master, terminal] = openPseudoTerminal([](termios& m) { m.c_lflag &= ~tcflag_t(ECHO); });
        ASSERT_GE(terminal, 0);
        {
            Conversation run(euros, terminal);
            send(master, "1000\n");
            EXPECT_EQ(run.answer(), std::optional<std::string>("6.01"));
            if (!lastLineEnded) {
                send(master, "2500\x04");
                EXPECT_EQ(run.answer(300), std::nullopt); // the line is not over yet
            }
            send(master, "\x04");
            const std::optional<int> status = run.ended();
            EXPECT_EQ(status, std::optional<int>(0));
            if (!lastLineEnded) {
                EXPECT_EQ(run.answer(), std::optional<std::string>("15.03"));
            }
            if (!status)
                send(master, "\x04"); // lets a run that waits for a second end go
        }
        ::close(master);
    }
}

// Input that cannot be read ends the conversion as a failure, said once
// with the system's reason: a directory, and a terminal whose other side
// went away in the middle of a line (every read then fails, EIO). The lines
// that arrived whole are converted; the one cut off is not.
TEST(BatchConversion, AFailedReadIsAFailure)
{
    const TextConverter euros(Direction::ToEuros, kC, false);
    const auto said = [](int error) {
        return "trocalia: no se puede leer la entrada: " + platform::systemReason(error).toStdString();
    };
    {
        const int folder = ::open("/", O_RDONLY);
        ASSERT_GE(folder, 0);
        Conversation run(euros, folder);
        EXPECT_EQ(run.complaint(), std::optional<std::string>(said(EISDIR)));
        EXPECT_EQ(run.answer(), std::nullopt);
        EXPECT_EQ(run.ended(), std::optional<int>(1));
    }
    {
        // The master side of a pseudo-terminal: it reads what was written on
        // the terminal, then EIO once the terminal is closed.
        const auto [master, terminal] = openPseudoTerminal([](termios& m) { ::cfmakeraw(&m); });
        ASSERT_GE(terminal, 0);
        send(terminal, "1000\n1234");
        ::close(terminal);
        Conversation run(euros, master);
        EXPECT_EQ(run.answer(), std::optional<std::string>("6.01"));
        EXPECT_EQ(run.complaint(), std::optional<std::string>(said(EIO)));
        EXPECT_EQ(run.ended(), std::optional<int>(1));
        EXPECT_EQ(run.answer(), std::nullopt); // nothing for "1234"
    }
}

// Grouping and separators come from the locale numbers are written in, as a
// whole: the C locale and a locale that omits its group separator do not
// group.
TEST(BatchConversion, TheNumbersLocaleDecidesGrouping)
{
    QLocale omitting(QLocale::Spanish, QLocale::Spain);
    omitting.setNumberOptions(QLocale::OmitGroupSeparator);
    const struct Case {
        const char* what;
        QLocale locale;
        const char* euros; // of 1234567 pesetas
    } cases[] = {
        {"Spanish", QLocale(QLocale::Spanish, QLocale::Spain), "7.419,90"},
        {"English", QLocale(QLocale::English, QLocale::UnitedStates), "7,419.90"},
        {"C", QLocale::c(), "7419.90"},
        {"Spanish without grouping", omitting, "7419,90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(batch_conversion::converterFor(c.locale, Direction::ToEuros).convert(u"1234567").text,
                  QString::fromUtf8(c.euros));
    }
}

// Bad lines are quoted as terminal text: what a terminal would obey (escape
// sequences, bells, NULs, direction overrides) and bytes that are no text
// are shown as escapes; letters, the euro sign and the line number stay.
TEST(BatchConversion, BadLinesAreQuotedWithoutControlCharacters)
{
    const TextConverter euros(Direction::ToEuros, kC, false);
    const struct Case {
        std::string line;
        const char* quoted; // as the message quotes it
    } cases[] = {
        {"x\033]0;owned\007\033[31m", "x\\x1b]0;owned\\x07\\x1b[31m"},
        {std::string("1\0002", 3), "1\\x002"},
        {"\x7f\xc2\x9b""2J", "\\x7f\\x9b2J"},                 // DEL, the C1 control CSI
        {"abc\xff\xfe", "abc\\xff\\xfe"},                       // bytes that are no UTF-8
        {"\xc3\xb1o\xe2\x82\xac", "ño€"},                      // text as it is
        {"a\xe2\x80\xae" "b\xe2\x80\xa8", "a\\u202eb\\u2028"},     // a direction override, a line separator
        {"\xf3\xa0\x80\x81z", "\\U000e0001z"},                   // a tag character
        {"\xc0\xaf", "\\xc0\\xaf"},                              // an overlong "/"
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                    // an encoded surrogate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quoted);
        const Ran r = runOn(euros, {}, "1000\n" + c.line + "\n");
        EXPECT_EQ(r.out, "6.01\n\n");
        EXPECT_EQ(r.err, std::string("trocalia: línea 2: '") + c.quoted + "' no es un valor punto flotante válido.\n");
        EXPECT_EQ(r.status, 1);
    }
    const Ran args = runOn(euros, {QStringLiteral("\x1b[2J"), QStringLiteral("5\u00a0€")}, "");
    EXPECT_EQ(args.err, "trocalia: argumento 1: '\\x1b[2J' no es un valor punto flotante válido.\n"
                        "trocalia: argumento 2: '5\u00a0€' no es un valor punto flotante válido.\n");
}

// An output that takes nothing (a full disk) is a failure said once on the
// error stream, and the run stops there: status 1, whatever the lines.
TEST(BatchConversion, ALostOutputIsAFailure)
{
    const TextConverter euros(Direction::ToEuros, kC, false);
    std::setlocale(LC_MESSAGES, ""); // as the program words the reason
    const std::string expected = "trocalia: no se puede escribir en la salida estándar: " + std::string(std::strerror(ENOSPC)) + "\n";
    std::string many;
    for (int i = 0; i < 200000; ++i)
        many += "1000\n";
    const struct Case {
        QStringList amounts;
        std::string input;
        bool lossOnly; // nothing but the loss is said: the run ended there
    } cases[] = {{{QStringLiteral("1000")}, "", true}, {{}, "1000\n", true}, {{}, many, true},
                 {{}, "abc\n1000\n", false}, {{}, "1000\nabc\n", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.size());
        std::FILE* in = std::tmpfile();
        std::FILE* full = std::fopen("/dev/full", "w");
        std::FILE* err = std::tmpfile();
        ASSERT_TRUE(full);
        std::fwrite(c.input.data(), 1, c.input.size(), in);
        std::rewind(in);
        EXPECT_EQ(batch_conversion::run(euros, c.amounts, in, full, err), 1);
        EXPECT_TRUE(std::ferror(full));
        EXPECT_LE(std::ftell(in), 1 << 17); // stopped at the first lost block, of a million bytes
        std::rewind(err);
        char buf[4096] = {};
        const size_t n = std::fread(buf, 1, sizeof buf - 1, err);
        const std::string said(buf, n);
        EXPECT_TRUE(said.ends_with(expected) && said.find(expected) == said.rfind(expected)) << said;
        if (c.lossOnly) {
            EXPECT_EQ(said, expected);
        }
        for (std::FILE* f : {in, full, err})
            std::fclose(f);
    }
}

// Random amounts of the sizes found in lists, each way, against the exact
// decimal conversion.
TEST(BatchConversion, RandomAmountsAgreeWithTheExactConversion)
{
    std::mt19937_64 random(20261216);
    for (const bool toEuros : {true, false}) {
        const TextConverter c(toEuros ? Direction::ToEuros : Direction::ToPesetas, kC, false);
        for (int i = 0; i < 20000; ++i) {
            const long long whole = static_cast<long long>(random() % 1000000000000ULL) - 500000000000LL;
            std::string amount = std::to_string(whole / (i % 3 ? 1 : 100));
            if (!toEuros || i % 2)
                amount += "." + std::to_string(100 + random() % 100).substr(1);
            const auto r = c.convert(QString::fromStdString(amount));
            ASSERT_EQ(r.text.toStdString(), exactConversion(amount, toEuros)) << amount;
        }
    }
}

// Results appended to the file the amounts are read from would be read back
// as amounts without end: refused before anything is written. The same file
// emptied first (`> lista.txt`) has nothing to read, and another file is
// written as always.
TEST(BatchConversion, AnOutputThatFeedsItsInputIsRefused)
{
    const TextConverter c(Direction::ToEuros, kC, false);
    char name[] = "/tmp/trocalia-feedsXXXXXX";
    const int fd = ::mkstemp(name);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const auto contents = [&] { return takeText(std::fopen(name, "r")); };
    const auto write = [&](const char* text) {
        std::FILE* f = std::fopen(name, "w");
        std::fputs(text, f);
        std::fclose(f);
    };
    struct Case {
        const char* what;
        const char* outMode;
        bool emptiedFirst;
        int status;
        const char* file; // afterwards
    } cases[] = {
        {"appended to its input", "a", false, 1, "1000\n2500\n"},
        {"written over its input from its start", "r+", false, 1, "1000\n2500\n"},
        {"the same file emptied first", "w", true, 0, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        write("1000\n2500\n");
        std::FILE* out = k.emptiedFirst ? std::fopen(name, k.outMode) : nullptr;
        std::FILE* in = std::fopen(name, "r");
        if (!out)
            out = std::fopen(name, k.outMode);
        std::FILE* err = std::tmpfile();
        EXPECT_EQ(batch_conversion::run(c, {}, in, out, err), k.status);
        std::fclose(in);
        std::fclose(out);
        const std::string said = takeText(err);
        EXPECT_EQ(contents(), k.file);
        if (k.status != 0) {
            EXPECT_EQ(said, "trocalia: la entrada es el mismo fichero que la salida\n");
        }
    }
    std::remove(name);
}
