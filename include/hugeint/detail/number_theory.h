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

// floor(sqrt(x)) for x < 10^32 (at most four limbs), below 10^16: the square root of x in
// floating point, a few units from the root, put right by comparing squares exactly in 128 bits.
template <int Room>
constexpr Natural<Room> small_isqrt(const Natural<Room>& x) noexcept {
    if (x.size == 0) return x;
    const auto at = [&x](int i) -> std::uint64_t { return i < x.size ? x.limb[i] : 0; };
    const std::uint64_t high = at(3) * limb_base + at(2);  // x = high * 10^16 + low
    const std::uint64_t low = at(1) * limb_base + at(0);
    const WideProduct scaled = multiply_wide(high, std::uint64_t{limb_base} * limb_base);
    const std::uint64_t value_low = scaled.low + low;
    const WideProduct value = {scaled.high + (value_low < low ? 1U : 0U), value_low};
    const auto above = [&value](std::uint64_t r) {  // r^2 > x
        const WideProduct square = multiply_wide(r, r);
        return square.high != value.high ? square.high > value.high : square.low > value.low;
    };
    const double estimate =
        floating_root(static_cast<double>(high) * 1e16 + static_cast<double>(low), 2);
    auto r = static_cast<std::uint64_t>(estimate);
    while (r > 0 && above(r)) --r;
    while (!above(r + 1)) ++r;
    return limbs_of<Room>(r);
}

// floor(sqrt(x)) or one more, by one step of Newton's method from the root of x's leading limbs.
// With B = 10^(8p) and X = floor(x / B^2), t the root of X (exact for X of at most four limbs,
// else within one above) is found the same way, and the step starts from r = (t + 1) B, which
// is not below sqrt(x) and at most 2B above it. The step y = floor((r + floor(x / r)) / 2) is
// never below floor(sqrt(x)) and exceeds sqrt(x) by at most (r - sqrt(x))^2 / 2r <= 2B / (t + 1),
// which is below 1 when t + 1 > 2B: so for p <= (n - 2) / 4 limbs of the n of x (and p <=
// (n - 1) / 4 when t is exact). floor(x / r) is floor(floor(x / B) / (t + 1)), a division of
// n - p limbs by about n / 2 - p. Each level halves the limbs: 16, 10, 6, 4 for 127 digits.
template <int Room>
constexpr Natural<Room> root_within_one(const Natural<Room>& x) noexcept {
    const int n = x.size;
    if (n <= 4) return small_isqrt(x);
    int p = (n - 1) / 4;
    if (n - 2 * p > 4) p = (n - 2) / 4;
    Natural<Room> high;  // X = floor(x / B^2)
    high.size = shift_digits_down(high.limb, x.limb, n, 2 * p * limb_digits);
    // t + 1, and floor(x / B) divided by it.
    Natural<Room> t = root_within_one(high);
    increase(t, 1);
    Natural<Room> upper;  // floor(x / B)
    upper.size = shift_digits_down(upper.limb, x.limb, n, p * limb_digits);
    const Natural<Room> q = quotient_of(upper, t);
    Natural<Room> start;  // r = (t + 1) B, t raised by one above
    start.size = shift_digits_up(start.limb, t.limb, t.size, p * limb_digits);
    start.trim();
    Natural<Room + 1> twice = sum(start, q);
    divide_limb(twice.limb, twice.limb, twice.size, Divisor(2));
    twice.trim();
    return resized<Room>(twice);
}

// The floor of the square root of x: root_within_one(x), less one where its square passes x.
template <int Room>
constexpr Natural<Room> isqrt(const Natural<Room>& x) noexcept {
    Natural<Room> root = root_within_one(x);
    const Natural<2 * Room> squared = product(root, root);
    if (compare(squared.limb, squared.size, x.limb, x.size) > 0) decrease(root, 1);
    return root;
}

constexpr HugeInt power(const HugeInt& base, unsigned long long exponent) {
    // Repeated squaring, from the lowest bit of the exponent up: `squared` runs through base^1,
    // base^2, base^4, ..., and each one whose bit is set is multiplied into the result. A square
    // is taken only while a higher bit remains, so it is at most the result in magnitude, and
    // every partial result divides the final one: nothing overflows unless the result does.
    // The sign flag is that of the product of the factors: the base's for an odd exponent.
    const bool negative = Access::sign_flag(base) && (exponent & 1U) != 0;
    Limbs result = limbs_of<value_limbs>(1);
    Limbs squared = limbs_of(base);
    while (exponent != 0) {
        if ((exponent & 1U) != 0 && !product_within(result, squared, HugeInt::max_digits, result)) {
            raise_overflow();
        }
        exponent >>= 1U;
        if (exponent != 0 && !product_within(squared, squared, HugeInt::max_digits, squared)) {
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
