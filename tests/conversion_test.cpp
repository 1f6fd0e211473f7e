// Strict text conversions (to_string, the string constructor, from_chars and to_chars) held to
// <charconv>'s conventions, and the standard library's hooks: std::hash and std::numeric_limits.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

#include <hugeint.h>
#include "hugeint_access.h"
#include "number_generator.h"

namespace {

using I = HugeIntAccess;

// ---------------------------------------------------------------------------------------------
// Round trips

TEST(TextAgainstGmp, RoundTrips) {
    NumberGenerator gen(2026);
    for (int n = 0; n < 3000; ++n) {
        const std::string text = gen.number();
        SCOPED_TRACE(text);
        const HugeInt v(text);
        EXPECT_TRUE(I::is_normal(v));
        EXPECT_EQ(to_string(v), mpz_class(text).get_str());
        EXPECT_EQ(to_string(v), str(v));  // the same text as <<
        EXPECT_TRUE(v == parse(text));

        char buffer[130];
        const std::to_chars_result out = to_chars(buffer, buffer + sizeof buffer, v);
        ASSERT_EQ(out.ec, std::errc());
        EXPECT_EQ(std::string(buffer, out.ptr), text);
        HugeInt back(-31337);
        const std::from_chars_result in = from_chars(buffer, out.ptr, back);
        EXPECT_EQ(in.ec, std::errc());
        EXPECT_EQ(in.ptr, out.ptr);
        EXPECT_EQ(to_string(back), text);
        EXPECT_TRUE(I::is_normal(back));
    }
}

// ---------------------------------------------------------------------------------------------
// from_chars

struct FromCharsCase {
    std::string text;
    std::errc ec;
    std::size_t consumed;  // where ptr stops
    std::string value;     // what is read, when ec is no error
};

// std::from_chars for long long reads a leading '-', and nothing else before the digits.
const std::vector<FromCharsCase> from_chars_cases = {
    {"0", std::errc(), 1, "0"},
    {"-0", std::errc(), 2, "0"},
    {"007", std::errc(), 3, "7"},
    {"-0012", std::errc(), 5, "-12"},
    {"12ab", std::errc(), 2, "12"},
    {"-12-3", std::errc(), 3, "-12"},
    {"0x1A", std::errc(), 1, "0"},
    {"1e5", std::errc(), 1, "1"},
    {"5 ", std::errc(), 1, "5"},
    {"", std::errc::invalid_argument, 0, ""},
    {"-", std::errc::invalid_argument, 0, ""},
    {"+5", std::errc::invalid_argument, 0, ""},
    {" 5", std::errc::invalid_argument, 0, ""},
    {"\n5", std::errc::invalid_argument, 0, ""},
    {"--5", std::errc::invalid_argument, 0, ""},
    {"-+5", std::errc::invalid_argument, 0, ""},
    {"- 5", std::errc::invalid_argument, 0, ""},
    {"x", std::errc::invalid_argument, 0, ""},
};

TEST(FromChars, FollowsCharconv) {
    for (const FromCharsCase& c : from_chars_cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        const char* first = c.text.data();
        const char* last = first + c.text.size();
        HugeInt v(-31337);
        const std::from_chars_result r = from_chars(first, last, v);
        EXPECT_EQ(r.ec, c.ec);
        EXPECT_EQ(r.ptr, first + c.consumed);
        if (c.ec == std::errc()) {
            EXPECT_EQ(str(v), c.value);
            EXPECT_EQ(I::sign_flag(v), c.text[0] == '-');  // the flag follows the '-'
            EXPECT_TRUE(I::is_normal(v));
        } else {
            EXPECT_EQ(str(v), "-31337");
        }
        // The same answer as <charconv> gives for a built-in signed integer.
        long long builtin = 0;
        const std::from_chars_result b = std::from_chars(first, last, builtin);
        EXPECT_EQ(b.ec, r.ec);
        EXPECT_EQ(b.ptr, r.ptr);
    }
}

// Eight characters are checked at a time: every character that is not a digit ends the number,
// wherever it stands among the eight.
TEST(FromChars, StopsAtTheFirstNonDigitWhereverItIs) {
    const std::string run = "98765432109876543210987654321";
    for (int c = 0; c < 256; ++c) {
        if (c >= '0' && c <= '9') continue;
        for (std::size_t at = 0; at <= 24; ++at) {
            std::string text = "-" + run;
            text[1 + at] = static_cast<char>(c);
            HugeInt v(31);
            const std::from_chars_result r = from_chars(text.data(), text.data() + text.size(), v);
            SCOPED_TRACE("character " + std::to_string(c) + " after " + std::to_string(at));
            if (at == 0) {
                EXPECT_EQ(r.ec, std::errc::invalid_argument);
                EXPECT_EQ(r.ptr, text.data());
            } else {
                EXPECT_EQ(r.ec, std::errc());
                EXPECT_EQ(r.ptr, text.data() + 1 + at);
                EXPECT_EQ(str(v), "-" + run.substr(0, at));
            }
        }
    }
}

TEST(FromChars, MoreThan127DigitsIsOutOfRangeWithPtrPastTheDigits) {
    struct Case {
        std::string text;
        std::string rest;  // what follows ptr
    };
    const std::vector<Case> cases = {
        {digits('1', 128), ""},
        {"-" + digits('9', 128) + "x", "x"},
        {digits('0', 5) + "1" + digits('0', 127) + " 7", " 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const HugeInt before("-" + digits('3', 100));
        HugeInt v = before;
        const char* last = c.text.data() + c.text.size();
        const std::from_chars_result r = from_chars(c.text.data(), last, v);
        EXPECT_EQ(r.ec, std::errc::result_out_of_range);
        EXPECT_EQ(std::string(r.ptr, last), c.rest);
        EXPECT_EQ(I::cells(v), I::cells(before));
        EXPECT_EQ(I::sign_flag(v), I::sign_flag(before));
    }
    // 127 significant digits fit, whatever the zeros before them.
    const std::string fits = "-" + digits('0', 300) + digits('9', 127);
    HugeInt v;
    EXPECT_EQ(from_chars(fits.data(), fits.data() + fits.size(), v).ec, std::errc());
    EXPECT_EQ(str(v), "-" + digits('9', 127));
}

// ---------------------------------------------------------------------------------------------
// to_chars

TEST(ToChars, TooShortARangeIsValueTooLarge) {
    for (const char* text : {"0", "-5", "12345", "-987654321987654321987654321"}) {
        const HugeInt v(text);
        const std::size_t size = std::string_view(text).size();
        SCOPED_TRACE(text);
        std::string buffer(size, '#');
        for (std::size_t room = 0; room < size; ++room) {
            const std::to_chars_result r = to_chars(&buffer[0], &buffer[0] + room, v);
            EXPECT_EQ(r.ec, std::errc::value_too_large);
            EXPECT_EQ(r.ptr, &buffer[0] + room);
        }
        const std::to_chars_result r = to_chars(&buffer[0], &buffer[0] + size, v);
        EXPECT_EQ(r.ec, std::errc());
        EXPECT_EQ(r.ptr, &buffer[0] + size);
        EXPECT_EQ(buffer, text);
    }
    // A zero of either flag is "0".
    char zero[2] = {'#', '#'};
    EXPECT_EQ(to_chars(zero, zero + 1, parse("-")).ptr, zero + 1);
    EXPECT_EQ(zero[0], '0');
}

// ---------------------------------------------------------------------------------------------
// The string constructor

TEST(FromString, AcceptsASignAndDigitsOnly) {
    struct Case {
        std::string text;
        std::string value;
        bool sign;
    };
    const std::vector<Case> cases = {
        {"0", "0", false},
        {"-0", "0", true},
        {"0012", "12", false},
        {"-000", "0", true},
        {digits('9', 127), digits('9', 127), false},
        {"-" + digits('0', 200) + digits('9', 127), "-" + digits('9', 127), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const HugeInt v(c.text);
        EXPECT_EQ(str(v), c.value);
        EXPECT_EQ(I::sign_flag(v), c.sign);
        EXPECT_TRUE(I::is_normal(v));
    }
}

TEST(FromString, RefusesEverythingElse) {
    const std::vector<std::string> not_numbers = {"",
                                                  "-",
                                                  "+5",
                                                  "+",
                                                  " 5",
                                                  "5 ",
                                                  "5\n",
                                                  "\t5",
                                                  "0x10",
                                                  "1e5",
                                                  "12a",
                                                  "--1",
                                                  "-+1",
                                                  "1-",
                                                  "1,000",
                                                  "1.0",
                                                  "1 000",
                                                  "- 5",
                                                  "٣",
                                                  std::string("5\0", 2),
                                                  std::string("\0005", 2),
                                                  digits('9', 128) + "x",
                                                  "x" + digits('9', 128)};
    for (const std::string& text : not_numbers) {
        SCOPED_TRACE("\"" + text + "\"");
        EXPECT_THROW(static_cast<void>(HugeInt(text)), std::invalid_argument);
    }
    EXPECT_THROW(static_cast<void>(HugeInt(std::string_view())), std::invalid_argument);
    for (const std::string& text : {digits('1', 128), "-" + digits('9', 128),
                                    "1" + digits('0', 127), "-00" + digits('5', 200)}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(static_cast<void>(HugeInt(text)), std::overflow_error);
    }
}

// ---------------------------------------------------------------------------------------------
// std::hash

// A value whose cells past its digits are not zero: 5 read over 127 nines.
HugeInt five_over_nines() {
    HugeInt v(digits('9', 127));
    const char five[] = "5";
    static_cast<void>(from_chars(five, five + 1, v));
    return v;
}

TEST(Hash, EqualValuesHashAlike) {
    const std::hash<HugeInt> hash;
    const std::vector<std::vector<HugeInt>> equal_groups = {
        {HugeInt(), HugeInt(0), parse("-"), HugeInt("-0"), HugeInt(5) - HugeInt(5),
         HugeInt(-5) % HugeInt(5)},
        {HugeInt(5), five_over_nines(), HugeInt("0005"), HugeInt(15) % HugeInt(10)},
        {HugeInt(-12345), parse("-0012345"), HugeInt(-123450) / HugeInt(10)},
        {HugeInt(digits('9', 127)), std::numeric_limits<HugeInt>::max()},
    };
    for (const auto& group : equal_groups) {
        for (const HugeInt& v : group) {
            SCOPED_TRACE(str(v));
            EXPECT_EQ(hash(v), hash(group[0]));
        }
    }
}

TEST(Hash, DistinctValuesHashApart) {
    // Values that a hash of the low digits, of the digit sum or without the sign would confuse.
    std::vector<HugeInt> values = {HugeInt(5),   HugeInt(-5), HugeInt(50),
                                   HugeInt(500), HugeInt(14), HugeInt(41)};
    for (int i = 1; i <= 127; ++i) {
        values.push_back(HugeInt("1" + digits('0', i - 1)));
        values.push_back(HugeInt("2" + digits('0', i - 1)));
        if (i < 127) values.push_back(HugeInt("-1" + digits('0', i - 1) + "7"));
    }
    std::set<std::size_t> hashes;
    for (const HugeInt& v : values) hashes.insert(std::hash<HugeInt>()(v));
    EXPECT_EQ(hashes.size(), values.size());
}

TEST(Hash, KeysOfAnUnorderedMap) {
    std::unordered_map<HugeInt, int> map;
    map[HugeInt(0)] = 1;
    map[HugeInt(digits('9', 127))] = 2;
    map[HugeInt(5)] = 3;
    EXPECT_EQ(map.at(HugeInt()), 1);  // the other zero finds it
    EXPECT_EQ(map.at(std::numeric_limits<HugeInt>::max()), 2);
    EXPECT_EQ(map.at(five_over_nines()), 3);
    EXPECT_EQ(map.count(HugeInt(-5)), 0U);
    EXPECT_EQ(map.size(), 3U);
}

// ---------------------------------------------------------------------------------------------
// std::numeric_limits

TEST(Limits, Members) {
    using L = std::numeric_limits<HugeInt>;
    static_assert(L::is_specialized);
    static_assert(L::is_signed);
    static_assert(L::is_integer);
    static_assert(L::is_exact);
    static_assert(L::is_bounded);
    static_assert(!L::is_modulo);
    static_assert(!L::is_iec559);
    static_assert(!L::traps);
    static_assert(L::radix == 10);
    static_assert(L::digits == 127);
    static_assert(L::digits10 == 127);
    static_assert(L::max_digits10 == 0);
    static_assert(L::round_style == std::round_toward_zero);
    static_assert(!L::has_infinity);
    static_assert(!L::has_quiet_NaN);
    static_assert(!L::has_signaling_NaN);
#if __cplusplus <= 202002L  // deprecated in C++23, for HugeInt as for every type
    static_assert(L::has_denorm == std::denorm_absent);
    static_assert(!L::has_denorm_loss);
#endif
    static_assert(L::min_exponent == 0);
    static_assert(L::max_exponent10 == 0);
    static_assert(!L::tinyness_before);

    EXPECT_EQ(str(L::max()), digits('9', 127));
    EXPECT_EQ(str(L::min()), "-" + digits('9', 127));
    EXPECT_EQ(str(L::lowest()), "-" + digits('9', 127));
    EXPECT_TRUE(L::min() == -L::max());
    for (const HugeInt& v : {L::max(), L::min(), L::lowest()}) EXPECT_TRUE(I::is_normal(v));
    EXPECT_TRUE(I::sign_flag(L::min()));
    EXPECT_FALSE(I::sign_flag(L::max()));

    // They are the ends of the range: one step further overflows.
    EXPECT_THROW(static_cast<void>(L::max() + HugeInt(1)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(L::lowest() - HugeInt(1)), std::overflow_error);
    EXPECT_EQ(str(L::max() - HugeInt(1)), digits('9', 126) + "8");

    for (const HugeInt& v : {L::epsilon(), L::round_error(), L::infinity(), L::quiet_NaN(),
                             L::signaling_NaN(), L::denorm_min()}) {
        EXPECT_TRUE(v == HugeInt());
    }
}

}  // namespace
