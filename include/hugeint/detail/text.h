// Text conversions: from_chars, to_chars, to_string and the string constructor.

#ifndef HUGEINT_DETAIL_TEXT_H
#define HUGEINT_DETAIL_TEXT_H

#include <cstring>
#include <string>

#include "words.h"

namespace hugeint {

namespace detail {

constexpr bool is_digit(int ch) noexcept { return ch >= '0' && ch <= '9'; }

}  // namespace detail

constexpr std::from_chars_result from_chars(const char* first, const char* last,
                                            HugeInt& value) noexcept {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    const char* const number = p;
    while (p != last && *p == '0') ++p;  // leading zeros do not count
    const char* const significant = p;
    while (p != last && detail::is_digit(*p)) ++p;
    if (p == number) return {first, std::errc::invalid_argument};
    if (p - significant > HugeInt::max_digits) return {p, std::errc::result_out_of_range};

    const auto count = static_cast<int>(p - significant);
    signed char* const cells = detail::Access::cells(value);
    for (int i = 0; i < count; ++i) {
        cells[i] = static_cast<signed char>(significant[count - 1 - i] - '0');
    }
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
    constexpr char text[size] = {Chars...};
    static_assert(detail::is_decimal_literal(text, size),
                  "a HugeInt literal is written in decimal digits, without a leading 0");
    static_assert(detail::literal_digits(text, size) <= HugeInt::max_digits,
                  "a HugeInt literal has at most 127 digits");
    char without_separators[size] = {};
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
