// What <hugeint/fmt.h> and <hugeint/format.h> share: the options after a replacement field's
// colon that fmt and std::format read alike, and the field they write from them: fill, sign,
// zeros, digits.

#ifndef HUGEINT_DETAIL_FORMAT_FIELD_H
#define HUGEINT_DETAIL_FORMAT_FIELD_H

#include <limits>
#include <type_traits>

#include "../hugeint.h"

namespace hugeint::detail {

// numeric: the sign, then zeros up to the width, then the digits.
enum class Align : unsigned char { none, left, right, center, numeric };
enum class Sign : unsigned char { minus, plus, space };

// A field as parsed; its width comes apart, from the format string or an argument.
struct FieldFormat {
    char fill[4] = {' ', '\0', '\0', '\0'};  // one UTF-8 code point
    int fill_size = 1;
    Align align = Align::none;
    Sign sign = Sign::minus;
};

constexpr bool is_format_digit(char c) noexcept { return c >= '0' && c <= '9'; }

constexpr Align alignment_of(char c) noexcept {
    return c == '<'   ? Align::left
           : c == '>' ? Align::right
           : c == '^' ? Align::center
                      : Align::none;
}

// The sign option that `c` is, or false where it is none.
constexpr bool read_sign(char c, Sign& sign) noexcept {
    if (c != '+' && c != '-' && c != ' ') return false;
    sign = c == '+' ? Sign::plus : c == ' ' ? Sign::space : Sign::minus;
    return true;
}

// The fill at `it`, of `size` bytes, and the alignment after it.
template <typename It>
constexpr void read_fill(FieldFormat& field, It it, int size) noexcept {
    field.fill_size = size;
    for (int k = 0; k < size; ++k) field.fill[k] = it[k];
    field.align = alignment_of(it[size]);
}

// The decimal number at `it`, which is moved past it; -1 past int's range.
template <typename It>
constexpr int parse_format_number(It& it, It end) noexcept {
    long long n = 0;
    for (; it != end && is_format_digit(*it); ++it) {
        n = n * 10 + (*it - '0');
        if (n > std::numeric_limits<int>::max()) n = std::numeric_limits<int>::max() + 1LL;
    }
    return n > std::numeric_limits<int>::max() ? -1 : static_cast<int>(n);
}

// Whether a format argument of type T may give a width: an integer, not bool and not a character
// (the extended 128-bit integers count; std::format's rules leave them out themselves).
template <typename T>
constexpr bool is_width_type = is_integer<T> && !std::is_same_v<T, char>;

// The width an integer argument gives: its value, or -1 where it is negative and -2 past int's
// range, which are errors.
template <typename T>
constexpr int width_from_integer(T value) noexcept {
    if constexpr (is_signed_integer<T>) {
        if (value < 0) return -1;
    }
    if (static_cast<Magnitude<T>>(value) >
        static_cast<Magnitude<T>>(std::numeric_limits<int>::max())) {
        return -2;
    }
    return static_cast<int>(value);
}

// Writes `value` as the field: the fill before, the sign, the zeros of numeric alignment, the
// digits, the fill after, `width` characters at least (numbers go right by default).
template <typename Out>
Out write_field(Out out, const HugeInt& value, const FieldFormat& field, int width) {
    // The digits, after the '-' that to_chars writes before a negative value (not a zero).
    char text[HugeInt::max_digits + 1] = {};
    const char* const last = to_chars(text, text + sizeof text, value).ptr;
    const bool negative = text[0] == '-';
    const char* const digits = negative ? text + 1 : text;
    const char sign = negative                    ? '-'
                      : field.sign == Sign::plus  ? '+'
                      : field.sign == Sign::space ? ' '
                                                  : '\0';
    const int size = static_cast<int>(last - digits) + (sign != '\0' ? 1 : 0);
    const int padding = width > size ? width - size : 0;
    const auto write_fill = [&field](Out to, int count) {
        for (int k = 0; k < count; ++k) {
            for (int b = 0; b < field.fill_size; ++b) *to++ = field.fill[b];
        }
        return to;
    };

    const int before = field.align == Align::left      ? 0
                       : field.align == Align::center  ? padding / 2
                       : field.align == Align::numeric ? 0
                                                       : padding;
    out = write_fill(out, before);
    if (sign != '\0') *out++ = sign;
    if (field.align == Align::numeric) {
        for (int k = 0; k < padding; ++k) *out++ = '0';
    }
    for (const char* p = digits; p != last; ++p) *out++ = *p;
    return write_fill(out, field.align == Align::numeric ? 0 : padding - before);
}

}  // namespace hugeint::detail

#endif  // HUGEINT_DETAIL_FORMAT_FIELD_H
