// The word arithmetic: eight cells as one 64-bit word, the column arithmetic done on it, and the
// conversion of a word of cells to a limb of eight digits and back, all in portable C++.
//
// Addition, subtraction, comparison and multiplication by a digit work on eight columns at once:
// eight cells, one digit per byte, taken as one word whose byte k is cell k (platform.h loads
// and stores them). A carry or borrow out of one byte goes into the next, as it goes from one
// column to the next on paper, and the word compares as a number as its cells compare from the
// top down. Multiplication and division take the eight digits of a word as one number below
// 10^8 instead. These are the scalar forms; platform.h holds the leaves that pick a vector form
// beside them where the machine has one.

#ifndef HUGEINT_DETAIL_WORDS_H
#define HUGEINT_DETAIL_WORDS_H

#include <cstdint>

namespace hugeint::detail {

// Eight cells taken as one word.
using Word = std::uint64_t;
constexpr int word_cells = 8;

constexpr Word every_byte = 0x0101010101010101;  // 1 in each byte
constexpr Word top_bits = 0x80 * every_byte;     // the top bit of each byte

// The word with its eight bytes in the opposite order (compilers make this one instruction).
constexpr Word reversed_bytes(Word w) noexcept {
    w = w >> 32 | w << 32;
    w = (w & 0xFFFF0000FFFF0000) >> 16 | (w & 0x0000FFFF0000FFFF) << 16;
    return (w & 0xFF00FF00FF00FF00) >> 8 | (w & 0x00FF00FF00FF00FF) << 8;
}

// The word with only its first `count` cells kept, for a count of 0 to 7: one mask.
constexpr Word first_cells_unchecked(Word w, int count) noexcept {
    return w & ((Word{1} << (8 * count)) - 1);
}

// The same for any count: the word whole from 8 on, 0 for a count of 0 or less. The cells above
// a value's digits carry no meaning, so a word that reaches past them is cut.
constexpr Word first_cells_clamped(Word w, int count) noexcept {
    if (count >= word_cells) return w;
    if (count <= 0) return 0;
    return first_cells_unchecked(w, count);
}

// Eight columns of long addition: a + b + carry, digits 0 to 9 in each byte. Each byte is first
// given 246 more, so that a column whose digits sum to ten or more passes 255: the machine's own
// carry then moves one into the next byte, which is the decimal carry, and leaves the units. A
// column that sums to less has 246 + sum in its byte, top bit set, and gets the 246 taken back.
// `carry` goes in to the first column and comes out of the last.
constexpr Word add_columns(Word a, Word b, unsigned& carry) noexcept {
    const Word t = a + b + carry + 246 * every_byte;
    const Word no_carry = (t & top_bits) >> 7;  // 1 in each byte that kept its 246
    carry = static_cast<unsigned>(~t >> 63);
    return t - 246 * no_carry;
}

// Eight columns of long subtraction: a - b - borrow, digits 0 to 9 in each byte. A column that
// goes below zero wraps to 256 + its difference (246 to 255, top bit set) and borrows one from the
// next byte, which is the decimal borrow; adding the borrowed ten is taking 246 away.
// `borrow` goes in to the first column and comes out of the last.
constexpr Word subtract_columns(Word a, Word b, unsigned& borrow) noexcept {
    const Word t = a - b - borrow;
    const Word borrowed = (t & top_bits) >> 7;  // 1 in each byte that borrowed
    borrow = static_cast<unsigned>(t >> 63);
    return t - 246 * borrowed;
}

// p / 10 in each byte of p, for bytes of at most 99: (p * 103) >> 10, exact up to 99 (the tests
// check every value), in 16-bit lanes, the even bytes and the odd bytes apart, so that no
// product reaches the next lane.
constexpr Word tens_of(Word p) noexcept {
    constexpr Word low_bytes = 0x00FF00FF00FF00FF;
    constexpr Word low_nibbles = 0x000F000F000F000F;
    const Word even = ((p & low_bytes) * 103 >> 10) & low_nibbles;
    const Word odd = (((p >> 8) & low_bytes) * 103 >> 10) & low_nibbles;
    return even | odd << 8;
}

// The columns of a word of cells times a digit d (3 to 9), for add_columns to carry: the units
// of each product with the tens of the product below, `tens_below` (0 to 8) in the first; the
// tens of the top product go on in `tens_below`. products + 246 * tens is the units with the
// tens one column up (tens << 8): each column gives up ten times its tens and gains 256 times
// them, the weight of the next byte.
constexpr Word columns_of_word(Word cells, Word d, Word& tens_below) noexcept {
    const Word products = cells * d;
    const Word tens = tens_of(products);
    const Word columns = products + 246 * tens + tens_below;
    tens_below = tens >> 56;
    return columns;
}

// The number below 10^8 whose eight digits are the cells of a word, byte k of weight 10^k:
// neighbouring bytes are paired into 16-bit lanes of 0 to 99, those into 32-bit lanes of 0 to
// 9,999, and the two lanes into one number; each product stays inside its lane.
constexpr std::uint32_t limb_of_word(Word w) noexcept {
    constexpr Word bytes = 0x00FF00FF00FF00FF;
    constexpr Word pairs = 0x0000FFFF0000FFFF;
    w = (w & bytes) + (w >> 8 & bytes) * 10;
    w = (w & pairs) + (w >> 16 & pairs) * 100;
    return static_cast<std::uint32_t>((w & 0xFFFFFFFF) + (w >> 32) * 10000);
}

// The word of cells of a number v below 10^8, the way back: v splits into two 32-bit lanes of
// v % 10^4 and v / 10^4, each lane into two 16-bit lanes by y / 100 = (y * 5243) >> 19 (exact
// below 10^4: the tests check every value), and each of those into two bytes by z / 10 =
// (z * 103) >> 10, all lanes at once.
constexpr Word word_of_limb(std::uint32_t v) noexcept {
    Word w = (v % 10000) | Word{v / 10000} << 32;
    const Word hundreds = (w * 5243 >> 19) & 0x0000007F0000007F;
    w = (w - hundreds * 100) | hundreds << 16;
    const Word tens = (w * 103 >> 10) & 0x000F000F000F000F;
    return (w - tens * 10) | tens << 8;
}

}  // namespace hugeint::detail

#endif  // HUGEINT_DETAIL_WORDS_H
