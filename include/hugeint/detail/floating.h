// Conversion of a decimal integer, given by its digits, to float, double or long double, rounded.

#include "../hugeint.h"  // the class; it includes this header after its definition

#ifndef HUGEINT_DETAIL_FLOATING_H
#define HUGEINT_DETAIL_FLOATING_H

#include <cstdint>
#include <limits>

#include "binary.h"
#include "limbs.h"
#include "platform.h"

namespace hugeint::detail {

// The most decimal digits decimal_to_floating() takes: those of a HugeInt.
inline constexpr int floating_max_count = 127;

// Bit i of the words, of weight 2^i.
constexpr unsigned bit_of(const std::uint64_t* w, int i) noexcept {
    return static_cast<unsigned>(w[i / 64] >> (i % 64)) & 1U;
}

// Whether any bit of weight below 2^i is set in the words.
constexpr bool any_bit_below(const std::uint64_t* w, int i) noexcept {
    for (int k = 0; k < i / 64; ++k) {
        if (w[k] != 0) return true;
    }
    return i % 64 != 0 && (w[i / 64] & ((std::uint64_t{1} << (i % 64)) - 1)) != 0;
}

// The value of the integer with the decimal digits digits[0 .. count - 1] (least significant
// first, each 0 to 9, the top one not 0) and the sign `negative`, as F, rounded to nearest with
// ties to even, as a built-in integer converts; past F's range, infinity of the sign. Zero gives
// +0.0 whatever `negative`. Requires 0 <= count <= floating_max_count; the cells are read up to
// the next multiple of eight past the digits, as a value's are (limbs_of_cells).
//
// Method: the digits become a binary integer x of n bits, by the conversion every operation on
// bits takes (words_of_limbs). When n <= p (F's mantissa bits), x is
// exact in F. Otherwise its top p bits are the mantissa m, the bit below them decides the
// rounding with the bits below that as a sticky bit: m is raised by one when that bit is 1 and
// either a lower bit is 1 or m is odd (a tie goes to even). The result m * 2^(n - p) is then
// made exactly: m < 2^p converts without loss and each scaling by a power of two is exact.
template <typename F>
constexpr F decimal_to_floating(bool negative, const signed char* digits, int count) noexcept {
    using Limits = std::numeric_limits<F>;
    static_assert(Limits::radix == 2 && Limits::has_infinity, "a binary type with infinity");
    constexpr int p = Limits::digits;
    static_assert(p <= 128, "the mantissa fits in two 64-bit words");

    // The digits in limbs, then in binary words (binary.h).
    const Limbs limbs = limbs_of_cells(digits, count);
    Binary binary;
    binary.size = words_of_limbs(limbs.limb, limbs.size, binary.word);
    const std::uint64_t* const x = binary.word;

    const int n = bit_width(binary);
    if (n == 0) return F(0);
    const int low = n > p ? n - p : 0;  // the weight of the mantissa's lowest bit
    // m = high * 2^64 + low_word: 64 bits are float's, double's and x86's long double's, 128
    // hold the 113 of a quadruple-precision long double.
    std::uint64_t high = 0;
    std::uint64_t low_word = 0;
    for (int b = n - 1; b >= low; --b) {
        high = high << 1 | low_word >> 63;
        low_word = low_word << 1 | bit_of(x, b);
    }
    int exponent = low;
    if (low > 0 && bit_of(x, low - 1) != 0 && ((low_word & 1U) != 0 || any_bit_below(x, low - 1))) {
        ++low_word;
        if (low_word == 0) ++high;
        // p ones carried into bit p: 2^p is 2^(p - 1) with the exponent one higher.
        bool carried = false;
        if constexpr (p < 64) {
            carried = (low_word >> p) != 0;
        } else {
            carried = (high >> (p - 64)) != 0;
        }
        if (carried) {
            low_word = low_word >> 1 | high << 63;
            high >>= 1;
            ++exponent;
        }
    }
    // m has p bits when n > p, so the value reaches 2^max_exponent exactly when p + exponent does.
    if (p + exponent > Limits::max_exponent) {
        return negative ? -Limits::infinity() : Limits::infinity();
    }

    // Each part converts exactly (high has at most p - 64 bits, and low_word is exact where p
    // exceeds 64 and below 2^p otherwise), and so do their sum and every scaling by 2^32.
    constexpr F two_to_32 = static_cast<F>(std::uint64_t{1} << 32);
    F result = static_cast<F>(high) * two_to_32 * two_to_32 + static_cast<F>(low_word);
    for (; exponent >= 32; exponent -= 32) result *= two_to_32;
    result *= static_cast<F>(std::uint64_t{1} << exponent);
    return negative ? -result : result;
}

}  // namespace hugeint::detail

#endif  // HUGEINT_DETAIL_FLOATING_H
