// Multiplication of values: by a digit (eight cells at a time in a word), by a machine integer
// (short multiplication of the limbs), and long multiplication of the limbs.

#include "../hugeint.h"  // the class; it includes this header after its definition

#ifndef HUGEINT_DETAIL_MULTIPLY_H
#define HUGEINT_DETAIL_MULTIPLY_H

#include <cstdint>

#include "access.h"
#include "construction.h"
#include "limbs.h"
#include "platform.h"
#include "words.h"

namespace hugeint {

namespace detail {

// The product a * b in P limbs, P >= a.size + b.size: Natural<A + B> holds every product of an
// A-limb and a B-limb number; a narrower P serves where the factors are known to be shorter.
template <int P, int A, int B>
constexpr Natural<P> product(const Natural<A>& a, const Natural<B>& b) noexcept {
    Natural<P> p;
    if (a.size == 0 || b.size == 0) return p;
    multiply(p.limb, a.limb, a.size, b.limb, b.size);
    p.size = a.size + b.size;
    p.trim();
    return p;
}
template <int A, int B>
constexpr Natural<A + B> product(const Natural<A>& a, const Natural<B>& b) noexcept {
    return product<A + B>(a, b);
}

// The limbs of a product of two values of at most 128 digits together: 17 (one of 1 digit and
// one of 127).
constexpr int short_product_limbs = value_limbs + 1;

// a * b into `out` (which may be a or b) when it has at most `max` <= 127 digits; false, with
// `out` unchanged, when it has more.
constexpr bool product_within(const Limbs& a, const Limbs& b, int max, Limbs& out) noexcept {
    if (a.size == 0 || b.size == 0) {
        out = Limbs();
        return true;
    }
    if (digit_count(a) + digit_count(b) - 1 > max) return false;  // n + m - 1 digits at least
    const Natural<short_product_limbs> p = product<short_product_limbs>(a, b);
    if (digit_count(p) > max) return false;
    out = resized<value_limbs>(p);
    return true;
}

// out = |a| * d for a digit d of 1 to 9, cells and count; false past 127 digits. `out` may be a.
constexpr bool times_digit(const HugeInt& a, int d, HugeInt& out) noexcept {
    // Short multiplication by one digit, eight columns per word, over one column more than a
    // has, for the final carry. Each cell times d is at most 81, so the eight products fit their
    // bytes. Times 1 or 2 a product is at most 18, and add_columns carries it as it stands (its
    // one column sum is product + carry, at most 19). Otherwise each product is split into its
    // units, which stay in their column, and its tens, which are carried one column up, and
    // add_columns adds units and carried tens with the decimal carry; the tens of a word's top
    // column go to the next word. A word of `out` is written after it is read. The words wholly
    // inside the digits first, then the one that holds column n, cut there.
    const int n = Access::count(a);
    const signed char* const x = Access::cells(a);
    signed char* const r = Access::cells(out);
    // n >= 0, so masks split it, without the steps of a signed division: `whole` cells in whole
    // words, then `rest` digits in the word of column n.
    const int whole = n & -word_cells;
    const int rest = n & (word_cells - 1);
    const auto times = static_cast<Word>(d);
    unsigned carry = 0;
    if (d <= 2) {
        for (int k = 0; k < whole; k += word_cells) {
            store_word(r + k, add_columns(load_word(x + k) * times, 0, carry));
        }
        const Word products = first_cells_unchecked(load_word(x + whole), rest) * times;
        store_word(r + whole, add_columns(products, 0, carry));
    } else {
        Word tens_below = 0;  // the tens carried into a word's first column
        int k = 0;
        for (; k + 2 * word_cells <= whole; k += 2 * word_cells) {  // two words at a time
            Word columns[2] = {};
            columns_of_two_words(x + k, times, columns, tens_below);
            store_word(r + k, add_columns(columns[0], 0, carry));
            store_word(r + k + word_cells, add_columns(columns[1], 0, carry));
        }
        for (; k < whole; k += word_cells) {
            const Word columns = columns_of_word(load_word(x + k), times, tens_below);
            store_word(r + k, add_columns(columns, 0, carry));
        }
        const Word columns =
            columns_of_word(first_cells_unchecked(load_word(x + whole), rest), times, tens_below);
        store_word(r + whole, add_columns(columns, 0, carry));
    }
    const int count = r[n] == 0 ? n : n + 1;
    if (count > HugeInt::max_digits) return false;
    Access::set_grown_count(out, count);  // out is a or a zero: its count was at most n
    return true;
}

// out = |a| * m for m >= 1, cells and count; false past 127 digits. `out` may be a.
constexpr bool short_multiply(const HugeInt& a, unsigned m, HugeInt& out) noexcept {
    if (m < 10) return times_digit(a, static_cast<int>(m), out);
    // Short multiplication of the limbs: each limb times m plus the carry keeps its last eight
    // digits and carries the rest.
    Limbs x = limbs_of(a);
    if (!scale(x, m) || digit_count(x) > HugeInt::max_digits) return false;
    Access::set_grown_count(out, cells_of_limbs(x, Access::cells(out)));  // out: a or a zero
    return true;
}

// out = a * b: the sign flag the exclusive or of the two; false past 127 digits (`out` then
// unchanged, or with its cells written where a factor has one digit). `out` may be a or b.
constexpr bool multiply_values(const HugeInt& a, const HugeInt& b, HugeInt& out) noexcept {
    const bool negative = Access::sign_flag(a) != Access::sign_flag(b);
    const int n = Access::count(a);
    const int m = Access::count(b);
    if (n == 0 || m == 0) {  // a zero factor: zero, whatever the other's length
        Access::set(out, 0, negative);
        return true;
    }
    // The product of an n-digit and an m-digit number has n + m - 1 or n + m digits.
    if (n + m - 1 > HugeInt::max_digits) return false;
    if (m == 1 || n == 1) {
        const HugeInt& longer = m == 1 ? a : b;
        const int d =
            static_cast<unsigned char>(m == 1 ? Access::cells(b)[0] : Access::cells(a)[0]);
        Access::set_sign(out, negative);
        return times_digit(longer, d, out);
    }
    // Long multiplication of the limbs, both read before `out` is written.
    const Natural<short_product_limbs> p = product<short_product_limbs>(limbs_of(a), limbs_of(b));
    const int count = digit_count(p);
    if (count > HugeInt::max_digits) return false;
    cells_of_limbs(p, Access::cells(out));
    Access::set(out, count, negative);
    return true;
}

constexpr bool multiply_by_int(HugeInt& a, int b, bool b_sign) noexcept {
    const auto m = static_cast<unsigned>(magnitude_of(b));  // at most 2^31
    // A zero `a` needs no case of its own: short multiplication of no digits leaves none.
    if (m == 0) {
        Access::set(a, 0, Access::sign_flag(a));
    } else if (Access::count(a) + (m < 10 ? 1 : decimal_length(m)) <= HugeInt::max_digits) {
        // The product fits: in place, a digit (as in a table of powers) by the word kernel.
        if (m < 10) {
            times_digit(a, static_cast<int>(m), a);
        } else {
            short_multiply(a, m, a);
        }
    } else {
        HugeInt aside = Access::result();  // it may not: built aside, so that an overflow leaves a
        Access::set_sign(aside, Access::sign_flag(a));
        if (!short_multiply(a, m, aside)) return false;
        a = aside;
    }
    // The sign as for a * HugeInt(b), whose flag is b_sign: only a set one turns it.
    if (b_sign) Access::set_sign(a, !Access::sign_flag(a));
    return true;
}

}  // namespace detail

constexpr HugeInt HugeInt::operator*(const HugeInt& hi) const {
    HugeInt result = detail::Access::result();
    if (!detail::multiply_values(*this, hi, result)) detail::raise_overflow();
    return result;
}

constexpr HugeInt& HugeInt::operator*=(const HugeInt& hi) {
    // In place where nothing can be lost: a product of limbs is formed before it is written, and
    // a digit factor writes over *this only when the product surely fits.
    const int n = ndigits;
    const int m = hi.ndigits;
    const bool digit_factor = n == 1 || m == 1;
    if (digit_factor && n + m > max_digits) {
        HugeInt product = detail::Access::result();
        if (!detail::multiply_values(*this, hi, product)) detail::raise_overflow();
        return *this = product;
    }
    if (!detail::multiply_values(*this, hi, *this)) detail::raise_overflow();
    return *this;
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_MULTIPLY_H
