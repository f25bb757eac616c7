// SPDX-License-Identifier: GPL-3.0-or-later
// Tests' helper: all that was written to a stream, read back from its start.
#pragma once

#include <cstdio>
#include <string>

// The whole of `f` (a temporary file a run wrote to), read from its start;
// `f` is closed.
inline std::string takeText(std::FILE* f)
{
    std::string text;
    std::rewind(f);
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
        text.append(buffer, n);
    std::fclose(f);
    return text;
}
