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

// The word with its eight bytes in the opposite order (compilers make this one instruction).
Word reversed_bytes(Word w) {
    w = w >> 32 | w << 32;
    w = (w & 0xFFFF0000FFFF0000) >> 16 | (w & 0x0000FFFF0000FFFF) << 16;
    return (w & 0xFF00FF00FF00FF00) >> 8 | (w & 0x00FF00FF00FF00FF) << 8;
}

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

HugeInt::HugeInt(unsigned long long magnitude, bool negative) noexcept
    : ndigits(0), sign(negative) {
    clear_cells();
    int count = 0;
    for (; magnitude != 0; magnitude /= 10) {
        digit[count++] = static_cast<signed char>(magnitude % 10);
    }
    ndigits = count;
}

HugeInt::HugeInt(int i) noexcept : HugeInt(hugeint_detail::magnitude_of(i), i <= 0) {}
HugeInt::HugeInt(long i) noexcept : HugeInt(hugeint_detail::magnitude_of(i), i <= 0) {}
HugeInt::HugeInt(long long i) noexcept : HugeInt(hugeint_detail::magnitude_of(i), i <= 0) {}
HugeInt::HugeInt(unsigned i) noexcept : HugeInt(static_cast<unsigned long long>(i), false) {}
HugeInt::HugeInt(unsigned long i) noexcept : HugeInt(static_cast<unsigned long long>(i), false) {}
HugeInt::HugeInt(unsigned long long i) noexcept : HugeInt(i, false) {}

bool HugeInt::magnitude_within(unsigned long long limit,
                               unsigned long long& magnitude) const noexcept {
    unsigned long long value = 0;
    for (int i = ndigits - 1; i >= 0; --i) {
        // value * 10 + digit <= limit, checked without overflowing.
        const auto d = static_cast<unsigned long long>(static_cast<unsigned char>(digit[i]));
        if (value > limit / 10) return false;
        value *= 10;
        if (d > limit - value) return false;
        value += d;
    }
    magnitude = value;
    return true;
}

inline void HugeInt::add_digit(int dig) {
    if (ndigits == max_digits) throw_overflow();
    digit[ndigits] = static_cast<signed char>(dig);
    ndigits = ndigits + 1;
}

void HugeInt::trim() noexcept {
    int count = ndigits;
    while (count >= word_cells && load(digit + count - word_cells) == 0) count -= word_cells;
    while (count > 0 && digit[count - 1] == 0) --count;
    ndigits = count;
}

HugeInt abs(const HugeInt& hi) noexcept {
    HugeInt result(hi);
    result.sign = 0;
    return result;
}

HugeInt HugeInt::operator-() const noexcept {
    HugeInt result(*this);
    result.sign = sign ^ 1U;
    return result;
}

// ---------------------------------------------------------------------------------------------
// Comparison: each operator asks compare() once, which looks at the digits at most once.

int HugeInt::compare_magnitudes(const HugeInt& hi) const noexcept {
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

int HugeInt::compare(const HugeInt& hi) const noexcept {
    // -1, 0 or 1 as each value is negative, zero or positive: the flag of a zero does not count.
    const int side = ndigits == 0 ? 0 : sign ? -1 : 1;
    const int hi_side = hi.ndigits == 0 ? 0 : hi.sign ? -1 : 1;
    if (side != hi_side) return side < hi_side ? -1 : 1;
    return side * compare_magnitudes(hi);  // two negatives order as their magnitudes reversed
}

BOOL HugeInt::operator==(const HugeInt& hi) const noexcept {
    if (ndigits != hi.ndigits) return no;
    if (ndigits == 0) return yes;  // any two zeros, whatever their flags
    if (sign != hi.sign) return no;
    return compare_magnitudes(hi) == 0 ? yes : no;
}

BOOL HugeInt::operator>(const HugeInt& hi) const noexcept {
    if (compare(hi) <= 0) return no;
    // A true answer is 1 where the left value is positive; otherwise (a negative value, or a zero
    // against a negative hi) a set sign flag decides it, and the answer is -1.
    return ndigits != 0 && sign == 0 ? 1 : yes;
}

BOOL HugeInt::operator<(const HugeInt& hi) const noexcept { return compare(hi) < 0 ? yes : no; }

BOOL HugeInt::operator>=(const HugeInt& hi) const noexcept { return compare(hi) >= 0 ? yes : no; }

BOOL HugeInt::operator<=(const HugeInt& hi) const noexcept { return compare(hi) <= 0 ? yes : no; }

int HugeInt::compare_integer(bool negative, unsigned long long magnitude) const noexcept {
    if (ndigits == 0) return magnitude == 0 ? 0 : (negative ? 1 : -1);
    if (magnitude == 0 || negative != (sign != 0)) return sign ? -1 : 1;
    // Same signs: compare the magnitudes, and turn the answer round for negative values.
    // A value of more digits than `magnitude` can have is the larger.
    unsigned long long mine = 0;
    int by_magnitude = 1;  // larger, unless the magnitude is at most `magnitude`
    if (magnitude_within(magnitude, mine)) by_magnitude = mine < magnitude ? -1 : 0;
    return sign ? -by_magnitude : by_magnitude;
}
// ---------------------------------------------------------------------------------------------
// Decimal text

namespace {

// Sets badbit without throwing. After the stream buffer threw, the standard inserters and
// extractors set badbit and then rethrow the buffer's own exception, not the stream's, when
// exceptions() includes badbit.
void set_badbit(std::ios& stream) {
    try {
        stream.setstate(std::ios_base::badbit);
    } catch (const std::ios_base::failure&) {
        // the caller rethrows the buffer's exception instead
    }
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const HugeInt& hi) {
    // The text as to_chars writes it; the sign, if any, is its first character.
    char text[1 + HugeInt::max_digits];
    const std::streamsize length = to_chars(text, text + sizeof text, hi).ptr - text;
    const bool negative = text[0] == '-';

    const std::ostream::sentry ready(os);
    if (!ready) return os;
    // The fill goes before the text (right, the default), after it (left), or between the sign
    // and the digits (internal).
    const std::streamsize padding = os.width() > length ? os.width() - length : 0;
    const auto adjust = os.flags() & std::ios_base::adjustfield;
    const std::streamsize before_fill =
        adjust == std::ios_base::internal && negative ? 1 : 0;  // the sign
    os.width(0);
    std::streambuf& out = *os.rdbuf();
    const auto fill = [&out, padding, c = os.fill()] {
        for (std::streamsize i = 0; i < padding; ++i) {
            if (out.sputc(c) == std::char_traits<char>::eof()) return false;
        }
        return true;
    };
    try {
        bool written = true;
        if (adjust == std::ios_base::left) {
            written = out.sputn(text, length) == length && fill();
        } else {
            written = out.sputn(text, before_fill) == before_fill && fill() &&
                      out.sputn(text + before_fill, length - before_fill) == length - before_fill;
        }
        if (!written) os.setstate(std::ios_base::badbit);
    } catch (...) {
        set_badbit(os);
        if (os.exceptions() & std::ios_base::badbit) throw;
    }
    return os;
}

std::istream& operator>>(std::istream& is, HugeInt& hi) {
    if (!is.good()) {  // a stream that is not good reads zero
        hi = HugeInt();
        is.setstate(std::ios_base::failbit);
        return is;
    }
    // One sentry for the whole number (it flushes a tied output stream, so a prompt is shown
    // first), then one character at a time straight from the stream buffer.
    const std::istream::sentry ready(is, true);
    if (!ready) {
        hi = HugeInt();
        return is;
    }
    constexpr int end = std::char_traits<char>::eof();
    std::ios_base::iostate state = std::ios_base::goodbit;
    try {
        std::streambuf& in = *is.rdbuf();
        int ch = in.sbumpc();
        while (ch == ' ' || ch == '\n') ch = in.sbumpc();
        const bool negative = ch == '-';

        // The significant digits in the order typed, most significant first.
        signed char typed[HugeInt::max_digits];
        int count = 0;
        bool any_digit = false;  // leading zeros included
        bool too_long = false;
        // The first character is taken as a digit if it is one; if it is not (the '-', a '+',
        // anything else) it is passed over, and the number goes on only if a digit follows.
        do {
            if (is_digit(ch)) {
                any_digit = true;
                if (count > 0 || ch != '0') {
                    if (count < HugeInt::max_digits) {
                        typed[count++] = static_cast<signed char>(ch - '0');
                    } else {
                        too_long = true;  // keep consuming: the whole number is refused
                    }
                }
            }
            if (ch == end) break;  // nothing is read past the end of input
            ch = in.sbumpc();
        } while (is_digit(ch));

        if (too_long) {
            state |= std::ios_base::failbit;
        } else {
            std::reverse_copy(typed, typed + count, hi.digit);  // least significant first
            hi.ndigits = count;
            hi.sign = negative;
        }
        if (ch == end) {
            state |= std::ios_base::eofbit;
            if (!any_digit) state |= std::ios_base::failbit;  // no number was there
        }
    } catch (...) {
        set_badbit(is);
        if (is.exceptions() & std::ios_base::badbit) throw;
        return is;
    }
    is.setstate(state);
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

HugeInt HugeInt::subtract(const HugeInt& hi) const noexcept {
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
    const auto m = static_cast<unsigned>(hugeint_detail::magnitude_of(b));  // at most 2^31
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

// ---------------------------------------------------------------------------------------------
// Division

namespace {

[[noreturn]] void throw_division_by_zero() { throw std::domain_error("HugeInt: division by zero"); }

// The value of cells `from` down to `to` (from >= to), the first the most significant.
std::uint64_t leading_value(const signed char* cells, int from, int to) {
    std::uint64_t value = 0;
    for (int i = from; i >= to; --i) value = value * 10 + static_cast<std::uint64_t>(cells[i]);
    return value;
}

// Short division, as taught for a divisor that fits in a word: go down the dividend from its most
// significant digit with the remainder carried in a word. Each step brings down the next digit
// (remainder * 10 + digit), writes how many times the divisor goes into that as the quotient
// digit (0 to 9, since the remainder was less than the divisor) and carries what is left.
// Requires divisor < 10^18, so that 10 times it fits in 64 bits (2^64 > 1.8 * 10^19).
// `remainder` is what is carried into the first step.
std::uint64_t short_divide(const signed char* dividend, int count, std::uint64_t divisor,
                           std::uint64_t remainder, signed char* quotient) {
    for (int i = count - 1; i >= 0; --i) {
        const std::uint64_t current = remainder * 10 + static_cast<std::uint64_t>(dividend[i]);
        quotient[i] = static_cast<signed char>(current / divisor);
        remainder = current % divisor;
    }
    return remainder;
}

// The same for a divisor below 10^8, with "how many times" found by a multiplication, which is
// quicker than a division: every value brought down is below 10^9 < 2^30, and for those
// current / divisor is exactly (current * reciprocal) >> shift, where 2^(shift - 30) is the
// least power of two not below the divisor and reciprocal = 2^shift / divisor + 1, rounded up
// (the round-up method of Granlund and Montgomery: reciprocal * divisor exceeds 2^shift by at
// most the divisor, too little to move any such quotient). The product stays below 2^62.
std::uint32_t short_divide_small(const signed char* dividend, int count, std::uint32_t divisor,
                                 std::uint32_t remainder, signed char* quotient) {
    int bits = 0;  // the least power of two not below the divisor
    while ((std::uint32_t{1} << bits) < divisor) ++bits;
    const int shift = 30 + bits;
    const std::uint64_t reciprocal = (std::uint64_t{1} << shift) / divisor + 1;
    for (int i = count - 1; i >= 0; --i) {
        const std::uint32_t current = remainder * 10 + static_cast<std::uint32_t>(dividend[i]);
        const auto times = static_cast<std::uint32_t>((current * reciprocal) >> shift);
        quotient[i] = static_cast<signed char>(times);
        remainder = current - times * divisor;
    }
    return remainder;
}

// The most digits a divisor may have for short division, and for its 32-bit form.
constexpr int short_divisor_digits = 18;
constexpr int short_divisor_digits32 = 8;

// The number of leading digits of the divisor, and of the running remainder one more, from which
// long division estimates a quotient digit; both leads fit in 32 bits.
constexpr int lead_digits = 8;

// The multiples 1 to 9 of a divisor of m digits, each m + 1 cells, made when first needed: the
// times table written beside a long division by hand.
class Multiples {
public:
    // The table is left unset: each row is written when first asked for, before it is read.
    // cppcheck-suppress uninitMemberVar
    Multiples(const signed char* divisor, int m) : divisor_(divisor), m_(m) {}

    // k times the divisor, k from 1 to 9, as m + 1 cells least significant first.
    const signed char* times(int k) {
        signed char* cells = table_[k];
        if (!made_[k]) {
            int carry = 0;
            for (int i = 0; i < m_; ++i) {
                const int product = k * divisor_[i] + carry;  // at most 9 * 9 + 8
                carry = product / 10;
                cells[i] = static_cast<signed char>(product - 10 * carry);
            }
            cells[m_] = static_cast<signed char>(carry);
            made_[k] = true;
        }
        return cells;
    }

private:
    const signed char* divisor_;
    int m_;
    bool made_[10]{};
    signed char table_[10][HugeInt::max_digits + 1];
};

// Long division as taught, for a divisor of m > short_divisor_digits digits and n >= m:
// `work` holds the n digits of the dividend and a 0 cell above them; on return its m lowest cells
// hold the remainder and `quotient` cells 0 .. n - m the quotient digits (the top one may be 0).
//
// The dividend is worked on in place, as on paper: at step j the running remainder is the m + 1
// cells work[j .. j + m], which are the remainder left by the step above with dividend digit j
// brought down beside it; so it is less than ten times the divisor and the quotient digit is 0
// to 9. Subtracting that digit times the divisor leaves a remainder below the divisor, whose top
// cell is therefore 0, and moving one cell down brings down the next digit.
void long_divide(signed char* work, int n, const signed char* divisor, int m,
                 signed char* quotient) {
    // Each quotient digit is estimated as the lead of the remainder (its top 9 cells) over the
    // lead of the divisor (its top 8 digits). That is never too small: the cells below a lead add
    // less than one to it. And it is at most one too large: dropping the divisor's lower digits
    // raises the quotient by less than 10 / (the divisor's lead), which is below 10^-6.
    const auto divisor_lead =
        static_cast<std::uint32_t>(leading_value(divisor, m - 1, m - lead_digits));
    Multiples multiples(divisor, m);
    for (int j = n - m; j >= 0; --j) {
        signed char* rem = work + j;
        const auto rem_lead = static_cast<std::uint32_t>(leading_value(rem, m, m - lead_digits));
        int q = static_cast<int>(std::min<std::uint32_t>(9, rem_lead / divisor_lead));
        if (q != 0) {
            // Subtract q times the divisor, column by column with a borrow, as in subtract().
            const signed char* product = multiples.times(q);
            int borrow = 0;
            for (int i = 0; i <= m; ++i) {
                const int column = rem[i] - product[i] - borrow;
                borrow = column < 0 ? 1 : 0;
                rem[i] = static_cast<signed char>(column + 10 * borrow);
            }
            // A borrow out of the top: the estimate was one too large, and the cells hold the
            // remainder minus the divisor (plus 10^(m + 1)). Add the divisor back and take one
            // less; the carry out of the top cancels the borrow.
            if (borrow != 0) {
                --q;
                int carry = 0;
                for (int i = 0; i <= m; ++i) {
                    const int column = rem[i] + (i < m ? divisor[i] : 0) + carry;
                    carry = column >= 10 ? 1 : 0;
                    rem[i] = static_cast<signed char>(column - 10 * carry);
                }
            }
        }
        quotient[j] = static_cast<signed char>(q);
    }
}

}  // namespace

void HugeInt::divide(const HugeInt& hi, HugeInt* quot, HugeInt* rem) const {
    if (hi.ndigits == 0) throw_division_by_zero();
    const int n = ndigits;
    const int m = hi.ndigits;
    // The quotient digits go straight into *quot, or into scratch cells when it is not wanted.
    signed char scratch[max_digits];
    signed char* const q = quot != nullptr ? quot->digit : scratch;
    int q_count = 0;
    int r_count = 0;
    if (n < m) {  // |*this| < |hi|: the quotient is 0 and the dividend is the remainder
        if (rem != nullptr) std::copy(digit, digit + n, rem->digit);
        r_count = n;
    } else if (m <= short_divisor_digits) {
        const std::uint64_t divisor = leading_value(hi.digit, m - 1, 0);
        // As by hand, the remainder starts as the dividend's first m - 1 digits: a divisor of m
        // digits does not go into them, so their quotient digits are 0.
        const int ahead = m - 1;
        const std::uint64_t start = leading_value(digit, n - 1, n - ahead);
        std::fill(q + n - ahead, q + n, static_cast<signed char>(0));
        std::uint64_t left = 0;
        if (m <= short_divisor_digits32) {
            left = short_divide_small(digit, n - ahead, static_cast<std::uint32_t>(divisor),
                                      static_cast<std::uint32_t>(start), q);
        } else {
            left = short_divide(digit, n - ahead, divisor, start, q);
        }
        q_count = n;
        if (rem != nullptr) {
            for (; left != 0; left /= 10) {
                rem->digit[r_count++] = static_cast<signed char>(left % 10);
            }
        }
    } else {
        signed char work[max_digits + 1];
        std::copy(digit, digit + n, work);
        work[n] = 0;
        long_divide(work, n, hi.digit, m, q);
        q_count = n - m + 1;
        if (rem != nullptr) std::copy(work, work + m, rem->digit);
        r_count = m;
    }
    if (quot != nullptr) {
        quot->ndigits = q_count;
        quot->trim();
        quot->sign = sign ^ hi.sign;
    }
    if (rem != nullptr) {
        rem->ndigits = r_count;
        rem->trim();
        rem->sign = sign;
    }
}

HugeInt HugeInt::operator/(const HugeInt& hi) const {
    HugeInt quot;
    divide(hi, &quot, nullptr);
    return quot;
}

HugeInt HugeInt::operator%(const HugeInt& hi) const {
    HugeInt rem;
    divide(hi, nullptr, &rem);
    return rem;
}

HugeInt& HugeInt::operator/=(const HugeInt& hi) {
    *this = *this / hi;  // a zero divisor throws before *this is assigned
    return *this;
}

HugeInt& HugeInt::operator%=(const HugeInt& hi) {
    *this = *this % hi;
    return *this;
}

HugeIntDiv div(const HugeInt& a, const HugeInt& b) {
    HugeIntDiv result;
    a.divide(b, &result.quot, &result.rem);
    return result;
}

// ---------------------------------------------------------------------------------------------
// Text conversions

std::from_chars_result from_chars(const char* first, const char* last, HugeInt& value) noexcept {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    const char* const digits = p;
    while (p != last && *p == '0') ++p;  // leading zeros do not count
    const char* const significant = p;
    while (p != last && is_digit(*p)) ++p;
    if (p == digits) return {first, std::errc::invalid_argument};
    if (p - significant > HugeInt::max_digits) return {p, std::errc::result_out_of_range};

    const auto count = static_cast<int>(p - significant);
    for (int i = 0; i < count; ++i) {
        value.digit[i] = static_cast<signed char>(significant[count - 1 - i] - '0');
    }
    value.ndigits = count;
    value.sign = negative;
    return {p, std::errc()};
}

std::to_chars_result to_chars(char* first, char* last, const HugeInt& value) noexcept {
    const int count = value.ndigits;
    const bool minus = count != 0 && value.sign != 0;
    if (last - first < (minus ? 1 : 0) + std::max(count, 1)) {
        return {last, std::errc::value_too_large};
    }
    char* p = first;
    if (minus) *p++ = '-';
    if (count == 0) *p++ = '0';
    // Eight digits at a time from the top: a word of eight cells has the lowest digit in its first
    // byte, the text wants the highest first, so its bytes are turned round and '0' added to each.
    int j = count;
    for (; j >= word_cells; j -= word_cells) {
        const Word chars = reversed_bytes(load(value.digit + j - word_cells)) + '0' * every_byte;
        std::memcpy(p, &chars, sizeof chars);
        p += word_cells;
    }
    while (j > 0) *p++ = static_cast<char>('0' + value.digit[--j]);
    return {p, std::errc()};
}

std::string to_string(const HugeInt& hi) {
    char text[1 + HugeInt::max_digits];  // sign and digits
    const std::to_chars_result end = to_chars(text, text + sizeof text, hi);
    return std::string(text, end.ptr);
}

HugeInt::HugeInt(std::string_view text) : HugeInt() {
    const char* const last = text.data() + text.size();
    const std::from_chars_result end = from_chars(text.data(), last, *this);
    // Text that is no number is refused as such, even when it also has too many digits.
    if (end.ptr != last || end.ec == std::errc::invalid_argument) {
        throw std::invalid_argument("HugeInt: not a decimal integer");
    }
    if (end.ec == std::errc::result_out_of_range) throw_overflow();
}

// ---------------------------------------------------------------------------------------------
// Powers and greatest common divisors

HugeInt HugeInt::power(unsigned long long exponent) const {
    // Repeated squaring, from the lowest bit of the exponent up: `square` runs through base^1,
    // base^2, base^4, ..., and each one whose bit is set is multiplied into the result. A square
    // is taken only while a higher bit remains, so it is at most the result in magnitude, and
    // every partial result divides the final one: nothing overflows unless the result does.
    HugeInt result(1);
    HugeInt square(*this);
    while (exponent != 0) {
        if ((exponent & 1U) != 0) result *= square;
        exponent >>= 1U;
        if (exponent != 0) square *= square;
    }
    return result;
}

// Nothing here throws: every divisor is non-zero (the checker cannot see that `%` then does not).
HugeInt HugeInt::greatest_common_divisor(const HugeInt& a,  // NOLINT(bugprone-exception-escape)
                                         const HugeInt& b) noexcept {
    // Euclid: gcd(x, y) = gcd(y, x % y), until the remainder is zero.
    HugeInt x = abs(a);
    HugeInt y = abs(b);
    while (y.length() != 0) {
        const HugeInt r = x % y;
        x = y;
        y = r;
    }
    return x;  // every value here has the flag clear: abs, and remainders of them
}

// ---------------------------------------------------------------------------------------------
// Hash and limits

std::size_t std::hash<HugeInt>::operator()(const HugeInt& hi) const noexcept {
    // The digits eight cells to a word, then the rest one by one, each mixed in by an odd
    // multiplier; the sign only for a value that is not zero. Cells past the digits are not read.
    constexpr std::uint64_t multiplier = 0x100000001b3;  // the 64-bit FNV prime
    std::uint64_t h = 0xcbf29ce484222325U ^ static_cast<std::uint64_t>(hi.ndigits);
    int i = 0;
    for (; i + 8 <= hi.ndigits; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, hi.digit + i, sizeof word);
        h = (h ^ word) * multiplier;
    }
    for (; i < hi.ndigits; ++i) h = (h ^ static_cast<std::uint64_t>(hi.digit[i])) * multiplier;
    if (hi.ndigits != 0 && hi.sign != 0) h = ~h;
    // A final mix (that of splitmix64), so that every bit of the result depends on every digit.
    h = (h ^ (h >> 30U)) * 0xbf58476d1ce4e5b9U;
    h = (h ^ (h >> 27U)) * 0x94d049bb133111ebU;
    return static_cast<std::size_t>(h ^ (h >> 31U));
}

HugeInt std::numeric_limits<HugeInt>::max() noexcept {
    char nines[HugeInt::max_digits];
    std::fill(std::begin(nines), std::end(nines), '9');
    HugeInt value;
    from_chars(std::begin(nines), std::end(nines), value);
    return value;
}

HugeInt std::numeric_limits<HugeInt>::min() noexcept { return -max(); }

HugeInt std::numeric_limits<HugeInt>::lowest() noexcept { return -max(); }
