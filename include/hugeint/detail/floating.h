// Conversion of a decimal integer, given by its digits, to float, double or long double, rounded.

#ifndef HUGEINT_DETAIL_FLOATING_H
#define HUGEINT_DETAIL_FLOATING_H

#include <cstdint>
#include <limits>

namespace hugeint::detail {

// The most decimal digits decimal_to_floating() takes: those of a HugeInt.
inline constexpr int floating_max_count = 127;

// An unsigned binary integer in 32-bit limbs, least significant first, big enough for every
// integer of floating_max_count decimal digits (10^127 < 2^422 < 2^448).
class BinaryMagnitude {
public:
    static constexpr int max_limbs = 14;
    static_assert(max_limbs * 32 >= floating_max_count * 3322 / 1000 + 1,
                  "the limbs hold floating_max_count digits (log2(10) < 3.322)");

    // *this = *this * factor + addend.
    constexpr void multiply_add(std::uint32_t factor, std::uint32_t addend) noexcept {
        std::uint64_t carry = addend;
        for (int i = 0; i < used_; ++i) {
            const std::uint64_t t = std::uint64_t{limb_[i]} * factor + carry;
            limb_[i] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        // A carry out of the last limb cannot happen within floating_max_count digits.
        if (carry != 0 && used_ < max_limbs) limb_[used_++] = static_cast<std::uint32_t>(carry);
    }

    // The number of significant bits: 0 for zero.
    [[nodiscard]] constexpr int bit_length() const noexcept {
        if (used_ == 0) return 0;
        int n = (used_ - 1) * 32;
        for (std::uint32_t top = limb_[used_ - 1]; top != 0; top >>= 1) ++n;
        return n;
    }

    // Bit i, of weight 2^i, for 0 <= i < bit_length().
    [[nodiscard]] constexpr unsigned bit(int i) const noexcept {
        return (limb_[i / 32] >> (i % 32)) & 1U;
    }

    // Whether any bit of weight below 2^i is set, for 0 <= i < bit_length().
    [[nodiscard]] constexpr bool any_below(int i) const noexcept {
        for (int k = 0; k < i / 32; ++k) {
            if (limb_[k] != 0) return true;
        }
        const std::uint32_t low_bits = (std::uint32_t{1} << (i % 32)) - 1;
        return (limb_[i / 32] & low_bits) != 0;
    }

private:
    std::uint32_t limb_[max_limbs] = {};
    int used_ = 0;  // limbs in use; limb_[used_ - 1] is not 0
};

// The value of the integer with the decimal digits digits[0 .. count - 1] (least significant
// first, each 0 to 9, the top one not 0) and the sign `negative`, as F, rounded to nearest with
// ties to even, as a built-in integer converts; past F's range, infinity of the sign. Zero gives
// +0.0 whatever `negative`. Requires 0 <= count <= floating_max_count.
//
// Method: the digits become a binary integer x of n bits. When n <= p (F's mantissa bits), x is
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

    // Nine decimal digits at a time, from the top: x = x * 10^9 + the next nine.
    BinaryMagnitude x;
    int i = count;
    while (i > 0) {
        const int take = i >= 9 ? 9 : i;
        std::uint32_t factor = 1;
        std::uint32_t chunk = 0;
        for (int k = 0; k < take; ++k) {
            --i;
            factor *= 10;
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i]);
        }
        x.multiply_add(factor, chunk);
    }

    const int n = x.bit_length();
    if (n == 0) return F(0);
    const int low = n > p ? n - p : 0;  // the weight of the mantissa's lowest bit
    // m = high * 2^64 + low_word: 64 bits are float's, double's and x86's long double's, 128
    // hold the 113 of a quadruple-precision long double.
    std::uint64_t high = 0;
    std::uint64_t low_word = 0;
    for (int b = n - 1; b >= low; --b) {
        high = high << 1 | low_word >> 63;
        low_word = low_word << 1 | x.bit(b);
    }
    int exponent = low;
    if (low > 0 && x.bit(low - 1) != 0 && ((low_word & 1U) != 0 || x.any_below(low - 1))) {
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
