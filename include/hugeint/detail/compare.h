// Comparison of values: the signs first, then the magnitudes, eight cells at a time from the top.

#include "../hugeint.h"  // the class; it includes this header after its definition

#ifndef HUGEINT_DETAIL_COMPARE_H
#define HUGEINT_DETAIL_COMPARE_H

#include "access.h"
#include "construction.h"
#include "platform.h"
#include "words.h"

namespace hugeint {

namespace detail {

// -1, 0 or 1 as |a| is less than, equal to or greater than |b|.
constexpr int compare_magnitudes(const HugeInt& a, const HugeInt& b) noexcept {
    const int n = Access::count(a);
    if (n != Access::count(b)) return n < Access::count(b) ? -1 : 1;
    const signed char* const x = Access::cells(a);
    const signed char* const y = Access::cells(b);
    // Equal lengths: eight cells at a time from the top, to the first word that differs. The
    // last word is the one at cell 0: for a number of eight digits or more it overlaps cells
    // already found equal, which changes nothing; a shorter one is cut to its digits.
    for (int top = n; top > word_cells; top -= word_cells) {
        const Word u = load_word(x + top - word_cells);
        const Word v = load_word(y + top - word_cells);
        if (u != v) return u < v ? -1 : 1;
    }
    const Word u = first_cells_clamped(load_word(x), n);
    const Word v = first_cells_clamped(load_word(y), n);
    if (u != v) return u < v ? -1 : 1;
    return 0;
}

// -1, 0 or 1 as each value is negative, zero or positive: the flag of a zero does not count.
constexpr int side_of(const HugeInt& h) noexcept {
    if (Access::count(h) == 0) return 0;
    return Access::sign_flag(h) ? -1 : 1;
}

constexpr int compare_values(const HugeInt& a, const HugeInt& b) noexcept {
    const int side = side_of(a);
    const int b_side = side_of(b);
    if (side != b_side) return side < b_side ? -1 : 1;
    return side * compare_magnitudes(a, b);  // two negatives order as their magnitudes reversed
}

// The sign of a - (the integer of sign `negative` and magnitude `magnitude`): -1, 0 or 1.
template <typename U>
constexpr int compare_with_magnitude(const HugeInt& a, bool negative, U magnitude) noexcept {
    const int side = side_of(a);
    if (side == 0) return magnitude == 0 ? 0 : (negative ? 1 : -1);
    if (magnitude == 0 || negative != (side < 0)) return side;
    // Same signs: compare the magnitudes, and turn the answer round for negative values.
    // A value of more digits than `magnitude` can have is the larger.
    U mine = 0;
    int by_magnitude = 1;  // larger, unless the magnitude is at most `magnitude`
    if (magnitude_within(a, magnitude, mine)) by_magnitude = mine < magnitude ? -1 : 0;
    return side * by_magnitude;
}

template <typename I>
constexpr int compare_with_integer(const HugeInt& a, I b) noexcept {
    return compare_with_magnitude(a, b < 0, magnitude_of(b));
}

}  // namespace detail

// Equality asks for no order: the counts, then the flags, then the cells.
constexpr BOOL HugeInt::operator==(const HugeInt& hi) const noexcept {
    if (ndigits != hi.ndigits) return no;
    if (ndigits == 0) return yes;  // any two zeros, whatever their flags
    if (sign != hi.sign) return no;
    return detail::compare_magnitudes(*this, hi) == 0 ? yes : no;
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_COMPARE_H
