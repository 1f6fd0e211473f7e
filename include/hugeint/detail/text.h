// Decimal text: from_chars, to_chars, to_string, the string constructor and the _hi literal.

#include "../hugeint.h"  // the class; it includes this header after its definition

#ifndef HUGEINT_DETAIL_TEXT_H
#define HUGEINT_DETAIL_TEXT_H

#include <string>

#include "access.h"
#include "platform.h"
#include "words.h"

namespace hugeint {

namespace detail {

constexpr bool is_digit(int ch) noexcept { return ch >= '0' && ch <= '9'; }

// Eight characters at a time, as a word loaded by load_bytes(): byte k is the k-th character.
constexpr Word eight_zeros = '0' * every_byte;  // "00000000"

// Whether all eight characters of `chars` are '0' to '9': each byte has the high nibble 3, and
// still has it with 6 added (which takes ':' to '?' past it). A byte of 0xFA or more, whose add
// carries into the next byte, fails the first test, so the answer is false either way.
constexpr bool all_digits(Word chars) noexcept {
    constexpr Word high_nibbles = 0xF0 * every_byte;
    const Word ok = (chars & high_nibbles) | ((chars + 6 * every_byte) & high_nibbles) >> 4;
    return ok == 0x33 * every_byte;
}

// The first character of [p, last) that is not a '0'.
constexpr const char* skip_zeros(const char* p, const char* last) noexcept {
    while (last - p >= word_cells && load_bytes(p) == eight_zeros) p += word_cells;
    while (p != last && *p == '0') ++p;
    return p;
}

// The first character of [p, last) that is not a digit.
constexpr const char* skip_digits(const char* p, const char* last) noexcept {
    while (last - p >= word_cells && all_digits(load_bytes(p))) p += word_cells;
    while (p != last && is_digit(*p)) ++p;
    return p;
}

// The cells of the `count` digit characters at `text`, most significant first, for
// word_cells <= count <= 127: eight at a time, the eight characters of a word turned round and '0'
// taken from each byte. The top eight cells are made from the first eight characters, then whole
// words from the last characters up; where the last of these reaches into the top eight, it
// writes the same cells again.
constexpr void cells_of_long_text(const char* text, int count, signed char* cells) noexcept {
    const auto put_word = [text, count, cells](int at) {  // cells at .. at + 7
        const Word chars = load_bytes(text + count - at - word_cells);
        store_word(cells + at, reversed_bytes(chars) - eight_zeros);
    };
    put_word(count - word_cells);
    for (int at = 0; at < count - word_cells; at += word_cells) put_word(at);
}

// The same for any count up to 127; fewer than eight one at a time.
constexpr void cells_of_text(const char* text, int count, signed char* cells) noexcept {
    if (count >= word_cells) {
        cells_of_long_text(text, count, cells);
    } else {
        for (int i = 0; i < count; ++i) {
            cells[i] = static_cast<signed char>(text[count - 1 - i] - '0');
        }
    }
}

}  // namespace detail

constexpr std::from_chars_result from_chars(const char* first, const char* last,
                                            HugeInt& value) noexcept {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    const char* const number = p;
    const char* const significant = detail::skip_zeros(p, last);  // leading zeros do not count
    p = detail::skip_digits(significant, last);
    if (p == number) return {first, std::errc::invalid_argument};
    if (p - significant > HugeInt::max_digits) return {p, std::errc::result_out_of_range};

    const auto count = static_cast<int>(p - significant);
    detail::cells_of_text(significant, count, detail::Access::cells(value));
    detail::Access::set(value, count, negative);
    return {p, std::errc()};
}

constexpr std::to_chars_result to_chars(char* first, char* last, const HugeInt& value) noexcept {
    using detail::word_cells;
    const int count = value.length();
    const bool minus = detail::Access::is_negative(value);
    if (last - first < (minus ? 1 : 0) + (count != 0 ? count : 1)) {
        return {last, std::errc::value_too_large};
    }
    const signed char* const cells = detail::Access::cells(value);
    char* p = first;
    if (minus) *p++ = '-';
    if (count == 0) *p++ = '0';
    if (count >= word_cells) {
        // Eight digits at a time: a word of eight cells has the lowest digit in its lowest byte,
        // the text wants the highest first, so its bytes are turned round and '0' added to each.
        // The top eight digits are written first, then the whole words from the bottom up, each
        // at its place from the end of the text; where the last of them reaches into the top
        // eight, it writes the same characters again.
        const auto write_word = [](char* to, const signed char* from) {
            const detail::Word chars = detail::reversed_bytes(detail::load_word(from));
            detail::store_bytes(to, chars + '0' * detail::every_byte);
        };
        char* const end = p + count;
        write_word(p, cells + count - word_cells);
        for (int k = 0; k < count - word_cells; k += word_cells) {
            write_word(end - k - word_cells, cells + k);
        }
        p = end;
    } else {
        for (int j = count; j > 0;) *p++ = static_cast<char>('0' + cells[--j]);
    }
    return {p, std::errc()};
}

inline std::string to_string(const HugeInt& hi) {
    char text[1 + HugeInt::max_digits];  // sign and digits
    const std::to_chars_result end = to_chars(text, text + sizeof text, hi);
    return std::string(text, end.ptr);
}

constexpr HugeInt::HugeInt(std::string_view text) : HugeInt() {
    const char* const last = text.data() + text.size();
    const std::from_chars_result end = from_chars(text.data(), last, *this);
    // Text that is no number is refused as such, even when it also has too many digits.
    if (end.ptr != last || end.ec == std::errc::invalid_argument) {
        detail::raise<std::invalid_argument>("HugeInt: not a decimal integer");
    }
    if (end.ec == std::errc::result_out_of_range) detail::raise_overflow();
}

namespace detail {

// Whether the characters of an integer literal are decimal digits, with digit separators, and
// at most HugeInt::max_digits of them count (leading zeros do not). A leading 0 before more
// digits would be read as octal by a built-in integer, so it is refused as well.
constexpr bool is_decimal_literal(const char* text, int size) noexcept {
    if (size > 1 && text[0] == '0') return false;
    for (int i = 0; i < size; ++i) {
        if (!is_digit(text[i]) && text[i] != '\'') return false;
    }
    return true;
}
constexpr int literal_digits(const char* text, int size) noexcept {
    int count = 0;
    for (int i = 0; i < size; ++i) count += is_digit(text[i]) ? 1 : 0;
    return count;
}

}  // namespace detail

template <char... Chars>
constexpr HugeInt literals::operator""_hi() noexcept {
    constexpr int size = sizeof...(Chars);
    constexpr char text[sizeof...(Chars)] = {Chars...};
    static_assert(detail::is_decimal_literal(text, size),
                  "a HugeInt literal is written in decimal digits, without a leading 0");
    static_assert(detail::literal_digits(text, size) <= HugeInt::max_digits,
                  "a HugeInt literal has at most 127 digits");
    char without_separators[sizeof...(Chars)] = {};
    int count = 0;
    for (const char c : text) {
        if (c != '\'') without_separators[count++] = c;
    }
    HugeInt value;
    (void)from_chars(without_separators, without_separators + count, value);
    return value;
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_TEXT_H
