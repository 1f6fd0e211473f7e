// Powers, greatest common divisors, least common multiples and integer square roots, each worked
// in limbs from its first step to its last.

#include "../hugeint.h"  // the class; it includes this header after its definition

#ifndef HUGEINT_DETAIL_NUMBER_THEORY_H
#define HUGEINT_DETAIL_NUMBER_THEORY_H

#include <cstdint>

#include "access.h"
#include "construction.h"
#include "divide.h"
#include "limbs.h"
#include "multiply.h"
#include "platform.h"

namespace hugeint {

namespace detail {

// gcd(x, y) by Euclid's method: gcd(x, y) = gcd(y, x mod y) until the remainder is zero.
template <int Room>
constexpr Natural<Room> gcd(Natural<Room> x, Natural<Room> y) noexcept {
    while (y.size != 0) {
        const Natural<Room> r = remainder_of(x, y);
        x = y;
        y = r;
    }
    return x;
}

// x + y.
template <int Room>
constexpr Natural<Room + 1> sum(const Natural<Room>& x, const Natural<Room>& y) noexcept {
    const bool x_longer = x.size >= y.size;
    const Natural<Room>& longer = x_longer ? x : y;
    const Natural<Room>& shorter = x_longer ? y : x;
    Natural<Room + 1> s;
    s.limb[longer.size] = add(s.limb, longer.limb, longer.size, shorter.limb, shorter.size);
    s.size = longer.size + 1;
    s.trim();
    return s;
}

// A number at least floor(sqrt(x)) and within a relative 10^-11 of it, for x not zero: the
// square root of x's leading limbs in floating point, raised above every rounding of the doubles
// and the limbs left out, times the power of ten of the limbs left out.
template <int Room>
constexpr Natural<Room> root_from_above(const Natural<Room>& x) noexcept {
    // lead * 10^(8 * below) <= x < (lead + 1) * 10^(8 * below), with lead of the top three or
    // four limbs (or all of x), below even, so that the root of 10^(8 * below) is whole limbs.
    int below = x.size > 3 ? x.size - 3 : 0;
    if (below % 2 != 0) --below;
    double lead = 0;
    double above = 1;  // 10^(4 m) for the m limbs of lead: at least sqrt(lead)
    for (int i = x.size - 1; i >= below; --i) {
        lead = lead * limb_base + x.limb[i];
        above *= 1e4;
    }
    // sqrt(lead) by Newton's method in doubles, from `above`, at most 10^4 times the root: some
    // fourteen steps halve the distance, five more square the error away.
    double root = above;
    for (int step = 0; step < 40 && root * root > lead * (1 + 1e-15); ++step) {
        root = (root + lead / root) / 2;
    }
    // Above the root of lead + 1 by a margin that covers every rounding: then above the root of
    // x's leading limbs and so, times the power of ten, above floor(sqrt(x)).
    const auto start = static_cast<std::uint64_t>(root * (1 + 1e-12)) + 2;
    Natural<Room> r = limbs_of<Room>(start);
    const int places = below / 2;  // sqrt(10^(8 * below)) = 10^(8 * places)
    for (int i = r.size - 1; i >= 0; --i) r.limb[i + places] = r.limb[i];
    for (int i = 0; i < places; ++i) r.limb[i] = 0;
    r.size += places;
    return r;
}

// The floor of the square root of x, by Newton's method in integers: from a start at least the
// root, each step y = (r + x / r) / 2 comes nearer, and the first step that does not go down
// finds r = floor(sqrt(x)). The start, from the square root of x's leading limbs in floating
// point, is within a relative 10^-11 of the root, and each step squares that error, so a root
// of 64 digits takes five steps and the one that finds no change.
template <int Room>
constexpr Natural<Room> isqrt(const Natural<Room>& x) noexcept {
    if (x.size == 0) return x;
    Natural<Room> root = root_from_above(x);
    for (;;) {
        Natural<Room + 1> twice = sum(quotient_of(x, root), root);
        divide_limb(twice.limb, twice.limb, twice.size, Divisor(2));
        twice.trim();
        if (compare(twice.limb, twice.size, root.limb, root.size) >= 0) return root;
        for (int i = 0; i < twice.size; ++i) root.limb[i] = twice.limb[i];
        root.size = twice.size;
    }
}

constexpr HugeInt power(const HugeInt& base, unsigned long long exponent) {
    // Repeated squaring, from the lowest bit of the exponent up: `square` runs through base^1,
    // base^2, base^4, ..., and each one whose bit is set is multiplied into the result. A square
    // is taken only while a higher bit remains, so it is at most the result in magnitude, and
    // every partial result divides the final one: nothing overflows unless the result does.
    // The sign flag is that of the product of the factors: the base's for an odd exponent.
    const bool negative = Access::sign_flag(base) && (exponent & 1U) != 0;
    Limbs result = limbs_of<value_limbs>(1);
    Limbs square = limbs_of(base);
    while (exponent != 0) {
        if ((exponent & 1U) != 0 && !product_within(result, square, HugeInt::max_digits, result)) {
            raise_overflow();
        }
        exponent >>= 1U;
        if (exponent != 0 && !product_within(square, square, HugeInt::max_digits, square)) {
            raise_overflow();
        }
    }
    return value_of(result, negative);
}

constexpr HugeInt greatest_common_divisor(const HugeInt& a, const HugeInt& b) noexcept {
    return value_of(gcd(limbs_of(a), limbs_of(b)), false);
}

constexpr HugeInt least_common_multiple(const HugeInt& a, const HugeInt& b) {
    if (Access::count(a) == 0 || Access::count(b) == 0) return HugeInt();
    // |a| / gcd * |b|: the division is exact, and only the product can pass 127 digits.
    const Limbs x = limbs_of(a);
    const Limbs y = limbs_of(b);
    Limbs multiple = quotient_of(x, gcd(x, y));
    if (!product_within(multiple, y, HugeInt::max_digits, multiple)) raise_overflow();
    return value_of(multiple, false);
}

constexpr HugeInt square_root(const HugeInt& x) {
    if (Access::is_negative(x)) raise<std::domain_error>("HugeInt: isqrt of a negative value");
    return value_of(isqrt(limbs_of(x)), false);
}

}  // namespace detail

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_NUMBER_THEORY_H
