// SPDX-License-Identifier: GPL-3.0-or-later
// The exact decimal conversion, in whole numbers (GMP): what a converted amount must show, worked out apart from the program.
#pragma once

#include <gmp.h>

#include <string>

// The amount `decimal` (digits with an optional sign and point, as in
// "-1234.5") converted exactly at 166.386 pesetas to the euro and rounded half
// away from zero: to cents for euros, to whole pesetas for pesetas. Written
// plainly: "-6.01", "1000".
inline std::string exactConversion(const std::string& decimal, bool toEuros)
{
    std::string digits;
    int decimals = 0;
    bool point = false, negative = false;
    for (char c : decimal) {
        if (c == '-')
            negative = true;
        else if (c == '.')
            point = true;
        else if (c >= '0' && c <= '9') {
            digits += c;
            decimals += point;
        }
    }
    mpz_t num, den, q, r;
    mpz_inits(num, den, q, r, nullptr);
    mpz_set_str(num, digits.c_str(), 10);
    mpz_ui_pow_ui(den, 10, unsigned(decimals));
    if (toEuros) { // p / 166.386 in cents: p * 100000 / 166386
        mpz_mul_ui(num, num, 100000);
        mpz_mul_ui(den, den, 166386);
    } else {       // e * 166.386: e * 166386 / 1000
        mpz_mul_ui(num, num, 166386);
        mpz_mul_ui(den, den, 1000);
    }
    // Half away from zero: floor((2 num + den) / (2 den)) for the magnitude.
    mpz_mul_2exp(num, num, 1);
    mpz_add(num, num, den);
    mpz_mul_2exp(den, den, 1);
    mpz_fdiv_q(q, num, den);
    char* text = mpz_get_str(nullptr, 10, q);
    std::string s = text;
    void (*freeFunction)(void*, size_t);
    mp_get_memory_functions(nullptr, nullptr, &freeFunction);
    freeFunction(text, std::char_traits<char>::length(text) + 1);
    mpz_clears(num, den, q, r, nullptr);
    if (toEuros) {
        while (s.size() < 3)
            s.insert(0, "0");
        s.insert(s.size() - 2, ".");
    }
    if (negative && s.find_first_not_of("0.") != std::string::npos)
        s.insert(0, "-");
    return s;
}
