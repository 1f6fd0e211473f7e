// Included by <hugeint/hugeint.h> at its end; not a header of its own.
// Checked arithmetic without exceptions: ckd_add, ckd_sub and ckd_mul.

#ifndef HUGEINT_DETAIL_CHECKED_H
#define HUGEINT_DETAIL_CHECKED_H

namespace hugeint {

namespace detail {

// The checked operations' way into the class: the arithmetic that reports an overflow by its
// result, where the operators raise it.
struct Checked {
    // *result = a op b, returning false; or true, with *result unchanged, past 127 digits.
    enum class Operation { add, subtract, multiply };
    static constexpr bool apply(HugeInt* result, const HugeInt& a, const HugeInt& b,
                                Operation op) noexcept {
        HugeInt out = HugeInt::fresh();
        const bool fits = op == Operation::add        ? a.try_add(b, b.sign, out)
                          : op == Operation::subtract ? a.try_add(b, b.sign ^ 1U, out)
                                                      : a.try_multiply(b, out);
        if (fits) *result = out;
        return !fits;
    }
};

}  // namespace detail

template <typename A, typename B, detail::IfOperands<A, B>>
constexpr bool ckd_add(HugeInt* result, const A& a, const B& b) noexcept {
    return detail::Checked::apply(result, a, b, detail::Checked::Operation::add);
}

template <typename A, typename B, detail::IfOperands<A, B>>
constexpr bool ckd_sub(HugeInt* result, const A& a, const B& b) noexcept {
    return detail::Checked::apply(result, a, b, detail::Checked::Operation::subtract);
}

template <typename A, typename B, detail::IfOperands<A, B>>
constexpr bool ckd_mul(HugeInt* result, const A& a, const B& b) noexcept {
    return detail::Checked::apply(result, a, b, detail::Checked::Operation::multiply);
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_CHECKED_H
