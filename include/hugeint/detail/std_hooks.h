// The standard library's hooks: std::hash and std::numeric_limits for HugeInt.

#include "../hugeint.h"  // the class; it includes this header after its definition

#ifndef HUGEINT_DETAIL_STD_HOOKS_H
#define HUGEINT_DETAIL_STD_HOOKS_H

#include <cstdint>

#include "access.h"
#include "platform.h"

inline std::size_t std::hash<hugeint::HugeInt>::operator()(
    const hugeint::HugeInt& hi) const noexcept {
    using hugeint::detail::Access;
    // The digits eight cells to a word, then the rest one by one, each mixed in by an odd
    // multiplier; the sign only for a value that is not zero. Cells past the digits are not read.
    const signed char* const cells = Access::cells(hi);
    const int count = hi.length();
    constexpr std::uint64_t multiplier = 0x100000001b3;  // the 64-bit FNV prime
    std::uint64_t h = 0xcbf29ce484222325U ^ static_cast<std::uint64_t>(count);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        h = (h ^ hugeint::detail::load_word(cells + i)) * multiplier;
    }
    for (; i < count; ++i) h = (h ^ static_cast<std::uint64_t>(cells[i])) * multiplier;
    if (Access::is_negative(hi)) h = ~h;
    // A final mix (that of splitmix64), so that every bit of the result depends on every digit.
    h = (h ^ (h >> 30U)) * 0xbf58476d1ce4e5b9U;
    h = (h ^ (h >> 27U)) * 0x94d049bb133111ebU;
    return static_cast<std::size_t>(h ^ (h >> 31U));
}

namespace std {

template <>
struct numeric_limits<hugeint::HugeInt> {
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = true;
    static constexpr bool is_exact = true;
    static constexpr bool has_infinity = false;
    // The standard's names, NaN capitalised.
    static constexpr bool has_quiet_NaN = false;      // NOLINT(readability-identifier-naming)
    static constexpr bool has_signaling_NaN = false;  // NOLINT(readability-identifier-naming)
    // C++23 deprecates these two (and the type float_denorm_style) for every type; here too they
    // stay, for code that reads every member, deprecated as they are for the built-in types.
#if __cplusplus > 202002L
    [[deprecated]] static constexpr float_denorm_style has_denorm = denorm_absent;
    [[deprecated]] static constexpr bool has_denorm_loss = false;
#else
    static constexpr float_denorm_style has_denorm = denorm_absent;
    static constexpr bool has_denorm_loss = false;
#endif
    static constexpr float_round_style round_style = round_toward_zero;
    static constexpr bool is_iec559 = false;
    static constexpr bool is_bounded = true;
    static constexpr bool is_modulo = false;
    static constexpr int digits = hugeint::HugeInt::max_digits;
    static constexpr int digits10 = hugeint::HugeInt::max_digits;
    static constexpr int max_digits10 = 0;
    static constexpr int radix = 10;
    static constexpr int min_exponent = 0;
    static constexpr int min_exponent10 = 0;
    static constexpr int max_exponent = 0;
    static constexpr int max_exponent10 = 0;
    static constexpr bool traps = false;
    static constexpr bool tinyness_before = false;

    // 10^127 - 1: 127 nines.
    [[nodiscard]] static constexpr hugeint::HugeInt max() noexcept {
        hugeint::HugeInt value;
        signed char* const cells = hugeint::detail::Access::cells(value);
        for (int i = 0; i < digits; ++i) cells[i] = 9;
        hugeint::detail::Access::set(value, digits, false);
        return value;
    }
    [[nodiscard]] static constexpr hugeint::HugeInt min() noexcept { return -max(); }
    [[nodiscard]] static constexpr hugeint::HugeInt lowest() noexcept { return -max(); }
    // Zero, as for int: these have a meaning for floating-point types only.
    [[nodiscard]] static constexpr hugeint::HugeInt epsilon() noexcept { return {}; }
    [[nodiscard]] static constexpr hugeint::HugeInt round_error() noexcept { return {}; }
    [[nodiscard]] static constexpr hugeint::HugeInt infinity() noexcept { return {}; }
    // NOLINTNEXTLINE(readability-identifier-naming)
    [[nodiscard]] static constexpr hugeint::HugeInt quiet_NaN() noexcept { return {}; }
    // NOLINTNEXTLINE(readability-identifier-naming)
    [[nodiscard]] static constexpr hugeint::HugeInt signaling_NaN() noexcept { return {}; }
    [[nodiscard]] static constexpr hugeint::HugeInt denorm_min() noexcept { return {}; }
};

}  // namespace std

#endif  // HUGEINT_DETAIL_STD_HOOKS_H
