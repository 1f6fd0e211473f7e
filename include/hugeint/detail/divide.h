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
// multiplication and the correction, without a division. The top limb is below v: its quotient
// limb is 0 and it is the first remainder. Answers the remainder; n >= 1; q may be u.
constexpr std::uint64_t divide_two_limbs(Limb* q, const Limb* u, int n, std::uint64_t v) noexcept {
    const std::uint64_t reciprocal = divide_wide(limb_base - 1, ~std::uint64_t{0}, v);
    std::uint64_t r = u[n - 1];
    q[n - 1] = 0;
    for (int k = n - 2; k >= 0; --k) {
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

// The weight of each of a remainder's four leading limbs in the estimate of a quotient limb by v
// (n >= 3 limbs): its place value over v's leading three limbs, so that the products of the
// estimate do not wait on one another. weight[i] goes with the limb i places above the fourth.
struct EstimateWeights {
    double weight[4] = {};
};
constexpr EstimateWeights estimate_weights(const Limb* v, int n) noexcept {
    const double inverse = 1 / leading_value(v, n - 1);
    const double base = limb_base;
    return {{inverse, base * inverse, base * base * inverse, base * base * base * inverse}};
}

// floor(x), or one more where x lies within 2^-22 below an integer, for |x| below 2^30: x is
// raised by 2^31 so that truncation rounds it down, and the sum, rounded to 21 bits of x's
// fraction, may reach that integer. The long division below takes an estimate within 10^-4 of
// the quotient and rounded down either way, so it needs no more.
constexpr std::int64_t rounded_down(double x) noexcept {
    constexpr double raise = 2147483648.0;  // 2^31
    return static_cast<std::int64_t>(x + raise) - (std::int64_t{1} << 31);
}

// Long division of u (nu limbs) by v (3 <= n <= 16 limbs, top limb not 0), nu >= n, for a
// quotient of few limbs: Knuth's algorithm D in base 10^8, each step settled as it goes. The
// running remainder is w[j .. j + n] at step j, below 10^8 v, with limb j of the dividend brought
// down beside the remainder of the step above. The quotient limb is estimated as in
// long_divide() below, from the top four limbs over v's top three in floating point: cutting both
// to those limbs moves it by less than 10^-8 and the doubles' rounding by less than 10^-7, so the
// estimate, cut to 0 .. 10^8 - 1, is the true limb or one off either way. Then the estimate times
// v is taken from the remainder (multiply_subtract); one below zero means the estimate was too
// large and v is added back, one of v or more that it was too small and v is taken once more,
// each until the remainder lies in [0, v). The quotient's nu - n + 1 limbs go into q (which may
// be u or v), the remainder's n into r. Where the quotient has one or two limbs this is cheaper
// than long_divide(): its settling at the end costs as much as a step here.
template <int Room>
constexpr void divide_stepwise(const Limb* u, int nu, const Limb* v, int n, Limb* q,
                               Limb* r) noexcept {
    Limb w[static_cast<std::size_t>(Room) + 1] = {};  // u, and a zero limb on top
    for (int i = 0; i < nu; ++i) w[i] = u[i];
    const EstimateWeights e = estimate_weights(v, n);
    for (int j = nu - n; j >= 0; --j) {
        Limb* const x = w + j;  // x[0 .. n]: the running remainder
        const double estimate = (x[n] * e.weight[3] + x[n - 1] * e.weight[2]) +
                                (x[n - 2] * e.weight[1] + x[n - 3] * e.weight[0]);
        Limb q_limb = 0;
        if (estimate >= limb_base - 1) {
            q_limb = limb_base - 1;
        } else if (estimate > 0) {
            q_limb = static_cast<Limb>(estimate);
        }
        // A zero estimate, as for a short quotient's top limb often, takes no step.
        std::int64_t top = x[n];
        if (q_limb != 0) top -= multiply_subtract(x, v, n, q_limb);
        for (; top < 0; --q_limb) top += add_n(x, x, v, n);  // too large: v back
        x[n] = static_cast<Limb>(top);
        for (; x[n] != 0 || compare_n(x, v, n) >= 0; ++q_limb) {  // too small: v again
            x[n] -= subtract_n(x, x, v, n);
        }
        // The remainder has n limbs: its top, x[n], is 0 and no later step reaches it. The
        // quotient limb waits there, for q may be v.
        x[n] = q_limb;
    }
    for (int i = 0; i <= nu - n; ++i) q[i] = w[n + i];
    for (int i = 0; i < n; ++i) r[i] = w[i];
}

// Long division of u (nu limbs) by v (3 <= n <= 16 limbs, top limb not 0), nu >= n: Knuth's
// algorithm D in base 10^8, with the carries of the running remainder settled once, at the end.
// The quotient's nu - n + 1 limbs go into q, the remainder's n into r.
//
// The running remainder is worked on in w[0 .. nu], unsettled limbs (limbs.h) that hold u at
// first. At step j it is the n + 1 limbs w[j .. j + n]: the remainder of the step above, with
// limb j of the dividend brought down beside it. Each quotient limb is estimated from the
// leading limbs, as one estimates a quotient digit by eye: the top four limbs of the remainder
// over the top three of v, in floating point, and rounded down. Then v times the estimate is
// taken from the remainder, limb by limb with nothing carried, and the remainder's top limb is
// folded into the one below it (w[j + n - 1] += 10^8 * w[j + n]), so that the remainder of the
// next step is again n + 1 limbs.
//
// Bounds. Say each step's remainder R lies in [-V, 2V) (so at the first, where it is u's top n
// limbs, below 10^(8 n) <= 10^8 V). Then the true quotient limb floor(R' / V) of the next, R' =
// R * 10^8 + a limb, lies in [-10^8, 2 * 10^8]. A limb of w is moved by at most n estimates of
// at most 2^28 times limbs below 10^8, so it stays below 2^59 in size, and the folded top
// stays below 2^33 (R over 10^(8 (n - 1)), less what the limbs below it hold). In units of the
// remainder's fourth limb, V is at least 10^16 and R' below 2V * 10^8, and the estimate is
// within 10^-4 of R' / V: the limbs below the top four move R' by less than 10^10 units; v's
// limbs below its top three move V by less than one; joined exactly, the top two limbs times
// their weight are at most 2V * 10^8 + 2^86 in size, like the other two products (below 2^86),
// and the doubles round each product and the sum by a few units of 2^-53 of that, which moves
// the quotient by less than 2^-20 for the first term and 2^-15 for the second. So the estimate,
// rounded down, is the true limb or one off either way, and R' less it times V is again in
// [-V, 2V).
// The quotient limbs are settled too, and a last remainder outside [0, V) is put right by one
// addition or subtraction of v, with one taken from or given to the quotient.
template <int Room>
constexpr void long_divide(const Limb* u, int nu, const Limb* v, int n, Limb* q, Limb* r) noexcept {
    // The steps read w[0 .. nu] alone: u and a zero limb on top.
    std::int64_t w[static_cast<std::size_t>(Room) + 1] = {};
    for (int i = 0; i < nu; ++i) w[i] = u[i];
    // Quotient limb j, unsettled, goes where the remainder's top was at step j, w[j + n], which
    // no step after it reaches.
    std::int64_t* const quotient_limbs = w + n;
    // The weights of the remainder's three leading parts in the estimate (estimate_weights(), the
    // top two limbs joined into one part).
    const EstimateWeights e = estimate_weights(v, n);
    // The remainder's top four limbs are carried from step to step in variables, not in w, so
    // that no step waits for one stored and loaded again: `top`, the top two joined exactly (they
    // may hold large parts of opposite signs, which doubles would lose each other's low digits
    // in), then `third` and `fourth`. The steps work on the limbs below them in w.
    constexpr std::int64_t b = limb_base;
    const std::int64_t v1 = v[n - 1];
    const std::int64_t v2 = v[n - 2];
    const std::int64_t v3 = v[n - 3];
    const std::int64_t v4 = n > 3 ? v[n - 4] : 0;  // with n = 3, the limb below is the dividend's
    std::int64_t top = w[nu] * b + w[nu - 1];
    std::int64_t third = w[nu - 2];
    std::int64_t fourth = w[nu - 3];
    for (int j = nu - n; j >= 0; --j) {  // the running remainder: w[j .. j + n]
        const double estimate =
            static_cast<double>(top) * e.weight[2] +
            (static_cast<double>(third) * e.weight[1] + static_cast<double>(fourth) * e.weight[0]);
        const std::int64_t q_limb = rounded_down(estimate);
        const std::int64_t next_fourth = j + n - 4 >= 0 ? w[j + n - 4] : 0;
        subtract_multiple(w + j, v, n - 3, q_limb);
        // The top three less their products, the top folded into the one below it.
        top = (top - q_limb * v1) * b + (third - q_limb * v2);
        third = fourth - q_limb * v3;
        fourth = next_fourth - q_limb * v4;
        quotient_limbs[j] = q_limb;
    }
    // The last remainder's top limbs back into w (top as one unsettled limb: below 2^59 there).
    w[n - 1] = 0;
    w[n - 2] = top;
    w[n - 3] = third;
    if (n > 3) w[n - 4] = fourth;
    // The remainder settled, then put into [0, V); the quotient settled after the correction.
    const std::int64_t carry = settle(r, w, n);
    if (carry < 0) {
        add_n(r, r, v, n);  // its carry out meets the -1
        --quotient_limbs[0];
    } else if (carry > 0 || compare_n(r, v, n) >= 0) {
        subtract_n(r, r, v, n);  // its borrow meets the 1, if there was one
        ++quotient_limbs[0];
    }
    settle(q, quotient_limbs, nu - n + 1);
}

// The longest quotient for which long division settles step by step (divide_stepwise).
constexpr int stepwise_quotient_limbs = 2;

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
    // The quotient's limbs straight into *quot: every path below has read the limbs of u and v
    // that it needs before it writes the quotient's limb of the same place or any at all.
    Natural<U> unwanted;
    Natural<U>& q = quot != nullptr ? *quot : unwanted;
    if (v.size <= 2) {
        std::uint64_t r = 0;
        if (v.size == 1) {
            r = divide_limb(q.limb, u.limb, u.size, Divisor(v.limb[0]));
        } else {
            r = divide_two_limbs(q.limb, u.limb, u.size,
                                 std::uint64_t{v.limb[1]} * limb_base + v.limb[0]);
        }
        q.size = u.size;
        if (rem != nullptr) *rem = limbs_of<V>(r);
    } else {
        const int size = u.size - v.size + 1;
        Limb apart[static_cast<std::size_t>(V)] = {};
        if (size <= stepwise_quotient_limbs) {
            // Both results written after the last read of u and v: the remainder straight in.
            divide_stepwise<U>(u.limb, u.size, v.limb, v.size, q.limb,
                               rem != nullptr ? rem->limb : apart);
            if (rem != nullptr) {
                rem->size = v.size;
                rem->trim();
            }
        } else {  // the remainder apart: long_divide reads v until its last correction
            long_divide<U>(u.limb, u.size, v.limb, v.size, q.limb, apart);
            hand_over(apart, v.size, rem);
        }
        q.size = size;
    }
    q.trim();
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
