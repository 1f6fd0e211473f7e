// GMP as the oracle of the differential tests: the number of digits of an exact result, whether
// a HugeInt holds it, and the checks of a HugeInt result against GMP's.

#ifndef GMP_ORACLE_H
#define GMP_ORACLE_H

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "hugeint_access.h"

// GMP's numbers in the tests' messages as their decimal text: by a function of the tests' own,
// not gmpxx's operator<<, which a build on another standard library than GMP's cannot link.
// NOLINTNEXTLINE(readability-identifier-naming): GoogleTest looks its printers up by this name
inline void PrintTo(const mpz_class& v, std::ostream* os) { *os << v.get_str(); }

// The number of decimal digits of v's magnitude, 0 for zero.
inline int digit_count(const mpz_class& v) {
    const std::string text = mpz_class(abs(v)).get_str();
    return text == "0" ? 0 : static_cast<int>(text.size());
}

// Whether a HugeInt holds the exact value v.
inline bool within_capacity(const mpz_class& v) { return digit_count(v) <= HugeInt::max_digits; }

// v to the power `exponent`.
inline mpz_class gmp_pow(const mpz_class& v, unsigned long exponent) {
    mpz_class result;
    mpz_pow_ui(result.get_mpz_t(), v.get_mpz_t(), exponent);
    return result;
}

// The same value as GMP's, in normal form.
inline void expect_value(const char* what, const HugeInt& v, const mpz_class& expected) {
    SCOPED_TRACE(what);
    EXPECT_EQ(str(v), expected.get_str());
    EXPECT_TRUE(HugeIntAccess::is_normal(v));
}

// One result of HugeInt against GMP's exact one: the same value in normal form when it fits, an
// overflow_error when it has more than 127 digits.
template <typename Compute>
void expect_same(const char* what, Compute compute, const mpz_class& expected) {
    if (!within_capacity(expected)) {
        SCOPED_TRACE(what);
        EXPECT_THROW(static_cast<void>(compute()), std::overflow_error);
        return;
    }
    expect_value(what, compute(), expected);
}

#endif  // GMP_ORACLE_H
