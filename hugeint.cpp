#include "hugeint.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <type_traits>

namespace {

[[noreturn]] void throw_overflow() {
    throw std::overflow_error("HugeInt: result has more than 127 digits");
}

// The comparisons answer -1 for true; `operator>` answers 1 where a positive left value decides.
constexpr BOOL yes = -1;
constexpr BOOL no = 0;

bool is_digit(int ch) { return ch >= '0' && ch <= '9'; }

// Words of eight cells. Addition, subtraction, comparison and multiplication by a digit work on
// eight columns at once: eight cells, one digit per byte, loaded as one 64-bit word. On a
// little-endian machine byte k of the word is cell k, so the columns keep their order inside the
// word: a carry or borrow out of one byte goes into the next, as it goes from one column to the
// next on paper, and the word compares as a number as its cells compare from the top down.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "cells are read as little-endian words");

using Word = std::uint64_t;
constexpr int word_cells = 8;
constexpr Word every_byte = 0x0101010101010101;  // 1 in each byte
constexpr Word top_bits = 0x80 * every_byte;     // the top bit of each byte

// memcpy: the cells are bytes, and a word is assembled from them without aliasing them.
Word load(const signed char* cells) {
    Word w = 0;
    std::memcpy(&w, cells, sizeof w);
    return w;
}
void store(signed char* cells, Word w) { std::memcpy(cells, &w, sizeof w); }

// The word with only its first `count` cells kept; the others, and all for count <= 0, are 0.
// The cells above a value's digits carry no meaning, so a word that reaches past them is cut.
Word first_cells(Word w, int count) {
    if (count >= word_cells) return w;
    if (count <= 0) return 0;
    return w & ((Word{1} << (8 * count)) - 1);
}

// Eight columns of long addition: a + b + carry, digits 0 to 9 in each byte. Each byte is first
// given 246 more, so that a column whose digits sum to ten or more passes 255: the machine's own
// carry then moves one into the next byte, which is the decimal carry, and leaves the units. A
// column that sums to less has 246 + sum in its byte, top bit set, and gets the 246 taken back.
// `carry` goes in to the first column and comes out of the last.
Word add_columns(Word a, Word b, unsigned& carry) {
    const Word t = a + b + carry + 246 * every_byte;
    const Word no_carry = (t & top_bits) >> 7;  // 1 in each byte that kept its 246
    carry = static_cast<unsigned>(~t >> 63);
    return t - 246 * no_carry;
}

// Eight columns of long subtraction: a - b - borrow, digits 0 to 9 in each byte. A column that
// goes below zero wraps to 256 + its difference (246 to 255, top bit set) and borrows one from the
// next byte, which is the decimal borrow; adding the borrowed ten is taking 246 away.
// `borrow` goes in to the first column and comes out of the last.
Word subtract_columns(Word a, Word b, unsigned& borrow) {
    const Word t = a - b - borrow;
    const Word borrowed = (t & top_bits) >> 7;  // 1 in each byte that borrowed
    borrow = static_cast<unsigned>(t >> 63);
    return t - 246 * borrowed;
}

// p / 10 in each byte of p, for bytes of at most 81 (a digit times a digit): (p * 103) >> 10, in
// 16-bit lanes, the even bytes and the odd bytes apart, so that no product reaches the next lane.
constexpr bool tens_by_103_exact() {
    for (int p = 0; p <= 81; ++p) {
        if ((p * 103) >> 10 != p / 10) return false;
    }
    return true;
}
static_assert(tens_by_103_exact(), "(p * 103) >> 10 is p / 10 for every product of two digits");
Word tens_of(Word p) {
    constexpr Word low_bytes = 0x00FF00FF00FF00FF;
    constexpr Word low_nibbles = 0x000F000F000F000F;
    const Word even = ((p & low_bytes) * 103 >> 10) & low_nibbles;
    const Word odd = (((p >> 8) & low_bytes) * 103 >> 10) & low_nibbles;
    return even | odd << 8;
}

// The number of decimal digits of m.
int decimal_length(unsigned m) {
    int length = 1;
    for (; m >= 10; m /= 10) ++length;
    return length;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction, digits and sign

// Copying is copying the bytes; every constructor has set all of them.
static_assert(std::is_trivially_copyable<HugeInt>::value, "HugeInt copies as plain bytes");

HugeInt::HugeInt(int i) : ndigits(0), sign(i <= 0) {
    // The magnitude in unsigned arithmetic, so that the most negative int is exact too.
    unsigned magnitude = i < 0 ? 0U - static_cast<unsigned>(i) : static_cast<unsigned>(i);
    int count = 0;
    for (; magnitude != 0; magnitude /= 10) {
        digit[count++] = static_cast<signed char>(magnitude % 10);
    }
    ndigits = count;
}

HugeInt::HugeInt() : ndigits(0), sign(0) {}

inline void HugeInt::add_digit(int dig) {
    if (ndigits == max_digits) throw_overflow();
    digit[ndigits] = static_cast<signed char>(dig);
    ndigits = ndigits + 1;
}

void HugeInt::trim() {
    int count = ndigits;
    while (count >= word_cells && load(digit + count - word_cells) == 0) count -= word_cells;
    while (count > 0 && digit[count - 1] == 0) --count;
    ndigits = count;
}

HugeInt abs(const HugeInt& hi) {
    HugeInt result(hi);
    result.sign = 0;
    return result;
}

HugeInt HugeInt::operator-() const {
    HugeInt result(*this);
    result.sign = sign ^ 1U;
    return result;
}

// ---------------------------------------------------------------------------------------------
// Comparison: each operator asks compare() once, which looks at the digits at most once.

int HugeInt::compare_magnitudes(const HugeInt& hi) const {
    if (ndigits != hi.ndigits) return ndigits < hi.ndigits ? -1 : 1;
    // Equal lengths: eight cells at a time from the top, to the first word that differs. The
    // last word is the one at cell 0: for a number of eight digits or more it overlaps cells
    // already found equal, which changes nothing; a shorter one is cut to its digits.
    for (int top = ndigits; top > word_cells; top -= word_cells) {
        const Word a = load(digit + top - word_cells);
        const Word b = load(hi.digit + top - word_cells);
        if (a != b) return a < b ? -1 : 1;
    }
    const Word a = first_cells(load(digit), ndigits);
    const Word b = first_cells(load(hi.digit), ndigits);
    if (a != b) return a < b ? -1 : 1;
    return 0;
}

int HugeInt::compare(const HugeInt& hi) const {
    // -1, 0 or 1 as each value is negative, zero or positive: the flag of a zero does not count.
    const int side = ndigits == 0 ? 0 : sign ? -1 : 1;
    const int hi_side = hi.ndigits == 0 ? 0 : hi.sign ? -1 : 1;
    if (side != hi_side) return side < hi_side ? -1 : 1;
    return side * compare_magnitudes(hi);  // two negatives order as their magnitudes reversed
}

BOOL HugeInt::operator==(const HugeInt& hi) const {
    if (ndigits != hi.ndigits) return no;
    if (ndigits == 0) return yes;  // any two zeros, whatever their flags
    if (sign != hi.sign) return no;
    return compare_magnitudes(hi) == 0 ? yes : no;
}

BOOL HugeInt::operator>(const HugeInt& hi) const {
    if (compare(hi) <= 0) return no;
    // A true answer is 1 where the left value is positive; otherwise (a negative value, or a zero
    // against a negative hi) a set sign flag decides it, and the answer is -1.
    return ndigits != 0 && sign == 0 ? 1 : yes;
}

BOOL HugeInt::operator<(const HugeInt& hi) const { return compare(hi) < 0 ? yes : no; }

BOOL HugeInt::operator>=(const HugeInt& hi) const { return compare(hi) >= 0 ? yes : no; }

BOOL HugeInt::operator<=(const HugeInt& hi) const { return compare(hi) <= 0 ? yes : no; }

// ---------------------------------------------------------------------------------------------
// Decimal text

std::ostream& operator<<(std::ostream& os, const HugeInt& hi) {
    char text[1 + HugeInt::max_digits + 1];  // sign, digits, terminator
    char* end = text;
    if (hi < 0) *end++ = '-';
    if (hi == 0) {
        *end++ = '0';
    } else {
        for (int j = hi.length() - 1; j >= 0; --j) *end++ = static_cast<char>('0' + hi[j]);
    }
    *end = '\0';
    return os << text;
}

std::istream& operator>>(std::istream& is, HugeInt& hi) {
    // One sentry for the whole number (it flushes a tied output stream, so a prompt is shown
    // first), then one character at a time straight from the stream buffer.
    const std::istream::sentry ready(is, true);
    if (!ready) {  // the stream was not good: failbit is set, and the value read is zero
        hi = HugeInt();
        return is;
    }
    std::streambuf& in = *is.rdbuf();
    constexpr int end = std::char_traits<char>::eof();

    int ch = in.sbumpc();
    while (ch == ' ' || ch == '\n') ch = in.sbumpc();
    const bool negative = ch == '-';

    // The significant digits in the order typed, most significant first.
    signed char typed[HugeInt::max_digits];
    int count = 0;
    bool too_long = false;
    do {
        if (is_digit(ch) && (count > 0 || ch != '0')) {
            if (count < HugeInt::max_digits) {
                typed[count++] = static_cast<signed char>(ch - '0');
            } else {
                too_long = true;  // keep consuming: the whole number is refused
            }
        }
        if (ch == end) break;  // nothing is read past the end of input
        ch = in.sbumpc();
    } while (is_digit(ch));

    if (ch == end) is.setstate(std::ios_base::eofbit);
    if (too_long) {
        is.setstate(std::ios_base::failbit);
        return is;
    }
    std::reverse_copy(typed, typed + count, hi.digit);  // least significant first
    hi.ndigits = count;
    hi.sign = negative;
    return is;
}

// ---------------------------------------------------------------------------------------------
// Addition and subtraction

HugeInt HugeInt::add_magnitudes(const HugeInt& hi) const {
    // Long addition, eight columns per word with the carry passed from word to word, over one
    // column more than the longer operand has, for the final carry: first the words where both
    // operands have eight digits, then those of the longer one with the shorter cut to its digits
    // (zeros above them), then the last, where the longer one ends and the final carry lands.
    const HugeInt& longer = ndigits >= hi.ndigits ? *this : hi;
    const HugeInt& shorter = ndigits >= hi.ndigits ? hi : *this;
    const int n = longer.ndigits;
    const int m = shorter.ndigits;
    HugeInt result;
    unsigned carry = 0;
    int k = 0;
    for (; k + word_cells <= m; k += word_cells) {
        store(result.digit + k,
              add_columns(load(longer.digit + k), load(shorter.digit + k), carry));
    }
    for (; k + word_cells <= n; k += word_cells) {
        const Word b = first_cells(load(shorter.digit + k), m - k);
        store(result.digit + k, add_columns(load(longer.digit + k), b, carry));
    }
    // The last word holds column n, which no digit reaches: no carry is left after it.
    const Word a = first_cells(load(longer.digit + k), n - k);
    const Word b = first_cells(load(shorter.digit + k), m - k);
    store(result.digit + k, add_columns(a, b, carry));
    const int count = result.digit[n] == 0 ? n : n + 1;
    if (count > max_digits) throw_overflow();
    result.ndigits = count;
    return result;
}

HugeInt HugeInt::subtract(const HugeInt& hi) const {
    // Long subtraction, eight columns per word with the borrow passed from word to word, in the
    // same three stretches as the addition. The larger magnitude pays every borrow, so none is
    // left after its top digit.
    const int n = ndigits;
    const int m = hi.ndigits;
    HugeInt result;
    unsigned borrow = 0;
    int k = 0;
    for (; k + word_cells <= m; k += word_cells) {
        store(result.digit + k, subtract_columns(load(digit + k), load(hi.digit + k), borrow));
    }
    for (; k + word_cells <= n; k += word_cells) {
        const Word b = first_cells(load(hi.digit + k), m - k);
        store(result.digit + k, subtract_columns(load(digit + k), b, borrow));
    }
    if (k < n) {
        const Word a = first_cells(load(digit + k), n - k);
        const Word b = first_cells(load(hi.digit + k), m - k);
        store(result.digit + k, subtract_columns(a, b, borrow));
    }
    result.ndigits = n;
    result.trim();  // the zeros that the subtraction leaves on top
    return result;
}

HugeInt HugeInt::sum(const HugeInt& hi, unsigned hi_sign) const {
    // Equal signs add the magnitudes; unequal signs subtract the smaller magnitude from the
    // larger, and the result takes the sign of the larger (of *this when they are equal).
    const bool same_signs = sign == hi_sign;
    const bool this_larger = same_signs || compare_magnitudes(hi) >= 0;
    HugeInt result = same_signs    ? add_magnitudes(hi)
                     : this_larger ? subtract(hi)
                                   : hi.subtract(*this);
    result.sign = this_larger ? sign : hi_sign;
    return result;
}

HugeInt HugeInt::operator+(const HugeInt& hi) const { return sum(hi, hi.sign); }

HugeInt HugeInt::operator-(const HugeInt& hi) const { return sum(hi, hi.sign ^ 1U); }

HugeInt& HugeInt::operator-=(const HugeInt& hi) {
    *this = *this - hi;
    return *this;
}

// ---------------------------------------------------------------------------------------------
// Multiplication

void HugeInt::times_digit(int d, HugeInt& out) const {
    // Short multiplication by one digit, eight columns per word, over one column more than *this
    // has, for the final carry. Each cell times d is at most 81, so the eight products fit their
    // bytes. Times 1 or 2 a product is at most 18, and add_columns carries it as it stands (its
    // one column sum is product + carry, at most 19). Otherwise each product is split into its
    // units, which stay in their column, and its tens, which are carried one column up, and
    // add_columns adds units and carried tens with the decimal carry; the tens of a word's top
    // column go to the next word. `out` may be *this: a word of it is written after it is read.
    const int n = ndigits;
    const Word times = static_cast<Word>(d);
    unsigned carry = 0;
    if (d <= 2) {
        for (int k = 0; k <= n; k += word_cells) {
            const Word products = first_cells(load(digit + k), n - k) * times;
            store(out.digit + k, add_columns(products, 0, carry));
        }
    } else {
        Word tens_below = 0;  // the tens carried into a word's first column
        for (int k = 0; k <= n; k += word_cells) {
            const Word products = first_cells(load(digit + k), n - k) * times;
            const Word tens = tens_of(products);
            const Word units = products - 10 * tens;
            store(out.digit + k, add_columns(units, tens << 8 | tens_below, carry));
            tens_below = tens >> 56;
        }
    }
    const int count = out.digit[n] == 0 ? n : n + 1;
    if (count > max_digits) throw_overflow();
    out.ndigits = count;
}

void HugeInt::short_multiply(unsigned m, HugeInt& out) const {
    if (m < 10) {
        times_digit(static_cast<int>(m), out);
        return;
    }
    // Short multiplication: each digit times m plus the carry; the units stay in the column and
    // the rest is carried to the next (it stays below m, so 64 bits hold every step).
    std::uint64_t carry = 0;
    for (int j = 0; j < ndigits; ++j) {
        const std::uint64_t column = static_cast<std::uint64_t>(digit[j]) * m + carry;
        out.digit[j] = static_cast<signed char>(column % 10);  // `out` may be *this: cell j is read
        carry = column / 10;
    }
    out.ndigits = ndigits;
    for (; carry != 0; carry /= 10) out.add_digit(static_cast<int>(carry % 10));
}

void HugeInt::multiply_by(int b) {
    const unsigned m = b < 0 ? 0U - static_cast<unsigned>(b) : static_cast<unsigned>(b);
    const unsigned product_sign = sign ^ (b <= 0 ? 1U : 0U);  // as for *this * HugeInt(b)
    if (m == 0 || ndigits == 0) {
        ndigits = 0;
    } else if (ndigits + decimal_length(m) <= max_digits) {
        short_multiply(m, *this);  // the product fits: in place
    } else {
        HugeInt product;  // it may not: built aside, so that an overflow leaves *this unchanged
        short_multiply(m, product);
        *this = product;
    }
    sign = product_sign;
}

HugeInt HugeInt::operator*(const HugeInt& hi) const {
    HugeInt result;
    result.sign = sign ^ hi.sign;
    const int n = ndigits;
    const int m = hi.ndigits;
    if (n == 0 || m == 0) return result;  // a zero factor: zero, whatever the other's length
    // The product of an n-digit and an m-digit number has n + m - 1 or n + m digits.
    if (n + m - 1 > max_digits) throw_overflow();
    if (m == 1) {
        times_digit(hi.digit[0], result);
        return result;
    }
    if (n == 1) {
        hi.times_digit(digit[0], result);
        return result;
    }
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
    const int count = result.digit[n + m - 1] == 0 ? n + m - 1 : n + m;
    if (count > max_digits) throw_overflow();
    result.ndigits = count;
    return result;
}

HugeInt& HugeInt::operator*=(const HugeInt& hi) {
    *this = *this * hi;
    return *this;
}
