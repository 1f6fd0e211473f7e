// fmt::formatter for hugeint::HugeInt: decimal text with fmt's fill, alignment, sign and width.
//
// `fmt::format("{:*^+12}", h)` writes what fmt writes for a built-in integer of the same value:
// the same fill (one code point), alignment (<, >, ^; numbers go right by default), sign (+, -,
// space), zero padding after the sign (`0`), width (a number, or an integer argument named by
// `{}`, the next one, by its index, `{0}`, `{1}` and so on, or by its name, `{name}`; a 128-bit
// one too, but one past 64 bits, which fmt 9 cuts to its low 64 bits, is refused as too big) and
// type (`d` or none). Everything else a built-in integer would take, a base (x, o, b), a character
// (c), `#` and `L`, and the precision that integers refuse too, is refused when the format string
// is parsed, with fmt::format_error, so a format string checked at compile time (C++20, or
// FMT_STRING) does not compile with it. Every zero prints as "0".
//
// Needs fmt 9 (Debian's libfmt-dev); the rest of the library does not use fmt.

#ifndef HUGEINT_FMT_H
#define HUGEINT_FMT_H

// First the standard, as in hugeint.h: before C++17 one line says why, not the errors below.
#if defined(_MSVC_LANG) ? _MSVC_LANG < 201703L : __cplusplus < 201703L
#error "HugeInt needs C++17 or later: compile with -std=c++17 (MSVC: /std:c++17)"
#else

#include <fmt/core.h>

#include <cstddef>

#include "detail/format_field.h"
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
        if (end - it > length && hugeint::detail::alignment_of(it[length]) != Align::none) {
            if (*it == '{') return ctx.on_error("invalid fill character '{'"), it;
            hugeint::detail::read_fill(field_, it, length);
            it += length + 1;
        } else if (hugeint::detail::alignment_of(*it) != Align::none) {
            field_.align = hugeint::detail::alignment_of(*it);
            ++it;
        }
        if (it == end) return it;

        if (hugeint::detail::read_sign(*it, field_.sign) && ++it == end) return it;
        if (*it == '#') return ctx.on_error("no alternate form for HugeInt"), it;
        // Zeros between the sign and the digits, unless an alignment is given, which then pads
        // with zeros instead of its fill, as fmt 9 does for a built-in integer (fmt writes only
        // the first byte of a longer fill as '0'; here the fill becomes "0" whole).
        if (*it == '0') {
            if (field_.align == Align::none) field_.align = Align::numeric;
            field_.fill[0] = '0';
            field_.fill_size = 1;
            if (++it == end) return it;
        }

        if (hugeint::detail::is_format_digit(*it)) {
            width_ = hugeint::detail::parse_format_number(it, end);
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

        return hugeint::detail::write_field(ctx.out(), value, field_, width);
    }

private:
    using Align = hugeint::detail::Align;
    // Where the width comes from: the format string, or an argument by index or by name.
    enum class WidthFrom : unsigned char { text, index, name };

    hugeint::detail::FieldFormat field_;
    int width_ = 0;
    WidthFrom width_from_ = WidthFrom::text;
    int width_index_ = 0;
    string_view width_name_;

    static constexpr bool is_name_start(char c) noexcept {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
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
    // The argument that `{}`, `{index}` or `{name}` names for the width, `it` just past the '{';
    // returns where the name or index ends.
    template <typename ParseContext>
    constexpr const char* parse_width_argument(ParseContext& ctx, const char* it, const char* end) {
        if (it == end) return it;
        if (*it == '}' || *it == ':') {
            width_from_ = WidthFrom::index;
            width_index_ = ctx.next_arg_id();
            ctx.check_dynamic_spec(width_index_);
        } else if (hugeint::detail::is_format_digit(*it)) {
            width_from_ = WidthFrom::index;
            width_index_ = *it == '0' ? (++it, 0) : hugeint::detail::parse_format_number(it, end);
            if (width_index_ < 0) return ctx.on_error("number is too big"), it;
            ctx.check_arg_id(width_index_);
            ctx.check_dynamic_spec(width_index_);
        } else if (is_name_start(*it)) {
            const char* const start = it;
            while (it != end && (is_name_start(*it) || hugeint::detail::is_format_digit(*it))) ++it;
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
                if constexpr (hugeint::detail::is_width_type<decltype(v)>) {
                    const int w = hugeint::detail::width_from_integer(v);
                    if (w == -1) error = "negative width";
                    if (w == -2) error = "number is too big";
                    return w;
                } else {
                    return error = "width is not integer", 0;
                }
            },
            arg);
        if (error != nullptr) ctx.on_error(error);
        return width;
    }
};

}  // namespace fmt

#endif  // C++17
#endif  // HUGEINT_FMT_H
