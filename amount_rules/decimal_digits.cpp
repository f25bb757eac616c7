// SPDX-License-Identifier: GPL-3.0-or-later
// An amount's leading decimal digits: exact whole-number arithmetic where it fits, the C library elsewhere.
#include "amount_rules/decimal_digits.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

namespace amount_text {
namespace {

constexpr std::uint64_t kPow10[20] = {
    1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL, 100000000ULL,
    1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL, 10000000000000ULL,
    100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL, 100000000000000000ULL,
    1000000000000000000ULL, 10000000000000000000ULL};

// The eight digits of n < 10^8, leading zeros included, as characters in
// one word, digit i in bits 8i to 8i+7. All at once: the number is split
// into two halves of four digits, each half into two pairs, each pair into
// two digits, every split done in all the parts together, each part in its
// own lane of the word. Dividing by 100 is multiplying by 10486 / 2^20 and by
// 10 is multiplying by 103 / 2^10, both exact for the lanes' values (below
// 10^4 and 10^2).
std::uint64_t eightDigits(std::uint32_t n)
{
    std::uint64_t x = std::uint64_t(n / 10000) | std::uint64_t(n % 10000) << 32;  // 2 lanes of 32 bits
    const std::uint64_t hundreds = ((x * 10486) >> 20) & 0x0000007F0000007FULL;
    x = hundreds | (x - hundreds * 100) << 16;                                          // 4 lanes of 16 bits
    const std::uint64_t tens = ((x * 103) >> 10) & 0x000F000F000F000FULL;
    x = tens | (x - tens * 10) << 8;                                                    // 8 lanes of 8 bits
    return x | 0x3030303030303030ULL;                                                   // "0" to "9"
}

// The digits of n < 10^count (count from 1 to 24), leading zeros included,
// into out[0..count), and NULs into out[count..24). Whole words are shifted
// into place and stored: no byte is read back.
void writeDigits(std::uint64_t n, int count, char* out)
{
    // n's 24 digits in three words, then a word of NULs.
    const std::uint64_t words[4] = {eightDigits(std::uint32_t(n / kPow10[16])),
                                    eightDigits(std::uint32_t(n / kPow10[8] % kPow10[8])),
                                    eightDigits(std::uint32_t(n % kPow10[8])), 0};
    const int skip = 24 - count; // the digits wanted begin at digit `skip`
    const int first = skip / 8, bits = skip % 8 * 8;
    for (int j = 0; j < 3; ++j) {
        const std::uint64_t low = first + j < 4 ? words[first + j] : 0;
        const std::uint64_t high = first + j + 1 < 4 ? words[first + j + 1] : 0;
        const std::uint64_t word = bits ? low >> bits | high << (64 - bits) : low;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(out + 8 * j, &word, 8);
        } else {
            for (int i = 0; i < 8; ++i)
                out[8 * j + i] = char(word >> (8 * i));
        }
    }
}

// |v| = m / 2^64 × 2^e2, with m's top bit set, and v's sign.
struct Binary {
    std::uint64_t m;
    int e2;
    bool negative;
};

// Nothing for zero, an infinity, NaN, a subnormal value or one whose
// significand is wider than 64 bits.
std::optional<Binary> binaryOf(Amount v)
{
    if constexpr (std::numeric_limits<Amount>::digits == 64 && std::numeric_limits<Amount>::max_exponent == 16384
                  && std::endian::native == std::endian::little) {
        // The x87 extended format: 64 bits of significand (its leading 1
        // written out), then 15 bits of exponent biased by 16383, then the
        // sign. A biased exponent of 0 is zero or subnormal, of 0x7fff an
        // infinity or NaN.
        unsigned char bytes[sizeof(Amount)];
        std::memcpy(bytes, &v, sizeof v);
        std::uint64_t m = 0;
        std::memcpy(&m, bytes, 8);
        const int biased = (bytes[8] | bytes[9] << 8) & 0x7fff;
        if (biased == 0 || biased == 0x7fff || !(m >> 63))
            return std::nullopt;
        return Binary{m, biased - 16383 + 1, (bytes[9] & 0x80) != 0};
    } else {
        if (v == 0 || !std::isfinite(v))
            return std::nullopt;
        int e2 = 0;
        const Amount f = std::frexp(std::fabs(v), &e2); // |v| = f × 2^e2, f in [0.5, 1)
        const Amount scaled = std::ldexp(f, 64);
        if (!(scaled < 18446744073709551616.0L))
            return std::nullopt;
        const std::uint64_t m = std::uint64_t(scaled);
        if (Amount(m) != scaled || !(m >> 63)) // a significand wider than 64 bits, or a subnormal value
            return std::nullopt;
        return Binary{m, e2, std::signbit(v)};
    }
}

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 U128;

// m × 10^k / 2^shift as a whole quotient, with its remainder and half of
// 2^shift to round by, for k up to 38. Up to 10^19 the product takes 128
// bits; beyond, 192, which only a value below 0.1 asks for: its shift is then
// at least 64, so the quotient lies in the product's top 128 bits. False
// where neither fits.
struct Scaled {
    U128 q;
    U128 rem;
    U128 half;
};

bool scaled(std::uint64_t m, int k, int shift, Scaled& out)
{
    if (shift < 1 || shift > 127 || k < 0 || k > 38)
        return false;
    out.half = U128(1) << (shift - 1);
    if (k <= 19) {
        const U128 num = U128(m) * kPow10[k];
        out.q = num >> shift;
        out.rem = num - (out.q << shift);
        return true;
    }
    if (shift < 64)
        return false;
    // m × 10^19 × 10^(k-19) in three words: top holds the upper two, w0 the lowest.
    const U128 a = U128(m) * kPow10[19];
    const std::uint64_t b = kPow10[k - 19];
    const U128 low = U128(std::uint64_t(a)) * b;
    const U128 high = U128(std::uint64_t(a >> 64)) * b;
    const U128 middle = (low >> 64) + std::uint64_t(high);
    const std::uint64_t w0 = std::uint64_t(low);
    const U128 top = ((high >> 64) + (middle >> 64)) << 64 | std::uint64_t(middle);
    const int s = shift - 64;
    out.q = top >> s;
    out.rem = (top - (out.q << s)) << 64 | w0;
    return true;
}
#endif

// |v| = m / 2^shift with a 64-bit m; the digits of m × 10^k / 2^shift, for
// the k that leaves `sig` digits before the point, rounded to nearest with
// ties to even, into d. False where the product would not fit: a value below
// about 1E-19 or from 2^63 up.
bool byWholeNumbers(Amount v, int sig, Decimal& d)
{
#if defined(__SIZEOF_INT128__)
    const std::optional<Binary> b = binaryOf(v);
    if (!b || sig < 1 || sig > 19)
        return false;
    const std::uint64_t m = b->m;
    const int e2 = b->e2;
    const int shift = 64 - e2;
    // The decimal exponent, possibly one off; corrected below. |v| lies in
    // [2^(e2-1), 2^e2), so its decimal exponent is floor((e2-1) log10 2) or
    // one more (1233 / 4096 is log10 2 to within 3E-6, and |e2| < 64 here).
    int exp10 = ((e2 - 1) * 1233) >> 12;
    for (int attempt = 0; attempt < 3; ++attempt) {
        Scaled n;
        if (!scaled(m, sig - 1 - exp10, shift, n))
            return false;
        U128 q = n.q;
        if (q >= kPow10[sig]) { // the exponent was one too small
            ++exp10;
            continue;
        }
        if (q < kPow10[sig - 1]) { // one too large
            --exp10;
            continue;
        }
        if (n.rem > n.half || (n.rem == n.half && (q & 1)))
            ++q;
        d.negative = b->negative;
        if (q == kPow10[sig]) { // 9.99...5 rounds up to 10.0...
            q /= 10;
            ++exp10;
        }
        writeDigits(std::uint64_t(q), sig, d.digits);
        d.count = sig;
        d.point = exp10 + 1;
        dropTrailingZeros(d);
        return true;
    }
#else
    (void)v;
    (void)sig;
    (void)d;
#endif
    return false;
}

} // namespace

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
    Decimal d;
    if (v == 0) { // no digits: an emptied field's other field shows it at every keystroke
        d.negative = std::signbit(v);
        return d;
    }
    if (!byWholeNumbers(v, sig, d)) // infinities and NaN among them
        d = toDecimalByPrintf(v, sig);
    return d;
}

} // namespace amount_text
