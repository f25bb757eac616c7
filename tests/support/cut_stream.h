// SPDX-License-Identifier: GPL-3.0-or-later
// Tests' helper: bytes served as a stream's reads, cut where a test says.
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

// A stream served in reads of the given sizes, then whole; `failAt`: the
// read after that many bytes fails (EIO).
struct Stream {
    Stream(std::string b, std::vector<size_t> c = {}, size_t f = std::string::npos)
        : bytes(std::move(b)), cuts(std::move(c)), failAt(f)
    {
    }
    std::string bytes;
    std::vector<size_t> cuts;
    size_t failAt;
    size_t at = 0;
    size_t read = 0;
    int waits = 0; // reads begun

    qint64 operator()(char* buffer, qint64 room)
    {
        ++waits;
        if (at >= failAt) {
            errno = EIO;
            return -1;
        }
        size_t n = std::min<size_t>(bytes.size() - at, size_t(room));
        if (read < cuts.size())
            n = std::min(n, cuts[read]);
        n = std::min(n, failAt - at);
        ++read;
        std::memcpy(buffer, bytes.data() + at, n);
        at += n;
        return qint64(n);
    }
};

