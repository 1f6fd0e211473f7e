// Checked arithmetic without exceptions: ckd_add, ckd_sub and ckd_mul.

#include "../hugeint.h"  // the class; it includes this header after its definition

#ifndef HUGEINT_DETAIL_CHECKED_H
#define HUGEINT_DETAIL_CHECKED_H

#include "access.h"
#include "add.h"
#include "multiply.h"

namespace hugeint {

namespace detail {

// *result = a op b, returning false; or true, with *result unchanged, past 127 digits. The
// result is made apart, so that neither operand nor *result is written before it is known.
enum class CheckedOperation { add, subtract, multiply };
constexpr bool apply_checked(HugeInt* result, const HugeInt& a, const HugeInt& b,
                             CheckedOperation op) noexcept {
    HugeInt out = Access::result();
    const bool b_sign = Access::sign_flag(b);
    const bool fits = op == CheckedOperation::add        ? add_signed(a, b, b_sign, out)
                      : op == CheckedOperation::subtract ? add_signed(a, b, !b_sign, out)
                                                         : multiply_values(a, b, out);
    if (fits) *result = out;
    return !fits;
}

}  // namespace detail

template <typename A, typename B, detail::IfOperands<A, B>>
constexpr bool ckd_add(HugeInt* result, const A& a, const B& b) noexcept {
    return detail::apply_checked(result, a, b, detail::CheckedOperation::add);
}

template <typename A, typename B, detail::IfOperands<A, B>>
constexpr bool ckd_sub(HugeInt* result, const A& a, const B& b) noexcept {
    return detail::apply_checked(result, a, b, detail::CheckedOperation::subtract);
}

template <typename A, typename B, detail::IfOperands<A, B>>
constexpr bool ckd_mul(HugeInt* result, const A& a, const B& b) noexcept {
    return detail::apply_checked(result, a, b, detail::CheckedOperation::multiply);
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_CHECKED_H
