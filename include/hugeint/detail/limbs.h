// Multiplication and division in limbs: natural numbers in base 10^8, eight digits a limb.
//
// A product or a quotient done one decimal digit at a time takes a step for every pair of digits.
// Taking eight digits as one limb does the same long multiplication and long division with a
// sixty-fourth of the steps: the cells are read into limbs a word at a time, the limbs are
// multiplied or divided as digits are on paper, and the result is written back into cells.
// Composite operations (powers, greatest common divisors, square roots) keep their working
// values in limbs from the first step to the last.

#ifndef HUGEINT_DETAIL_LIMBS_H
#define HUGEINT_DETAIL_LIMBS_H

#include <cstddef>
#include <cstdint>

#include "platform.h"
#include "words.h"

namespace hugeint::detail {

using Limb = std::uint32_t;
constexpr Limb limb_base = 100000000;  // 10^8
constexpr int limb_digits = 8;
static_assert(limb_digits == word_cells, "a limb is the digits of one word of cells");
// The cells of two limbs: the step of the loops that convert two words at a time.
constexpr std::ptrdiff_t two_limbs_of_cells = std::ptrdiff_t{2} * limb_digits;

// A natural number in limbs of base 10^8, least significant first. Room for 18 limbs: a value of
// 127 digits has 16, a product's columns reach 17, and long division works with one limb more
// than its dividend.
struct Limbs {
    static constexpr int room = 18;
    // Invariant: limb[0 .. size - 1] are the number, each below 10^8, limb[size - 1] not 0 (size
    // is 0 for zero); the limbs above are 0 unless an operation in progress says otherwise.
    Limb limb[room] = {};
    int size = 0;

    // Drops zero limbs from the top.
    constexpr void trim() noexcept {
        while (size > 0 && limb[size - 1] == 0) --size;
    }
};

// The number of decimal digits of v; 0 for 0.
constexpr int decimal_length(std::uint64_t v) noexcept {
    int length = 0;
    for (; v != 0; v /= 10) ++length;
    return length;
}

// The number of decimal digits of x; 0 for zero.
constexpr int digit_count(const Limbs& x) noexcept {
    if (x.size == 0) return 0;
    return limb_digits * (x.size - 1) + decimal_length(x.limb[x.size - 1]);
}

// The number whose `count` digits are cells[0 .. count - 1], least significant first, the top
// one not 0: a word of cells a limb. The last word is cut to the digits, so the cells above them
// may hold anything; they are read up to the next multiple of eight.
constexpr Limbs limbs_of_cells(const signed char* cells, int count) noexcept {
    Limbs x;
    int k = 0;
    const signed char* word = cells;  // the word of limb k
    for (; limb_digits * (k + 2) <= count; k += 2, word += two_limbs_of_cells) {
        limbs_of_two_words(word, x.limb + k, limb_of_word);
    }
    for (; limb_digits * (k + 1) <= count; ++k, word += limb_digits) {
        x.limb[k] = limb_of_word(load_word(word));
    }
    const int rest = count - limb_digits * k;
    if (rest > 0) {
        x.limb[k] = limb_of_word(first_cells_unchecked(load_word(word), rest));
        ++k;
    }
    x.size = k;
    return x;
}

// Writes x into cells, eight cells a limb (up to the next multiple of eight past its digits), and
// answers its number of digits.
constexpr int cells_of_limbs(const Limbs& x, signed char* cells) noexcept {
    signed char* word = cells;
    int k = 0;
    for (; k + 2 <= x.size; k += 2, word += two_limbs_of_cells) {
        two_words_of_limbs(x.limb + k, word, word_of_limb);
    }
    if (k < x.size) store_word(word, word_of_limb(x.limb[k]));
    return digit_count(x);
}

// -1, 0 or 1 as a is less than, equal to or greater than b.
constexpr int compare(const Limbs& a, const Limbs& b) noexcept {
    if (a.size != b.size) return a.size < b.size ? -1 : 1;
    for (int k = a.size - 1; k >= 0; --k) {
        if (a.limb[k] != b.limb[k]) return a.limb[k] < b.limb[k] ? -1 : 1;
    }
    return 0;
}

// a + b.
constexpr Limbs sum(const Limbs& a, const Limbs& b) noexcept {
    const Limbs& longer = a.size >= b.size ? a : b;
    const Limbs& shorter = a.size >= b.size ? b : a;
    Limbs s;
    Limb carry = 0;
    for (int k = 0; k < longer.size; ++k) {
        const Limb column = longer.limb[k] + (k < shorter.size ? shorter.limb[k] : 0) + carry;
        carry = column >= limb_base ? 1 : 0;
        s.limb[k] = column - carry * limb_base;
    }
    s.limb[longer.size] = carry;
    s.size = longer.size + static_cast<int>(carry);
    return s;
}

// a * b, for numbers of at most 128 digits together (so that the product has at most 16 limbs
// and its columns 17). Long multiplication column by column, from the right: column k sums
// a[i] * b[k - i] for every pair, and the carry from the column before; it keeps its last eight
// digits and carries the rest. 64 bits hold the sum: at most 8 products below 10^16 (the shorter
// factor has at most 8 limbs) and a carry below 10^9. Each column's products do not wait on the
// carry, so the machine works on them while the carry of the column before is being divided.
constexpr Limbs product(const Limbs& a, const Limbs& b) noexcept {
    Limbs p;
    if (a.size == 0 || b.size == 0) return p;
    const int columns = a.size + b.size;
    std::uint64_t carry = 0;
    for (int k = 0; k < columns - 1; ++k) {
        const int first = k < b.size ? 0 : k - b.size + 1;  // i from here to `last`
        const int last = k < a.size ? k : a.size - 1;
        std::uint64_t total = carry;
        for (int i = first; i <= last; ++i) total += std::uint64_t{a.limb[i]} * b.limb[k - i];
        carry = total / limb_base;
        p.limb[k] = static_cast<Limb>(total - carry * limb_base);
    }
    p.limb[columns - 1] = static_cast<Limb>(carry);  // below 10^8: the product has `columns` limbs
    p.size = columns;
    p.trim();
    return p;
}

// a * b into `out` (which may be a or b) when it has at most `max` <= 127 digits; false,
// with `out` unchanged, when it has more.
constexpr bool product_within(const Limbs& a, const Limbs& b, int max, Limbs& out) noexcept {
    if (digit_count(a) + digit_count(b) - 1 > max) return false;  // n + m - 1 digits at least
    const Limbs p = product(a, b);
    if (digit_count(p) > max) return false;
    out = p;
    return true;
}

// x * m + addend for m < 2^32 and addend < 2^32, in place; false, and x no longer a number, when
// the result needs more than Limbs::room limbs.
constexpr bool multiply_add(Limbs& x, std::uint32_t m, std::uint32_t addend) noexcept {
    std::uint64_t carry = addend;
    for (int k = 0; k < x.size; ++k) {
        const std::uint64_t total = std::uint64_t{x.limb[k]} * m + carry;  // < 2^59
        carry = total / limb_base;
        x.limb[k] = static_cast<Limb>(total - carry * limb_base);
    }
    for (; carry != 0; carry /= limb_base) {
        if (x.size == Limbs::room) return false;
        x.limb[x.size++] = static_cast<Limb>(carry % limb_base);
    }
    return true;
}

// Hands the limbs of a result over: `size` of them, less the zeros on top, into *out where out
// is not null.
constexpr void hand_over(Limbs& x, int size, Limbs* out) noexcept {
    if (out == nullptr) return;
    x.size = size;
    x.trim();
    *out = x;
}

// The number v < 10^16, in limbs.
constexpr Limbs limbs_of(std::uint64_t v) noexcept {
    Limbs x;
    x.limb[0] = static_cast<Limb>(v % limb_base);
    x.limb[1] = static_cast<Limb>(v / limb_base);
    x.size = 2;
    x.trim();
    return x;
}

// Short division of x by d, 1 <= d < 10^8, as taught with a limb for a digit: down from the top
// limb, each step brings down the next limb beside the remainder (remainder * 10^8 + limb, below
// d * 10^8 < 2^57), writes how many times d goes into it and carries what is left. Into whichever
// of `quot` and `rem` is not null.
constexpr void short_divide(const Limbs& x, const Divisor& d, Limbs* quot, Limbs* rem) noexcept {
    Limbs q;
    std::uint64_t r = 0;
    for (int k = x.size - 1; k >= 0; --k) {
        const std::uint64_t current = r * limb_base + x.limb[k];
        const std::uint64_t times = d.quotient(current);
        q.limb[k] = static_cast<Limb>(times);
        r = current - times * d.value();
    }
    hand_over(q, x.size, quot);
    if (rem != nullptr) *rem = limbs_of(r);
}

// Short division by a divisor of two limbs, 10^8 <= v < 10^16, with the remainder carried in a
// word: each step brings down the next limb beside the remainder r < v and divides current =
// r * 10^8 + limb (below 10^24) by v. The quotient limb is estimated from r alone, as
// floor(r * m / 2^64) with the reciprocal m = floor((10^8 * 2^64 - 1) / v) < 2^64: that lies
// within 1 below r * 10^8 / v (r < 2^54), and limb / v < 1 adds at most 1 more, so the estimate
// is the true limb or one or two below it. The remainder current - estimate * v is then below
// 3v < 2^56, exact in 64-bit arithmetic (which wraps modulo 2^64), and two conditional
// subtractions of v make it the true one. The step waits on the remainder of the one before for
// one wide multiplication, one multiplication and the corrections, without a division.
constexpr void divide_by_two_limbs(const Limbs& x, std::uint64_t v, Limbs* quot,
                                   Limbs* rem) noexcept {
    // m by long division in base 2^8: (10^8 - 1) * 2^64 + (2^64 - 1) over v; the first part is
    // below v, so it is the remainder the eight bytes of 2^64 - 1 are brought down beside.
    std::uint64_t reciprocal = 0;
    for (std::uint64_t left = limb_base - 1, k = 0; k < 8; ++k) {
        const std::uint64_t current = left << 8 | 0xFF;  // below 2^62
        reciprocal = reciprocal << 8 | current / v;
        left = current % v;
    }
    Limbs q;
    std::uint64_t r = 0;
    for (int k = x.size - 1; k >= 0; --k) {
        std::uint64_t times = multiply_wide(r, reciprocal).high;
        std::uint64_t left = r * limb_base + x.limb[k] - times * v;  // modulo 2^64
        for (int twice = 0; twice < 2; ++twice) {
            const bool more = left >= v;
            left -= more ? v : 0;
            times += more ? 1 : 0;
        }
        q.limb[k] = static_cast<Limb>(times);
        r = left;
    }
    hand_over(q, x.size, quot);
    if (rem != nullptr) *rem = limbs_of(r);
}

// The approximate value of the three limbs x[top], x[top - 1], x[top - 2], as a double.
constexpr double leading_value(const Limb* x, int top) noexcept {
    return (static_cast<double>(x[top]) * limb_base + x[top - 1]) * limb_base + x[top - 2];
}

// Long division of u by v, v of three limbs or more, u >= v: Knuth's algorithm D in base 10^8.
// The running remainder is worked on in place, as on paper: at step j it is the v.size + 1 limbs
// w[j .. j + v.size], the remainder of the step above with limb j of the dividend brought down
// beside it, so it is less than 10^8 times v and the quotient limb is below 10^8.
//
// Each quotient limb is estimated from the leading limbs, as one estimates a quotient digit by
// eye: the top four limbs of the remainder over the top three of v, in floating point. Cutting
// both to their leading limbs moves the quotient by less than 10^-8 (v's lead is at least
// 10^16), and the rounding of the doubles by less than 10^-6 (a relative error of a few units of
// 2^-53 on a quotient below 10^8): so the estimate is the true limb or one off, either way. The
// remainder then shows which: below zero after the estimate times v is subtracted, the estimate
// was too large and v is added back; still v or more, it was too small and v is subtracted once
// more. The corrections repeat until the remainder lies in [0, v), so the result does not depend
// on how the machine rounds.
constexpr void long_divide(const Limbs& u, const Limbs& v, Limbs* quot, Limbs* rem) noexcept {
    const int n = v.size;
    Limbs w = u;  // the running remainder; w.limb[u.size] is 0, the room long division needs
    Limbs q;
    // The weight of each of the remainder's four leading limbs in the estimate: its place value
    // over v's leading three, so that the four products do not wait on one another.
    const double inverse = 1 / leading_value(v.limb, n - 1);
    const double base = limb_base;
    const double weight[4] = {inverse, base * inverse, base * base * inverse,
                              base * base * base * inverse};
    for (int j = u.size - n; j >= 0; --j) {
        Limb* const r = w.limb + j;  // r[0 .. n]: the running remainder
        const double estimate = (r[n] * weight[3] + r[n - 1] * weight[2]) +
                                (r[n - 2] * weight[1] + r[n - 3] * weight[0]);
        Limb q_limb = estimate >= limb_base - 1 ? limb_base - 1 : static_cast<Limb>(estimate);
        // r -= q_limb * v, column by column with a carry of the product and a borrow.
        std::int64_t top = r[n];
        if (q_limb != 0) {
            std::uint64_t carry = 0;
            Limb borrow = 0;
            for (int i = 0; i < n; ++i) {
                const std::uint64_t p = std::uint64_t{q_limb} * v.limb[i] + carry;
                carry = p / limb_base;
                const Limb taken = static_cast<Limb>(p - carry * limb_base) + borrow;
                borrow = r[i] < taken ? 1 : 0;
                r[i] = r[i] + borrow * limb_base - taken;
            }
            top -= static_cast<std::int64_t>(carry + borrow);
        }
        // Too large: add v back until the remainder is not below zero.
        while (top < 0) {
            Limb carry = 0;
            for (int i = 0; i < n; ++i) {
                const Limb column = r[i] + v.limb[i] + carry;
                carry = column >= limb_base ? 1 : 0;
                r[i] = column - carry * limb_base;
            }
            top += carry;
            --q_limb;
        }
        r[n] = static_cast<Limb>(top);
        // Too small: subtract v again while the remainder is v or more.
        for (;;) {
            int order = r[n] != 0 ? 1 : 0;
            for (int i = n - 1; order == 0 && i >= 0; --i) {
                if (r[i] != v.limb[i]) order = r[i] < v.limb[i] ? -1 : 1;
            }
            if (order < 0) break;
            Limb borrow = 0;
            for (int i = 0; i < n; ++i) {
                const Limb taken = v.limb[i] + borrow;
                borrow = r[i] < taken ? 1 : 0;
                r[i] = r[i] + borrow * limb_base - taken;
            }
            r[n] -= borrow;
            ++q_limb;
        }
        q.limb[j] = q_limb;
    }
    hand_over(q, u.size - n + 1, quot);
    hand_over(w, n, rem);  // the limbs above the remainder are 0: it is below v
}

// The quotient and the remainder of u by v, v not zero, into whichever of `quot` and `rem` is
// not null; either may be u or v.
constexpr void divide(const Limbs& u, const Limbs& v, Limbs* quot, Limbs* rem) noexcept {
    if (compare(u, v) < 0) {  // the quotient is 0 and u the remainder
        if (rem != nullptr) *rem = u;
        if (quot != nullptr) *quot = Limbs();
    } else if (v.size == 1) {
        short_divide(u, Divisor(v.limb[0]), quot, rem);
    } else if (v.size == 2) {
        divide_by_two_limbs(u, std::uint64_t{v.limb[1]} * limb_base + v.limb[0], quot, rem);
    } else {
        long_divide(u, v, quot, rem);
    }
}

// gcd(a, b) by Euclid's method: gcd(x, y) = gcd(y, x mod y) until the remainder is zero.
constexpr Limbs greatest_common_divisor(Limbs x, Limbs y) noexcept {
    while (y.size != 0) {
        Limbs r;
        divide(x, y, nullptr, &r);
        x = y;
        y = r;
    }
    return x;
}

// The floor of the square root of x, by Newton's method in integers: from a start at least the
// root, each step y = (r + x / r) / 2 comes nearer, and the first step that does not go down
// finds r = floor(sqrt(x)). The start is 10^ceil(d / 2) for x of d digits, at most about three
// times the root, so that some eight steps reach a root of 64 digits.
constexpr Limbs square_root(const Limbs& x) noexcept {
    if (x.size == 0) return x;
    const int half = (digit_count(x) + 1) / 2;
    Limbs root;
    root.limb[half / limb_digits] = 1;
    for (int k = 0; k < half % limb_digits; ++k) root.limb[half / limb_digits] *= 10;
    root.size = half / limb_digits + 1;
    for (;;) {
        Limbs next;
        divide(x, root, &next, nullptr);
        short_divide(sum(next, root), Divisor(2), &next, nullptr);
        if (compare(next, root) >= 0) return root;
        root = next;
    }
}

}  // namespace hugeint::detail

#endif  // HUGEINT_DETAIL_LIMBS_H
