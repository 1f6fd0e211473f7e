// The one way to a HugeInt's representation for the algorithms outside the class: its cells, its
// count and its sign flag, and the zero a result is made in.

#include "../hugeint.h"  // the class; it includes this header after its definition

#ifndef HUGEINT_DETAIL_ACCESS_H
#define HUGEINT_DETAIL_ACCESS_H

#include <cstdint>

#include "platform.h"

namespace hugeint::detail {

struct Access {
    // The cells, least significant first; `count(h)` of them are digits.
    static constexpr const signed char* cells(const HugeInt& h) noexcept { return h.digit; }
    // cppcheck-suppress constParameter ; the cells are handed out to be written
    static constexpr signed char* cells(HugeInt& h) noexcept { return h.digit; }
    static constexpr int count(const HugeInt& h) noexcept { return h.ndigits; }
    // The sign flag as it is, which a zero may carry either way.
    static constexpr bool sign_flag(const HugeInt& h) noexcept { return h.sign != 0; }
    // Whether the value is below zero: the flag set on a value that is not zero.
    static constexpr bool is_negative(const HugeInt& h) noexcept {
        return h.ndigits != 0 && h.sign != 0;
    }
    // Sets the count and the sign flag; the caller has put the digits in normal form, and 0 in
    // the cells above them up to the old count. Cells a shorter count leaves behind are set to 0.
    static constexpr void set(HugeInt& h, int count, bool sign_flag) noexcept {
        for (int k = count; k < h.ndigits; ++k) h.digit[k] = 0;
        h.ndigits = static_cast<std::int8_t>(count);
        h.sign = sign_flag ? 1U : 0U;
    }
    // Sets a count at least the old one, the sign flag left as it is: for a result that grew
    // over its target's digits.
    static constexpr void set_grown_count(HugeInt& h, int count) noexcept {
        h.ndigits = static_cast<std::int8_t>(count);
    }
    // Sets the sign flag alone.
    static constexpr void set_sign(HugeInt& h, bool sign_flag) noexcept {
        h.sign = sign_flag ? 1U : 0U;
    }
    // Drops zero cells from the top (HugeInt::trim).
    static constexpr void trim(HugeInt& h) noexcept { h.trim(); }
    // A zero to write a result into: at run time one whose cells are cleared in the fastest way,
    // in constant evaluation HugeInt() (a constant expression of C++17 clears it whole).
    static constexpr HugeInt result() noexcept {
        if (in_constant_evaluation()) return HugeInt();
        return HugeInt(HugeInt::Blank{});
    }
};

}  // namespace hugeint::detail

#endif  // HUGEINT_DETAIL_ACCESS_H
