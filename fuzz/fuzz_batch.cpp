// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line conversion over any stream, cut into reads anywhere: never a crash, a hang or undefined
// behaviour, exactly one line out for every line in, so that the results stay aligned with the amounts, and
// the same output however the reads cut the input.
#include "app/batch_conversion.h"
#include "fuzz_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The run over `input`, each read at most `cut` bytes (0: as much as is asked).
std::string converted(const text_conversion::TextConverter& converter, const std::uint8_t* input, std::size_t size,
                      std::size_t cut, int* status)
{
    std::size_t at = 0;
    const auto read = [&](char* buffer, qint64 room) -> qint64 {
        std::size_t n = std::min<std::size_t>(size - at, std::size_t(room));
        if (cut > 0)
            n = std::min(n, cut);
        std::memcpy(buffer, input + at, n);
        at += n;
        return qint64(n);
    };
    char* outText = nullptr;
    std::size_t outSize = 0;
    std::FILE* out = open_memstream(&outText, &outSize);
    std::FILE* err = std::fopen("/dev/null", "w");
    *status = batch_conversion::runStream(converter, read, out, err);
    std::fclose(out);
    std::fclose(err);
    std::string text(outText, outSize);
    std::free(outText);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    using conversion::Direction;
    const text_conversion::TextConverter converter(data[0] & 1 ? Direction::ToEuros : Direction::ToPesetas,
                                                   separatorsFor(data[0] >> 1), data[0] & 0x80);
    const std::size_t cut = data[1] % 8; // reads of 1 to 7 bytes, or whole
    const std::uint8_t* input = data + 2;
    const std::size_t length = size - 2;
    // A byte-order mark at the very start is no part of the text.
    const std::size_t first = length >= 3 && std::memcmp(input, "\xEF\xBB\xBF", 3) == 0 ? 3 : 0;
    std::size_t lines = 0;
    for (std::size_t i = first; i < length; ++i)
        lines += input[i] == '\n';
    if (length > first && input[length - 1] != '\n')
        ++lines; // a last line without its ending

    int whole = 0, split = 0;
    const std::string once = converted(converter, input, length, 0, &whole);
    const std::string cutUp = converted(converter, input, length, cut, &split);
    FUZZ_CHECK(whole == 0 || whole == 1);
    FUZZ_CHECK(std::size_t(std::count(once.begin(), once.end(), '\n')) == lines);
    FUZZ_CHECK(cutUp == once && split == whole);
    return 0;
}
