// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: a stream framed into lines, and converted, the same however its reads cut it.
#include "app/batch_conversion.h"
#include "app/line_source.h"

#include "support/cut_stream.h"
#include "support/stream_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Framed {
    std::vector<std::string> lines; // each line, "+" after it when it was cut
    int error = 0;
    friend bool operator==(const Framed&, const Framed&) = default;
};

void PrintTo(const Framed& f, std::ostream* os)
{
    for (const auto& l : f.lines)
        *os << '[' << l << ']';
    *os << " error " << f.error;
}

Framed framed(Stream s, qsizetype kept = 16)
{
    LineSource source([&s](char* b, qint64 n) { return s(b, n); }, [] { return true; }, kept);
    Framed f;
    while (const auto line = source.next())
        f.lines.push_back(std::string(line->bytes.data(), size_t(line->bytes.size())) + (line->cut ? "+" : ""));
    f.error = source.readError();
    return f;
}

// Every cutting of `bytes` into two reads, and into reads of one byte.
std::vector<std::vector<size_t>> cuttings(const std::string& bytes)
{
    std::vector<std::vector<size_t>> all{{}, std::vector<size_t>(bytes.size() + 1, 1)};
    for (size_t first = 1; first < bytes.size(); ++first)
        all.push_back({first});
    return all;
}

} // namespace

TEST(LineSource, FramesLines)
{
    const std::string bom = "\xEF\xBB\xBF";
    const struct Case {
        const char* what;
        std::string bytes;
        Framed want;
    } cases[] = {
        {"lines", "1000\n2500\n", {{"1000", "2500"}}},
        {"a last line without its ending", "1000\n25", {{"1000", "25"}}},
        {"nothing", "", {}},
        {"an empty line", "\n", {{""}}},
        {"blanks before an amount are passed over", " \t\r 12 \r\n", {{"12 \r"}}},
        {"a line of blanks only", "   \n", {{""}}},
        {"blanks only at the end", "1\n   ", {{"1", ""}}},
        {"a byte-order mark at the start", bom + "1000\n", {{"1000"}}},
        {"a byte-order mark alone", bom, {}},
        {"only the first mark", bom + bom + "1\n", {{bom + "1"}}},
        {"a mark later is a line's", "1\n" + bom + "2\n", {{"1", bom + "2"}}},
        {"the start of a mark that is none", "\xEF\xBB" "1\n", {{"\xEF\xBB" "1"}}},
        {"the start of a mark at the end", "\xEF", {{"\xEF"}}},
        {"a long line is cut, and says so", "12345678901234567890\n1\n", {{"1234567890123456+", "1"}}},
        {"as long as is kept", "1234567890123456\n", {{"1234567890123456"}}},
        {"blanks before a long line are not kept", std::string(40, ' ') + "12\n", {{"12"}}},
        {"blanks after the amount are", "1" + std::string(40, ' ') + "x\n", {{"1" + std::string(15, ' ') + "+"}}},
        {"NUL bytes", std::string("1\0" "2\n", 4), {{std::string("1\0" "2", 3)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& cuts : cuttings(c.bytes))
            EXPECT_EQ(framed({c.bytes, cuts}), c.want) << cuts.size() << " cuts, the first " << (cuts.empty() ? 0 : cuts[0]);
    }
}

// A line the failed read cut off is no line; the lines before it are.
TEST(LineSource, AFailedReadEndsTheLinesWithItsReason)
{
    EXPECT_EQ(framed({"1000\n25", {}, 7}), (Framed{{"1000"}, EIO}));
    EXPECT_EQ(framed({"1000\n", {}, 5}), (Framed{{"1000"}, EIO}));
    EXPECT_EQ(framed({"1000\n", {}, 0}), (Framed{{}, EIO}));
}

// The hook runs before every read, which may wait: after the lines of one
// read are handed out and before the next; its no ends the lines.
TEST(LineSource, AsksBeforeEachRead)
{
    Stream s{"1\n2\n3\n", {2, 2, 2}};
    std::vector<std::string> seen;
    int asked = 0;
    LineSource source([&s](char* b, qint64 n) { return s(b, n); },
                      [&] {
                          ++asked;
                          EXPECT_EQ(asked, s.waits + 1) << "asked once before each read";
                          EXPECT_EQ(seen.size(), size_t(s.waits)) << "what was read is handed out first";
                          return asked < 3;
                      },
                      16);
    while (const auto line = source.next())
        seen.emplace_back(line->bytes.data(), size_t(line->bytes.size()));
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(asked, 3);
}

namespace {

// A random stream of what lists hold and what they should not: amounts,
// blanks, byte-order marks, bytes that are no text, long lines, CR, NUL.
std::string randomStream(std::mt19937& rng)
{
    const std::vector<std::string> pieces = {"1000", "6,01", "-5", "1E3", "abc", " ", "\t", "\r", "\n", "\n",
                                             "\r\n", std::string(1, '\0'), "\xEF\xBB\xBF", "\xEF", "\xBB\xBF",
                                             "\xC3\xB1", "\xFF", "12,345", "8E4929", std::string(90000, ' '),
                                             std::string(85000, '9')};
    std::uniform_int_distribution<size_t> count(0, 40), pick(0, pieces.size() - 1);
    std::string s;
    for (size_t n = count(rng); n > 0; --n) {
        const std::string& p = pieces[pick(rng)];
        if (p.size() > 1000 && std::uniform_int_distribution<int>(0, 9)(rng) != 0)
            continue; // a long line now and then
        s += p;
    }
    return s;
}

struct Ran {
    std::string out, err;
    int status;
    friend bool operator==(const Ran&, const Ran&) = default;
};

Ran converted(Stream s)
{
    const text_conversion::TextConverter converter(conversion::Direction::ToEuros, {u',', u'.'}, true);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int status = batch_conversion::runStream(converter, [&s](char* b, qint64 n) { return s(b, n); }, out, err);
    return {takeText(out), takeText(err), status};
}

} // namespace

// Any cutting of a stream into reads, down to a byte a read, gives the output
// and the status of the whole stream in one read.
TEST(StreamConversion, TheSameHoweverTheReadsCutTheInput)
{
    std::mt19937 rng(20270105);
    for (int round = 0; round < 60; ++round) {
        const std::string input = randomStream(rng);
        const Ran whole = converted({input});
        std::vector<size_t> cuts;
        std::uniform_int_distribution<size_t> size(1, round % 3 == 0 ? 3 : 70000);
        for (size_t at = 0; at < input.size(); at += cuts.back())
            cuts.push_back(size(rng));
        EXPECT_EQ(converted({input, cuts}), whole) << "round " << round;
        if (input.size() < 300) {
            EXPECT_EQ(converted({input, std::vector<size_t>(input.size() + 1, 1)}), whole) << "round " << round;
        }
    }
}

// A line longer than a field takes is no amount, however many blanks make
// it so, and whatever stands after them.
TEST(StreamConversion, ALineLongerThanAFieldTakesIsNoAmount)
{
    for (size_t blanks : {70000, 80004, 200000}) {
        SCOPED_TRACE(blanks);
        const Ran r = converted({"1000" + std::string(blanks, ' ') + "x\n2500\n"});
        EXPECT_EQ(r.out, "\n15,03\n");
        EXPECT_EQ(r.status, 1);
        // (In the system's encoding: only its plain letters are looked for.)
        EXPECT_NE(r.err.find(" 1: '1000"), std::string::npos) << r.err.substr(0, 100);
        EXPECT_NE(r.err.find("' no es un valor punto flotante v"), std::string::npos);
        EXPECT_EQ(r.err.find("'1000'"), std::string::npos) << "named as if it were all of the line";
    }
}
