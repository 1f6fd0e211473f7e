// std::formatter for hugeint::HugeInt: decimal text with std::format's fill, alignment, sign and
// width.
//
// `std::format("{:*^+12}", h)` writes what std::format writes for a long long of the same value,
// by std::format's rules: a fill of one code point, not '{' or '}', before an alignment (<, >,
// ^; numbers go right by default), a sign (+, -, space), `#` (which adds nothing to decimal
// digits), zero padding after the sign (`0`, ignored where an alignment is given), a width (a
// number, or an argument of a standard integer type named by `{}`, the next one, or by its index,
// `{0}`, `{1}` and so on) and the type `d` or none. A precision, `L` and the other presentations of
// an integer (b, B, o, x, X, c) are refused with std::format_error when the format string is
// parsed, so a constant format string with one of them does not compile. Every zero prints as "0".
//
// Where the standard library has no std::format (no __cpp_lib_format, as with libstdc++ 12, or
// before C++20), this header declares nothing.

#ifndef HUGEINT_FORMAT_H
#define HUGEINT_FORMAT_H

#include "hugeint.h"

#if __has_include(<version>)
#include <version>
#endif

#if defined(__cpp_lib_format)

#include <cstddef>
#include <format>
#include <string_view>

#include "detail/format_field.h"

namespace std {

template <>
struct formatter<hugeint::HugeInt, char> {
    template <typename ParseContext>
    constexpr typename ParseContext::iterator parse(ParseContext& ctx) {
        using hugeint::detail::alignment_of;
        auto it = ctx.begin();
        const auto end = ctx.end();
        if (it == end || *it == '}') return it;

        // A fill of one code point before an alignment, or an alignment alone. The format string
        // is read as UTF-8: bytes that are not a code point there are an error.
        const int length = code_point_length(it, end);
        if (length == 0) throw format_error("HugeInt: the format is not valid UTF-8");
        if (end - it > length && alignment_of(it[length]) != Align::none) {
            if (*it == '{') throw format_error("HugeInt: '{' cannot be the fill");
            hugeint::detail::read_fill(field_, it, length);
            it += length + 1;
        } else if (alignment_of(*it) != Align::none) {
            field_.align = alignment_of(*it);
            ++it;
        }
        if (it == end) return it;

        if (hugeint::detail::read_sign(*it, field_.sign) && ++it == end) return it;
        // The alternate form adds nothing to decimal digits.
        if (*it == '#' && ++it == end) return it;
        // Zeros between the sign and the digits; with an alignment given, `0` changes nothing.
        if (*it == '0') {
            if (field_.align == Align::none) field_.align = Align::numeric;
            if (++it == end) return it;
        }

        if (*it == '0') throw format_error("HugeInt: the width begins with 0");
        if (hugeint::detail::is_format_digit(*it)) {
            width_ = hugeint::detail::parse_format_number(it, end);
            if (width_ < 0) throw format_error("HugeInt: the width is too large");
        } else if (*it == '{') {
            it = parse_width_argument(ctx, it + 1, end);
        }
        if (it == end) return it;

        if (*it == '.') throw format_error("HugeInt: an integer takes no precision");
        if (*it == 'L') throw format_error("HugeInt: no locale-specific form");
        if (string_view("bBoxXc").find(*it) != string_view::npos) {
            throw format_error("HugeInt: the only presentation is decimal (d)");
        }
        if (*it == 'd') ++it;
        if (it != end && *it != '}') throw format_error("HugeInt: the format is not valid");
        return it;
    }

    template <typename FormatContext>
    typename FormatContext::iterator format(const hugeint::HugeInt& value,
                                            FormatContext& ctx) const {
        const int width = width_from_argument_ ? width_argument(ctx.arg(width_index_)) : width_;
        return hugeint::detail::write_field(ctx.out(), value, field_, width);
    }

private:
    using Align = hugeint::detail::Align;

    hugeint::detail::FieldFormat field_;
    int width_ = 0;
    bool width_from_argument_ = false;
    size_t width_index_ = 0;

    // The bytes of the UTF-8 code point at `it`: a Unicode scalar value in its shortest form, or
    // 0 where the bytes there are not one.
    template <typename It>
    static constexpr int code_point_length(It it, It end) noexcept {
        const auto lead = static_cast<unsigned char>(*it);
        if (lead < 0x80) return 1;
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || lead > 0xF7 || end - it < length) return 0;
        unsigned value = lead & (0x7FU >> length);
        for (int k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(it[k]);
            if ((byte & 0xC0U) != 0x80U) return 0;
            value = value << 6U | (byte & 0x3FU);
        }
        constexpr unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
        const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
        return value < least[length] || value > 0x10FFFF || surrogate ? 0 : length;
    }

    // The argument that `{}` or `{index}` names for the width, `it` just past the '{'; returns
    // past the '}'.
    template <typename ParseContext, typename It>
    constexpr It parse_width_argument(ParseContext& ctx, It it, It end) {
        if (it != end && *it == '}') {
            width_index_ = ctx.next_arg_id();
        } else if (it != end && *it == '0') {
            ++it;
            ctx.check_arg_id(0);
        } else if (it != end && hugeint::detail::is_format_digit(*it)) {
            const int index = hugeint::detail::parse_format_number(it, end);
            if (index < 0) throw format_error("HugeInt: the argument index is too large");
            width_index_ = static_cast<size_t>(index);
            ctx.check_arg_id(width_index_);
        } else {
            throw format_error("HugeInt: the width's argument index is not valid");
        }
        if (it == end || *it != '}')
            throw format_error("HugeInt: the width's argument index is not valid");
        // Where the library can, the argument's type is checked at compile time too (C++26).
        if constexpr (requires { ctx.check_dynamic_spec_integral(width_index_); }) {
            ctx.check_dynamic_spec_integral(width_index_);
        }
        width_from_argument_ = true;
        return ++it;
    }

    // The width that an argument gives: a standard integer type's value (not bool, a character or
    // a 128-bit integer) in int's range, not negative.
    template <typename Arg>
    static int width_argument(const Arg& arg) {
        const auto visitor = [](auto v) -> int {
            using T = decltype(v);
            if constexpr (hugeint::detail::is_width_type<T> && sizeof(T) <= sizeof(long long)) {
                const int width = hugeint::detail::width_from_integer(v);
                if (width == -1) throw format_error("HugeInt: the width is negative");
                if (width == -2) throw format_error("HugeInt: the width is too large");
                return width;
            } else {
                throw format_error("HugeInt: the width's argument is missing or not an integer");
            }
        };
        // C++26 visits with a member; the free function it deprecates is for the standards before.
        if constexpr (requires { arg.visit(visitor); }) {
            return arg.visit(visitor);
        } else {
            return visit_format_arg(visitor, arg);
        }
    }
};

}  // namespace std

#endif  // __cpp_lib_format

#endif  // HUGEINT_FORMAT_H
