// Division: short division by one limb, division by two limbs with a reciprocal, and long
// division, on numbers of any width; the quotient and remainder of values, and div().

#include "../hugeint.h"  // the class; it includes this header after its definition

#ifndef HUGEINT_DETAIL_DIVIDE_H
#define HUGEINT_DETAIL_DIVIDE_H

#include <cstddef>
#include <cstdint>

#include "access.h"
#include "construction.h"
#include "limbs.h"
#include "platform.h"

namespace hugeint {

namespace detail {

// Hands the limbs of a result over: `size` of them, less the zeros on top, into *out where out
// is not null.
template <int Room>
constexpr void hand_over(const Limb* limbs, int size, Natural<Room>* out) noexcept {
    if (out == nullptr) return;
    for (int i = 0; i < size; ++i) out->limb[i] = limbs[i];
    out->size = size;
    out->trim();
}

// Division by a divisor of two limbs, 10^8 <= v < 10^16, with the remainder carried in a word:
// each step brings down the next limb beside the remainder r < v and divides current = r * 10^8
// + limb (below 10^24) by v. The quotient limb is estimated from r alone, as floor(r * m / 2^64)
// with the reciprocal m = floor((10^8 * 2^64 - 1) / v) < 2^64, one 128 by 64-bit division. With
// m = 10^8 * 2^64 / v - e, 0 < e <= 1, the true quotient current / v exceeds r * m / 2^64 by
// limb / v + r * e / 2^64 < (10^8 - 1) / v + v / 2^64, which is below 1 at both ends of v's
// range and so (being convex in v) all through it: the estimate is the true limb or one below.
// The remainder current - estimate * v is then below 2v < 2^55, exact in 64-bit arithmetic
// (which wraps modulo 2^64), and one conditional subtraction of v makes it the true one. The
// step waits on the remainder of the one before for one wide multiplication, one
// multiplication and the correction, without a division. Answers the remainder; q may be u.
constexpr std::uint64_t divide_two_limbs(Limb* q, const Limb* u, int n, std::uint64_t v) noexcept {
    const std::uint64_t reciprocal = divide_wide(limb_base - 1, ~std::uint64_t{0}, v);
    std::uint64_t r = 0;
    for (int k = n - 1; k >= 0; --k) {
        std::uint64_t times = multiply_wide(r, reciprocal).high;
        std::uint64_t left = r * limb_base + u[k] - times * v;  // modulo 2^64
        const bool more = left >= v;
        left -= more ? v : 0;
        times += more ? 1 : 0;
        q[k] = static_cast<Limb>(times);
        r = left;
    }
    return r;
}

// The approximate value of the three limbs x[top], x[top - 1], x[top - 2], as a double.
constexpr double leading_value(const Limb* x, int top) noexcept {
    return (static_cast<double>(x[top]) * limb_base + x[top - 1]) * limb_base + x[top - 2];
}

// Long division of u (nu limbs) by v (n >= 3 limbs, top limb not 0), nu >= n: Knuth's algorithm
// D in base 10^8, the running remainder worked on in place in w[0 .. nu] (w holds u, and
// w[nu] = 0: the room long division needs), the quotient's nu - n + 1 limbs into q. At step j
// the remainder is the n + 1 limbs w[j .. j + n], the remainder of the step above with limb j
// of the dividend brought down beside it, so it is less than 10^8 times v and the quotient limb
// is below 10^8.
//
// Each quotient limb is estimated from the leading limbs, as one estimates a quotient digit by
// eye: the top four limbs of the remainder over the top three of v, in floating point. Cutting
// both to their leading limbs moves the quotient by less than 10^-8 (v's lead is at least
// 10^16), and the rounding of the doubles by less than 10^-6 (a relative error of a few units of
// 2^-53 on a quotient below 10^8): so the estimate is the true limb or one off, either way. The
// remainder then shows which: below zero after the estimate times v is subtracted, the estimate
// was too large and v is added back; still v or more, it was too small and v is subtracted once
// more. The corrections repeat until the remainder lies in [0, v), so the result does not depend
// on how the machine rounds.
constexpr void long_divide(Limb* w, int nu, const Limb* v, int n, Limb* q) noexcept {
    // The weight of each of the remainder's four leading limbs in the estimate: its place value
    // over v's leading three, so that the four products do not wait on one another.
    const double inverse = 1 / leading_value(v, n - 1);
    const double base = limb_base;
    const double weight[4] = {inverse, base * inverse, base * base * inverse,
                              base * base * base * inverse};
    for (int j = nu - n; j >= 0; --j) {
        Limb* const r = w + j;  // r[0 .. n]: the running remainder
        const double estimate = (r[n] * weight[3] + r[n - 1] * weight[2]) +
                                (r[n - 2] * weight[1] + r[n - 3] * weight[0]);
        Limb q_limb = estimate >= limb_base - 1 ? limb_base - 1 : static_cast<Limb>(estimate);
        auto top = static_cast<std::int64_t>(r[n]);
        if (q_limb != 0) top -= multiply_subtract(r, v, n, q_limb);
        for (; top < 0; --q_limb) top += add_n(r, r, v, n);  // too large: add v back
        r[n] = static_cast<Limb>(top);
        for (; r[n] != 0 || compare_n(r, v, n) >= 0; ++q_limb) {  // too small: subtract v again
            r[n] -= subtract_n(r, r, v, n);
        }
        q[j] = q_limb;
    }
}

// The quotient and the remainder of u by v, v not zero, into whichever of `quot` and `rem` is
// not null; either may be u or v. The widths: the quotient's that of u, the remainder's that of
// v.
template <int U, int V>
constexpr void divide(const Natural<U>& u, const Natural<V>& v, Natural<U>* quot,
                      Natural<V>* rem) noexcept {
    if (compare(u.limb, u.size, v.limb, v.size) < 0) {  // the quotient is 0 and u the remainder
        if (rem != nullptr) hand_over(u.limb, u.size, rem);
        if (quot != nullptr) *quot = Natural<U>();
        return;
    }
    Limb q[static_cast<std::size_t>(U)] = {};
    if (v.size <= 2) {
        const std::uint64_t divisor =
            v.size == 1 ? v.limb[0] : std::uint64_t{v.limb[1]} * limb_base + v.limb[0];
        const std::uint64_t r = v.size == 1 ? divide_limb(q, u.limb, u.size, Divisor(v.limb[0]))
                                            : divide_two_limbs(q, u.limb, u.size, divisor);
        if (rem != nullptr) *rem = limbs_of<V>(r);
        hand_over(q, u.size, quot);
        return;
    }
    Limb w[static_cast<std::size_t>(U) + 1] = {};  // the running remainder, one limb above u's
    for (int i = 0; i < u.size; ++i) w[i] = u.limb[i];
    long_divide(w, u.size, v.limb, v.size, q);
    hand_over(q, u.size - v.size + 1, quot);
    hand_over(w, v.size, rem);  // the limbs above the remainder are 0: it is below v
}

// u / v and u % v alone, v not zero.
template <int U, int V>
constexpr Natural<U> quotient_of(const Natural<U>& u, const Natural<V>& v) noexcept {
    Natural<U> q;
    divide(u, v, &q, static_cast<Natural<V>*>(nullptr));
    return q;
}
template <int U, int V>
constexpr Natural<V> remainder_of(const Natural<U>& u, const Natural<V>& v) noexcept {
    Natural<V> r;
    divide(u, v, static_cast<Natural<U>*>(nullptr), &r);
    return r;
}

// The quotient and the remainder of values, b not zero, into whichever of `quot` and `rem` is
// not null, each a value made for it (neither a nor b): truncated toward zero, the quotient's
// sign flag the exclusive or of the two, the remainder's that of a, for a zero result too.
constexpr void divide_values(const HugeInt& a, const HugeInt& b, HugeInt* quot,
                             HugeInt* rem) noexcept {
    Limbs q;
    Limbs r;
    divide(limbs_of(a), limbs_of(b), quot != nullptr ? &q : nullptr, rem != nullptr ? &r : nullptr);
    const bool a_sign = Access::sign_flag(a);
    if (quot != nullptr) assign(*quot, q, a_sign != Access::sign_flag(b));
    if (rem != nullptr) assign(*rem, r, a_sign);
}

// The same, raising std::domain_error for a zero divisor before writing either.
constexpr void divide_checked(const HugeInt& a, const HugeInt& b, HugeInt* quot, HugeInt* rem) {
    if (Access::count(b) == 0) raise_division_by_zero();
    divide_values(a, b, quot, rem);
}

}  // namespace detail

constexpr HugeInt HugeInt::operator/(const HugeInt& hi) const {
    HugeInt quot = detail::Access::result();
    detail::divide_checked(*this, hi, &quot, nullptr);
    return quot;
}

constexpr HugeInt HugeInt::operator%(const HugeInt& hi) const {
    HugeInt rem = detail::Access::result();
    detail::divide_checked(*this, hi, nullptr, &rem);
    return rem;
}

constexpr HugeInt& HugeInt::operator/=(const HugeInt& hi) {
    // The limbs of both are read before the quotient is written: in place.
    detail::divide_checked(*this, hi, this, nullptr);
    return *this;
}

constexpr HugeInt& HugeInt::operator%=(const HugeInt& hi) {
    detail::divide_checked(*this, hi, nullptr, this);
    return *this;
}

constexpr HugeIntDiv div(const HugeInt& a, const HugeInt& b) {
    HugeIntDiv result{detail::Access::result(), detail::Access::result()};
    detail::divide_checked(a, b, &result.quot, &result.rem);
    return result;
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_DIVIDE_H
