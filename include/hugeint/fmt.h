// fmt::formatter for hugeint::HugeInt: every format that fmt takes for a built-in integer, and
// the text it writes for one.
//
// `fmt::format("{:*^+#12x}", h)` writes what fmt 9 writes for a long long of the same value; past
// 64 bits, what it writes for an __int128, and past 128 bits the same by the same rules: a fill
// of one code point ('}' too, not '{') before an alignment (<, >, ^; numbers go right by
// default, `c` left), a sign (+, -, space), `#` (the prefix 0b, 0B, 0 (not before a zero), 0x or
// 0X, after the sign: `{:#010x}` of -255 is "-0x00000ff"), `0` (zeros after the sign and prefix;
// beside an alignment, zeros in place of the fill: `{:<05}` of 42 is "42000"), a width (a number,
// or `{}`, `{0}`, `{name}` taken from an integer argument, a 128-bit one too; but one past 64
// bits, which fmt 9 cuts to its low 64 bits, is refused as too big), `L` (the locale's digit
// grouping, of decimal digits only; with `0` the zeros go before the sign as a fill: `{:08L}` of
// -42 is "00000-42") and the type: d or none, b, B, o, x, X, or c, the character of the value's
// magnitude (fmt 9's: where char is signed, `{:c}` of -65 is "A"), for a value in char's range only
// (fmt 9 casts a long long; a HugeInt has no cast, and fmt::format_error is thrown). What fmt
// refuses for a built-in integer, a precision and the other types, is refused when the format
// string is parsed, with fmt::format_error, so a format string checked at compile time (C++20, or
// FMT_STRING) does not compile with it. Every zero prints as "0". One text is not fmt's: with `0`
// beside a fill of several bytes, fmt 9 turns only the fill's first byte into '0', which leaves
// bytes that are no UTF-8; here the fill becomes "0" whole.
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
#include <locale>
#include <string_view>

#include "detail/format_field.h"
#include "hugeint.h"

namespace hugeint::detail {

// fmt's side of a HugeInt's field (see format_field.h): fmt 9's rules, its errors through the
// context's on_error (which a format string checked at compile time cannot call, so that it does
// not compile), widths from arguments by index or by name, and the context's locale.
struct FmtLibrary {
    static constexpr Quirks quirks = fmt9_quirks();

    template <typename Context>
    static constexpr void fail(Context& ctx, const char* message) {
        ctx.on_error(message);
    }

    // The argument that `{}`, `{index}` or `{name}` names for the width, `it` just past the
    // '{'; returns past the '}'.
    template <typename ParseContext>
    static constexpr const char* parse_width_argument(ParseContext& ctx, const char* it,
                                                      const char* end, FieldFormat& field) {
        if (it != end && (*it == '}' || *it == ':')) {
            field.width_from = WidthFrom::index;
            field.width = ctx.next_arg_id();
            ctx.check_dynamic_spec(field.width);
        } else if (it != end && is_format_digit(*it)) {
            field.width_from = WidthFrom::index;
            field.width = *it == '0' ? (++it, 0) : parse_format_number(it, end);
            if (field.width < 0) return fail(ctx, "number is too big"), it;
            ctx.check_arg_id(field.width);
            ctx.check_dynamic_spec(field.width);
        } else if (it != end && is_name_start(*it)) {
            const char* const start = it;
            while (it != end && (is_name_start(*it) || is_format_digit(*it))) ++it;
            field.width_from = WidthFrom::name;
            field.width_name = std::string_view(start, static_cast<std::size_t>(it - start));
            ctx.check_arg_id(fmt::string_view(start, static_cast<std::size_t>(it - start)));
        }
        if (it == end || *it != '}') return fail(ctx, "invalid format string"), it;
        return ++it;
    }

    template <typename FormatContext>
    static int width(FormatContext& ctx, const FieldFormat& field) {
        if (field.width_from == WidthFrom::index) return width_argument(ctx.arg(field.width), ctx);
        if (field.width_from == WidthFrom::name) {
            const fmt::string_view name(field.width_name.data(), field.width_name.size());
            return width_argument(ctx.arg(name), ctx);
        }
        return field.width;
    }

    // Digits one at a time, or where there are enough of them to pay for the call, by fmt's own
    // copy, which appends them to its buffer at once (fmt 9 has no public one).
    template <typename Out>
    static Out copy(const char* first, const char* last, Out out) {
        if (last - first >= 16) return fmt::detail::copy_str<char>(first, last, out);
        for (; first != last; ++first) *out++ = *first;
        return out;
    }

    // fmt 9 has no public way to the std::locale of a context.
    template <typename FormatContext>
    static std::locale locale(FormatContext& ctx) {
        return ctx.locale().template get<std::locale>();
    }

private:
    static constexpr bool is_name_start(char c) noexcept {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    }

    // The width that an argument gives, refused as fmt refuses it for a built-in integer. fmt
    // takes the 128-bit integers too, in every mode (its traits know them where the standard
    // library's do not), so the library's traits decide here; but where fmt 9 cuts a 128-bit
    // width to its low 64 bits, one past them is refused here as too big.
    template <typename Arg, typename FormatContext>
    static int width_argument(const Arg& arg, FormatContext& ctx) {
        if (!arg) ctx.on_error("argument not found");
        const char* error = nullptr;
        const int given = fmt::visit_format_arg(
            [&error](auto v) -> int {
                if constexpr (is_width_type<decltype(v)>) {
                    const int w = width_from_integer(v);
                    if (w == -1) error = "negative width";
                    if (w == -2) error = "number is too big";
                    return w;
                } else {
                    return error = "width is not integer", 0;
                }
            },
            arg);
        if (error != nullptr) ctx.on_error(error);
        return given;
    }
};

}  // namespace hugeint::detail

namespace fmt {

template <>
struct formatter<hugeint::HugeInt, char> {
    template <typename ParseContext>
    constexpr auto parse(ParseContext& ctx) -> decltype(ctx.begin()) {
        return hugeint::detail::parse_field<hugeint::detail::FmtLibrary>(ctx, field_);
    }

    template <typename FormatContext>
    auto format(const hugeint::HugeInt& value, FormatContext& ctx) const -> decltype(ctx.out()) {
        return hugeint::detail::format_field<hugeint::detail::FmtLibrary>(value, field_, ctx);
    }

private:
    hugeint::detail::FieldFormat field_;
};

}  // namespace fmt

#endif  // C++17
#endif  // HUGEINT_FMT_H
