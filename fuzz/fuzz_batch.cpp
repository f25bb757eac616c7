// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line conversion over any stream: never a crash, a hang or undefined behaviour, and exactly one
// line out for every line in, so that the results stay aligned with the amounts whatever the input holds.
#include "app/batch_conversion.h"
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    using conversion::Direction;
    const text_conversion::TextConverter converter(data[0] & 1 ? Direction::ToEuros : Direction::ToPesetas,
                                                   separatorsFor(data[0] >> 1), data[0] & 0x80);
    // A byte-order mark at the very start is no part of the text.
    const std::size_t first = size >= 4 && data[1] == 0xEF && data[2] == 0xBB && data[3] == 0xBF ? 4 : 1;
    std::size_t lines = 0;
    for (std::size_t i = first; i < size; ++i)
        lines += data[i] == '\n';
    if (size > first && data[size - 1] != '\n')
        ++lines; // a last line without its ending

    std::FILE* in = size > 1 ? fmemopen(const_cast<std::uint8_t*>(data + 1), size - 1, "r")
                             : std::fopen("/dev/null", "r"); // an empty stream
    char* outText = nullptr;
    std::size_t outSize = 0;
    std::FILE* out = open_memstream(&outText, &outSize);
    std::FILE* err = std::fopen("/dev/null", "w");
    const int status = batch_conversion::run(converter, {}, in, out, err);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);

    std::size_t outLines = 0;
    for (std::size_t i = 0; i < outSize; ++i)
        outLines += outText[i] == '\n';
    std::free(outText);
    FUZZ_CHECK(status == 0 || status == 1);
    FUZZ_CHECK(outLines == lines);
    return 0;
}
