// SPDX-License-Identifier: GPL-3.0-or-later
// An amount's leading decimal digits: exact whole-number arithmetic where it fits, the C library elsewhere.
#include "amount_rules/decimal_digits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace amount_text {
namespace {

constexpr std::uint64_t kPow10[20] = {
    1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL, 100000000ULL,
    1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL, 10000000000000ULL,
    100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL, 100000000000000000ULL,
    1000000000000000000ULL, 10000000000000000000ULL};

// |v| = m / 2^shift with a 64-bit m; the digits of m × 10^k / 2^shift, for
// the k that leaves `sig` digits before the point, rounded to nearest with
// ties to even. Nothing when a step would leave 128 bits.
std::optional<Decimal> byWholeNumbers(Amount v, int sig)
{
#if defined(__SIZEOF_INT128__)
    __extension__ typedef unsigned __int128 U128;
    int e2 = 0;
    const Amount f = std::frexp(std::fabs(v), &e2); // |v| = f × 2^e2, f in [0.5, 1)
    const Amount scaled = std::ldexp(f, 64);
    if (!(scaled < 18446744073709551616.0L))
        return std::nullopt;
    const std::uint64_t m = std::uint64_t(scaled);
    if (Amount(m) != scaled) // a significand wider than 64 bits
        return std::nullopt;
    const int shift = 64 - e2;
    if (shift < 1 || shift > 127 || sig < 1 || sig > 19)
        return std::nullopt;
    // The decimal exponent, possibly one off; corrected below. |v| lies in
    // [2^(e2-1), 2^e2), so its decimal exponent is floor((e2-1) log10 2) or
    // one more (1233 / 4096 is log10 2 to within 3E-6, and |e2| < 64 here).
    int exp10 = ((e2 - 1) * 1233) >> 12;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = sig - 1 - exp10;
        if (k < 0 || k > 19)
            return std::nullopt;
        const U128 num = U128(m) * kPow10[k];
        U128 q = num >> shift;
        const U128 rem = num - (q << shift);
        const U128 half = U128(1) << (shift - 1);
        if (q >= kPow10[sig]) { // the exponent was one too small
            ++exp10;
            continue;
        }
        if (q < kPow10[sig - 1]) { // one too large
            --exp10;
            continue;
        }
        if (rem > half || (rem == half && (q & 1)))
            ++q;
        Decimal d;
        d.negative = std::signbit(v);
        if (q == kPow10[sig]) { // 9.99...5 rounds up to 10.0...
            q /= 10;
            ++exp10;
        }
        std::uint64_t n = std::uint64_t(q);
        for (int i = sig - 1; i >= 0; --i) {
            d.digits[i] = char('0' + n % 10);
            n /= 10;
        }
        d.count = sig;
        d.point = exp10 + 1;
        dropTrailingZeros(d);
        return d;
    }
#else
    (void)v;
    (void)sig;
#endif
    return std::nullopt;
}

} // namespace

void dropTrailingZeros(Decimal& d)
{
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    if (d.count == 0)
        d.point = 0;
}

Decimal toDecimalByPrintf(Amount v, int sig)
{
    Decimal d;
    sig = std::clamp(sig, 1, int(sizeof d.digits));
    d.negative = std::signbit(v);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Le", sig - 1, std::fabs(v));
    // buf: d.ddddde[+-]x
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && d.count < int(sizeof d.digits))
            d.digits[d.count++] = *p;
    const int exp10 = *p == 'e' ? std::atoi(p + 1) : 0;
    d.point = exp10 + 1;
    dropTrailingZeros(d);
    return d;
}

Decimal toDecimal(Amount v, int sig)
{
    if (v != 0 && std::isfinite(v))
        if (const auto d = byWholeNumbers(v, sig))
            return *d;
    return toDecimalByPrintf(v, sig);
}

} // namespace amount_text
