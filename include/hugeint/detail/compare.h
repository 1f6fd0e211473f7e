// Included by <hugeint/hugeint.h> at its end; not a header of its own.
// Comparison: each operator asks compare() once, which looks at the digits at most once.

#ifndef HUGEINT_DETAIL_COMPARE_H
#define HUGEINT_DETAIL_COMPARE_H

#include "words.h"

namespace hugeint {

constexpr int HugeInt::compare_magnitudes(const HugeInt& hi) const noexcept {
    using detail::load_word;
    using detail::Word;
    using detail::word_cells;
    if (ndigits != hi.ndigits) return ndigits < hi.ndigits ? -1 : 1;
    // Equal lengths: eight cells at a time from the top, to the first word that differs. The
    // last word is the one at cell 0: for a number of eight digits or more it overlaps cells
    // already found equal, which changes nothing; a shorter one is cut to its digits.
    for (int top = ndigits; top > word_cells; top -= word_cells) {
        const Word a = load_word(digit + top - word_cells);
        const Word b = load_word(hi.digit + top - word_cells);
        if (a != b) return a < b ? -1 : 1;
    }
    const Word a = detail::first_cells_clamped(load_word(digit), ndigits);
    const Word b = detail::first_cells_clamped(load_word(hi.digit), ndigits);
    if (a != b) return a < b ? -1 : 1;
    return 0;
}

constexpr int HugeInt::compare(const HugeInt& hi) const noexcept {
    // -1, 0 or 1 as each value is negative, zero or positive: the flag of a zero does not count.
    const int side = ndigits == 0 ? 0 : sign ? -1 : 1;
    const int hi_side = hi.ndigits == 0 ? 0 : hi.sign ? -1 : 1;
    if (side != hi_side) return side < hi_side ? -1 : 1;
    return side * compare_magnitudes(hi);  // two negatives order as their magnitudes reversed
}

constexpr BOOL HugeInt::operator==(const HugeInt& hi) const noexcept {
    if (ndigits != hi.ndigits) return no;
    if (ndigits == 0) return yes;  // any two zeros, whatever their flags
    if (sign != hi.sign) return no;
    return compare_magnitudes(hi) == 0 ? yes : no;
}

template <typename U>
constexpr int HugeInt::compare_integer(bool negative, U magnitude) const noexcept {
    if (ndigits == 0) return magnitude == 0 ? 0 : (negative ? 1 : -1);
    if (magnitude == 0 || negative != (sign != 0)) return sign ? -1 : 1;
    // Same signs: compare the magnitudes, and turn the answer round for negative values.
    // A value of more digits than `magnitude` can have is the larger.
    U mine = 0;
    int by_magnitude = 1;  // larger, unless the magnitude is at most `magnitude`
    if (magnitude_within(magnitude, mine)) by_magnitude = mine < magnitude ? -1 : 0;
    return sign ? -by_magnitude : by_magnitude;
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_COMPARE_H
