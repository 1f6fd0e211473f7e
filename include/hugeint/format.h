// std::formatter for hugeint::HugeInt: every set of format options that std::format takes for a
// long long, and the text it writes for one.
//
// `std::format("{:*^+#12x}", h)` writes what std::format writes for a long long of the same
// value; past 64 bits, what libc++ writes for an __int128, and past 128 bits the same by the same
// rules. By std::format's rules: a fill of one code point, not '{' or '}', before an alignment (<,
// >, ^; numbers go right by default, `c` left), a sign (+, -, space), `#` (the prefix 0b, 0B, 0
// (not before a zero), 0x or 0X, after the sign: `{:#010x}` of -255 is "-0x00000ff"), `0` (zeros
// after the sign and prefix, ignored where an alignment is given: `{:<05}` of 42 is "42   "), a
// width (a number that does not begin with 0, or `{}` or an index such as `{0}`, taken from an
// argument of a standard integer type), `L` (the locale's digit grouping, in every base, the zeros
// of `0` after the prefix; the locale's group sizes read as libc++ 19 reads them) and the type: d
// or none, b, B, o, x, X, or c, the character of a value in char's range (another is an error, as
// for a long long), which takes no sign, `#` or `0`. A precision and the other types are refused
// with std::format_error when the format string is parsed, so a constant format string with one of
// them does not compile. Every zero prints as "0".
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
#include <locale>

#include "detail/format_field.h"

namespace hugeint::detail {

// std::format's side of a HugeInt's field (see format_field.h): its rules, std::format_error,
// widths from arguments by index, and the context's locale.
struct StdFormatLibrary {
    static constexpr Quirks quirks = std_format_quirks();

    // Not constexpr: met while a constant format string is checked, the call is the error, and
    // the compiler shows it with its message.
    template <typename Context>
    [[noreturn]] static void fail(Context& /*ctx*/, const char* message) {
        throw std::format_error(message);
    }

    // The argument that `{}` or `{index}` names for the width, `it` just past the '{'; returns
    // past the '}'.
    template <typename ParseContext, typename It>
    static constexpr It parse_width_argument(ParseContext& ctx, It it, It end, FieldFormat& field) {
        if (it != end && *it == '}') {
            field.width = static_cast<int>(ctx.next_arg_id());
        } else if (it != end && *it == '0') {
            ++it;
            field.width = 0;
            ctx.check_arg_id(0);
        } else if (it != end && is_format_digit(*it)) {
            field.width = parse_format_number(it, end);
            if (field.width < 0) fail(ctx, "HugeInt: the argument index is too large");
            ctx.check_arg_id(static_cast<std::size_t>(field.width));
        } else {
            fail(ctx, "HugeInt: the width's argument index is not valid");
        }
        if (it == end || *it != '}') fail(ctx, "HugeInt: the width's argument index is not valid");
        // Where the library can, the argument's type is checked at compile time too (C++26).
        if constexpr (requires { ctx.check_dynamic_spec_integral(std::size_t{}); }) {
            ctx.check_dynamic_spec_integral(static_cast<std::size_t>(field.width));
        }
        field.width_from = WidthFrom::index;
        return ++it;
    }

    // The width that an argument gives: one of a standard integer type (not bool, a character
    // or a 128-bit integer) in int's range, not negative.
    template <typename FormatContext>
    static int width(FormatContext& ctx, const FieldFormat& field) {
        if (field.width_from != WidthFrom::index) return field.width;
        const auto visitor = [&ctx](auto v) -> int {
            using T = decltype(v);
            if constexpr (is_width_type<T> && sizeof(T) <= sizeof(long long)) {
                const int given = width_from_integer(v);
                if (given == -1) fail(ctx, "HugeInt: the width is negative");
                if (given == -2) fail(ctx, "HugeInt: the width is too large");
                return given;
            } else {
                fail(ctx, "HugeInt: the width's argument is missing or not an integer");
            }
        };
        const auto arg = ctx.arg(static_cast<std::size_t>(field.width));
        // C++26 visits with a member; the free function it deprecates is for the standards
        // before.
        if constexpr (requires { arg.visit(visitor); }) {
            return arg.visit(visitor);
        } else {
            return std::visit_format_arg(visitor, arg);
        }
    }

    template <typename FormatContext>
    static std::locale locale(FormatContext& ctx) {
        return ctx.locale();
    }

    // One character at a time: the context's output takes no more at once by a public way.
    template <typename Out>
    static constexpr Out copy(const char* first, const char* last, Out out) {
        for (; first != last; ++first) *out++ = *first;
        return out;
    }
};

}  // namespace hugeint::detail

namespace std {

template <>
struct formatter<hugeint::HugeInt, char> {
    template <typename ParseContext>
    constexpr typename ParseContext::iterator parse(ParseContext& ctx) {
        return hugeint::detail::parse_field<hugeint::detail::StdFormatLibrary>(ctx, field_);
    }

    template <typename FormatContext>
    typename FormatContext::iterator format(const hugeint::HugeInt& value,
                                            FormatContext& ctx) const {
        return hugeint::detail::format_field<hugeint::detail::StdFormatLibrary>(value, field_, ctx);
    }

private:
    hugeint::detail::FieldFormat field_;
};

}  // namespace std

#endif  // __cpp_lib_format

#endif  // HUGEINT_FORMAT_H
