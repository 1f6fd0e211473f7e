// Integer roots: iroot, irootrem, isqrtrem and is_perfect_square, by Newton's method in limbs
// from a floating-point start above the root.

#include "../hugeint.h"  // the class; it includes this header after its definition

#ifndef HUGEINT_DETAIL_ROOTS_H
#define HUGEINT_DETAIL_ROOTS_H

#include <cstdint>

#include "access.h"
#include "construction.h"
#include "divide.h"
#include "integer_traits.h"
#include "limbs.h"
#include "multiply.h"
#include "number_theory.h"
#include "platform.h"

namespace hugeint {

namespace detail {

// a * b into `out` (which may be a or b) when it is at most `bound`; false when it is larger.
constexpr bool product_at_most(const Limbs& a, const Limbs& b, const Limbs& bound,
                               Limbs& out) noexcept {
    const WideLimbs p = product(a, b);
    if (compare(p.limb, p.size, bound.limb, bound.size) > 0) return false;
    out = resized<value_limbs>(p);
    return true;
}

// r^e into `out` when it is at most `bound`; false when it is larger. By repeated squaring as in
// power(): a square is formed only while a higher bit remains, so every partial result is at
// most r^e, and the first one past `bound` settles it, before anything can pass WideLimbs.
constexpr bool power_at_most(const Limbs& r, unsigned e, const Limbs& bound, Limbs& out) noexcept {
    Limbs result = limbs_of<value_limbs>(1);
    Limbs factor = r;
    for (;;) {
        if ((e & 1U) != 0 && !product_at_most(result, factor, bound, result)) return false;
        e >>= 1U;
        if (e == 0) break;
        if (!product_at_most(factor, factor, bound, factor)) return false;
    }
    out = result;
    return true;
}

// The orders past which every root of a value is 1: 10^127 < 2^423.
constexpr unsigned largest_root_order = 422;

// A number at least floor(x^(1/k)), for x not zero and 3 <= k <= 422, exceeding the root by at
// most a relative 10^-12 and two units of 10^q: the root of x's leading limbs in floating point.
// With lead the top three limbs (or all of x) and 8b the digits below them, lead * 10^(8b) <= x
// < (lead + 1) * 10^(8b). The root's last q digits are set aside, q chosen so that A = lead *
// 10^(8b - kq) has 14k to 15k digits (q = 0 for a shorter x), so that its root, below 10^15, is
// an exact integer in a double. The true x / 10^(kq) exceeds A by at most a relative 10^-16
// (lead has at least 17 digits unless it is all of x); the doubles' roundings (of lead, of the
// power of ten in some twenty products, of the product and of the root) add some 10^-14 more:
// so the root of x / 10^(kq) is below est * (1 + 10^-12), and floor(x^(1/k)) is below
// (floor(est * (1 + 10^-12)) + 1) * 10^q.
constexpr Limbs kth_root_from_above(const Limbs& x, unsigned k) noexcept {
    const int length = digit_count(x);
    const int lowest = x.size > 3 ? x.size - 3 : 0;
    double lead = 0;
    for (int i = x.size - 1; i >= lowest; --i) lead = lead * limb_base + x.limb[i];
    const auto order = static_cast<int>(k);
    const int q = length >= 14 * order ? (length - 14 * order) / order : 0;
    int exponent = limb_digits * lowest - order * q;  // >= 14k - 24 > 0 where q > 0
    double scaled = lead;
    for (; exponent >= limb_digits; exponent -= limb_digits) scaled *= 1e8;
    for (; exponent > 0; --exponent) scaled *= 10;
    const double estimate = floating_root(scaled, order);
    const auto start = static_cast<std::uint64_t>(estimate * (1 + 1e-12)) + 2;
    Limbs r = limbs_of<value_limbs>(start);
    r.size = shift_digits_up(r.limb, r.limb, r.size, q);
    r.trim();
    return r;
}

// floor(x^(1/k)) for x not zero and k >= 3, by Newton's method in integers: from a start at least
// the root, each step y = floor(((k - 1) r + floor(x / r^(k - 1))) / k) comes nearer, and the
// first step that does not go down finds r = floor(x^(1/k)). A power r^(k - 1) past x gives the
// quotient 0 without being formed. The start is within a relative 10^-12, and each step squares
// the error (times (k - 1) / 2), so the cube root of 127 digits takes three steps and the one
// that finds no change. Past order 422 the root is 1.
constexpr Limbs kth_root(const Limbs& x, unsigned k) noexcept {
    if (k > largest_root_order) return limbs_of<value_limbs>(1);
    Limbs r = kth_root_from_above(x, k);
    const Divisor order(k);
    for (;;) {
        Limbs raised;
        Limbs q;
        if (power_at_most(r, k - 1, x, raised)) q = quotient_of(x, raised);
        // (k - 1) r: a carry below 10^8, since k - 1 is.
        Natural<value_limbs + 1> times = resized<value_limbs + 1>(r);
        times.limb[r.size] = multiply_limb(times.limb, r.limb, r.size, k - 1);
        times.size = r.size + 1;
        times.trim();
        Natural<value_limbs + 2> next = sum(times, resized<value_limbs + 1>(q));
        divide_limb(next.limb, next.limb, next.size, order);
        next.trim();
        if (compare(next.limb, next.size, r.limb, r.size) >= 0) return r;
        r = resized<value_limbs>(next);
    }
}

// floor(|x|^(1/k)) for k >= 1 (at most 1001: larger orders are given as 1000 or 1001).
constexpr Limbs root_of_magnitude(const Limbs& x, unsigned k) noexcept {
    if (x.size == 0 || k == 1) return x;
    return k == 2 ? isqrt(x) : kth_root(x, k);
}

// The order k of a root as a number from 1 to 1001: orders past 1001 as 1000 or 1001, whichever
// has their parity (every root of a value is 1 or 0 past order 422). An order below 1 and an
// even order of a negative x are raised as domain errors.
template <typename Int>
constexpr unsigned root_order(const HugeInt& x, Int k) {
    static_assert(is_integer<Int>, "the order of a root is a built-in integer");
    bool below_one = k == 0;
    if constexpr (is_signed_integer<Int>) below_one = k < 1;
    if (below_one) raise<std::domain_error>("HugeInt: root of an order below 1");
    const auto magnitude = magnitude_of(k);
    const bool odd = (magnitude & 1U) != 0;
    if (!odd && Access::is_negative(x)) {
        raise<std::domain_error>("HugeInt: even root of a negative value");
    }
    return magnitude > 1001 ? (odd ? 1001 : 1000) : static_cast<unsigned>(magnitude);
}

// The root and the remainder of |x| by order k, both with x's sign (the root's a cube's, the
// remainder's so that root^k + rem == x), zeros with their flags clear.
constexpr HugeIntRoot root_and_remainder(const HugeInt& x, unsigned k) noexcept {
    const bool negative = Access::is_negative(x);
    const Limbs magnitude = limbs_of(x);
    const Limbs root = root_of_magnitude(magnitude, k);
    Limbs raised;
    power_at_most(root, k, magnitude, raised);  // root^k <= |x|
    Limbs rem = magnitude;
    subtract(rem.limb, magnitude.limb, magnitude.size, raised.limb, raised.size);
    rem.trim();
    return {value_of(root, negative && root.size != 0), value_of(rem, negative && rem.size != 0)};
}

// The residues of squares modulo m <= 256, as a set of bits.
struct SquareResidues {
    std::uint64_t bits[4] = {};

    [[nodiscard]] constexpr bool has(unsigned r) const noexcept {
        return ((bits[r / 64] >> (r % 64)) & 1U) != 0;
    }
};

constexpr SquareResidues square_residues(unsigned m) noexcept {
    SquareResidues residues;
    for (unsigned i = 0; i < m; ++i) {
        const unsigned r = i * i % m;
        residues.bits[r / 64] |= std::uint64_t{1} << (r % 64);
    }
    return residues;
}

// The quick tests before a square root: 10^8 is a multiple of 256, so x mod 256 is its lowest
// limb's, and 10^8 is 1 modulo 10^8 - 1 = 9 * 11 * 73 * 101 * 137, so x mod 10^8 - 1 is the sum
// of its limbs'. A square has a square residue modulo each; about one value in 190 passes all.
inline constexpr unsigned residue_moduli[5] = {9, 11, 73, 101, 137};
inline constexpr SquareResidues residues_256 = square_residues(256);
inline constexpr SquareResidues residues_of[5] = {square_residues(9), square_residues(11),
                                                  square_residues(73), square_residues(101),
                                                  square_residues(137)};

constexpr bool may_be_square(const Limbs& x) noexcept {
    if (!residues_256.has(x.limb[0] % 256)) return false;
    std::uint64_t total = 0;
    for (int i = 0; i < x.size; ++i) total += x.limb[i];
    const auto folded = static_cast<unsigned>(total % (limb_base - 1));
    for (int i = 0; i < 5; ++i) {
        if (!residues_of[i].has(folded % residue_moduli[i])) return false;
    }
    return true;
}

}  // namespace detail

template <typename Int, std::enable_if_t<std::is_arithmetic_v<Int> || detail::is_integer<Int>, int>>
constexpr HugeInt iroot(const HugeInt& x, Int k) {
    const unsigned order = detail::root_order(x, k);
    const detail::Limbs root = detail::root_of_magnitude(detail::limbs_of(x), order);
    return detail::value_of(root, detail::Access::is_negative(x) && root.size != 0);
}

template <typename Int, std::enable_if_t<std::is_arithmetic_v<Int> || detail::is_integer<Int>, int>>
constexpr HugeIntRoot irootrem(const HugeInt& x, Int k) {
    return detail::root_and_remainder(x, detail::root_order(x, k));
}

constexpr HugeIntRoot isqrtrem(const HugeInt& x) {
    if (detail::Access::is_negative(x)) {
        detail::raise<std::domain_error>("HugeInt: isqrtrem of a negative value");
    }
    const detail::Limbs magnitude = detail::limbs_of(x);
    const detail::Limbs root = detail::isqrt(magnitude);
    const detail::WideLimbs square = detail::product(root, root);
    detail::Limbs rem = magnitude;
    detail::subtract(rem.limb, magnitude.limb, magnitude.size, square.limb, square.size);
    rem.trim();
    return {detail::value_of(root, false), detail::value_of(rem, false)};
}

constexpr bool is_perfect_square(const HugeInt& x) noexcept {
    if (detail::Access::is_negative(x)) return false;
    const detail::Limbs magnitude = detail::limbs_of(x);
    if (magnitude.size == 0) return true;
    if (!detail::may_be_square(magnitude)) return false;
    const detail::Limbs root = detail::isqrt(magnitude);
    const detail::WideLimbs square = detail::product(root, root);
    return detail::compare(square.limb, square.size, magnitude.limb, magnitude.size) == 0;
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_ROOTS_H
