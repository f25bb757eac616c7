// SPDX-License-Identifier: GPL-3.0-or-later
// Turning a fuzzer's bytes into the inputs the rules take.
#pragma once

#include "platform/locale_separators.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>

// Separator pairs a user's locale can give.
inline platform::Separators separatorsFor(std::uint8_t choice)
{
    static const platform::Separators kChoices[] = {
        {u',', u'.'}, {u'.', u','}, {u',', QChar(0x202F)}, {u'.', QChar(0x2019)}, {u',', u' '}, {u'.', u'.'},
    };
    return kChoices[choice % (sizeof kChoices / sizeof kChoices[0])];
}

// Text from the fuzzer's bytes, read as UTF-16 so that any character can occur.
inline QString textFrom(const std::uint8_t* data, std::size_t size)
{
    return QString(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
}

#define FUZZ_CHECK(cond)                                                                \
    do {                                                                                \
        if (!(cond)) {                                                                  \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                               \
        }                                                                               \
    } while (0)
