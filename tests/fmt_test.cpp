// fmt formatting of HugeInt: the text fmt writes for a built-in integer under every accepted
// format, and the formats refused.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "format_values.h"
#include "hugeint/fmt.h"
#include "hugeint/hugeint.h"

namespace {

using hugeint::HugeInt;

static_assert(fmt::is_formattable<HugeInt>::value);

// Fill (ASCII, '}' and multi-byte code points), alignment, sign, zero padding, width and type,
// alone and together, and with text around the field.
TEST(Fmt, AsForBuiltInIntegers) {
    const char* const formats[] = {
        "{}",     "{:d}",    "{:5}",    "{:<5}",  "{:>5}",     "{:^5}",   "{:^6}",
        "{:*<7}", "{:*>7}",  "{:*^7}",  "{:*^8}", "{:+}",      "{:-}",    "{: }",
        "{:+5}",  "{: <6}",  "{:-^9}",  "{:05}",  "{:+05}",    "{: 05}",  "{:-05}",
        "{:<05}", "{:x>05}", "{:*^08}", "{:0}",   "{:00}",     "{:1}",    "{:x^+9d}",
        "{:é^9}", "{:→<7}",  "{:😀>6}",  "{:}<5}", "{:>+020d}", "{:025}",  "[{:<3}|{}]",
        "{:<}",   "{:^}",    "{:+d}",   "{:d<6}", "{:0<+8}",   "{: ^ 6}", "{:1^+9}",
    };
    for (const char* format : formats) {
        for (const Value& v : values()) {
            SCOPED_TRACE(std::string(format) + " " + std::to_string(v.built_in));
            EXPECT_EQ(fmt::format(fmt::runtime(format), v.huge, v.huge),
                      fmt::format(fmt::runtime(format), v.built_in, v.built_in));
        }
    }
}

// Widths from an argument: the next one, one by index and one by name.
TEST(Fmt, WidthFromAnArgument) {
    const char* const formats[] = {"{:{}}",    "{:0{}}",  "{:*^{}}",
                                   "{:+<{}d}", "{0:{1}}", "{0:_>{1}}"};
    for (const char* format : formats) {
        for (const Value& v : values()) {
            for (const int width : {0, 1, 6, 25}) {
                SCOPED_TRACE(std::string(format) + " " + std::to_string(v.built_in));
                EXPECT_EQ(fmt::format(fmt::runtime(format), v.huge, width),
                          fmt::format(fmt::runtime(format), v.built_in, width));
            }
        }
        EXPECT_EQ(fmt::format(fmt::runtime(format), HugeInt(-5), 4U),
                  fmt::format(fmt::runtime(format), -5LL, 4U));
    }
    for (const Value& v : values()) {
        EXPECT_EQ(fmt::format("{:^{w}}", v.huge, fmt::arg("w", 9LL)),
                  fmt::format("{:^{w}}", v.built_in, fmt::arg("w", 9LL)));
    }
#if defined(__SIZEOF_INT128__)
    // fmt takes a 128-bit integer too, also where std::is_integral says it is none (-std=c++17).
    __extension__ typedef __int128 Int128;  // NOLINT(modernize-use-using): no `using` takes it
    EXPECT_EQ(fmt::format("{:{}}", HugeInt(-5), Int128(4)), fmt::format("{:{}}", -5LL, Int128(4)));
#endif
}

// Checked at compile time where the compiler does it (C++20), then formatted.
TEST(Fmt, CheckedFormatStrings) {
    EXPECT_EQ(fmt::format("{:*^+12}", HugeInt(-123)), "****-123****");
    EXPECT_EQ(fmt::format(FMT_STRING("{:08}|{:{}}"), HugeInt(-123), HugeInt(5), 3), "-0000123|  5");
    EXPECT_EQ(fmt::to_string(HugeInt(99)), "99");
}

// `0` with an alignment pads with zeros in place of the fill, as fmt 9 does for a built-in
// integer; a fill of several bytes is replaced whole, where fmt 9 replaces only its first byte.
TEST(Fmt, ZeroPaddingReplacesAFillOfSeveralBytes) {
    EXPECT_EQ(fmt::format("{:é<06}", HugeInt(-42)), "-42000");
    EXPECT_EQ(fmt::format("{:😀^07}", HugeInt(42)), "0042000");
}

// Values of every length to 127 digits, against the padding fmt gives their text as a string.
TEST(Fmt, LongValues) {
    for (const LongValue& v : long_values()) {
        SCOPED_TRACE(v.text);
        const HugeInt& h = v.huge;
        const std::string& text = v.text;
        const bool negative = v.negative;
        EXPECT_EQ(fmt::format("{}", h), text);
        EXPECT_EQ(fmt::format("{:+}", h), negative ? text : "+" + text);
        EXPECT_EQ(fmt::format("{: }", h), negative ? text : " " + text);
        EXPECT_EQ(fmt::format("{:135}", h), fmt::format("{:>135}", text));
        EXPECT_EQ(fmt::format("{:<129}", h), fmt::format("{:<129}", text));
        EXPECT_EQ(fmt::format("{:é^131}", h), fmt::format("{:é^131}", text));
        EXPECT_EQ(fmt::format("{:{}}", h, 3), fmt::format("{:>3}", text));
        const std::string sign = negative ? "-" : "";
        EXPECT_EQ(fmt::format("{:0130}", h), sign + std::string(130 - text.size(), '0') + v.digits);
    }
}

// A base, a character, `#` and `L`, which a built-in integer takes, are refused when the format
// is parsed; so are the formats fmt refuses for a built-in integer too: a precision, other
// types, a bad fill, a width past int's range, a width argument that is missing.
TEST(Fmt, RefusedFormats) {
    const char* const refused[] = {"{:x}", "{:X}", "{:b}",  "{:B}", "{:o}",
                                   "{:c}", "{:#}", "{:#d}", "{:L}", "{:5L}"};
    const char* const refused_for_built_in_too[] = {
        "{:.2}", "{:.0}", "{:5.2d}", "{:s}",   "{:e}",  "{:f}",   "{:g}",
        "{:a}",  "{:p}",  "{:?}",    "{:dd}",  "{:d5}", "{:{<5}", "{:99999999999}",
        "{:=5}", "{:{}}", "{:{1}}",  "{:{w}}", "{:{x}", "{:{0x}}"};
    for (const char* format : refused) {
        SCOPED_TRACE(format);
        EXPECT_THROW((void)fmt::format(fmt::runtime(format), HugeInt(42)), fmt::format_error);
    }
    for (const char* format : refused_for_built_in_too) {
        SCOPED_TRACE(format);
        EXPECT_THROW((void)fmt::format(fmt::runtime(format), HugeInt(42)), fmt::format_error);
        EXPECT_THROW((void)fmt::format(fmt::runtime(format), 42LL), fmt::format_error);
    }
}

// A width argument that is no integer, or negative, or past int's range, or missing, as for a
// built-in integer. (Where the format string is checked at compile time, the first three do not
// compile.)
TEST(Fmt, RefusedWidthArguments) {
    const auto refuses = [](auto width) {
        EXPECT_THROW((void)fmt::format(fmt::runtime("{:{}}"), HugeInt(1), width),
                     fmt::format_error);
        EXPECT_THROW((void)fmt::format(fmt::runtime("{:{}}"), 1LL, width), fmt::format_error);
    };
    refuses("5");
    refuses(5.0);
    refuses('5');
    refuses(true);
    refuses(-1);
    refuses(1LL << 31);
    refuses(~0ULL);
#if defined(__SIZEOF_INT128__)
    __extension__ typedef __int128 Int128;  // NOLINT(modernize-use-using): no `using` takes it
    refuses(-Int128(1));
    refuses(Int128(1) << 31);
#endif
    EXPECT_THROW((void)fmt::format(fmt::runtime("{:{w}}"), HugeInt(1), fmt::arg("v", 3)),
                 fmt::format_error);
}

#if defined(__SIZEOF_INT128__)
// A width from a 128-bit integer is taken as fmt takes it for a built-in integer, in every mode
// (fmt knows these types where the standard library does not); past 64 bits, where fmt 9 keeps
// only the low 64 bits of a width, it is refused as too big.
TEST(Fmt, WidthFromA128BitInteger) {
    __extension__ using Int128 = __int128;
    __extension__ using UInt128 = unsigned __int128;
    for (const char* format : {"{:{}}", "{:*^{}}", "{0:{1}}"}) {
        for (const Value& v : values()) {
            for (const int width : {0, 1, 6, 25}) {
                SCOPED_TRACE(std::string(format) + " " + std::to_string(v.built_in));
                EXPECT_EQ(fmt::format(fmt::runtime(format), v.huge, Int128{width}),
                          fmt::format(fmt::runtime(format), v.built_in, Int128{width}));
                EXPECT_EQ(fmt::format(fmt::runtime(format), v.huge, UInt128(width)),
                          fmt::format(fmt::runtime(format), v.built_in, UInt128(width)));
            }
        }
    }
    EXPECT_EQ(fmt::format("{:^{w}}", HugeInt(-5), fmt::arg("w", Int128{5})), " -5  ");
    EXPECT_EQ(
        fmt::format(FMT_STRING("{:{}}|{:{}}"), HugeInt(-5), Int128{4}, HugeInt(7), UInt128{2}),
        "  -5| 7");

    const auto message = [](auto width) -> std::string {
        try {
            static_cast<void>(fmt::format(fmt::runtime("{:{}}"), HugeInt(1), width));
        } catch (const fmt::format_error& e) {
            return e.what();
        }
        return "accepted";
    };
    const auto refused_as_for_built_in = [&message](auto width) {
        std::string built_in = "accepted";
        try {
            static_cast<void>(fmt::format(fmt::runtime("{:{}}"), 1LL, width));
        } catch (const fmt::format_error& e) {
            built_in = e.what();
        }
        EXPECT_NE(built_in, "accepted");
        EXPECT_EQ(message(width), built_in);
    };
    const UInt128 two_to_64 = UInt128{1} << 64U;
    refused_as_for_built_in(Int128{-1});
    refused_as_for_built_in(-static_cast<Int128>(two_to_64));
    refused_as_for_built_in(Int128{1} << 31U);
    refused_as_for_built_in(two_to_64 - 1);
    for (const UInt128 width : {two_to_64, two_to_64 + 5, ~UInt128{0}}) {
        EXPECT_EQ(message(width), "number is too big");
        EXPECT_EQ(message(static_cast<Int128>(width >> 1U)), "number is too big");
    }
}
#endif

}  // namespace
