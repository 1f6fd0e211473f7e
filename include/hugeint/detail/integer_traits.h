// Which built-in types count as integers for HugeInt, and their magnitudes.

#ifndef HUGEINT_DETAIL_INTEGER_TRAITS_H
#define HUGEINT_DETAIL_INTEGER_TRAITS_H

#include <limits>
#include <type_traits>

namespace hugeint {

class HugeInt;

namespace detail {

// The built-in integer types of at most 64 bits (bool, a truth value, is not one of them; nor is
// a compiler's 128-bit extension, which the conversions could not take exactly).
template <typename T>
struct AtMost64Bits : std::bool_constant<sizeof(T) <= sizeof(unsigned long long)> {};
template <typename T>
constexpr bool is_integer =
    std::conjunction_v<std::is_integral<T>, std::negation<std::is_same<T, bool>>, AtMost64Bits<T>>;
template <typename T>
using IfInteger = std::enable_if_t<is_integer<T>, int>;
template <typename T>
using IfFloating = std::enable_if_t<std::is_floating_point_v<T>, int>;

// An operand of the checked arithmetic: a HugeInt or a built-in integer.
template <typename T>
constexpr bool is_operand = std::is_same_v<T, HugeInt> || is_integer<T>;
template <typename A, typename B>
using IfOperands = std::enable_if_t<is_operand<A> && is_operand<B>, int>;

// |i| for a built-in integer, in unsigned arithmetic, so that the most negative value is exact too.
template <typename T>
constexpr unsigned long long magnitude_of(T i) noexcept {
    const auto u = static_cast<unsigned long long>(i);  // NOLINT(*-signed-char-misuse,cert-str34-c)
    if constexpr (std::is_signed_v<T>) return i < 0 ? 0ULL - u : u;
    return u;
}

// Whether the built-in integer `i` has a value in the range of int.
template <typename T>
constexpr bool fits_in_int(T i) noexcept {
    if constexpr (std::is_signed_v<T>) {
        return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
    } else {
        return static_cast<unsigned long long>(i) <=
               static_cast<unsigned long long>(std::numeric_limits<int>::max());
    }
}

}  // namespace detail
}  // namespace hugeint

#endif  // HUGEINT_DETAIL_INTEGER_TRAITS_H
