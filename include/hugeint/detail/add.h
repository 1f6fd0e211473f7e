// Included by <hugeint/hugeint.h> at its end; not a header of its own.
// Addition and subtraction: long addition with a carry, long subtraction with a borrow.

#ifndef HUGEINT_DETAIL_ADD_H
#define HUGEINT_DETAIL_ADD_H

#include "words.h"

namespace hugeint {

constexpr bool HugeInt::add_magnitudes(const HugeInt& hi, HugeInt& result) const noexcept {
    using detail::add_columns;
    using detail::first_cells_clamped;
    using detail::load_word;
    using detail::store_word;
    using detail::Word;
    using detail::word_cells;
    // Long addition, eight columns per word with the carry passed from word to word, over one
    // column more than the longer operand has, for the final carry: first the words where both
    // operands have eight digits, then those of the longer one with the shorter cut to its digits
    // (zeros above them), then the last, where the longer one ends and the final carry lands.
    const HugeInt& longer = ndigits >= hi.ndigits ? *this : hi;
    const HugeInt& shorter = ndigits >= hi.ndigits ? hi : *this;
    const int n = longer.ndigits;
    const int m = shorter.ndigits;
    unsigned carry = 0;
    int k = 0;
    for (; k + word_cells <= m; k += word_cells) {
        store_word(result.digit + k,
                   add_columns(load_word(longer.digit + k), load_word(shorter.digit + k), carry));
    }
    for (; k + word_cells <= n; k += word_cells) {
        const Word b = first_cells_clamped(load_word(shorter.digit + k), m - k);
        store_word(result.digit + k, add_columns(load_word(longer.digit + k), b, carry));
    }
    // The last word holds column n, which no digit reaches: no carry is left after it.
    const Word a = first_cells_clamped(load_word(longer.digit + k), n - k);
    const Word b = first_cells_clamped(load_word(shorter.digit + k), m - k);
    store_word(result.digit + k, add_columns(a, b, carry));
    const int count = result.digit[n] == 0 ? n : n + 1;
    if (count > max_digits) return false;
    result.ndigits = static_cast<std::int8_t>(count);
    return true;
}

constexpr void HugeInt::subtract_magnitudes(const HugeInt& hi, HugeInt& result) const noexcept {
    using detail::first_cells_clamped;
    using detail::load_word;
    using detail::store_word;
    using detail::subtract_columns;
    using detail::Word;
    using detail::word_cells;
    // Long subtraction, eight columns per word with the borrow passed from word to word, in the
    // same three stretches as the addition. The larger magnitude pays every borrow, so none is
    // left after its top digit.
    const int n = ndigits;
    const int m = hi.ndigits;
    unsigned borrow = 0;
    int k = 0;
    for (; k + word_cells <= m; k += word_cells) {
        store_word(result.digit + k,
                   subtract_columns(load_word(digit + k), load_word(hi.digit + k), borrow));
    }
    for (; k + word_cells <= n; k += word_cells) {
        const Word b = first_cells_clamped(load_word(hi.digit + k), m - k);
        store_word(result.digit + k, subtract_columns(load_word(digit + k), b, borrow));
    }
    if (k < n) {
        const Word a = first_cells_clamped(load_word(digit + k), n - k);
        const Word b = first_cells_clamped(load_word(hi.digit + k), m - k);
        store_word(result.digit + k, subtract_columns(a, b, borrow));
    }
    result.ndigits = static_cast<std::int8_t>(n);
    result.trim();  // the zeros that the subtraction leaves on top
}

constexpr bool HugeInt::try_add(const HugeInt& hi, unsigned hi_sign,
                                HugeInt& result) const noexcept {
    // Equal signs add the magnitudes; unequal signs subtract the smaller magnitude from the
    // larger, and the result takes the sign of the larger (of *this when they are equal).
    const bool same_signs = sign == hi_sign;
    const bool this_larger = same_signs || compare_magnitudes(hi) >= 0;
    if (same_signs) {
        if (!add_magnitudes(hi, result)) return false;
    } else if (this_larger) {
        subtract_magnitudes(hi, result);
    } else {
        hi.subtract_magnitudes(*this, result);
    }
    result.sign = this_larger ? sign : (hi_sign & 1U);
    return true;
}

constexpr HugeInt HugeInt::operator+(const HugeInt& hi) const {
    HugeInt result = fresh();
    if (!try_add(hi, hi.sign, result)) detail::raise_overflow();
    return result;
}

constexpr HugeInt HugeInt::operator-(const HugeInt& hi) const {
    HugeInt result = fresh();
    if (!try_add(hi, hi.sign ^ 1U, result)) detail::raise_overflow();
    return result;
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_ADD_H
