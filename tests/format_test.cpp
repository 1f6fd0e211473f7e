// std::format of HugeInt: the text std::format writes for a long long (or an __int128 past 64
// bits, where the library formats one) under every set of format options, by std::format's
// rules, in every presentation and with a locale's digit grouping; for values past 128 bits,
// GMP's digits with the options applied by the test's reference; and the options refused. Where
// the standard library has no std::format, <hugeint/format.h> declares nothing and the test says
// it skipped.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "hugeint/format.h"
#include "hugeint/hugeint.h"

#if defined(__cpp_lib_format)

#include <climits>
#include <format>
#include <limits>
#include <locale>
#include <type_traits>
#include <vector>

#include "format_values.h"

namespace {

using hugeint::HugeInt;

#if defined(__cpp_lib_format_ranges)
static_assert(std::formattable<HugeInt, char>);
#endif

// The text std::format writes for `value` under `format`, with `width` as the second argument,
// or "error" where it throws std::format_error.
template <typename T, typename W = int>
std::string formatted(std::string_view format, const T& value, const W& width = 9) {
    try {
        return std::vformat(format, std::make_format_args(value, width));
    } catch (const std::format_error&) {
        return "error";
    }
}

// The same with the locale `locale`.
template <typename T>
std::string formatted(const std::locale& locale, std::string_view format, const T& value) {
    const int width = 9;
    try {
        return std::vformat(locale, format, std::make_format_args(value, width));
    } catch (const std::format_error&) {
        return "error";
    }
}

#if defined(__SIZEOF_INT128__)
// Whether the library formats an __int128 (libc++ does, as an extension).
constexpr bool formats_int128 = std::is_default_constructible_v<std::formatter<Int128, char>>;
#endif

// Fill (ASCII, multi-byte code points), alignment, sign, `#`, zero padding, width and type, alone
// and together, and with text around the field; those that std::format refuses for a long long
// too (a precision, a width of 0 or past int's range, a bad fill) must be refused alike.
TEST(StdFormat, AsForLongLong) {
    const char* const formats[] = {
        "{}",
        "{:d}",
        "{:5}",
        "{:<5}",
        "{:>5}",
        "{:^5}",
        "{:^6}",
        "{:*<7}",
        "{:*>7}",
        "{:*^7}",
        "{:*^8}",
        "{:+}",
        "{:-}",
        "{: }",
        "{:+5}",
        "{: <6}",
        "{:-^9}",
        "{:#}",
        "{:#d}",
        "{:+#8d}",
        "{:05}",
        "{:+05}",
        "{: 05}",
        "{:-05}",
        "{:#06}",
        "{:0}",
        "{:+0}",
        "{:<05}",
        "{:x>05}",
        "{:*^08}",
        "{:0<+8}",
        "{:1}",
        "{:x^+9d}",
        "{:é^9}",
        "{:→<7}",
        "{:😀>6}",
        "{:>+020d}",
        "{:025}",
        "[{:<3}|{}]",
        "{:<}",
        "{:^}",
        "{:d<6}",
        "{: ^ 6}",
        "{:1^+9}",
        "{:\x7f>4}",
        "{::^5}",
        "{:0^5}",
        "{:00}",
        "{:05.2}",
        "{:.0}",
        "{:}<5}",
        "{:{<5}",
        "{:=5}",
        "{:+-5}",
        "{:0+5}",
        "{:#+5}",
        "{:5+}",
        "{:2147483648}",
        "{:\xc3<5}",
        "{:\xed\xa0\x80<5}",
        "{:\xc0\xaa<5}",
        "{:dd}",
    };
    for (const char* format : formats) {
        for (const Value& v : values()) {
            SCOPED_TRACE(std::string(format) + " " + std::to_string(v.built_in));
            EXPECT_EQ(formatted(format, v.huge), formatted(format, v.built_in));
        }
    }
}

// Where std::format's rules and fmt 9's differ, std's hold: `0` is ignored beside an alignment,
// `#` adds nothing to decimal digits, '}' is no fill and a width does not begin with 0.
TEST(StdFormat, RulesOfStdNotOfFmt) {
    EXPECT_EQ(std::format("{:<05}", HugeInt(1)), "1    ");
    EXPECT_EQ(std::format("{:*^07}", HugeInt(-42)), "**-42**");
    EXPECT_EQ(std::format("{:é>+06}", HugeInt(42)), "ééé+42");
    EXPECT_EQ(std::format("{:#}|{:#06}", HugeInt(42), HugeInt(-42)), "42|-00042");
    EXPECT_EQ(formatted("{:}<5}", HugeInt(1)), "error");
    EXPECT_EQ(formatted("{:00}", HugeInt(1)), "error");
}

// Widths from an argument, the next one or one by index, of every standard integer type.
TEST(StdFormat, WidthFromAnArgument) {
    const char* const formats[] = {"{:{}}",   "{:0{}}",    "{:*^{}}",    "{:+<{}d}",
                                   "{0:{1}}", "{0:_>{1}}", "{0:{1}}|{1}"};
    for (const char* format : formats) {
        for (const Value& v : values()) {
            for (const int width : {0, 1, 6, 25}) {
                SCOPED_TRACE(std::string(format) + " " + std::to_string(v.built_in));
                EXPECT_EQ(formatted(format, v.huge, width), formatted(format, v.built_in, width));
            }
        }
        SCOPED_TRACE(format);
        EXPECT_EQ(formatted(format, HugeInt(-5), 4U), formatted(format, -5LL, 4U));
        EXPECT_EQ(formatted(format, HugeInt(-5), 7LL), formatted(format, -5LL, 7LL));
        EXPECT_EQ(formatted(format, HugeInt(-5), 8ULL), formatted(format, -5LL, 8ULL));
        EXPECT_EQ(formatted(format, HugeInt(-5), short{3}), formatted(format, -5LL, short{3}));
        EXPECT_EQ(formatted(format, HugeInt(-5), 3L), formatted(format, -5LL, 3L));
    }
}

// A width argument that is no standard integer, or negative, or past int's range, or missing,
// refused as for a long long. (Where the format string is checked at compile time, a missing
// one does not compile.)
TEST(StdFormat, RefusedWidthArguments) {
    const auto refuses = [](auto width) {
        EXPECT_EQ(formatted("{:{}}", HugeInt(1), width), "error");
        EXPECT_EQ(formatted("{:{}}", 1LL, width), "error");
    };
    refuses(std::string_view("5"));
    refuses(5.0);
    refuses('5');
    refuses(true);
    refuses(-1);
    refuses(-1LL);
    refuses(1LL << 31);
    refuses(1ULL << 31);
    refuses(~0ULL);
#if defined(__SIZEOF_INT128__)
    __extension__ typedef __int128 Int128;  // NOLINT(modernize-use-using): no `using` takes it
    refuses(Int128(5));
#endif
    EXPECT_EQ(formatted("{0:{2}}", HugeInt(1)), "error");
    EXPECT_EQ(formatted("{0:{2}}", 1LL), "error");
}

// Checked at compile time, then formatted.
TEST(StdFormat, ConstantFormatStrings) {
    EXPECT_EQ(std::format("{:*^+12}", HugeInt(-123)), "****-123****");
    EXPECT_EQ(std::format("{0:08}|{1:{2}}|{0:>{2}}", HugeInt(-123), HugeInt(5), 6),
              "-0000123|     5|  -123");
    EXPECT_EQ(std::format("{}", std::numeric_limits<HugeInt>::max()), std::string(127, '9'));
}

// The text a value of `digits` with the sign of `negative` has, with the sign option `sign`.
std::string with_sign(bool negative, const std::string& digits, char sign) {
    if (negative) return "-" + digits;
    return sign == '-' ? digits : sign + digits;
}

// Values of every length to 127 digits: fill, alignment and width as std::format pads their text
// as a string (left by default there: numbers go right), zero padding by hand.
TEST(StdFormat, LongValues) {
    struct Case {
        const char* format;  // for the HugeInt
        char sign;           // its sign option
        const char* padded;  // for the text with that sign, as a string
    };
    const Case cases[] = {
        {"{}", '-', "{}"},
        {"{:+}", '+', "{}"},
        {"{: }", ' ', "{}"},
        {"{:135}", '-', "{:>135}"},
        {"{:<129}", '-', "{:<129}"},
        {"{:é^+131}", '+', "{:é^131}"},
        {"{:*> 140d}", ' ', "{:*>140}"},
        {"{:<0130}", '-', "{:<130}"},
        {"{:#3}", '-', "{:>3}"},
    };
    for (const LongValue& v : long_values()) {
        SCOPED_TRACE(v.text);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.format);
            const std::string text = with_sign(v.negative, v.digits, c.sign);
            EXPECT_EQ(std::vformat(c.format, std::make_format_args(v.huge)),
                      std::vformat(c.padded, std::make_format_args(text)));
        }
        const int width = 140;
        EXPECT_EQ(
            std::format("{:+0{}}", v.huge, width),
            (v.negative ? "-" : "+") + std::string(width - 1 - v.digits.size(), '0') + v.digits);
        EXPECT_EQ(std::format("{:{}}", v.huge, 3), std::format("{:>3}", v.text));
    }
}

// Every presentation with every option beside it, against a long long and an __int128 of the
// same value; the options std::format refuses for them are refused alike.
TEST(StdFormat, EveryPresentationAsForBuiltInIntegers) {
    for (const char* format : integer_formats()) {
        for (const Value& v : values()) {
            SCOPED_TRACE(std::string(format) + " " + std::to_string(v.built_in));
            EXPECT_EQ(formatted(format, v.huge), formatted(format, v.built_in));
        }
#if defined(__SIZEOF_INT128__)
        if constexpr (formats_int128) {
            for (const WideValue& v : wide_values()) {
                SCOPED_TRACE(std::string(format) + " " + std::format("{}", v.huge));
                EXPECT_EQ(formatted(format, v.huge), formatted(format, v.built_in));
            }
        }
#endif
    }
}

// `L` groups the digits of every base by the locale, in libc++'s way, in each locale of
// grouping_locales().
TEST(StdFormat, DigitGroupingAsForBuiltInIntegers) {
    for (const std::locale& locale : grouping_locales()) {
        SCOPED_TRACE(std::use_facet<std::numpunct<char>>(locale).grouping());
        for (const char* format : integer_formats()) {
            for (const Value& v : values()) {
                SCOPED_TRACE(std::string(format) + " " + std::to_string(v.built_in));
                EXPECT_EQ(formatted(locale, format, v.huge), formatted(locale, format, v.built_in));
            }
#if defined(__SIZEOF_INT128__)
            if constexpr (formats_int128) {
                for (const WideValue& v : wide_values()) {
                    SCOPED_TRACE(std::string(format) + " " + std::format("{}", v.huge));
                    EXPECT_EQ(formatted(locale, format, v.huge),
                              formatted(locale, format, v.built_in));
                }
            }
#endif
        }
    }
}

// Without a locale argument, `L` takes the global locale's grouping, as for a long long.
TEST(StdFormat, DigitGroupingOfTheGlobalLocale) {
    const std::locale before = std::locale::global(grouping_locale("\3", ','));
    for (const Value& v : values()) {
        SCOPED_TRACE(v.built_in);
        EXPECT_EQ(formatted("{:L}", v.huge), formatted("{:L}", v.built_in));
        EXPECT_EQ(formatted("{:+#015Lx}", v.huge), formatted("{:+#015Lx}", v.built_in));
    }
    EXPECT_EQ(std::format("{:L}", HugeInt(-1234567)), "-1,234,567");
    std::locale::global(before);
    EXPECT_EQ(std::format("{:L}", HugeInt(-1234567)), "-1234567");
}

// `c` writes the character of a value in char's range as for a long long, with every option
// beside it (std::format refuses a sign, `#` and `0` there); a value outside char's range is an
// error, as for a long long.
TEST(StdFormat, Character) {
    for (const char* format : character_formats()) {
        for (long long c = CHAR_MIN; c <= CHAR_MAX; ++c) {
            SCOPED_TRACE(std::string(format) + " " + std::to_string(c));
            EXPECT_EQ(formatted(format, HugeInt(c)), formatted(format, c));
        }
        const HugeInt outside[] = {HugeInt(CHAR_MIN) - 1, HugeInt(CHAR_MAX) + 1,
                                   HugeInt(1000),         HugeInt(-1000),
                                   HugeInt(LLONG_MIN),    HugeInt(std::string(127, '9'))};
        for (const HugeInt& h : outside) {
            SCOPED_TRACE(std::string(format) + " " + std::format("{}", h));
            EXPECT_EQ(formatted(format, h), "error");
            if (h >= LLONG_MIN && h <= LLONG_MAX) {
                EXPECT_EQ(formatted(format, static_cast<long long>(h)), "error");
            }
        }
    }
    EXPECT_EQ(std::format("{:c}|{:^5c}", HugeInt(65), HugeInt('z')), "A|  z  ");
}

// The texts std::format writes for a long long that fmt 9 would not: `0` is ignored beside an
// alignment and goes after the prefix with `L` too; `L` groups every base; `c` writes the
// value's own character; a grouping's sizes are read as libc++ reads them.
TEST(StdFormat, TheTextOfStdFormat) {
    EXPECT_EQ(std::format("{:<05}", HugeInt(42)), "42   ");
    EXPECT_EQ(std::format("{:08L}", HugeInt(-42)), "-0000042");
    EXPECT_EQ(std::format("{:#010x}", HugeInt(-255)), "-0x00000ff");
    if (CHAR_MIN < 0) {  // where char is signed
        EXPECT_EQ(std::format("{:c}", HugeInt(-65)), std::string(1, static_cast<char>(-65)));
    }
    const std::locale threes = grouping_locale("\3", ',');
    EXPECT_EQ(std::format(threes, "{:L}|{:#Lx}|{:#012LX}|{:Lb}", HugeInt(1234567),
                          HugeInt(-1234567), HugeInt(1234567), HugeInt(37)),
              "1,234,567|-0x12d,687|0X00012D,687|100,101");
    EXPECT_EQ(std::format(grouping_locale(std::string("\0\3", 2), ','), "{:L}", HugeInt(1234)),
              "1,234,");
    // 2^127 has 128 binary digits: more than CHAR_MAX, which libc++ takes for a size.
    const HugeInt two_to_127 = pow(HugeInt(2), 127);
    EXPECT_EQ(std::format(grouping_locale("\x7f", ','), "{:Lb}", two_to_127),
              "1," + std::string(127, '0'));
    // A last size of 0 and a negative size, where libc++ loops for a long long: the digits left
    // form one group.
    EXPECT_EQ(std::format(grouping_locale(std::string("\3\0", 2), ','), "{:L}", HugeInt(1234567)),
              "1234,567");
    EXPECT_EQ(std::format(grouping_locale("\2\xff", ','), "{:L}", HugeInt(1234567)), "12345,67");
}

#if HUGEINT_GMP_TESTS
// Values of every length to 127 digits in every base, against GMP's digits with the options
// applied by reference_text() and std::format's padding of that text as a string; and `c`,
// which only the shortest take.
TEST(StdFormat, LongValuesInEveryBase) {
    std::vector<LongCase> cases = long_cases();
    // std::format's own: grouping in every base, zeros after the prefix with `L`, and `0`
    // ignored beside an alignment.
    cases.push_back({"{:#Lx}", 16, false, '-', "0x", ',', 0, "{}"});
    cases.push_back({"{:LB}", 2, false, '-', "", ',', 0, "{}"});
    cases.push_back({"{:#0200LX}", 16, true, '-', "0X", ',', 200, "{}"});
    cases.push_back({"{:0180L}", 10, false, '-', "", ',', 180, "{}"});
    cases.push_back({"{:<#0150x}", 16, false, '-', "0x", '\0', 0, "{:<150}"});
    const std::locale& locale = grouping_locales()[0];
    for (const LongValue& v : long_values()) {
        SCOPED_TRACE(v.text);
        for (const LongCase& c : cases) {
            SCOPED_TRACE(c.format);
            const std::string text =
                reference_text(v.negative, c.sign, c.prefix, gmp_digits(v.text, c.base, c.upper),
                               c.separator, c.zero_width);
            const std::string expected = std::vformat(c.padded, std::make_format_args(text));
            EXPECT_EQ(formatted(locale, c.format, v.huge), expected);
            // The reference, checked against std::format where a long long holds the value.
            if (v.digits.size() < 19) {
                EXPECT_EQ(formatted(locale, c.format, std::stoll(v.text)), expected);
            }
        }
        const bool short_value = v.digits.size() < 4;
        EXPECT_EQ(formatted("{:c}", v.huge),
                  short_value ? formatted("{:c}", std::stoll(v.text)) : "error");
    }
}
#endif

// The options std::format refuses for a long long are refused when the format is parsed.
TEST(StdFormat, RefusedFormats) {
    const char* const refused[] = {
        "{:.2}", "{:.}",   "{:5.2d}", "{:s}",    "{:e}",    "{:f}",           "{:g}",
        "{:a}",  "{:p}",   "{:?}",    "{:d5}",   "{:{x}}",  "{:{01}}",        "{:{ }}",
        "{:{",   "{:{}",   "{:0{0}}", "{:{:}}",  "{:\xff}", "{:99999999999}", "{:#.2x}",
        "{:+c}", "{:-c}",  "{: c}",   "{:#c}",   "{:05c}",  "{:+#05c}",       "{:.1c}",
        "{:xL}", "{:L.3}", "{:Lx#}",  "{:#00x}", "{:}<#8x}"};
    for (const char* format : refused) {
        SCOPED_TRACE(format);
        EXPECT_EQ(formatted(format, HugeInt(42)), "error");
        EXPECT_EQ(formatted(format, 42LL), "error");
    }
    const HugeInt one(1);
    EXPECT_THROW((void)std::vformat("{:.1x}", std::make_format_args(one)), std::format_error);
}

}  // namespace

#else  // no std::format

TEST(StdFormat, NotInThisStandardLibrary) {
    GTEST_SKIP() << "no std::format here: <hugeint/format.h> declares nothing";
}

#endif
