// The conversion of a magnitude between decimal limbs (base 10^8) and binary words (base 2^64).
//
// Everything that sees a value as bits (text in other bases, bytes, the bitwise operators) goes
// through these two conversions, written once for run time and compile time alike; only the
// leaves of platform.h (the wide multiply, the bit counts) take another form at run time.
//
// Both ways are one method: a number is the sum of its digits times their place values, so the
// digits in the other base are the columns of those products, added up and carried once from
// the bottom. Decimal to binary takes the limbs two at a time (below 10^16) and the words of
// 10^(16j); binary to decimal takes the words and the digits in base 10^16 of 2^(64i). The place
// values are tables made when the library is compiled. Every product is independent of the
// others, and only the carry goes from one column to the next, where Horner's rule or repeated
// division would wait on each step before the next.
//
// The other bases of text divide words by a fixed word many times over (divide_words), by a
// multiplication by its reciprocal (WordDivisor below), which takes neither a division
// instruction nor a 128-bit division call.

#include "../hugeint.h"  // the class; it includes this header after its definition

#ifndef HUGEINT_DETAIL_BINARY_H
#define HUGEINT_DETAIL_BINARY_H

#include <cstdint>

#include "access.h"
#include "limbs.h"
#include "platform.h"

namespace hugeint::detail {

// The most 64-bit words the magnitude of a HugeInt takes: 10^127 - 1 < 2^422 <= 2^448.
constexpr int max_words = 7;
// The room for the limbs of max_words words: 2^448 < 10^135 has 17 limbs of eight digits, and
// the conversion writes them two at a time.
constexpr int max_limbs_of_words = 18;

// Division of two-word numbers by one divisor d >= 1, many times over, by the method of Möller
// and Granlund ("Improved division by invariant integers", 2011): d is shifted left until its
// top bit is set (`normal`), and v = floor((2^128 - 1) / normal) - 2^64 is its reciprocal. A
// quotient word is then the high half of one wide product v * u1 plus u1, one below the true
// one or right, or, seldom, one above; the remainder's size tells which, and one or two
// conditional steps put it right.
class WordDivisor {
public:
    // Division by 1, until a divisor is assigned.
    constexpr WordDivisor() noexcept : WordDivisor(1) {}
    constexpr explicit WordDivisor(std::uint64_t d) noexcept
        : d_(d), shift_(leading_zeros(d)), normal_(d << shift_), reciprocal_(reciprocal(normal_)) {}

    [[nodiscard]] constexpr std::uint64_t value() const noexcept { return d_; }

    // The quotient and remainder of high * 2^64 + low by d, for high < d (so that the quotient
    // is one word).
    struct Division {
        std::uint64_t quotient;
        std::uint64_t remainder;
    };
    [[nodiscard]] constexpr Division divide(std::uint64_t high, std::uint64_t low) const noexcept {
        const Division step = divide_shifted(high << shift_, low);
        return {step.quotient, step.remainder >> shift_};
    }

    // The same division with the high word and the remainder shifted as d is (multiplied by
    // 2^shift()): a chain of divisions, each taking the remainder of the one before as its high
    // word, keeps it so and shifts neither way. `high` is below d * 2^shift().
    [[nodiscard]] constexpr Division divide_shifted(std::uint64_t high,
                                                    std::uint64_t low) const noexcept {
        // high:low shifted as d was. (The shift right by 64 - shift_ is taken in two steps,
        // which give 0 for a shift of 0.)
        const std::uint64_t u1 = high | (low >> 1) >> (63 - shift_);
        const std::uint64_t u0 = low << shift_;
        const WideProduct p = multiply_wide(reciprocal_, u1);
        const std::uint64_t q0 = p.low + u0;
        std::uint64_t q1 = p.high + u1 + (q0 < u0 ? 1 : 0) + 1;  // modulo 2^64
        std::uint64_t r = u0 - q1 * normal_;                     // modulo 2^64
        if (r > q0) {
            --q1;
            r += normal_;
        }
        if (r >= normal_) {
            ++q1;
            r -= normal_;
        }
        return {q1, r};
    }

    [[nodiscard]] constexpr int shift() const noexcept { return shift_; }

private:
    // floor((2^128 - 1) / n) - 2^64 for n >= 2^63: the quotient of (2^64 - 1 - n) * 2^64 +
    // 2^64 - 1 by n, whose first word is below n. By long division in base 2^32, as Knuth's
    // algorithm D does it: each quotient digit is estimated from the remainder's top two digits
    // over n's top digit, and put right by n's second digit, which for a divisor of two digits
    // leaves it exact.
    static constexpr std::uint64_t reciprocal(std::uint64_t n) noexcept {
        constexpr std::uint64_t half = 0xFFFFFFFF;  // also each digit brought down
        const std::uint64_t high = n >> 32;         // 2^31 or more
        const std::uint64_t low = n & half;
        std::uint64_t r = ~n;  // 2^64 - 1 - n < n
        std::uint64_t q = 0;
        for (int step = 0; step < 2; ++step) {
            std::uint64_t digit = r / high;
            std::uint64_t rest = r - digit * high;
            while (digit > half || digit * low > (rest << 32 | half)) {
                --digit;
                rest += high;
                if (rest > half) break;
            }
            r = (r << 32 | half) - digit * n;  // modulo 2^64: the true remainder is below n
            q = q << 32 | digit;
        }
        return q;
    }

    std::uint64_t d_;
    int shift_;
    std::uint64_t normal_;
    std::uint64_t reciprocal_;
};

// w = w * m + a for the `size` words w[0 .. size - 1], m >= 1: the words grow by the carry out of
// the top one when it is not 0. False, with `size` unchanged and w no longer the number, when
// that would take more than `room` words.
constexpr bool multiply_add(std::uint64_t* w, int& size, std::uint64_t m, std::uint64_t a,
                            int room) noexcept {
    std::uint64_t carry = a;
    for (int i = 0; i < size; ++i) {
        const WideProduct p = multiply_wide(w[i], m);
        const std::uint64_t low = p.low + carry;
        carry = p.high + (low < carry ? 1 : 0);  // p.high < m, so this does not wrap
        w[i] = low;
    }
    if (carry == 0) return true;
    if (size == room) return false;
    w[size++] = carry;
    return true;
}

// w = floor(w / d) for the `size` words w[0 .. size - 1], with `size` cut to the words left, and
// the remainder. Short division from the top word down, as with digits on paper; a top word
// below d is the first remainder as it stands.
constexpr std::uint64_t divide_words(std::uint64_t* w, int& size, const WordDivisor& d) noexcept {
    std::uint64_t r = 0;  // shifted as d is
    int i = size - 1;
    if (i >= 0 && w[i] < d.value()) {
        r = w[i] << d.shift();
        w[i--] = 0;
    }
    for (; i >= 0; --i) {
        const WordDivisor::Division step = d.divide_shifted(r, w[i]);
        w[i] = step.quotient;
        r = step.remainder;
    }
    while (size > 0 && w[size - 1] == 0) --size;
    return r >> d.shift();
}

// 10^16: two limbs.
constexpr std::uint64_t two_limbs_base = std::uint64_t{limb_base} * limb_base;

// The place values of pairs of limbs, 10^(16j) for j = 0 .. 7, in words: made once, when the
// library is compiled.
constexpr int max_limb_pairs = 8;  // 16 limbs, 128 digits
struct PairPlaces {
    std::uint64_t word[max_limb_pairs][max_words] = {};
    int size[max_limb_pairs] = {};
    int first[max_words] = {};  // the least j whose place value reaches word k
};
constexpr PairPlaces make_pair_places() noexcept {
    PairPlaces t;
    std::uint64_t p[max_words] = {1};
    int size = 1;
    for (int j = 0; j < max_limb_pairs; ++j) {
        for (int k = 0; k < size; ++k) t.word[j][k] = p[k];
        t.size[j] = size;
        (void)multiply_add(p, size, two_limbs_base, 0, max_words);
    }
    for (int k = 0; k < max_words; ++k) {
        int j = 0;
        while (j < max_limb_pairs && t.size[j] <= k) ++j;
        t.first[k] = j;
    }
    return t;
}
constexpr PairPlaces pair_places = make_pair_places();

// The number whose `n` limbs are d[0 .. n - 1], base 10^8 and least significant first, below
// 10^128, into the words w[0 .. max_words - 1], least significant first; answers the number of
// words, without zeros on top (0 for zero).
//
// The number is the sum of its pairs of limbs (below 10^16) times their place values, and so its
// words are the columns of those products, added up in two words and carried once from the
// bottom: a column sums at most eight products below 10^16 * 2^64 and a carry below 2^58, less
// than 2^121. The products do not wait on one another, and the carry is the high word of the
// column below.
constexpr int words_of_limbs(const Limb* d, int n, std::uint64_t* w) noexcept {
    if (n == 0) return 0;
    std::uint64_t pair[max_limb_pairs] = {};
    const int pairs = (n + 1) / 2;
    for (int j = 0, at = 0; j < pairs; ++j, at += 2) {  // `at`: the lower limb of pair j
        const std::uint64_t upper = at + 1 < n ? d[at + 1] : 0;
        pair[j] = upper * limb_base + d[at];
    }
    const int top = pair_places.size[pairs - 1];  // the words the products reach
    std::uint64_t carry = 0;
    int size = 0;
    for (int k = 0; k < max_words && (k < top || carry != 0); ++k) {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        for (int j = pair_places.first[k]; j < pairs; ++j) {
            const WideProduct p = multiply_wide(pair[j], pair_places.word[j][k]);
            low += p.low;
            high += p.high + (low < p.low ? 1 : 0);
        }
        low += carry;
        high += low < carry ? 1 : 0;
        w[k] = low;
        carry = high;
        if (low != 0) size = k + 1;
    }
    return size;
}

// The place values of the words, 2^(64i) for i = 0 .. max_words - 1, in base 10^16 (two limbs
// a number): made once, when the library is compiled.
constexpr int max_pairs = (max_limbs_of_words + 1) / 2;  // 2^448 < 10^144
struct WordPlaces {
    std::uint64_t pair[max_words][max_pairs] = {};
    int size[max_words] = {};
    int first[max_pairs] = {};  // the least i whose place value reaches pair j
};
constexpr WordPlaces make_word_places() noexcept {
    const WordDivisor by_two_limbs(two_limbs_base);
    WordPlaces t;
    std::uint64_t p[max_pairs] = {1};
    int size = 1;
    for (int i = 0; i < max_words; ++i) {
        for (int j = 0; j < size; ++j) t.pair[i][j] = p[j];
        t.size[i] = size;
        std::uint64_t carry = 0;  // p = p * 2^64
        for (int j = 0; j < size; ++j) {
            const WordDivisor::Division step = by_two_limbs.divide(p[j], carry);
            p[j] = step.remainder;
            carry = step.quotient;
        }
        for (; carry != 0 && size < max_pairs; carry /= two_limbs_base) {
            p[size++] = carry % two_limbs_base;
        }
    }
    for (int j = 0; j < max_pairs; ++j) {
        int i = 0;
        while (i < max_words && t.size[i] <= j) ++i;
        t.first[j] = i;
    }
    return t;
}
constexpr WordPlaces word_places = make_word_places();
constexpr WordDivisor two_limbs_divisor(two_limbs_base);

// The number whose `n` words are w[0 .. n - 1], n <= max_words, into the limbs d[0 ..
// max_limbs_of_words - 1]; answers the number of limbs, without zeros on top (0 for zero).
//
// The number is the sum of its words times their place values, and so its digits in base 10^16
// are the columns of those products, added up and carried once from the bottom. A column sums
// at most seven wide products below 2^64 * 10^16 and a carry below 2^67: less than 2^121, in two
// words. The products of a column are added apart from the carry, so that they need not wait on
// it; the carry waits on one division of two words by 10^16 a column, by its reciprocal.
constexpr int limbs_of_words(const std::uint64_t* w, int n, Limb* d) noexcept {
    while (n > 0 && w[n - 1] == 0) --n;
    if (n == 0) return 0;
    const int top = word_places.size[n - 1];  // the columns the products reach
    std::uint64_t carry_high = 0;
    std::uint64_t carry_low = 0;
    int size = 0;
    for (int j = 0, at = 0; j < max_pairs && (j < top || carry_high != 0 || carry_low != 0);
         ++j, at += 2) {  // `at`: the lower limb of pair j
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        for (int i = word_places.first[j]; i < n; ++i) {
            const WideProduct p = multiply_wide(w[i], word_places.pair[i][j]);
            low += p.low;
            high += p.high + (low < p.low ? 1 : 0);
        }
        low += carry_low;
        high += carry_high + (low < carry_low ? 1 : 0);
        // The column by 10^16: the high word's own quotient first, then the rest by a
        // division of two words whose first is below 10^16.
        carry_high = high / two_limbs_base;
        const WordDivisor::Division step =
            two_limbs_divisor.divide(high - carry_high * two_limbs_base, low);
        carry_low = step.quotient;
        d[at] = static_cast<Limb>(step.remainder % limb_base);
        d[at + 1] = static_cast<Limb>(step.remainder / limb_base);
        if (step.remainder != 0) size = at + (d[at + 1] != 0 ? 2 : 1);
    }
    return size;
}

// ---------------------------------------------------------------------------------------------
// A HugeInt's magnitude in words, and a HugeInt of words.

// A magnitude in binary: word[0 .. size - 1], least significant first, the top one not 0 (size
// 0 for zero); the words above are 0.
struct Binary {
    std::uint64_t word[max_words] = {};
    int size = 0;
};

// The number of bits of the magnitude b, up to its highest one bit; 0 for zero.
constexpr int bit_width(const Binary& b) noexcept {
    return b.size == 0 ? 0 : 64 * b.size - leading_zeros(b.word[b.size - 1]);
}

// w = w + 1 for the `size` words; `size` grows where the carry passes the top word (w has room
// for it there).
constexpr void increment(std::uint64_t* w, int& size) noexcept {
    for (int i = 0; i < size; ++i) {
        if (++w[i] != 0) return;  // no carry into the next word
    }
    w[size++] = 1;
}

// w = w - 1 for the `size` words, not zero; `size` is cut where the top word becomes 0.
constexpr void decrement(std::uint64_t* w, int& size) noexcept {
    for (int i = 0; i < size; ++i) {
        if (w[i]-- != 0) break;  // no borrow from the next word
    }
    while (size > 0 && w[size - 1] == 0) --size;
}

// |h| in words.
constexpr Binary binary_of(const HugeInt& h) noexcept {
    const Limbs x = limbs_of_cells(Access::cells(h), Access::count(h));
    Binary b;
    b.size = words_of_limbs(x.limb, x.size, b.word);
    return b;
}

// 10^127 - 1, the largest magnitude, in words.
constexpr Binary largest_binary() noexcept {
    Limb nines[16] = {};
    for (int k = 0; k < 15; ++k) nines[k] = limb_base - 1;
    nines[15] = limb_base / 10 - 1;  // 15 limbs and 7 digits: 127 nines
    Binary b;
    b.size = words_of_limbs(nines, 16, b.word);
    return b;
}
constexpr Binary largest = largest_binary();
// Its bits: 422.
constexpr int largest_bits = bit_width(largest);

// Whether the number of the `n` words w[0 .. n - 1] (n <= max_words) has at most 127 digits:
// the words compared with those of 10^127 - 1 from the top.
constexpr bool within_capacity(const std::uint64_t* w, int n) noexcept {
    while (n > 0 && w[n - 1] == 0) --n;
    if (n != largest.size) return n < largest.size;
    for (int i = n - 1; i >= 0; --i) {
        if (w[i] != largest.word[i]) return w[i] < largest.word[i];
    }
    return true;
}

// h = the number of the `n` words w[0 .. n - 1] (n <= max_words), negative when `negative` and
// not zero; a zero gets its sign flag clear. False, and h unchanged, when the number has more
// than 127 digits.
constexpr bool assign_words(HugeInt& h, const std::uint64_t* w, int n, bool negative) noexcept {
    if (!within_capacity(w, n)) return false;
    Limbs x;
    x.size = limbs_of_words(w, n, x.limb);
    const int count = cells_of_limbs(x, Access::cells(h));
    Access::set(h, count, negative && count != 0);
    return true;
}

}  // namespace hugeint::detail

#endif  // HUGEINT_DETAIL_BINARY_H
