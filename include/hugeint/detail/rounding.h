// Division rounded down, rounded up and Euclidean (div_floor, div_ceil, div_euclid, mod), and
// the sign and parity of a value (sgn, is_even, is_odd).

#include "../hugeint.h"  // the class; it includes this header after its definition

#ifndef HUGEINT_DETAIL_ROUNDING_H
#define HUGEINT_DETAIL_ROUNDING_H

#include "access.h"
#include "construction.h"
#include "divide.h"
#include "limbs.h"
#include "number_theory.h"
#include "platform.h"

namespace hugeint {

namespace detail {

enum class Rounding { floor, ceiling, euclidean };

// a / b rounded as `rounding` says, and the remainder a - quot * b, from one truncating division
// of the magnitudes |a| = q |b| + r. Where r is not 0 and the rounding goes the other way from
// truncation, the quotient moves one away from zero and the remainder becomes |b| - r with the
// sign opposite to a's: floor does so for a negative quotient, ceiling for a positive one, and
// the Euclidean division for a negative a, whose remainder must not be negative.
// The moved quotient never overflows: r != 0 means |b| >= 2, so q <= |a| / 2, and q + 1 <= |a|
// (for |a| = 1, q = 0 and q + 1 = |a|). Zero results have their sign flags clear.
constexpr HugeIntDiv rounded_division(const HugeInt& a, const HugeInt& b, Rounding rounding) {
    if (Access::count(b) == 0) raise_division_by_zero();
    const Limbs divisor = limbs_of(b);
    Limbs q;
    Limbs r;
    divide(limbs_of(a), divisor, &q, &r);
    const bool a_negative = Access::is_negative(a);
    const bool q_negative = a_negative != Access::is_negative(b);
    bool r_negative = a_negative;
    if (r.size != 0) {
        const bool away = rounding == Rounding::floor     ? q_negative
                          : rounding == Rounding::ceiling ? !q_negative
                                                          : a_negative;
        if (away) {
            increase(q, 1);
            subtract(r.limb, divisor.limb, divisor.size, r.limb, r.size);
            r.size = divisor.size;
            r.trim();
            r_negative = !a_negative;
        }
    }
    return {value_of(q, q_negative && q.size != 0), value_of(r, r_negative && r.size != 0)};
}

}  // namespace detail

constexpr HugeIntDiv div_floor(const HugeInt& a, const HugeInt& b) {
    return detail::rounded_division(a, b, detail::Rounding::floor);
}

constexpr HugeIntDiv div_ceil(const HugeInt& a, const HugeInt& b) {
    return detail::rounded_division(a, b, detail::Rounding::ceiling);
}

constexpr HugeIntDiv div_euclid(const HugeInt& a, const HugeInt& b) {
    return detail::rounded_division(a, b, detail::Rounding::euclidean);
}

constexpr HugeInt mod(const HugeInt& a, const HugeInt& m) {
    if (detail::Access::count(m) == 0) detail::raise_division_by_zero();
    const detail::Limbs modulus = detail::limbs_of(m);
    detail::Limbs r = detail::remainder_of(detail::limbs_of(a), modulus);
    if (r.size != 0 && detail::Access::is_negative(a)) {  // |m| - (|a| mod |m|)
        detail::subtract(r.limb, modulus.limb, modulus.size, r.limb, r.size);
        r.size = modulus.size;
        r.trim();
    }
    return detail::value_of(r, false);
}

constexpr int sgn(const HugeInt& x) noexcept {
    if (detail::Access::count(x) == 0) return 0;
    return detail::Access::sign_flag(x) ? -1 : 1;
}

constexpr bool is_even(const HugeInt& x) noexcept {
    return detail::Access::count(x) == 0 || detail::Access::cells(x)[0] % 2 == 0;
}

constexpr bool is_odd(const HugeInt& x) noexcept { return !is_even(x); }

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_ROUNDING_H
