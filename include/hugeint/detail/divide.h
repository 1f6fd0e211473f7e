// Included by <hugeint/hugeint.h> at its end; not a header of its own.
// Division and remainder: long division in limbs of eight digits.

#ifndef HUGEINT_DETAIL_DIVIDE_H
#define HUGEINT_DETAIL_DIVIDE_H

#include "limbs.h"

namespace hugeint {

constexpr void HugeInt::divide(const HugeInt& hi, HugeInt* quot, HugeInt* rem) const {
    if (hi.ndigits == 0) detail::raise_division_by_zero();
    divide_nonzero(hi, quot, rem);
}

constexpr void HugeInt::divide_nonzero(const HugeInt& hi, HugeInt* quot,
                                       HugeInt* rem) const noexcept {
    // Short division for a divisor of one limb (up to eight digits), long division otherwise;
    // neither result has more digits than the dividend.
    detail::Limbs q;
    detail::Limbs r;
    detail::divide(limbs(), hi.limbs(), quot != nullptr ? &q : nullptr,
                   rem != nullptr ? &r : nullptr);
    if (quot != nullptr) quot->assign(q, (sign ^ hi.sign) != 0);
    if (rem != nullptr) rem->assign(r, sign != 0);
}

constexpr HugeInt HugeInt::operator/(const HugeInt& hi) const {
    HugeInt quot = fresh();
    divide(hi, &quot, nullptr);
    return quot;
}

constexpr HugeInt HugeInt::operator%(const HugeInt& hi) const {
    HugeInt rem = fresh();
    divide(hi, nullptr, &rem);
    return rem;
}

constexpr HugeIntDiv div(const HugeInt& a, const HugeInt& b) {
    HugeIntDiv result{};
    a.divide(b, &result.quot, &result.rem);
    return result;
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_DIVIDE_H
