// Conversions: construction from every built-in integer type and conversion back, the truth
// value, and decimal digits converted to float, double and long double, checked against exact
// rounding worked out with GMP integers. Built as C++17 and C++20. (The 128-bit integers have a
// file of their own, int128_test.cpp.)

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <hugeint.h>
#include "hugeint/detail/floating.h"
#include "hugeint_access.h"
#include "integer_types.h"
#if HUGEINT_GMP_TESTS
#include "gmp_oracle.h"
#include "number_generator.h"
#include "rounding_oracle.h"
#endif

namespace {

// ---------------------------------------------------------------------------------------------
// Construction from each built-in integer type and conversion back

template <typename T>
std::string decimal(T value) {
    if constexpr (std::is_signed_v<T>) {
        return std::to_string(static_cast<long long>(value));
    } else {
        return std::to_string(static_cast<unsigned long long>(value));
    }
}

// The extreme values of T survive the round trip; one past them does not fit.
template <typename T>
void check_round_trip() {
    using L = std::numeric_limits<T>;
    for (const T value : {L::min(), L::max(), T(0), T(1), static_cast<T>(L::max() / 3)}) {
        SCOPED_TRACE(decimal(value));
        const HugeInt h(value);
        EXPECT_EQ(str(h), decimal(value));
        EXPECT_EQ(static_cast<T>(h), value);
        EXPECT_TRUE(h == value);
        EXPECT_TRUE(value == h);
    }
    EXPECT_THROW(static_cast<void>(static_cast<T>(HugeInt(L::max()) + 1)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(static_cast<T>(HugeInt(L::min()) - 1)), std::overflow_error);
    if constexpr (!L::is_signed) {
        EXPECT_THROW(static_cast<void>(static_cast<T>(HugeInt(-1))), std::overflow_error);
        // A zero with its sign flag set is still zero.
        EXPECT_EQ(static_cast<T>(HugeInt(0)), T(0));
        EXPECT_EQ(static_cast<T>(parse("-0")), T(0));
    }
    EXPECT_THROW(static_cast<void>(static_cast<T>(parse(digits('9', 127)))), std::overflow_error);
    EXPECT_THROW(static_cast<void>(static_cast<T>(parse("-" + digits('9', 127)))),
                 std::overflow_error);
}

TEST(BuiltinIntegers, ExtremeValuesRoundTrip) {
    for_each_integer_type([](auto zero) { check_round_trip<decltype(zero)>(); });
}

TEST(BuiltinIntegers, LargeValuesAreNotCutToAnInt) {
    const long long big = 12345678901234LL;
    const HugeInt h = big;  // copy-initialisation, as a user writes it
    EXPECT_EQ(str(h), "12345678901234");
    EXPECT_EQ(str(HugeInt(ULLONG_MAX)), "18446744073709551615");
    EXPECT_EQ(str(HugeInt(LLONG_MIN)), "-9223372036854775808");
    HugeInt product(1);
    product *= big;
    EXPECT_EQ(str(product), "12345678901234");
    EXPECT_FALSE(HugeInt(5) == 4294967301LL);  // 2^32 + 5
    EXPECT_TRUE(HugeInt(5) < 4294967301LL);
}

// Which zeros carry the sign flag: signed types as int (set for 0), unsigned types clear.
TEST(BuiltinIntegers, SignFlagOfZero) {
    EXPECT_TRUE(HugeIntAccess::sign_flag(HugeInt(0)));
    EXPECT_TRUE(HugeIntAccess::sign_flag(HugeInt(0LL)));
    EXPECT_TRUE(HugeIntAccess::sign_flag(HugeInt(short{0})));
    EXPECT_FALSE(HugeIntAccess::sign_flag(HugeInt(0U)));
    EXPECT_FALSE(HugeIntAccess::sign_flag(HugeInt(0ULL)));
}

// Just below and above each limit, at the digit where the magnitude check decides.
TEST(BuiltinIntegers, ConversionDecidesAtTheLimit) {
    EXPECT_EQ(static_cast<long long>(parse("9223372036854775807")), LLONG_MAX);
    EXPECT_THROW(static_cast<void>(static_cast<long long>(parse("9223372036854775808"))),
                 std::overflow_error);
    EXPECT_EQ(static_cast<long long>(parse("-9223372036854775808")), LLONG_MIN);
    EXPECT_THROW(static_cast<void>(static_cast<long long>(parse("-9223372036854775809"))),
                 std::overflow_error);
    EXPECT_EQ(static_cast<unsigned long long>(parse("18446744073709551615")), ULLONG_MAX);
    EXPECT_THROW(static_cast<void>(static_cast<unsigned long long>(parse("18446744073709551616"))),
                 std::overflow_error);
    EXPECT_THROW(static_cast<void>(static_cast<unsigned long long>(parse("99999999999999999999"))),
                 std::overflow_error);
    EXPECT_EQ(static_cast<int>(parse("-0000000000000000000000000000042")), -42);
}

TEST(BuiltinIntegers, TruthValue) {
    EXPECT_FALSE(static_cast<bool>(HugeInt(0)));
    EXPECT_FALSE(static_cast<bool>(HugeInt()));
    EXPECT_TRUE(static_cast<bool>(HugeInt(-1)));
    EXPECT_TRUE(static_cast<bool>(parse(digits('9', 127))));  // never throws
    int taken = 0;
    if (HugeInt(7)) ++taken;
    if (!HugeInt(0)) ++taken;
    EXPECT_EQ(taken, 2);
}

// ---------------------------------------------------------------------------------------------
// Decimal digits to floating point

using hugeint::detail::decimal_to_floating;

// An integer as decimal_to_floating takes it: a sign and digits, least significant first.
struct Digits {
    bool negative = false;
    // Room for the digits and up to the next multiple of eight, which the conversion reads.
    signed char digit[hugeint::detail::floating_max_count + 1] = {};
    int count = 0;
};

// The digits of decimal text in normal form: an optional '-' and digits, "0" for zero.
constexpr Digits digits_of(std::string_view text) {
    Digits d;
    if (!text.empty() && text[0] == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    if (text == "0") return d;
    d.count = static_cast<int>(text.size());
    for (int i = 0; i < d.count; ++i) {
        d.digit[i] = static_cast<signed char>(text[text.size() - 1 - i] - '0');
    }
    return d;
}

template <typename F>
constexpr F convert(std::string_view text) {
    const Digits d = digits_of(text);
    return decimal_to_floating<F>(d.negative, d.digit, d.count);
}

// v as it is stored in an F. The x87 unit of 32-bit x86 computes and converts in 80-bit
// registers, and g++ 12 (in C++, where it has no -fexcess-precision=standard) may keep a float or
// double there, unrounded, even across a cast: two such values would be compared with more bits
// than their type holds. A volatile object is written to memory, rounded to F, and read back.
template <typename F>
F stored(F v) {
    volatile F memory = v;
    return memory;
}

// convert<F>(text), outside constant expressions, as stored.
template <typename F>
F converted(std::string_view text) {
    return stored(convert<F>(text));
}

// In constant expressions, C++17 and C++20 alike: ties to even on either side, a carry out of
// the mantissa (2^65 - 1 in long double's 64 bits), and float's overflow at the midpoint
// between its largest value and 2^128.
static_assert(convert<double>("9007199254740993") == 9007199254740992.0);  // 2^53 + 1
static_assert(convert<double>("9007199254740995") == 9007199254740996.0);  // 2^53 + 3
static_assert(convert<double>("-9007199254740995") == -9007199254740996.0);
static_assert(convert<float>("16777217") == 16777216.0F);  // 2^24 + 1
static_assert(convert<float>("16777219") == 16777220.0F);
// x86's long double has 64 bits of mantissa; elsewhere (113 on s390x) these are exact.
static_assert(std::numeric_limits<long double>::digits != 64 ||
              convert<long double>("18446744073709551617") == 18446744073709551616.0L);
static_assert(std::numeric_limits<long double>::digits != 64 ||
              convert<long double>("36893488147419103231") == 36893488147419103232.0L);
static_assert(std::numeric_limits<long double>::digits != 113 ||
              convert<long double>("20769187434139310514121985316880385") ==
                  20769187434139310514121985316880384.0L);  // 2^114 + 1
static_assert(convert<float>("340282346638528859811704183484516925440") ==
              std::numeric_limits<float>::max());
static_assert(convert<float>("340282356779733661637539395458142568447") ==
              std::numeric_limits<float>::max());
static_assert(convert<float>("340282356779733661637539395458142568448") ==
              std::numeric_limits<float>::infinity());
static_assert(convert<float>("-340282356779733661637539395458142568448") ==
              -std::numeric_limits<float>::infinity());
static_assert(convert<double>("0") == 0.0 && convert<double>("7") == 7.0);

#if HUGEINT_GMP_TESTS
// ---------------------------------------------------------------------------------------------
// The oracle: exact arithmetic on the result and its neighbours

// r is x correctly rounded (tests/rounding_oracle.h), as a test's assertion.
template <typename F>
testing::AssertionResult rounds_correctly(const mpz_class& x, F r) {
    const std::string fault = rounding_fault(x, r);
    if (fault.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fault;
}

template <typename F>
void expect_rounds_correctly(const mpz_class& x) {
    for (const mpz_class& v : {x, mpz_class(-x)}) {
        const std::string text = v.get_str();
        SCOPED_TRACE(text);
        EXPECT_TRUE(rounds_correctly(v, converted<F>(text)));
    }
}

// ---------------------------------------------------------------------------------------------
// Tests for each type

// Runs check(F()) for F = float, double and long double, each named in the trace of a failure.
template <typename Check>
void for_each_type(Check check) {
    {
        SCOPED_TRACE("float");
        check(0.0F);
    }
    {
        SCOPED_TRACE("double");
        check(0.0);
    }
    {
        SCOPED_TRACE("long double");
        check(0.0L);
    }
}

TEST(FloatingConversion, ZeroIsPositiveWhateverItsSign) {
    for_each_type([](auto zero) {
        using F = decltype(zero);
        const signed char none[1] = {0};
        for (const bool negative : {false, true}) {
            const F r = stored(decimal_to_floating<F>(negative, none, 0));
            EXPECT_EQ(r, F(0));
            EXPECT_FALSE(std::signbit(r));
        }
    });
}

// Ties between two neighbours, with an even and with an odd lower mantissa, and the integers
// one above and one below each tie, whose rounding rests on the sticky bit alone.
TEST(FloatingConversion, HalvesAndTheirNeighbours) {
    for_each_type([](auto zero) {
        using F = decltype(zero);
        constexpr int p = std::numeric_limits<F>::digits;
        const mpz_class low = power_of_two(p - 1);
        const std::vector<mpz_class> mantissas = {low,         low + 1,     low + 2,
                                                  low + 12345, 2 * low - 2, 2 * low - 1};
        for (const int shift : {1, 2, 3, 31, 32, 33, 63, 64, 65, 100, 200, 300, 350}) {
            for (const mpz_class& m : mantissas) {
                const mpz_class half = (m << shift) + power_of_two(shift - 1);
                if (!within_capacity(half + 1)) continue;
                for (const int d : {-1, 0, 1}) expect_rounds_correctly<F>(half + d);
            }
        }
    });
}

TEST(FloatingConversion, NearPowersOfTen) {
    for_each_type([](auto zero) {
        using F = decltype(zero);
        mpz_class ten_to_k = 1;
        for (int k = 0; k <= 127; ++k, ten_to_k *= 10) {
            expect_rounds_correctly<F>(ten_to_k - 1);
            if (k == 127) break;  // 10^127 itself has 128 digits
            expect_rounds_correctly<F>(ten_to_k);
            expect_rounds_correctly<F>(ten_to_k + 1);
        }
    });
}

// Every power of two up to 127 digits and the integers two on either side: 2^p + 1 is the first
// integer that F cannot hold, and 2^k - 1 past p bits a run of ones that carries into a new bit.
TEST(FloatingConversion, NearPowersOfTwo) {
    for_each_type([](auto zero) {
        using F = decltype(zero);
        for (int k = 0; within_capacity(power_of_two(k) + 2); ++k) {
            for (const int d : {-2, -1, 0, 1, 2}) expect_rounds_correctly<F>(power_of_two(k) + d);
        }
    });
}

// At the end of float's range (double's and long double's are past 127 digits): the largest
// value, the midpoint above it that rounds to infinity, and 2^128.
TEST(FloatingConversion, EndOfFloatRange) {
    using Limits = std::numeric_limits<float>;
    const mpz_class largest = exact(Limits::max());
    const mpz_class top = power_of_two(Limits::max_exponent);
    const mpz_class midpoint = (largest + top) / 2;
    for (const mpz_class& x : {largest, midpoint, top}) {
        for (const int d : {-1, 0, 1}) expect_rounds_correctly<float>(x + d);
    }
    EXPECT_EQ(converted<float>(mpz_class(midpoint - 1).get_str()), Limits::max());
    EXPECT_EQ(converted<float>(midpoint.get_str()), Limits::infinity());
    EXPECT_EQ(converted<float>(mpz_class(-midpoint).get_str()), -Limits::infinity());
    EXPECT_EQ(converted<float>(std::string(127, '9')), Limits::infinity());
    EXPECT_TRUE(std::isfinite(converted<double>(std::string(127, '9'))));
}

// Random values of every length, many runs of 9s and 0s among them; those that fit in an
// unsigned long long also against the built-in conversion.
TEST(FloatingConversion, RandomValuesOfEveryLength) {
    for_each_type([](auto zero) {
        using F = decltype(zero);
        NumberGenerator gen(4242);
        for (int length = 1; length <= 127; ++length) {
            for (int n = 0; n < 40; ++n) {
                const std::string text = gen.number(length);
                SCOPED_TRACE(text);
                const mpz_class x(text);
                const F r = converted<F>(text);
                EXPECT_TRUE(rounds_correctly(x, r));
                const mpz_class a = abs(x);
                if (a.fits_ulong_p()) {
                    const auto magnitude = static_cast<unsigned long long>(a.get_ui());
                    const F expected = stored(static_cast<F>(magnitude));
                    EXPECT_EQ(r, x < 0 ? -expected : expected);
                }
            }
        }
    });
}

#endif  // HUGEINT_GMP_TESTS

}  // namespace
