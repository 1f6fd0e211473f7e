// Whether a floating-point value is an integer correctly rounded, worked out exactly with GMP:
// the oracle of the floating-point tests and of the fuzzer.

#ifndef ROUNDING_ORACLE_H
#define ROUNDING_ORACLE_H

#include <gmpxx.h>

#include <cmath>
#include <limits>
#include <string>

inline mpz_class power_of_two(int k) { return mpz_class(1) << k; }

// The exact value of a finite, non-negative, integral r.
template <typename F>
mpz_class exact(F r) {
    int e = 0;
    F fraction = std::frexp(r, &e);  // r = fraction * 2^e, 0.5 <= fraction < 1
    // The mantissa 32 bits at a time, as many as it has (113 in a quadruple long double).
    mpz_class m = 0;
    int bits = 0;
    for (; bits < std::numeric_limits<F>::digits; bits += 32) {
        fraction = std::ldexp(fraction, 32);
        const F whole = std::floor(fraction);
        m = (m << 32) + mpz_class(static_cast<unsigned long>(whole));
        fraction -= whole;
    }
    return e >= bits ? mpz_class(m << (e - bits)) : mpz_class(m >> (bits - e));
}

// Whether the last bit of r's mantissa is 0.
template <typename F>
bool mantissa_even(F r) {
    int e = 0;
    const F fraction = std::frexp(r, &e);
    return std::fmod(std::ldexp(fraction, std::numeric_limits<F>::digits), F(2)) == 0;
}

// What is wrong with r as x rounded to the nearest F, a tie to the even mantissa, where
// 2^max_exponent stands above the largest finite value and rounds to infinity, and zero is
// +0.0; empty when nothing is.
template <typename F>
std::string rounding_fault(const mpz_class& x, F r) {
    using Limits = std::numeric_limits<F>;
    if (std::isnan(r)) return "NaN";
    if (x == 0) return r == 0 && !std::signbit(r) ? "" : "zero gives " + std::to_string(r);
    if (std::signbit(r) != (x < 0)) return "wrong sign " + std::to_string(r);
    const mpz_class a = abs(x);
    const F ar = std::fabs(r);
    const mpz_class top = power_of_two(Limits::max_exponent);
    const mpz_class largest = exact(Limits::max());
    if (std::isinf(ar)) {
        // Infinity from the midpoint between the largest value and 2^max_exponent on.
        return 2 * a >= largest + top ? "" : "infinity below the end of the range";
    }
    const mpz_class value = exact(ar);
    if (a < power_of_two(Limits::digits)) {
        return value == a ? "" : "inexact: " + value.get_str();
    }
    const F up = std::nextafter(ar, Limits::infinity());
    const mpz_class above = std::isinf(up) ? top : exact(up);
    const mpz_class below = exact(std::nextafter(ar, F(0)));
    const mpz_class distance = a >= value ? mpz_class(a - value) : mpz_class(value - a);
    const mpz_class gap = a >= value ? mpz_class(above - value) : mpz_class(value - below);
    if (2 * distance < gap || (2 * distance == gap && mantissa_even(ar))) return "";
    return "not the nearest: " + value.get_str();
}

#endif  // ROUNDING_ORACLE_H
