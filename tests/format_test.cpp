// std::format of HugeInt: the text std::format writes for a long long under every accepted set of
// format options, by std::format's rules, and the options refused. Where the standard
// library has no std::format, <hugeint/format.h> declares nothing and the test says it skipped.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "hugeint/format.h"
#include "hugeint/hugeint.h"

#if defined(__cpp_lib_format)

#include <format>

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

// The presentations a long long takes but HugeInt refuses (other bases, a character, `L`), and
// the formats refused for a long long too.
TEST(StdFormat, RefusedFormats) {
    const char* const refused[] = {"{:x}", "{:X}",  "{:b}", "{:B}",  "{:o}",
                                   "{:c}", "{:#x}", "{:L}", "{:5L}", "{:+08Ld}"};
    const char* const refused_for_long_long_too[] = {
        "{:.2}", "{:.}", "{:5.2d}", "{:s}",   "{:e}",    "{:f}",          "{:g}",
        "{:a}",  "{:p}", "{:?}",    "{:d5}",  "{:{x}}",  "{:{01}}",       "{:{ }}",
        "{:{",   "{:{}", "{:0{0}}", "{:{:}}", "{:\xff}", "{:99999999999}"};
    for (const char* format : refused) {
        SCOPED_TRACE(format);
        EXPECT_EQ(formatted(format, HugeInt(42)), "error");
        EXPECT_NE(formatted(format, 42LL), "error");
    }
    for (const char* format : refused_for_long_long_too) {
        SCOPED_TRACE(format);
        EXPECT_EQ(formatted(format, HugeInt(42)), "error");
        EXPECT_EQ(formatted(format, 42LL), "error");
    }
    const HugeInt one(1);
    EXPECT_THROW((void)std::vformat("{:x}", std::make_format_args(one)), std::format_error);
}

}  // namespace

#else  // no std::format

TEST(StdFormat, NotInThisStandardLibrary) {
    GTEST_SKIP() << "no std::format here: <hugeint/format.h> declares nothing";
}

#endif
