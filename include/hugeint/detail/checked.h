// Included by <hugeint/hugeint.h> at its end; not a header of its own.
// Checked arithmetic without exceptions: ckd_add, ckd_sub and ckd_mul.

#ifndef HUGEINT_DETAIL_CHECKED_H
#define HUGEINT_DETAIL_CHECKED_H

namespace hugeint {

template <typename A, typename B, detail::IfOperands<A, B>>
constexpr bool ckd_add(HugeInt* result, const A& a, const B& b) noexcept {
    return detail::Access::checked(result, a, b, detail::Access::Operation::add);
}

template <typename A, typename B, detail::IfOperands<A, B>>
constexpr bool ckd_sub(HugeInt* result, const A& a, const B& b) noexcept {
    return detail::Access::checked(result, a, b, detail::Access::Operation::subtract);
}

template <typename A, typename B, detail::IfOperands<A, B>>
constexpr bool ckd_mul(HugeInt* result, const A& a, const B& b) noexcept {
    return detail::Access::checked(result, a, b, detail::Access::Operation::multiply);
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_CHECKED_H
