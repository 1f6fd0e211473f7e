// Included by <hugeint/hugeint.h> at its end; not a header of its own.
// Multiplication: by a digit, by a machine integer (short multiplication), and long multiplication.
//
// A digit multiplies eight cells at a time in a word; every other factor goes through limbs.

#ifndef HUGEINT_DETAIL_MULTIPLY_H
#define HUGEINT_DETAIL_MULTIPLY_H

#include <cstdint>

#include "limbs.h"
#include "words.h"

namespace hugeint {

constexpr bool HugeInt::times_digit(int d, HugeInt& out) const noexcept {
    using detail::add_columns;
    using detail::load_word;
    using detail::store_word;
    using detail::Word;
    using detail::word_cells;
    // Short multiplication by one digit, eight columns per word, over one column more than *this
    // has, for the final carry. Each cell times d is at most 81, so the eight products fit their
    // bytes. Times 1 or 2 a product is at most 18, and add_columns carries it as it stands (its
    // one column sum is product + carry, at most 19). Otherwise each product is split into its
    // units, which stay in their column, and its tens, which are carried one column up, and
    // add_columns adds units and carried tens with the decimal carry; the tens of a word's top
    // column go to the next word. `out` may be *this: a word of it is written after it is read.
    // The words wholly inside the digits first, then the one that holds column n, cut there.
    const int n = ndigits;
    // n >= 0, so masks split it, without the steps of a signed division: `whole` cells in whole
    // words, then `rest` digits in the word of column n.
    const int whole = n & -word_cells;
    const int rest = n & (word_cells - 1);
    const auto times = static_cast<Word>(d);
    unsigned carry = 0;
    if (d <= 2) {
        for (int k = 0; k < whole; k += word_cells) {
            store_word(out.digit + k, add_columns(load_word(digit + k) * times, 0, carry));
        }
        const Word products = detail::first_cells_unchecked(load_word(digit + whole), rest) * times;
        store_word(out.digit + whole, add_columns(products, 0, carry));
    } else {
        Word tens_below = 0;  // the tens carried into a word's first column
        // The columns of a word of cells times d (`factor`), for add_columns to carry: the units of
        // each product with the tens of the product below, `below` in the first; the tens of the
        // top product go on in `below`. products + 246 * tens is the units with the tens one column
        // up (tens << 8): each column gives up ten times its tens and gains 256 times them, the
        // weight of the next byte.
        const auto columns_of = [](Word word, Word factor, Word& below) {
            const Word products = word * factor;
            const Word tens = detail::tens_of(products);
            const Word columns = products + 246 * tens + below;
            below = tens >> 56;
            return columns;
        };
        int k = 0;
        for (; k + 2 * word_cells <= whole; k += 2 * word_cells) {  // two words at a time
            Word columns[2] = {};
            detail::columns_of_two_words(digit + k, times, columns, tens_below, columns_of);
            store_word(out.digit + k, add_columns(columns[0], 0, carry));
            store_word(out.digit + k + word_cells, add_columns(columns[1], 0, carry));
        }
        for (; k < whole; k += word_cells) {
            const Word columns = columns_of(load_word(digit + k), times, tens_below);
            store_word(out.digit + k, add_columns(columns, 0, carry));
        }
        const Word columns = columns_of(
            detail::first_cells_unchecked(load_word(digit + whole), rest), times, tens_below);
        store_word(out.digit + whole, add_columns(columns, 0, carry));
    }
    const int count = out.digit[n] == 0 ? n : n + 1;
    if (count > max_digits) return false;
    out.ndigits = static_cast<std::int8_t>(count);
    return true;
}

constexpr bool HugeInt::short_multiply(unsigned m, HugeInt& out) const noexcept {
    if (m < 10) return times_digit(static_cast<int>(m), out);
    // Short multiplication of the limbs: each limb times m plus the carry keeps its last eight
    // digits and carries the rest. A factor below 2^32 adds at most ten digits: 18 limbs hold it.
    detail::Limbs x = detail::limbs_of_cells(digit, ndigits);
    if (!detail::multiply_add(x, m, 0) || detail::digit_count(x) > max_digits) return false;
    // `out` may be *this: x is read first.
    out.ndigits = static_cast<std::int8_t>(detail::cells_of_limbs(x, out.digit));
    return true;
}

constexpr bool HugeInt::multiply_by(int b, bool b_sign) noexcept {
    const auto m = static_cast<unsigned>(detail::magnitude_of(b));  // at most 2^31
    // A zero *this needs no case of its own: short multiplication of no digits leaves none.
    if (m == 0) {
        ndigits = 0;
    } else if (ndigits + (m < 10 ? 1 : detail::decimal_length(m)) <= max_digits) {
        short_multiply(m, *this);  // the product fits: in place
    } else {
        HugeInt aside = fresh();  // it may not: built aside, so that an overflow leaves *this
        if (!short_multiply(m, aside)) return false;
        aside.sign = sign;  // the sign of *this, turned below as for a product in place
        *this = aside;
    }
    // The sign as for *this * HugeInt(b), whose flag is b_sign: only a set one turns it.
    if (b_sign) sign ^= 1U;
    return true;
}

constexpr bool HugeInt::try_multiply(const HugeInt& hi, HugeInt& result) const noexcept {
    result.sign = sign ^ hi.sign;
    const int n = ndigits;
    const int m = hi.ndigits;
    if (n == 0 || m == 0) return true;  // a zero factor: zero, whatever the other's length
    // The product of an n-digit and an m-digit number has n + m - 1 or n + m digits.
    if (n + m - 1 > max_digits) return false;
    if (m == 1) return times_digit(hi.digit[0], result);
    if (n == 1) return hi.times_digit(digit[0], result);
    // Long multiplication of the limbs: n + m <= 128 digits, which it takes.
    const detail::Limbs p =
        detail::product(detail::limbs_of_cells(digit, n), detail::limbs_of_cells(hi.digit, m));
    const int count = detail::digit_count(p);
    if (count > max_digits) return false;
    detail::cells_of_limbs(p, result.digit);
    result.ndigits = static_cast<std::int8_t>(count);
    return true;
}

constexpr HugeInt HugeInt::operator*(const HugeInt& hi) const {
    HugeInt result = fresh();
    if (!try_multiply(hi, result)) detail::raise_overflow();
    return result;
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_MULTIPLY_H
