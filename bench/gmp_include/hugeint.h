// <hugeint.h> for the program built on GMP: the stand-in over mpz_class.

#ifndef BENCH_GMP_INCLUDE_HUGEINT_H
#define BENCH_GMP_INCLUDE_HUGEINT_H

#include <gmpxx.h>

#include <cstddef>
#include <cstring>

#include "../stand_in.h"

struct GmpArithmetic {
    using Number = mpz_class;

    static mpz_class ten_to_127() {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, StandInText::max_digits);
        return power;
    }
    static bool magnitude_below(const mpz_class& value, const mpz_class& limit) {
        return mpz_cmpabs(value.get_mpz_t(), limit.get_mpz_t()) < 0;
    }
    // The decimal text of `value` into `text`, without a NUL; its length. GMP may need one
    // character more than the digits, and the NUL, before it knows the length.
    static std::size_t write(char (&text)[StandInText::capacity], const mpz_class& value) {
        mpz_get_str(text, 10, value.get_mpz_t());
        return std::strlen(text);
    }
};

using HugeInt = StandIn<GmpArithmetic>;

#endif  // BENCH_GMP_INCLUDE_HUGEINT_H
