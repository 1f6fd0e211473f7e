// Construction and the representation's upkeep: the constructors from built-in integers, digits
// appended and trimmed to normal form, a value's limbs in and out, the sign (abs, unary minus),
// and conversion to the built-in integer types.

#include "../hugeint.h"  // the class; it includes this header after its definition

#ifndef HUGEINT_DETAIL_CONSTRUCTION_H
#define HUGEINT_DETAIL_CONSTRUCTION_H

#include "access.h"
#include "limbs.h"
#include "platform.h"
#include "words.h"

namespace hugeint {

constexpr HugeInt::HugeInt(unsigned long long magnitude, bool negative) noexcept : HugeInt() {
    sign = negative ? 1U : 0U;
    int count = 0;
    for (; magnitude != 0; magnitude /= 10) {
        digit[count++] = static_cast<signed char>(magnitude % 10);
    }
    ndigits = static_cast<std::int8_t>(count);
}

#if HUGEINT_INT128
constexpr HugeInt::HugeInt(detail::UInt128 magnitude, bool negative) noexcept : HugeInt() {
    sign = negative ? 1U : 0U;
    // Nineteen digits at a time by 128-bit division while the rest has more than 64 bits (twice
    // at most), each piece and the rest then by 64-bit division as for the other types. Every
    // piece but the last has a rest above it, so its zeros at the top are digits.
    constexpr unsigned long long piece = 10000000000000000000ULL;  // 10^19
    constexpr int piece_digits = 19;
    int count = 0;
    while ((magnitude >> 64U) != 0) {
        auto low = static_cast<unsigned long long>(magnitude % piece);
        magnitude /= piece;
        for (int k = 0; k < piece_digits; ++k, low /= 10) {
            digit[count++] = static_cast<signed char>(low % 10);
        }
    }
    for (auto rest = static_cast<unsigned long long>(magnitude); rest != 0; rest /= 10) {
        digit[count++] = static_cast<signed char>(rest % 10);
    }
    ndigits = static_cast<std::int8_t>(count);
}
#endif

constexpr bool HugeInt::add_digit(int dig) noexcept {
    if (ndigits == max_digits) return false;
    digit[ndigits] = static_cast<signed char>(dig);
    ndigits = ndigits + 1;
    return true;
}

constexpr void HugeInt::trim() noexcept {
    int count = ndigits;
    while (count >= detail::word_cells &&  // whole words of zeros first
           detail::load_word(digit + count - detail::word_cells) == 0) {
        count -= detail::word_cells;
    }
    while (count > 0 && digit[count - 1] == 0) --count;
    ndigits = static_cast<std::int8_t>(count);
}

constexpr HugeInt abs(const HugeInt& hi) noexcept {
    HugeInt result(hi);
    detail::Access::set(result, result.length(), false);
    return result;
}

constexpr HugeInt HugeInt::operator-() const noexcept {
    HugeInt result(*this);
    result.sign = sign ^ 1U;
    return result;
}

namespace detail {

// The magnitude of h, when it is at most `limit`; false when it is larger. U is unsigned long
// long, or for the 128-bit types their unsigned one.
template <typename U>
constexpr bool magnitude_within(const HugeInt& h, U limit, U& magnitude) noexcept {
    const signed char* const digit = Access::cells(h);
    const U tenth = limit / 10;  // once: for 128 bits a division is a call
    U value = 0;
    for (int i = Access::count(h) - 1; i >= 0; --i) {
        // value * 10 + digit <= limit, checked without overflowing.
        const auto d = static_cast<U>(static_cast<unsigned char>(digit[i]));
        if (value > tenth) return false;
        value *= 10;
        if (d > limit - value) return false;
        value += d;
    }
    magnitude = value;
    return true;
}

// The magnitude of h in limbs.
constexpr Limbs limbs_of(const HugeInt& h) noexcept {
    return limbs_of_cells(Access::cells(h), Access::count(h));
}

// h = x, of at most 127 digits, with the sign flag `negative`.
template <int Room>
constexpr void assign(HugeInt& h, const Natural<Room>& x, bool negative) noexcept {
    Access::set(h, cells_of_limbs(x, Access::cells(h)), negative);
}

// The value x, of at most 127 digits, with the sign flag `negative`, made in a result's zero.
template <int Room>
constexpr HugeInt value_of(const Natural<Room>& x, bool negative) noexcept {
    HugeInt h = Access::result();
    assign(h, x, negative);
    return h;
}

}  // namespace detail

template <typename T, detail::IfInteger<T>>
constexpr HugeInt::operator T() const {
    using Magnitude = detail::Magnitude<T>;
    const bool negative = sign != 0 && ndigits != 0;
    if (negative && !detail::is_signed_integer<T>) {
        detail::raise<std::overflow_error>("HugeInt: negative for an unsigned type");
    }
    // The largest magnitude T holds: its maximum for a value >= 0, |minimum| for a negative one.
    const Magnitude max = detail::max_of<T>();
    const Magnitude limit = negative ? max + 1 : max;
    Magnitude magnitude = 0;
    if (!detail::magnitude_within(*this, limit, magnitude)) {
        detail::raise<std::overflow_error>("HugeInt: too large for the integer type");
    }
    if (!negative) return static_cast<T>(magnitude);
    // -(magnitude - 1) - 1 stays in range even when magnitude is |min()|.
    return static_cast<T>(-static_cast<T>(magnitude - 1) - 1);
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_CONSTRUCTION_H
