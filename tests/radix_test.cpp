// Text in bases 2 to 36: to_chars, from_chars and to_string with a base, held to what <charconv>
// does for a long long in the same base, and against GMP (mpz_get_str, mpz_set_str) for every
// base and every length of 1 to 127 digits. Built as C++17 and C++20, and with GMP also in the
// portable form (HUGEINT_PORTABLE).

#include <hugeint.h>

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "hugeint_access.h"
#if HUGEINT_GMP_TESTS
#include "gmp_oracle.h"
#include "number_generator.h"
#endif

namespace {

using I = HugeIntAccess;

constexpr HugeInt max_value = std::numeric_limits<HugeInt>::max();

// The text of to_chars in a base, or the error.
std::string text_in(const HugeInt& h, int base) {
    char out[1 + 422];
    const std::to_chars_result r = to_chars(out, out + sizeof out, h, base);
    EXPECT_EQ(r.ec, std::errc()) << "base " << base;
    return std::string(out, r.ptr);
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// At compile time, with the same code.
constexpr std::array<char, 8> hex_of_minus_255 = [] {
    std::array<char, 8> text{};
    (void)to_chars(text.data(), text.data() + text.size(), HugeInt(-255), 16);
    return text;
}();
static_assert(hex_of_minus_255[0] == '-' && hex_of_minus_255[1] == 'f' &&
                  hex_of_minus_255[2] == 'f' && hex_of_minus_255[3] == '\0',
              "-255 is -ff");
constexpr HugeInt read_in(const char* text, int size, int base) {
    HugeInt h;
    (void)from_chars(text, text + size, h, base);
    return h;
}
static_assert(read_in("Zz", 2, 36) == 1295, "from_chars in base 36");
static_assert(read_in("-1010", 5, 2) == -10, "from_chars in base 2");
static_assert(read_in("0x1f", 4, 16) == 0, "from_chars in base 16 stops at the x");
constexpr int length_in(const HugeInt& h, int base) {
    char text[1 + 422] = {};
    return static_cast<int>(to_chars(text, text + sizeof text, h, base).ptr - text);
}
static_assert(length_in(max_value, 16) == 106 && length_in(-max_value, 2) == 423 &&
                  length_in(max_value, 36) == 82,
              "10^127 - 1 is 106 hexadecimal digits and 422 binary ones");

TEST(RadixText, Examples) {
    EXPECT_EQ(text_in(HugeInt(-255), 16), "-ff");
    EXPECT_EQ(text_in(HugeInt(0), 2), "0");
    EXPECT_EQ(text_in(-HugeInt(0), 16), "0");
    EXPECT_EQ(text_in(max_value, 16).size(), 106U);
    EXPECT_EQ(text_in(max_value, 2).size(), 422U);
    EXPECT_EQ(to_string(HugeInt(1295), 36), "zz");
    EXPECT_EQ(to_string(-max_value, 10), "-" + digits('9', 127));
}

// Every base against <charconv> for long long: the same text out, and the same value, ptr and
// error in, over values that take every digit and both signs.
TEST(RadixText, SameAsCharconvForLongLong) {
    std::vector<long long> values = {0,
                                     1,
                                     -1,
                                     35,
                                     -36,
                                     255,
                                     -4096,
                                     1LL << 40,
                                     std::numeric_limits<long long>::max(),
                                     std::numeric_limits<long long>::min() + 1};
    for (long long v = 1; v < 1000000000000000LL; v = v * 7 + 3) values.push_back(-v);
    for (int base = 2; base <= 36; ++base) {
        for (const long long v : values) {
            char expected[80];
            const std::to_chars_result e =
                std::to_chars(expected, expected + sizeof expected, v, base);
            const std::string text(expected, e.ptr);
            ASSERT_EQ(text_in(HugeInt(v), base), text) << base;
            for (const std::string& in : {text, upper(text), text + "~", "00" + text}) {
                long long builtin = 0;
                const std::from_chars_result b =
                    std::from_chars(in.data(), in.data() + in.size(), builtin, base);
                HugeInt h = 99;
                const std::from_chars_result r =
                    from_chars(in.data(), in.data() + in.size(), h, base);
                ASSERT_EQ(r.ec, b.ec) << in << " base " << base;
                ASSERT_EQ(r.ptr, b.ptr) << in << " base " << base;
                if (b.ec == std::errc()) {
                    ASSERT_EQ(h, HugeInt(builtin)) << in;
                }
            }
        }
    }
}

TEST(RadixText, ReadingStopsAtTheFirstCharacterThatIsNoDigitOfTheBase) {
    struct Case {
        const char* text;
        int base;
        std::errc ec;
        int consumed;
        long long value;
    };
    const std::vector<Case> cases = {
        {"0x1f", 16, std::errc(), 1, 0},
        {"1f", 15, std::errc(), 1, 1},
        {"Zz", 36, std::errc(), 2, 1295},
        {"z", 35, std::errc::invalid_argument, 0, 0},
        {"-10102", 2, std::errc(), 5, -10},
        {"777", 7, std::errc::invalid_argument, 0, 0},  // no digit of base 7
        {"-", 16, std::errc::invalid_argument, 0, 0},
        {"", 16, std::errc::invalid_argument, 0, 0},
        {"+1", 16, std::errc::invalid_argument, 0, 0},
        {" 1", 16, std::errc::invalid_argument, 0, 0},
        {"--1", 16, std::errc::invalid_argument, 0, 0},
        {"-0", 16, std::errc(), 2, 0},
        {"g", 16, std::errc::invalid_argument, 0, 0},
        {"@", 11, std::errc::invalid_argument, 0, 0},  // just below 'A'
        {"[", 36, std::errc::invalid_argument, 0, 0},  // just past 'Z'
        {"`", 36, std::errc::invalid_argument, 0, 0},  // just below 'a'
        {"{", 36, std::errc::invalid_argument, 0, 0},  // just past 'z'
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        SCOPED_TRACE(text + " in base " + std::to_string(c.base));
        HugeInt h = -31337;
        const std::from_chars_result r =
            from_chars(text.data(), text.data() + text.size(), h, c.base);
        EXPECT_EQ(r.ec, c.ec);
        EXPECT_EQ(r.ptr, text.data() + c.consumed);
        if (r.ec == std::errc()) {
            EXPECT_EQ(h, c.value);
            EXPECT_EQ(I::sign_flag(h), text[0] == '-');  // "-0" too, as in base 10
            EXPECT_TRUE(I::is_normal(h));
        } else {
            EXPECT_EQ(h, -31337);
        }
    }
}

// A base outside 2 to 36 is refused before anything else: whatever the text or the room.
TEST(RadixText, BaseOutsideTwoToThirtySix) {
    for (const int base : {INT_MIN, -16, -1, 0, 1, 37, 64, INT_MAX}) {
        SCOPED_TRACE(base);
        char out[8] = "abcdefg";
        for (char* last : {out, out + 1, out + sizeof out}) {
            const std::to_chars_result w = to_chars(out, last, HugeInt(5), base);
            EXPECT_EQ(w.ec, std::errc::invalid_argument);
            EXPECT_EQ(w.ptr, out);
        }
        EXPECT_EQ(std::string(out), "abcdefg");
        for (const std::string& text :
             std::vector<std::string>{"", "1", "-", "z", digits('1', 500)}) {
            HugeInt h = 42;
            const std::from_chars_result r =
                from_chars(text.data(), text.data() + text.size(), h, base);
            EXPECT_EQ(r.ec, std::errc::invalid_argument);
            EXPECT_EQ(r.ptr, text.data());
            EXPECT_EQ(h, 42);
        }
        EXPECT_THROW(static_cast<void>(to_string(HugeInt(5), base)), std::invalid_argument);
    }
}

// A range one character short: value_too_large, ptr == last, nothing written; exactly long
// enough: the text.
TEST(RadixText, TooShortARangeIsValueTooLarge) {
    for (int base = 2; base <= 36; ++base) {
        for (const HugeInt& h : {HugeInt(0), HugeInt(-1), HugeInt(base), -max_value, max_value}) {
            const std::string text = text_in(h, base);
            std::string out(text.size(), '#');
            const std::to_chars_result fits = to_chars(&out[0], &out[0] + out.size(), h, base);
            EXPECT_EQ(fits.ec, std::errc());
            EXPECT_EQ(out, text);
            std::string shorter(text.size() - 1, '#');
            char* const first = &shorter[0];
            char* const last = first + shorter.size();
            const std::to_chars_result r = to_chars(first, last, h, base);
            EXPECT_EQ(r.ec, std::errc::value_too_large) << base << " " << text;
            EXPECT_EQ(r.ptr, last);
            EXPECT_EQ(shorter, std::string(text.size() - 1, '#'));
        }
    }
}

// Base 10 asked for by number is the decimal text, with the decimal reader's sign flag.
TEST(RadixText, BaseTenIsTheDecimalText) {
    for (const std::string& text :
         std::vector<std::string>{"-0", "0", "-000123", digits('9', 127), digits('9', 128)}) {
        HugeInt a = 7;
        HugeInt b = 7;
        const char* last = text.data() + text.size();
        const std::from_chars_result ra = from_chars(text.data(), last, a);
        const std::from_chars_result rb = from_chars(text.data(), last, b, 10);
        EXPECT_EQ(ra.ec, rb.ec);
        EXPECT_EQ(ra.ptr, rb.ptr);
        EXPECT_EQ(I::cells(a), I::cells(b));
        EXPECT_EQ(I::sign_flag(a), I::sign_flag(b));
        EXPECT_EQ(to_string(a, 10), to_string(a));
    }
}

#if HUGEINT_GMP_TESTS

std::string gmp_text(const mpz_class& v, int base) {
    std::string s(mpz_sizeinbase(v.get_mpz_t(), base) + 2, '\0');
    mpz_get_str(&s[0], base, v.get_mpz_t());
    s.resize(s.find('\0'));
    return s;
}

// Every base, every length of 1 to 127 digits, both signs, runs of 9s and 0s: to_chars gives
// mpz_get_str's text, and from_chars reads it back in lower and upper case (mpz_get_str with a
// negative base) as mpz_set_str does, also with zeros before it and a character after it.
TEST(RadixAgainstGmp, EveryBaseEveryLength) {
    NumberGenerator gen(3601);
    for (int base = 2; base <= 36; ++base) {
        for (int length = 1; length <= HugeInt::max_digits; ++length) {
            const std::string decimal = length == HugeInt::max_digits && base % 2 == 0
                                            ? "-" + digits('9', length)
                                            : gen.number(length);
            const mpz_class v(decimal);
            const HugeInt h(decimal);
            const std::string lower = gmp_text(v, base);
            ASSERT_EQ(text_in(h, base), lower) << decimal << " base " << base;
            ASSERT_EQ(to_string(h, base), lower);
            std::string capitals(mpz_sizeinbase(v.get_mpz_t(), base) + 2, '\0');
            mpz_get_str(&capitals[0], -base, v.get_mpz_t());
            capitals.resize(capitals.find('\0'));
            const std::string zeros = (v < 0 ? "-" : "") + digits('0', length % 5) +
                                      (v < 0 ? lower.substr(1) : lower) + "!";
            for (const std::string& in : {lower, capitals, zeros}) {
                HugeInt back = 1;
                const std::from_chars_result r =
                    from_chars(in.data(), in.data() + in.size(), back, base);
                ASSERT_EQ(r.ec, std::errc()) << in << " base " << base;
                ASSERT_EQ(r.ptr, in.data() + in.size() - (in.back() == '!' ? 1 : 0));
                const std::string digits_read =
                    in.substr(0, static_cast<std::size_t>(r.ptr - in.data()));
                mpz_class expected;
                ASSERT_EQ(mpz_set_str(expected.get_mpz_t(), digits_read.c_str(), base), 0);
                expect_value("from_chars", back, expected);
            }
        }
    }
}

// The capacity in every base: 10^127 - 1 is read, 10^127 is out of range with ptr past the
// digits and the target unchanged, however many zeros stand before it; so is any number of 422
// digits or more, which passes the capacity in every base.
TEST(RadixAgainstGmp, MoreThan127DecimalDigitsIsOutOfRange) {
    const mpz_class max = gmp_pow(10, 127) - 1;
    for (int base = 2; base <= 36; ++base) {
        SCOPED_TRACE(base);
        const std::vector<std::string> cases = {
            gmp_text(max, base),
            "-" + digits('0', 200) + gmp_text(max, base),
            gmp_text(mpz_class(max + 1), base),
            "-" + digits('0', 300) + gmp_text(mpz_class(max + 1), base),
            gmp_text(mpz_class(max * base), base),
            "1" + digits('0', 421),  // 2^421 fits; base^421 does not, from base 3 on
            "1" + digits('0', 422),
            digits('1', 1000),
        };
        for (const std::string& text : cases) {
            const std::string in = text + "/";  // no digit in any base
            HugeInt h = -5;
            const std::from_chars_result r = from_chars(in.data(), in.data() + in.size(), h, base);
            const mpz_class exact(text, base);
            EXPECT_EQ(r.ptr, in.data() + text.size());
            if (within_capacity(exact)) {
                EXPECT_EQ(r.ec, std::errc());
                expect_value("at the capacity", h, exact);
            } else {
                EXPECT_EQ(r.ec, std::errc::result_out_of_range);
                EXPECT_EQ(h, -5);
            }
        }
    }
}

#endif  // HUGEINT_GMP_TESTS

}  // namespace
