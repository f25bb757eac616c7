// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the INI file's bounded read, fed by a reader that stands for the system's read call.
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype kMax = platform::IniFile::kMaxBytes;

// A file of `size` bytes read `chunk` bytes at most a call; the read fails
// once `failAt` bytes are read (never when negative).
struct Reader {
    qsizetype size;
    qsizetype chunk;
    qsizetype failAt = -1;
    qsizetype given = 0;
    qsizetype operator()(char* into, qsizetype room)
    {
        if (failAt >= 0 && given >= failAt)
            return -1;
        const qsizetype n = std::min({room, chunk, size - given});
        for (qsizetype k = 0; k < n; ++k)
            into[k] = char('a' + (given + k) % 26);
        given += n;
        return n;
    }
};

} // namespace

// A file within the bound is read whole, however the reads come and whatever
// size it said it had; one past the bound, one that grew past it while it was
// read, and one whose read fails on the way hold no placement (and so are
// never replaced: what else they hold would be lost).
TEST(IniFileRead, TheBoundAndTheFailures)
{
    const struct Case {
        const char* what;
        qsizetype expected; // the size the file said it had
        Reader reader;
        qsizetype taken;    // bytes read, or -1: refused
    } cases[] = {
        {"a small file", 40, {40, 4096}, 40},
        {"a byte at a time", 40, {40, 1}, 40},
        {"more than it said, a byte at a time", 3, {40, 1}, 40},
        {"less than it said", 1000, {40, 4096}, 40},
        {"an empty file", 0, {0, 4096}, 0},
        {"exactly the bound", kMax, {kMax, 65536}, kMax},
        {"exactly the bound, said smaller", 10, {kMax, 65536}, kMax},
        {"a byte past it", kMax + 1, {kMax + 1, 65536}, -1},
        {"grown past it while read", 10, {kMax + 5000, 65536}, -1},
        {"said far larger", qsizetype(1) << 40, {40, 4096}, 40},
        {"a read that fails half way", 40, {40, 8, 16}, -1},
        {"a read that fails at once", 40, {40, 8, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reader reader = c.reader;
        const auto got = platform::IniFile::readBounded(c.expected, std::ref(reader));
        if (c.taken < 0) {
            EXPECT_FALSE(got.has_value());
            continue;
        }
        ASSERT_TRUE(got.has_value());
        ASSERT_EQ(got->size(), c.taken);
        for (qsizetype k = 0; k < got->size(); k += 997)
            ASSERT_EQ(got->at(k), char('a' + k % 26)) << "byte " << k;
    }
}
