// fmt formatting of HugeInt: the text fmt writes for a built-in integer (a long long, or an
// __int128 past 64 bits) under every format, in every presentation and with a locale's digit
// grouping; for values past 128 bits, GMP's digits with the options applied by the test's
// reference; and the formats refused.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <climits>
#include <locale>
#include <string>
#include <vector>

#include "format_values.h"
#include "hugeint/fmt.h"
#include "hugeint/hugeint.h"

namespace {

using hugeint::HugeInt;

static_assert(fmt::is_formattable<HugeInt>::value);

// The text fmt writes for `value` under `format`, with `width` as the second argument, or
// "error" where it throws fmt::format_error.
template <typename T, typename W = int>
std::string formatted(const char* format, const T& value, const W& width = 9) {
    try {
        return fmt::format(fmt::runtime(format), value, width);
    } catch (const fmt::format_error&) {
        return "error";
    }
}

// The same with the locale `locale`.
template <typename T>
std::string formatted(const std::locale& locale, const char* format, const T& value) {
    try {
        return fmt::format(locale, fmt::runtime(format), value, 9);
    } catch (const fmt::format_error&) {
        return "error";
    }
}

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
    EXPECT_EQ(fmt::format("{:#x}|{:08b}|{:+#o}|{:X}|{:c}|{:L}", HugeInt(255), HugeInt(5),
                          HugeInt(8), HugeInt(-255), HugeInt(72), HugeInt(7)),
              "0xff|00000101|+010|-FF|H|7");
    EXPECT_EQ(fmt::format(FMT_STRING("{:#B}|{:^#9x}"), HugeInt(-2), HugeInt(171)),
              "-0B10|  0xab   ");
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

// Every presentation with every option beside it, against a long long and an __int128 of the
// same value; the formats fmt refuses for them are refused alike.
TEST(Fmt, EveryPresentationAsForBuiltInIntegers) {
    for (const char* format : integer_formats()) {
        for (const Value& v : values()) {
            SCOPED_TRACE(std::string(format) + " " + std::to_string(v.built_in));
            EXPECT_EQ(formatted(format, v.huge), formatted(format, v.built_in));
        }
#if defined(__SIZEOF_INT128__)
        for (const WideValue& v : wide_values()) {
            SCOPED_TRACE(std::string(format) + " " + fmt::format("{}", v.built_in));
            EXPECT_EQ(formatted(format, v.huge), formatted(format, v.built_in));
        }
#endif
    }
}

// `L` groups decimal digits by the locale, in fmt's way, in each locale of grouping_locales();
// the other presentations are written as without it.
TEST(Fmt, DigitGroupingAsForBuiltInIntegers) {
    for (const std::locale& locale : grouping_locales()) {
        SCOPED_TRACE(std::use_facet<std::numpunct<char>>(locale).grouping());
        for (const char* format : integer_formats()) {
            for (const Value& v : values()) {
                SCOPED_TRACE(std::string(format) + " " + std::to_string(v.built_in));
                EXPECT_EQ(formatted(locale, format, v.huge), formatted(locale, format, v.built_in));
            }
#if defined(__SIZEOF_INT128__)
            for (const WideValue& v : wide_values()) {
                SCOPED_TRACE(std::string(format) + " " + fmt::format("{}", v.built_in));
                EXPECT_EQ(formatted(locale, format, v.huge), formatted(locale, format, v.built_in));
            }
#endif
        }
    }
}

// Without a locale argument, `L` takes the global locale's grouping, as for a built-in integer.
TEST(Fmt, DigitGroupingOfTheGlobalLocale) {
    const std::locale before = std::locale::global(grouping_locale("\3", ','));
    for (const Value& v : values()) {
        SCOPED_TRACE(v.built_in);
        EXPECT_EQ(formatted("{:L}", v.huge), formatted("{:L}", v.built_in));
        EXPECT_EQ(formatted("{:+015L}", v.huge), formatted("{:+015L}", v.built_in));
    }
    EXPECT_EQ(fmt::format("{:L}", HugeInt(-1234567)), "-1,234,567");
    std::locale::global(before);
    EXPECT_EQ(fmt::format("{:L}", HugeInt(-1234567)), "-1234567");
}

// `c` writes the character of a value in char's range as fmt does for a long long (of the
// magnitude: fmt 9 writes 'A' for -65), with every option beside it; a value outside char's
// range, which fmt 9 casts, is an error.
TEST(Fmt, Character) {
    for (const char* format : character_formats()) {
        for (long long c = CHAR_MIN; c <= CHAR_MAX; ++c) {
            SCOPED_TRACE(std::string(format) + " " + std::to_string(c));
            EXPECT_EQ(formatted(format, HugeInt(c)), formatted(format, c));
        }
        const HugeInt outside[] = {HugeInt(CHAR_MIN) - 1, HugeInt(CHAR_MAX) + 1,
                                   HugeInt(1000),         HugeInt(-1000),
                                   HugeInt(LLONG_MIN),    HugeInt(std::string(127, '9'))};
        for (const HugeInt& h : outside) {
            SCOPED_TRACE(std::string(format) + " " + fmt::format("{}", h));
            EXPECT_EQ(formatted(format, h), "error");
        }
    }
    EXPECT_EQ(fmt::format("{:c}|{:^5c}", HugeInt(65), HugeInt('z')), "A|  z  ");
    if (CHAR_MIN < 0) {  // where char is signed
        EXPECT_EQ(fmt::format("{:c}", HugeInt(-65)), "A");
    }
}

// The texts fmt 9 writes for a long long that std::format would not: `0` beside an alignment
// pads with zeros on that side, `L` with `0` pads before the sign, and the prefix comes after
// the sign.
TEST(Fmt, TheTextOfFmt9) {
    EXPECT_EQ(fmt::format("{:<05}", HugeInt(42)), "42000");
    EXPECT_EQ(fmt::format("{:08L}", HugeInt(-42)), "00000-42");
    EXPECT_EQ(fmt::format("{:#010x}", HugeInt(-255)), "-0x00000ff");
    EXPECT_EQ(fmt::format("{:<#010x}", HugeInt(-255)), "-0xff00000");
    EXPECT_EQ(fmt::format("{:#o}|{:#x}|{:#B}", HugeInt(0), HugeInt(0), HugeInt(5)), "0|0x0|0B101");
    EXPECT_EQ(
        fmt::format(grouping_locale("\3", ','), "{:L}|{:Lx}", HugeInt(1234567), HugeInt(1234567)),
        "1,234,567|12d687");
    EXPECT_EQ(fmt::format("{:}<6x}", HugeInt(255)), "ff}}}}");
}

#if HUGEINT_GMP_TESTS
// Values of every length to 127 digits in every base, against GMP's digits with the options
// applied by reference_text() and fmt's padding of that text as a string; and `c`, which only
// the shortest take.
TEST(Fmt, LongValuesInEveryBase) {
    std::vector<LongCase> cases = long_cases();
    // fmt's own: no grouping but in decimal; zeros before the sign with `L`, and beside an
    // alignment.
    cases.push_back({"{:Lx}", 16, false, '-', "", '\0', 0, "{}"});
    cases.push_back({"{:0180L}", 10, false, '-', "", ',', 0, "{:0>180}"});
    cases.push_back({"{:<#0150x}", 16, false, '-', "0x", '\0', 0, "{:0<150}"});
    const std::locale& locale = grouping_locales()[0];
    for (const LongValue& v : long_values()) {
        SCOPED_TRACE(v.text);
        for (const LongCase& c : cases) {
            SCOPED_TRACE(c.format);
            const std::string text =
                reference_text(v.negative, c.sign, c.prefix, gmp_digits(v.text, c.base, c.upper),
                               c.separator, c.zero_width);
            const std::string expected = fmt::format(fmt::runtime(c.padded), text);
            EXPECT_EQ(formatted(locale, c.format, v.huge), expected);
            // The reference, checked against fmt where a long long holds the value.
            if (v.digits.size() < 19) {
                EXPECT_EQ(formatted(locale, c.format, std::stoll(v.text)), expected);
            }
        }
        const bool in_range =
            v.digits.size() < 4 && std::stoi(v.text) >= CHAR_MIN && std::stoi(v.text) <= CHAR_MAX;
        EXPECT_EQ(formatted("{:c}", v.huge),
                  in_range ? formatted("{:c}", std::stoll(v.text)) : "error");
    }
}
#endif

// The formats fmt refuses for a built-in integer are refused when the format is parsed: a
// precision, other types, a bad fill, a width past int's range, a width argument that is
// missing.
TEST(Fmt, RefusedFormats) {
    const char* const refused[] = {
        "{:.2}",  "{:.0}", "{:5.2d}", "{:s}",   "{:e}",   "{:f}",           "{:g}",
        "{:a}",   "{:p}",  "{:?}",    "{:dd}",  "{:d5}",  "{:{<5}",         "{:99999999999}",
        "{:=5}",  "{:{}}", "{:{1}}",  "{:{w}}", "{:{x}",  "{:{0x}}",        "{:#.2x}",
        "{:.1c}", "{:xL}", "{:L.3}",  "{:#L5}", "{:Lx#}", "{:x99999999999}"};
    for (const char* format : refused) {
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
