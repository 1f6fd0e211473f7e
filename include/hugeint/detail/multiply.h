// Multiplication: by a digit, by a machine integer (short multiplication), and long multiplication.

#ifndef HUGEINT_DETAIL_MULTIPLY_H
#define HUGEINT_DETAIL_MULTIPLY_H

#include <algorithm>  // std::max
#include <cstdint>

#include "words.h"

namespace hugeint {

namespace detail {

// The number of decimal digits of m.
constexpr int decimal_length(unsigned m) noexcept {
    int length = 1;
    for (; m >= 10; m /= 10) ++length;
    return length;
}

}  // namespace detail

inline bool HugeInt::times_digit_by_words(int d, HugeInt& out) const noexcept {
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
        const Word products = detail::low_cells(load_word(digit + whole), rest) * times;
        store_word(out.digit + whole, add_columns(products, 0, carry));
    } else {
        Word tens_below = 0;  // the tens carried into a word's first column
        const auto column_word = [&](int k, Word cells) {
            const Word products = cells * times;
            const Word tens = detail::tens_of(products);
            const Word units = products - 10 * tens;
            store_word(out.digit + k, add_columns(units, tens << 8 | tens_below, carry));
            tens_below = tens >> 56;
        };
        for (int k = 0; k < whole; k += word_cells) column_word(k, load_word(digit + k));
        column_word(whole, detail::low_cells(load_word(digit + whole), rest));
    }
    const int count = out.digit[n] == 0 ? n : n + 1;
    if (count > max_digits) return false;
    out.ndigits = count;
    return true;
}

constexpr bool HugeInt::times_digit(int d, HugeInt& out) const noexcept {
    if (!detail::in_constant_evaluation()) return times_digit_by_words(d, out);
    const int n = ndigits;
    int carry = 0;
    for (int j = 0; j < n; ++j) {  // `out` may be *this: cell j is read before it is written
        const int column = digit[j] * d + carry;
        carry = column / 10;
        out.digit[j] = static_cast<signed char>(column - 10 * carry);
    }
    out.digit[n] = static_cast<signed char>(carry);
    const int count = carry == 0 ? n : n + 1;
    if (count > max_digits) return false;
    out.ndigits = count;
    return true;
}

constexpr bool HugeInt::short_multiply(unsigned m, HugeInt& out) const noexcept {
    if (m < 10) return times_digit(static_cast<int>(m), out);
    // Short multiplication: each digit times m plus the carry; the units stay in the column and
    // the rest is carried to the next (it stays below m, so 64 bits hold every step).
    std::uint64_t carry = 0;
    for (int j = 0; j < ndigits; ++j) {
        const std::uint64_t column = static_cast<std::uint64_t>(digit[j]) * m + carry;
        out.digit[j] = static_cast<signed char>(column % 10);  // `out` may be *this: cell j is read
        carry = column / 10;
    }
    out.ndigits = ndigits;
    for (; carry != 0; carry /= 10) {
        if (!out.add_digit(static_cast<int>(carry % 10))) return false;
    }
    return true;
}

constexpr bool HugeInt::multiply_by(int b, bool b_sign) noexcept {
    const auto m = static_cast<unsigned>(detail::magnitude_of(b));  // at most 2^31
    // A zero *this needs no case of its own: short multiplication of no digits leaves none.
    if (m == 0) {
        ndigits = 0;
    } else if (ndigits + detail::decimal_length(m) <= max_digits) {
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

inline void HugeInt::multiply_by_words(const HugeInt& hi, HugeInt& result) const noexcept {
    using detail::word_cells;
    const int n = ndigits;
    const int m = hi.ndigits;
    // Long multiplication with the shifted partial products added column by column: column k
    // collects digit i of the shorter factor times digit j of the longer for every i + j == k,
    // as the partial products stand on paper; then the columns are resolved once from the right,
    // each keeping its units and carrying the rest. With n + m <= 128 the shorter factor has at
    // most 64 digits, so a column sums at most 64 products of at most 81, and 16 bits hold it.
    //
    // The partial products are added four at a time, those of digits i .. i + 3, so that each
    // column is loaded and stored a quarter as often: column i + j gains d0 * f[j] + d1 * f[j - 1]
    // + d2 * f[j - 2] + d3 * f[j - 3], f the longer factor's digits. `shifted` holds f three
    // cells up with zeros around it, so that every j reads a cell, and each pass runs over a
    // multiple of eight cells, so that the compiler's vector loop has no odd end. Only the
    // cells that are read are set.
    const HugeInt& longer = n >= m ? *this : hi;
    const HugeInt& shorter = n >= m ? hi : *this;
    constexpr int group = 4;
    const int span = (longer.ndigits + group - 1 + word_cells - 1) / word_cells * word_cells;
    std::uint16_t shifted[group - 1 + max_digits + 2 * word_cells];  // shifted[j + 3] is f[j]
    for (int c = 0; c < group - 1 + span; ++c) {
        const int j = c - (group - 1);
        shifted[c] = j >= 0 && j < longer.ndigits ? static_cast<unsigned char>(longer.digit[j]) : 0;
    }
    const int last = (shorter.ndigits - 1) / group * group;  // digit of the last pass
    const int resolved = (n + m + 3) / 4 * 4;                // <= 128: see below
    const int columns = std::max(last + span, resolved);     // <= 60 + 136
    std::uint16_t column[max_digits + 2 * word_cells + 64];
    for (int k = 0; k < columns; ++k) column[k] = 0;
    for (int i = 0; i <= last; i += group) {
        int d[group];
        for (int t = 0; t < group; ++t) {
            d[t] = i + t < shorter.ndigits ? static_cast<unsigned char>(shorter.digit[i + t]) : 0;
        }
        for (int j = 0; j < span; ++j) {
            const int add = d[0] * shifted[j + 3] + d[1] * shifted[j + 2] + d[2] * shifted[j + 1] +
                            d[3] * shifted[j];
            column[i + j] = static_cast<std::uint16_t>(column[i + j] + add);
        }
    }
    // The columns are resolved four at a time, so that the carry waits on a quarter as many
    // divisions: four columns weighted 1, 10, 100 and 1000, plus the carry, leave four digits
    // (the remainder by 10,000) and carry the quotient. That is below 64 * 81 * 1111 + 600.
    unsigned carry = 0;
    for (int k = 0; k < resolved; k += 4) {
        const unsigned total =
            column[k] + 10U * column[k + 1] + 100U * column[k + 2] + 1000U * column[k + 3] + carry;
        carry = total / 10000;
        unsigned four = total % 10000;
        for (int c = 0; c < 4; ++c, four /= 10) {
            result.digit[k + c] = static_cast<signed char>(four % 10);
        }
    }
}

constexpr void HugeInt::multiply_by_digits(const HugeInt& hi, HugeInt& result) const noexcept {
    // One partial product per digit of hi, shifted by its place and added in as it is formed.
    for (int i = 0; i < hi.ndigits; ++i) {
        int carry = 0;
        for (int j = 0; j < ndigits; ++j) {
            const int column = result.digit[i + j] + digit[j] * hi.digit[i] + carry;  // <= 99
            carry = column / 10;
            result.digit[i + j] = static_cast<signed char>(column - 10 * carry);
        }
        result.digit[i + ndigits] = static_cast<signed char>(carry);
    }
}

constexpr bool HugeInt::product(const HugeInt& hi, HugeInt& result) const noexcept {
    result.sign = sign ^ hi.sign;
    const int n = ndigits;
    const int m = hi.ndigits;
    if (n == 0 || m == 0) return true;  // a zero factor: zero, whatever the other's length
    // The product of an n-digit and an m-digit number has n + m - 1 or n + m digits.
    if (n + m - 1 > max_digits) return false;
    if (m == 1) return times_digit(hi.digit[0], result);
    if (n == 1) return hi.times_digit(digit[0], result);
    if (detail::in_constant_evaluation()) {
        multiply_by_digits(hi, result);
    } else {
        multiply_by_words(hi, result);
    }
    const int count = result.digit[n + m - 1] == 0 ? n + m - 1 : n + m;
    if (count > max_digits) return false;
    result.ndigits = count;
    return true;
}

constexpr HugeInt HugeInt::operator*(const HugeInt& hi) const {
    HugeInt result = fresh();
    if (!product(hi, result)) detail::raise_overflow();
    return result;
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_MULTIPLY_H
