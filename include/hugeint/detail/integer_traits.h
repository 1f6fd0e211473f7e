// Which built-in types count as integers for HugeInt, and their magnitudes.

#ifndef HUGEINT_DETAIL_INTEGER_TRAITS_H
#define HUGEINT_DETAIL_INTEGER_TRAITS_H

#include <limits>
#include <type_traits>

#include "platform.h"

namespace hugeint {

class HugeInt;

namespace detail {

#if HUGEINT_INT128
// The compiler's 128-bit integers (platform.h), built-in integers like the others. In a strict
// mode (-std=c++17 rather than gnu++17) the standard library's traits need not know them:
// std::is_integral and std::is_signed are false there. So the library asks its own traits below,
// which know them in every mode.
template <typename T>
struct Is128Bits : std::bool_constant<std::is_same_v<T, Int128> || std::is_same_v<T, UInt128>> {};
template <typename T>
struct IsSigned128Bits : std::is_same<T, Int128> {};
#else
template <typename T>
struct Is128Bits : std::false_type {};
template <typename T>
struct IsSigned128Bits : std::false_type {};
#endif

// The built-in integer types: those of at most 64 bits that the standard library calls integral
// (bool, a truth value, is not one of them) and the 128-bit ones.
template <typename T>
struct AtMost64Bits : std::bool_constant<sizeof(T) <= sizeof(unsigned long long)> {};
template <typename T>
constexpr bool is_integer = std::disjunction_v<
    Is128Bits<T>,
    std::conjunction<std::is_integral<T>, std::negation<std::is_same<T, bool>>, AtMost64Bits<T>>>;
template <typename T>
using IfInteger = std::enable_if_t<is_integer<T>, int>;
template <typename T>
using IfFloating = std::enable_if_t<std::is_floating_point_v<T>, int>;

// Whether the built-in integer type T is signed.
template <typename T>
constexpr bool is_signed_integer = std::is_signed_v<T> || IsSigned128Bits<T>::value;

// An operand of the checked arithmetic: a HugeInt or a built-in integer.
template <typename T>
constexpr bool is_operand = std::is_same_v<T, HugeInt> || is_integer<T>;
template <typename A, typename B>
using IfOperands = std::enable_if_t<is_operand<A> && is_operand<B>, int>;

// The unsigned type that holds every magnitude of the built-in integer type T: unsigned long
// long for every type but the 128-bit ones.
#if HUGEINT_INT128
template <typename T>
using Magnitude = std::conditional_t<Is128Bits<T>::value, UInt128, unsigned long long>;
#else
template <typename T>
using Magnitude = unsigned long long;
#endif

// The largest value of the built-in integer type T. For a 128-bit type it is worked out here:
// std::numeric_limits need not know that type in a strict mode.
template <typename T>
constexpr Magnitude<T> max_of() noexcept {
    if constexpr (sizeof(T) <= sizeof(unsigned long long)) {
        return static_cast<unsigned long long>(std::numeric_limits<T>::max());
    } else if constexpr (is_signed_integer<T>) {
        return ~Magnitude<T>{0} >> 1U;
    } else {
        return ~Magnitude<T>{0};
    }
}

// |i| for a built-in integer, in unsigned arithmetic, so that the most negative value is exact too.
template <typename T>
constexpr Magnitude<T> magnitude_of(T i) noexcept {
    using U = Magnitude<T>;
    const auto u = static_cast<U>(i);  // NOLINT(*-signed-char-misuse,cert-str34-c)
    if constexpr (is_signed_integer<T>) return i < 0 ? U{0} - u : u;
    return u;
}

// Whether the built-in integer `i` has a value in the range of int.
template <typename T>
constexpr bool fits_in_int(T i) noexcept {
    if constexpr (is_signed_integer<T>) {
        return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
    } else {
        return static_cast<Magnitude<T>>(i) <=
               static_cast<Magnitude<T>>(std::numeric_limits<int>::max());
    }
}

// The exponent of pow(), a built-in integer >= 0, as 64 bits. One past 64 bits becomes
// 2^64 - 1 or 2^64 - 2, whichever has its parity: every base but 0, 1 and -1 overflows there as
// it does at the exponent itself, and those three have one power for all exponents of a parity.
template <typename T>
constexpr unsigned long long exponent_of(T exponent) noexcept {
    const auto e =
        static_cast<Magnitude<T>>(exponent);  // NOLINT(*-signed-char-misuse,cert-str34-c): >= 0
    if constexpr (sizeof(T) > sizeof(unsigned long long)) {
        constexpr auto most = ~0ULL;  // odd
        if (e > most) return (e & 1U) != 0 ? most : most - 1;
    }
    return static_cast<unsigned long long>(e);
}

}  // namespace detail
}  // namespace hugeint

#endif  // HUGEINT_DETAIL_INTEGER_TRAITS_H
