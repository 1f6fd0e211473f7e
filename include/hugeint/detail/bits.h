// The bitwise operators and the bit functions: &, |, ^, ~, <<, >> and their compound forms,
// bit_width, popcount, countr_zero and test_bit, with the meaning they have for a signed value
// in two's complement with infinitely many sign bits.
//
// Each works on the magnitudes in binary words (binary.h) and converts its result back once;
// ~h is -h - 1 and h << n is h * 2^n (2^n from the words of one bit), in decimal. A zero result
// has its sign flag clear. The operands of &, |, ^ are
// taken in two's complement over max_words words, the result's sign being the same operation on
// the operands' signs, and a negative result is turned back into its magnitude.

#include "../hugeint.h"  // the class; it includes this header after its definition

#ifndef HUGEINT_DETAIL_BITS_H
#define HUGEINT_DETAIL_BITS_H

#include <cstdint>
#include <stdexcept>

#include "access.h"
#include "binary.h"
#include "integer_traits.h"
#include "platform.h"

namespace hugeint {

// a & b, a | b, a ^ b of the values in two's complement, as for built-in signed integers:
// -1 & h is h, -1 | h is -1, h ^ -1 is ~h. A built-in integer may stand on either side. Throws
// std::overflow_error when the result has more than 127 digits, which | and ^ can give for
// operands that have 127 (a | b of two values that fit can pass 10^127 - 1).
[[nodiscard]] constexpr HugeInt operator&(const HugeInt& a, const HugeInt& b);
[[nodiscard]] constexpr HugeInt operator|(const HugeInt& a, const HugeInt& b);
[[nodiscard]] constexpr HugeInt operator^(const HugeInt& a, const HugeInt& b);
// ~h, that is -h - 1. Throws std::overflow_error when that has more than 127 digits: ~(10^127 -
// 1) does not fit, ~(-(10^127 - 1)) does.
[[nodiscard]] constexpr HugeInt operator~(const HugeInt& h);
// a = a & b, a | b, a ^ b; on an error `a` is left unchanged.
constexpr HugeInt& operator&=(HugeInt& a, const HugeInt& b);
constexpr HugeInt& operator|=(HugeInt& a, const HugeInt& b);
constexpr HugeInt& operator^=(HugeInt& a, const HugeInt& b);

// h << n: h * 2^n, for a count n of any built-in integer type; 0 << n is 0 for every n >= 0.
// Throws std::domain_error for n < 0 (checked first), std::overflow_error when the result has
// more than 127 digits (1 << 421 fits, 1 << 422 does not).
template <typename I, detail::IfInteger<I> = 0>
[[nodiscard]] constexpr HugeInt operator<<(const HugeInt& h, I n);
// h >> n: h / 2^n rounded down, as an arithmetic shift of two's complement: (-5) >> 1 is -3,
// (-1) >> n is -1 for every n >= 0. Throws std::domain_error for n < 0.
template <typename I, detail::IfInteger<I> = 0>
[[nodiscard]] constexpr HugeInt operator>>(const HugeInt& h, I n);
// h = h << n, h >> n; on an error `h` is left unchanged.
template <typename I, detail::IfInteger<I> = 0>
constexpr HugeInt& operator<<=(HugeInt& h, I n);
template <typename I, detail::IfInteger<I> = 0>
constexpr HugeInt& operator>>=(HugeInt& h, I n);

// The number of bits of |h|, up to its highest one bit: 0 for zero, 422 for 10^127 - 1. Taken
// from the leading digits where they decide it, as they do for nearly every value.
[[nodiscard]] constexpr int bit_width(const HugeInt& h) noexcept;
// The number of one bits of |h|.
[[nodiscard]] constexpr int popcount(const HugeInt& h) noexcept;
// The number of zero bits below the lowest one bit of |h| (the same for h and -h); -1 for zero.
[[nodiscard]] constexpr int countr_zero(const HugeInt& h) noexcept;
// Bit n of h in two's complement, for an index n of any built-in integer type: test_bit(-1, n) is
// true for every n >= 0. Throws std::domain_error for n < 0.
template <typename I, detail::IfInteger<I> = 0>
[[nodiscard]] constexpr bool test_bit(const HugeInt& h, I n);

namespace detail {

// The value h, of sign `negative`, in two's complement over max_words words: |h| itself, or
// ~(|h| - 1) for a negative value (the words above are all 0 or all 1, as the sign).
constexpr void twos_complement_words(const HugeInt& h, bool negative, std::uint64_t* t) noexcept {
    Binary b = binary_of(h);
    if (negative) decrement(b.word, b.size);
    const std::uint64_t flip = negative ? ~std::uint64_t{0} : 0;
    for (int i = 0; i < max_words; ++i) t[i] = b.word[i] ^ flip;
}

// The bitwise operation `op` on a and b in two's complement, into `result`.
template <typename Op>
constexpr bool bitwise(const HugeInt& a, const HugeInt& b, Op op, HugeInt& result) noexcept {
    const bool a_negative = Access::is_negative(a);
    const bool b_negative = Access::is_negative(b);
    std::uint64_t ta[max_words] = {};
    std::uint64_t tb[max_words] = {};
    twos_complement_words(a, a_negative, ta);
    twos_complement_words(b, b_negative, tb);
    // The sign bits, and so every bit above the words, follow the same operation.
    const std::uint64_t a_sign = a_negative ? ~std::uint64_t{0} : 0;
    const std::uint64_t b_sign = b_negative ? ~std::uint64_t{0} : 0;
    const bool negative = op(a_sign, b_sign) != 0;
    std::uint64_t m[max_words] = {};
    for (int i = 0; i < max_words; ++i) m[i] = op(ta[i], tb[i]);
    int size = max_words;
    if (negative) {  // the magnitude: the words inverted (the magnitude less 1), plus 1
        for (int i = 0; i < max_words; ++i) m[i] = ~m[i];
        while (size > 0 && m[size - 1] == 0) --size;
        increment(m, size);  // the sign bit is 0 after the inversion: no carry past the words
    }
    return assign_words(result, m, size, negative);
}

constexpr std::uint64_t and_words(std::uint64_t x, std::uint64_t y) noexcept { return x & y; }
constexpr std::uint64_t or_words(std::uint64_t x, std::uint64_t y) noexcept { return x | y; }
constexpr std::uint64_t xor_words(std::uint64_t x, std::uint64_t y) noexcept { return x ^ y; }

// The results below are made in a copy of an operand, whose cells they overwrite: quicker than
// clearing the cells of a new value.
template <typename Op>
constexpr HugeInt bitwise_or_raise(const HugeInt& a, const HugeInt& b, Op op) {
    HugeInt result = a;
    if (!bitwise(a, b, op, result)) raise_overflow();
    return result;
}

// A count or index of the built-in integer type I as an int, capped at `cap` (counts at least as
// large as the cap all act alike); std::domain_error for a negative one.
template <typename I>
constexpr int count_of(I n, int cap, const char* negative) {
    if constexpr (is_signed_integer<I>) {
        if (n < 0) raise<std::domain_error>(negative);
    }
    const Magnitude<I> m = magnitude_of(n);
    return m >= static_cast<Magnitude<I>>(cap) ? cap : static_cast<int>(m);
}

// The counts past which every operand acts alike: a magnitude of at least 1 shifted left by 422
// passes 10^127; any shifted right by 448 is 0, and above bit 447 are only the sign's bits.
constexpr int shift_cap = 64 * max_words;

// floor(b / 2^n).
constexpr Binary shifted_right(const Binary& b, int n) noexcept {
    const int words = n / 64;
    const int bits = n % 64;
    Binary out;
    if (words >= b.size) return out;
    std::uint64_t w[max_words + 1] = {};  // a zero word above, for the top word's bits
    for (int i = 0; i < b.size; ++i) w[i] = b.word[i];
    out.size = b.size - words;
    for (int i = 0; i < out.size; ++i) {
        out.word[i] = w[i + words] >> bits | (w[i + words + 1] << 1) << (63 - bits);
    }
    while (out.size > 0 && out.word[out.size - 1] == 0) --out.size;
    return out;
}

// Decimal powers for bit_width: for e = 0 to 111, 10^e lies in [m * 2^shift, (m + 1) * 2^shift)
// (exact, shift 0, up to 10^19; past that m is the leading 64 bits).
struct PowerOfTen {
    std::uint64_t m = 0;
    int shift = 0;
};
struct PowersOfTen {
    PowerOfTen of[112];
};
constexpr PowersOfTen make_powers_of_ten() noexcept {
    PowersOfTen t;
    Binary p;
    p.word[0] = 1;
    p.size = 1;
    for (int e = 0; e < 112; ++e) {
        const int width = bit_width(p);
        const int shift = width > 64 ? width - 64 : 0;
        const Binary top = shifted_right(p, shift);
        t.of[e] = {top.word[0], shift};
        (void)multiply_add(p.word, p.size, 10, 0, max_words);
    }
    return t;
}
constexpr PowersOfTen powers_of_ten = make_powers_of_ten();

// The bits of the 128-bit number high * 2^64 + low.
constexpr int width_of_two_words(std::uint64_t high, std::uint64_t low) noexcept {
    return high != 0 ? 128 - leading_zeros(high) : 64 - leading_zeros(low);
}

// bit_width from the leading 16 digits t, for a value of count > 16 digits, or -1 where they do
// not decide it: the value lies in [t * 10^e, (t + 1) * 10^e) with e = count - 16, so its bits
// lie between those of t * m * 2^shift and of (t + 1) * (m + 1) * 2^shift - 1.
constexpr int width_from_leading_digits(std::uint64_t t, int count) noexcept {
    const PowerOfTen& p = powers_of_ten.of[count - 16];
    const WideProduct low = multiply_wide(t, p.m);
    WideProduct high = multiply_wide(t + 1, p.m + 1);  // then less 1
    high.high -= high.low == 0 ? 1 : 0;
    --high.low;
    const int width = width_of_two_words(low.high, low.low);
    return width == width_of_two_words(high.high, high.low) ? width + p.shift : -1;
}

}  // namespace detail

constexpr HugeInt operator&(const HugeInt& a, const HugeInt& b) {
    return detail::bitwise_or_raise(a, b, detail::and_words);
}
constexpr HugeInt operator|(const HugeInt& a, const HugeInt& b) {
    return detail::bitwise_or_raise(a, b, detail::or_words);
}
constexpr HugeInt operator^(const HugeInt& a, const HugeInt& b) {
    return detail::bitwise_or_raise(a, b, detail::xor_words);
}

// With a built-in integer on either side: as with HugeInt of it in its place.
template <typename I, detail::IfInteger<I> = 0>
[[nodiscard]] constexpr HugeInt operator&(const HugeInt& a, I b) {
    return a & HugeInt(b);
}
template <typename I, detail::IfInteger<I> = 0>
[[nodiscard]] constexpr HugeInt operator&(I a, const HugeInt& b) {
    return HugeInt(a) & b;
}
template <typename I, detail::IfInteger<I> = 0>
[[nodiscard]] constexpr HugeInt operator|(const HugeInt& a, I b) {
    return a | HugeInt(b);
}
template <typename I, detail::IfInteger<I> = 0>
[[nodiscard]] constexpr HugeInt operator|(I a, const HugeInt& b) {
    return HugeInt(a) | b;
}
template <typename I, detail::IfInteger<I> = 0>
[[nodiscard]] constexpr HugeInt operator^(const HugeInt& a, I b) {
    return a ^ HugeInt(b);
}
template <typename I, detail::IfInteger<I> = 0>
[[nodiscard]] constexpr HugeInt operator^(I a, const HugeInt& b) {
    return HugeInt(a) ^ b;
}

constexpr HugeInt operator~(const HugeInt& h) { return -h - HugeInt(1); }

constexpr HugeInt& operator&=(HugeInt& a, const HugeInt& b) { return a = a & b; }
constexpr HugeInt& operator|=(HugeInt& a, const HugeInt& b) { return a = a | b; }
constexpr HugeInt& operator^=(HugeInt& a, const HugeInt& b) { return a = a ^ b; }

// h * 2^n as it is written: 2^n from the words of one bit, then the decimal product, which throws
// exactly when the result has more than 127 digits. That costs less than converting h to words
// and the shifted words back, the longer way for a result of many digits.
template <typename I, detail::IfInteger<I>>
constexpr HugeInt operator<<(const HugeInt& h, I n) {
    const int count = detail::count_of(n, detail::shift_cap, "HugeInt: negative shift count");
    if (h.length() == 0) return HugeInt();
    if (count >= detail::largest_bits) detail::raise_overflow();  // |h| * 2^422 > 10^127
    std::uint64_t bit[detail::max_words] = {};
    bit[count / 64] = std::uint64_t{1} << (count % 64);
    HugeInt power = h;                                              // its cells are overwritten
    (void)detail::assign_words(power, bit, count / 64 + 1, false);  // 2^421 has 127 digits
    return h * power;
}

template <typename I, detail::IfInteger<I>>
constexpr HugeInt operator>>(const HugeInt& h, I n) {
    const int count = detail::count_of(n, detail::shift_cap, "HugeInt: negative shift count");
    const bool negative = detail::Access::is_negative(h);
    detail::Binary b = detail::binary_of(h);
    // floor(-m / 2^n) = -(floor((m - 1) / 2^n) + 1).
    if (negative) detail::decrement(b.word, b.size);
    b = detail::shifted_right(b, count);
    if (negative) (void)detail::multiply_add(b.word, b.size, 1, 1, detail::max_words);
    HugeInt result = h;
    (void)detail::assign_words(result, b.word, b.size, negative);  // no larger than h
    return result;
}

template <typename I, detail::IfInteger<I>>
constexpr HugeInt& operator<<=(HugeInt& h, I n) {
    return h = h << n;
}
template <typename I, detail::IfInteger<I>>
constexpr HugeInt& operator>>=(HugeInt& h, I n) {
    return h = h >> n;
}

constexpr int bit_width(const HugeInt& h) noexcept {
    const int count = h.length();
    const signed char* const cells = detail::Access::cells(h);
    if (count > 16) {
        const detail::Limbs top = detail::limbs_of_cells(cells + count - 16, 16);
        const std::uint64_t t = std::uint64_t{top.limb[1]} * detail::limb_base + top.limb[0];
        const int width = detail::width_from_leading_digits(t, count);
        if (width >= 0) return width;
    }
    return detail::bit_width(detail::binary_of(h));
}

constexpr int popcount(const HugeInt& h) noexcept {
    const detail::Binary b = detail::binary_of(h);
    int ones = 0;
    for (int i = 0; i < b.size; ++i) ones += detail::one_bits(b.word[i]);
    return ones;
}

constexpr int countr_zero(const HugeInt& h) noexcept {
    const detail::Binary b = detail::binary_of(h);
    for (int i = 0; i < b.size; ++i) {
        if (b.word[i] != 0) return 64 * i + detail::trailing_zeros(b.word[i]);
    }
    return -1;
}

template <typename I, detail::IfInteger<I>>
constexpr bool test_bit(const HugeInt& h, I n) {
    const int index = detail::count_of(n, detail::shift_cap, "HugeInt: negative bit index");
    const bool negative = detail::Access::is_negative(h);
    if (index == detail::shift_cap) return negative;  // above every word: the sign
    // Of -m: the bit of m - 1, inverted.
    detail::Binary b = detail::binary_of(h);
    if (negative) detail::decrement(b.word, b.size);
    const bool bit = ((b.word[index / 64] >> (index % 64)) & 1) != 0;
    return bit != negative;
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_BITS_H
