// Addition and subtraction of values: long addition with a carry and long subtraction with a
// borrow, eight columns of cells at a time.

#include "../hugeint.h"  // the class; it includes this header after its definition

#ifndef HUGEINT_DETAIL_ADD_H
#define HUGEINT_DETAIL_ADD_H

#include "access.h"
#include "compare.h"
#include "platform.h"
#include "words.h"

namespace hugeint {

namespace detail {

// out = |a| + |b|, cells and count; false past 127 digits, with out's cells written. `out` may
// be a or b: each word is written after it is read.
constexpr bool add_magnitudes(const HugeInt& a, const HugeInt& b, HugeInt& out) noexcept {
    // Long addition, eight columns per word with the carry passed from word to word, over one
    // column more than the longer operand has, for the final carry: first the words where both
    // operands have eight digits, then those of the longer one with the shorter cut to its digits
    // (zeros above them), then the last, where the longer one ends and the final carry lands.
    const bool a_longer = Access::count(a) >= Access::count(b);
    const HugeInt& longer = a_longer ? a : b;
    const HugeInt& shorter = a_longer ? b : a;
    const int n = Access::count(longer);
    const int m = Access::count(shorter);
    const signed char* const x = Access::cells(longer);
    const signed char* const y = Access::cells(shorter);
    signed char* const r = Access::cells(out);
    unsigned carry = 0;
    int k = 0;
    for (; k + word_cells <= m; k += word_cells) {
        store_word(r + k, add_columns(load_word(x + k), load_word(y + k), carry));
    }
    for (; k + word_cells <= n; k += word_cells) {
        const Word v = first_cells_clamped(load_word(y + k), m - k);
        store_word(r + k, add_columns(load_word(x + k), v, carry));
    }
    // The last word holds column n, which no digit reaches: no carry is left after it.
    const Word u = first_cells_clamped(load_word(x + k), n - k);
    const Word v = first_cells_clamped(load_word(y + k), m - k);
    store_word(r + k, add_columns(u, v, carry));
    const int count = r[n] == 0 ? n : n + 1;
    if (count > HugeInt::max_digits) return false;
    Access::set_grown_count(out, count);  // out is a, b or a zero: its count was at most n
    return true;
}

// out = |a| - |b| for |a| >= |b|, cells and count; `out` may be a or b.
constexpr void subtract_magnitudes(const HugeInt& a, const HugeInt& b, HugeInt& out) noexcept {
    // Long subtraction, eight columns per word with the borrow passed from word to word, in the
    // same three stretches as the addition. The larger magnitude pays every borrow, so none is
    // left after its top digit.
    const int n = Access::count(a);
    const int m = Access::count(b);
    const signed char* const x = Access::cells(a);
    const signed char* const y = Access::cells(b);
    signed char* const r = Access::cells(out);
    unsigned borrow = 0;
    int k = 0;
    for (; k + word_cells <= m; k += word_cells) {
        store_word(r + k, subtract_columns(load_word(x + k), load_word(y + k), borrow));
    }
    for (; k + word_cells <= n; k += word_cells) {
        const Word v = first_cells_clamped(load_word(y + k), m - k);
        store_word(r + k, subtract_columns(load_word(x + k), v, borrow));
    }
    if (k < n) {
        const Word u = first_cells_clamped(load_word(x + k), n - k);
        const Word v = first_cells_clamped(load_word(y + k), m - k);
        store_word(r + k, subtract_columns(u, v, borrow));
    }
    Access::set(out, n, Access::sign_flag(out));
    Access::trim(out);  // the zeros that the subtraction leaves on top
}

// out = a + b, where b counts with the sign flag `b_sign`: a + b and a - b both. Equal signs add
// the magnitudes; unequal signs subtract the smaller magnitude from the larger, and the result
// takes the sign of the larger (of a when they are equal). False past 127 digits, with out's
// cells written (out is then a value only where it was made apart). `out` may be a or b.
constexpr bool add_signed(const HugeInt& a, const HugeInt& b, bool b_sign, HugeInt& out) noexcept {
    const bool a_sign = Access::sign_flag(a);
    const bool same_signs = a_sign == b_sign;
    const bool a_larger = same_signs || compare_magnitudes(a, b) >= 0;
    if (same_signs) {
        if (!add_magnitudes(a, b, out)) return false;
    } else if (a_larger) {
        subtract_magnitudes(a, b, out);
    } else {
        subtract_magnitudes(b, a, out);
    }
    Access::set_sign(out, a_larger ? a_sign : b_sign);
    return true;
}

// Whether a + b, b with the sign flag b_sign, may have more than 127 digits: only a sum of
// magnitudes where one has 127 digits can.
constexpr bool may_overflow(const HugeInt& a, const HugeInt& b, bool b_sign) noexcept {
    return Access::sign_flag(a) == b_sign &&
           (Access::count(a) == HugeInt::max_digits || Access::count(b) == HugeInt::max_digits);
}

// a += b, b with the sign flag b_sign, in place; on overflow a is left unchanged (a sum that may
// overflow is made aside first).
constexpr void add_in_place(HugeInt& a, const HugeInt& b, bool b_sign) {
    if (may_overflow(a, b, b_sign)) {
        HugeInt total = Access::result();
        if (!add_signed(a, b, b_sign, total)) raise_overflow();
        a = total;
        return;
    }
    add_signed(a, b, b_sign, a);
}

}  // namespace detail

constexpr HugeInt HugeInt::operator+(const HugeInt& hi) const {
    HugeInt result = detail::Access::result();
    if (!detail::add_signed(*this, hi, hi.sign != 0, result)) detail::raise_overflow();
    return result;
}

constexpr HugeInt HugeInt::operator-(const HugeInt& hi) const {
    HugeInt result = detail::Access::result();
    if (!detail::add_signed(*this, hi, hi.sign == 0, result)) detail::raise_overflow();
    return result;
}

constexpr HugeInt& HugeInt::operator+=(const HugeInt& a) {
    detail::add_in_place(*this, a, a.sign != 0);
    return *this;
}

constexpr HugeInt& HugeInt::operator-=(const HugeInt& hi) {
    detail::add_in_place(*this, hi, hi.sign == 0);
    return *this;
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_ADD_H
