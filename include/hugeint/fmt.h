// fmt::formatter for hugeint::HugeInt: decimal text with fmt's fill, alignment, sign and width.
//
// `fmt::format("{:*^+12}", h)` writes what fmt writes for a built-in integer of the same value:
// the same fill (one code point), alignment (<, >, ^; numbers go right by default), sign (+, -,
// space), zero padding after the sign (`0`), width (a number, or `{}`, `{0}`, `{name}` taken from
// an integer argument, a 128-bit one too; but one past 64 bits, which fmt 9 cuts to its low 64
// bits, is refused as too big) and type (`d` or none). Everything else a built-in integer would
// take, a base (x, o, b), a character (c), `#` and `L`, and the precision that integers refuse
// too, is refused when the format string is parsed, with fmt::format_error, so a format string
// checked at compile time (C++20, or FMT_STRING) does not compile with it. Every zero prints as
// "0".
//
// Needs fmt 9 (Debian's libfmt-dev); the rest of the library does not use fmt.

#ifndef HUGEINT_FMT_H
#define HUGEINT_FMT_H

// First the standard, as in hugeint.h: before C++17 one line says why, not the errors below.
#if defined(_MSVC_LANG) ? _MSVC_LANG < 201703L : __cplusplus < 201703L
#error "HugeInt needs C++17 or later: compile with -std=c++17 (MSVC: /std:c++17)"
#else

#include <fmt/core.h>

#include <limits>
#include <type_traits>

#include "hugeint.h"

namespace fmt {

template <>
struct formatter<hugeint::HugeInt, char> {
    template <typename ParseContext>
    constexpr auto parse(ParseContext& ctx) -> decltype(ctx.begin()) {
        auto it = ctx.begin();
        const auto end = ctx.end();
        if (it == end) return it;

        // A fill of one code point before an alignment, or an alignment alone, as fmt reads it:
        // the character after the first code point is tried first, so even '}' can be a fill.
        const int length = code_point_length(*it);
        if (end - it > length && alignment(it[length]) != Align::none) {
            if (*it == '{') return ctx.on_error("invalid fill character '{'"), it;
            fill_size_ = length;
            for (int k = 0; k < length; ++k) fill_[k] = it[k];
            align_ = alignment(it[length]);
            it += length + 1;
        } else if (alignment(*it) != Align::none) {
            align_ = alignment(*it);
            ++it;
        }
        if (it == end) return it;

        if (*it == '+' || *it == '-' || *it == ' ') {
            sign_ = *it == '+' ? Sign::plus : *it == ' ' ? Sign::space : Sign::minus;
            if (++it == end) return it;
        }
        if (*it == '#') return ctx.on_error("no alternate form for HugeInt"), it;
        // Zeros between the sign and the digits, unless an alignment is given, which then pads
        // with zeros instead of its fill, as fmt 9 does for a built-in integer (fmt writes only
        // the first byte of a longer fill as '0'; here the fill becomes "0" whole).
        if (*it == '0') {
            if (align_ == Align::none) align_ = Align::numeric;
            fill_[0] = '0';
            fill_size_ = 1;
            if (++it == end) return it;
        }

        if (is_digit(*it)) {
            width_ = parse_number(it, end);
            if (width_ < 0) return ctx.on_error("number is too big"), it;
        } else if (*it == '{') {
            it = parse_width_argument(ctx, it + 1, end);
            if (it == end || *it != '}') return ctx.on_error("invalid format string"), it;
            ++it;
        }
        if (it == end) return it;

        if (*it == '.') return ctx.on_error("precision not allowed for this argument type"), it;
        if (*it == 'L') return ctx.on_error("no locale-specific form for HugeInt"), it;
        if (*it == 'd') ++it;
        if (it != end && *it != '}') return ctx.on_error("invalid type specifier"), it;
        return it;
    }

    template <typename FormatContext>
    auto format(const hugeint::HugeInt& value, FormatContext& ctx) const -> decltype(ctx.out()) {
        int width = width_;
        if (width_from_ == WidthFrom::index) width = width_argument(ctx.arg(width_index_), ctx);
        if (width_from_ == WidthFrom::name) width = width_argument(ctx.arg(width_name_), ctx);

        // The digits, after the '-' that to_chars writes before a negative value (not a zero).
        char text[hugeint::HugeInt::max_digits + 1] = {};
        const char* const last = to_chars(text, text + sizeof text, value).ptr;
        const bool negative = text[0] == '-';
        const char* const digits = negative ? text + 1 : text;
        const char sign = negative               ? '-'
                          : sign_ == Sign::plus  ? '+'
                          : sign_ == Sign::space ? ' '
                                                 : '\0';
        const int size = static_cast<int>(last - digits) + (sign != '\0' ? 1 : 0);
        const int padding = width > size ? width - size : 0;

        auto out = ctx.out();
        const int before = align_ == Align::left      ? 0
                           : align_ == Align::center  ? padding / 2
                           : align_ == Align::numeric ? 0
                                                      : padding;
        out = write_fill(out, before);
        if (sign != '\0') *out++ = sign;
        if (align_ == Align::numeric) {
            for (int k = 0; k < padding; ++k) *out++ = '0';
        }
        for (const char* p = digits; p != last; ++p) *out++ = *p;
        return write_fill(out, align_ == Align::numeric ? 0 : padding - before);
    }

private:
    // numeric: the sign, then zeros up to the width, then the digits.
    enum class Align : unsigned char { none, left, right, center, numeric };
    enum class Sign : unsigned char { minus, plus, space };
    // Where the width comes from: the format string, or an argument by index or by name.
    enum class WidthFrom : unsigned char { text, index, name };

    char fill_[4] = {' ', '\0', '\0', '\0'};  // one UTF-8 code point
    int fill_size_ = 1;
    Align align_ = Align::none;
    Sign sign_ = Sign::minus;
    int width_ = 0;
    WidthFrom width_from_ = WidthFrom::text;
    int width_index_ = 0;
    string_view width_name_;

    static constexpr bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }
    static constexpr bool is_name_start(char c) noexcept {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    }
    static constexpr Align alignment(char c) noexcept {
        return c == '<'   ? Align::left
               : c == '>' ? Align::right
               : c == '^' ? Align::center
                          : Align::none;
    }
    // The bytes of the UTF-8 code point that starts with `lead`, as fmt counts them: 1 for a
    // byte that starts none.
    static constexpr int code_point_length(char lead) noexcept {
        const auto byte = static_cast<unsigned char>(lead);
        if (byte >= 0xF0 && byte < 0xF8) return 4;
        if (byte >= 0xE0 && byte < 0xF0) return 3;
        if (byte >= 0xC0 && byte < 0xE0) return 2;
        return 1;
    }
    // The decimal number at `it`, which is moved past it; -1 past int's range.
    static constexpr int parse_number(const char*& it, const char* end) noexcept {
        long long n = 0;
        for (; it != end && is_digit(*it); ++it) {
            n = n * 10 + (*it - '0');
            if (n > std::numeric_limits<int>::max()) n = std::numeric_limits<int>::max() + 1LL;
        }
        return n > std::numeric_limits<int>::max() ? -1 : static_cast<int>(n);
    }

    // The argument that `{}`, `{index}` or `{name}` names for the width, `it` just past the '{';
    // returns where the name or index ends.
    template <typename ParseContext>
    constexpr const char* parse_width_argument(ParseContext& ctx, const char* it, const char* end) {
        if (it == end) return it;
        if (*it == '}' || *it == ':') {
            width_from_ = WidthFrom::index;
            width_index_ = ctx.next_arg_id();
            ctx.check_dynamic_spec(width_index_);
        } else if (is_digit(*it)) {
            width_from_ = WidthFrom::index;
            width_index_ = *it == '0' ? (++it, 0) : parse_number(it, end);
            if (width_index_ < 0) return ctx.on_error("number is too big"), it;
            ctx.check_arg_id(width_index_);
            ctx.check_dynamic_spec(width_index_);
        } else if (is_name_start(*it)) {
            const char* const start = it;
            while (it != end && (is_name_start(*it) || is_digit(*it))) ++it;
            width_from_ = WidthFrom::name;
            width_name_ = string_view(start, static_cast<std::size_t>(it - start));
            ctx.check_arg_id(width_name_);
        } else {
            ctx.on_error("invalid format string");
        }
        return it;
    }

    // The width that an argument gives, refused as fmt refuses it for a built-in integer. fmt
    // takes the 128-bit integers too, in every mode (its traits know them where the standard
    // library's do not), so the library's traits decide here; but where fmt 9 cuts a 128-bit
    // width to its low 64 bits, one past them is refused here as too big.
    template <typename Arg, typename FormatContext>
    static int width_argument(const Arg& arg, FormatContext& ctx) {
        if (!arg) ctx.on_error("argument not found");
        const char* error = nullptr;
        const int width = visit_format_arg(
            [&error](auto v) -> int {
                using T = decltype(v);
                if constexpr (hugeint::detail::is_integer<T> && !std::is_same_v<T, char>) {
                    using Magnitude = hugeint::detail::Magnitude<T>;
                    if constexpr (hugeint::detail::is_signed_integer<T>) {
                        if (v < 0) return error = "negative width", 0;
                    }
                    if (static_cast<Magnitude>(v) >
                        static_cast<Magnitude>(std::numeric_limits<int>::max())) {
                        return error = "number is too big", 0;
                    }
                    return static_cast<int>(v);
                } else {
                    return error = "width is not integer", 0;
                }
            },
            arg);
        if (error != nullptr) ctx.on_error(error);
        return width;
    }

    // Writes the fill `count` times.
    template <typename Out>
    Out write_fill(Out out, int count) const {
        for (int k = 0; k < count; ++k) {
            for (int b = 0; b < fill_size_; ++b) *out++ = fill_[b];
        }
        return out;
    }
};

}  // namespace fmt

#endif  // C++17
#endif  // HUGEINT_FMT_H
