// Included by <hugeint/hugeint.h> at its end; not a header of its own.
// Powers, greatest common divisors, least common multiples and integer square roots, each
// worked in limbs from its first step to its last.

#ifndef HUGEINT_DETAIL_NUMBER_THEORY_H
#define HUGEINT_DETAIL_NUMBER_THEORY_H

#include "limbs.h"

namespace hugeint {

constexpr HugeInt HugeInt::power(unsigned long long exponent) const {
    // Repeated squaring, from the lowest bit of the exponent up: `square` runs through base^1,
    // base^2, base^4, ..., and each one whose bit is set is multiplied into the result. A square
    // is taken only while a higher bit remains, so it is at most the result in magnitude, and
    // every partial result divides the final one: nothing overflows unless the result does.
    // The sign flag is that of the product of the factors: the base's for an odd exponent.
    const bool negative = sign != 0 && (exponent & 1U) != 0;
    detail::Limbs result;
    result.limb[0] = 1;
    result.size = 1;
    detail::Limbs square = limbs();
    while (exponent != 0) {
        if ((exponent & 1U) != 0 && !detail::product_within(result, square, max_digits, result)) {
            detail::raise_overflow();
        }
        exponent >>= 1U;
        if (exponent != 0 && !detail::product_within(square, square, max_digits, square)) {
            detail::raise_overflow();
        }
    }
    HugeInt power = fresh();
    power.assign(result, negative);
    return power;
}

constexpr HugeInt HugeInt::greatest_common_divisor(const HugeInt& a, const HugeInt& b) noexcept {
    HugeInt divisor = fresh();
    divisor.assign(detail::greatest_common_divisor(a.limbs(), b.limbs()), false);
    return divisor;
}

constexpr HugeInt HugeInt::least_common_multiple(const HugeInt& a, const HugeInt& b) {
    if (a.ndigits == 0 || b.ndigits == 0) return HugeInt();
    // |a| / gcd * |b|: the division is exact, and only the product can pass 127 digits.
    const detail::Limbs x = a.limbs();
    const detail::Limbs y = b.limbs();
    detail::Limbs multiple;
    detail::divide(x, detail::greatest_common_divisor(x, y), &multiple, nullptr);
    if (!detail::product_within(multiple, y, max_digits, multiple)) detail::raise_overflow();
    HugeInt result = fresh();
    result.assign(multiple, false);
    return result;
}

constexpr HugeInt HugeInt::square_root() const {
    if (sign != 0 && ndigits != 0) {
        detail::raise<std::domain_error>("HugeInt: isqrt of a negative value");
    }
    HugeInt root = fresh();
    root.assign(detail::square_root(limbs()), false);
    return root;
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_NUMBER_THEORY_H
