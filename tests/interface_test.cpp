// HugeInt beside the built-in integers: construction and conversion for every built-in integer
// type, a built-in integer on either side of every operator, and what must not compile. Built as
// C++17 and as C++20, where comparisons are also looked up with their operands swapped.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <hugeint.h>
#include "hugeint_access.h"

namespace {

// ---------------------------------------------------------------------------------------------
// What compiles and what does not

template <typename T, typename = void>
struct CanConstruct : std::false_type {};
template <typename T>
struct CanConstruct<T, std::void_t<decltype(HugeInt(std::declval<T>()))>> : std::true_type {};

template <typename T, typename = void>
struct CanCompare : std::false_type {};
template <typename T>
struct CanCompare<T, std::void_t<decltype(std::declval<const HugeInt&>() == std::declval<T>()),
                                 decltype(std::declval<T>() == std::declval<const HugeInt&>()),
                                 decltype(std::declval<const HugeInt&>() < std::declval<T>()),
                                 decltype(std::declval<T>() != std::declval<const HugeInt&>())>>
    : std::true_type {};

template <typename T, typename = void>
struct CanAdd : std::false_type {};
template <typename T>
struct CanAdd<T, std::void_t<decltype(std::declval<const HugeInt&>() + std::declval<T>()),
                             decltype(std::declval<T>() * std::declval<const HugeInt&>()),
                             decltype(std::declval<HugeInt&>() *= std::declval<T>())>>
    : std::true_type {};

// Every built-in integer type converts, and calls that compiled before stay unambiguous.
static_assert(CanConstruct<char>::value && CanConstruct<signed char>::value &&
              CanConstruct<unsigned char>::value && CanConstruct<short>::value &&
              CanConstruct<unsigned short>::value && CanConstruct<int>::value &&
              CanConstruct<unsigned>::value && CanConstruct<long>::value &&
              CanConstruct<unsigned long>::value && CanConstruct<long long>::value &&
              CanConstruct<unsigned long long>::value && CanConstruct<bool>::value &&
              CanConstruct<wchar_t>::value && CanConstruct<char16_t>::value &&
              CanConstruct<char32_t>::value);
static_assert(CanCompare<int>::value && CanCompare<long long>::value &&
              CanCompare<unsigned char>::value && CanCompare<std::size_t>::value);
static_assert(CanAdd<int>::value && CanAdd<short>::value && CanAdd<unsigned long long>::value);
static_assert(std::is_convertible_v<long long, HugeInt> && std::is_convertible_v<int, HugeInt>);

// Floating-point values are refused, in construction and as operands.
static_assert(!CanConstruct<double>::value && !CanConstruct<float>::value &&
              !CanConstruct<long double>::value);
static_assert(!std::is_convertible_v<double, HugeInt>);
static_assert(!CanCompare<double>::value && !CanCompare<float>::value);
static_assert(!CanAdd<double>::value);

// Conversion back is explicit only.
static_assert(std::is_constructible_v<long long, HugeInt> &&
              std::is_constructible_v<bool, HugeInt>);
static_assert(!std::is_convertible_v<HugeInt, long long> && !std::is_convertible_v<HugeInt, int>);
static_assert(!std::is_convertible_v<HugeInt, bool>);

// A value type: trivially copyable, and the operations that cannot fail say so.
static_assert(std::is_trivially_copyable_v<HugeInt>);
static_assert(std::is_nothrow_default_constructible_v<HugeInt>);
static_assert(std::is_nothrow_constructible_v<HugeInt, long long>);
static_assert(noexcept(std::declval<const HugeInt&>() < std::declval<const HugeInt&>()));
static_assert(noexcept(std::declval<const HugeInt&>() == 5));
static_assert(noexcept(-std::declval<const HugeInt&>()));
static_assert(noexcept(abs(std::declval<const HugeInt&>())));
static_assert(noexcept(static_cast<bool>(std::declval<const HugeInt&>())));
static_assert(!noexcept(std::declval<const HugeInt&>() + std::declval<const HugeInt&>()));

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

// Calls check(T{}) once for every built-in integer type T.
template <typename Check>
void for_each_integer_type(Check check) {
    check(static_cast<signed char>(0));
    check(static_cast<unsigned char>(0));
    check(static_cast<char>(0));
    check(static_cast<short>(0));
    check(static_cast<unsigned short>(0));
    check(0);
    check(0U);
    check(0L);
    check(0UL);
    check(0LL);
    check(0ULL);
    check(static_cast<char32_t>(0));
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
// Operators with a built-in integer on either side

// The BOOL answer: -1 (or 1 for `>`) for true, 0 for false; these tests only ask true or false.
bool holds(BOOL answer) { return answer != 0; }

// The six comparisons of a and b, in the order == != < <= > >=.
template <typename A, typename B>
auto answers(const A& a, const B& b) {
    using Answer = decltype(a == b);
    return std::vector<Answer>{a == b, a != b, a<b, a <= b, a> b, a >= b};
}

TEST(Operators, IntegerOnEitherSideOfEveryComparison) {
    const std::vector<int> values = {-100, -7, -1, 0, 1, 5, 7, 100, INT_MIN, INT_MAX};
    for (const int x : values) {
        for (const int y : values) {
            SCOPED_TRACE(std::to_string(x) + " vs " + std::to_string(y));
            const HugeInt hx(x);
            const HugeInt hy(y);
            // The member operators answer as the built-in ones do ...
            const std::vector<BOOL> members = answers(hx, hy);
            std::vector<bool> truth(members.size());
            std::transform(members.begin(), members.end(), truth.begin(), holds);
            EXPECT_EQ(truth, answers(x, y));
            // ... and a built-in integer on either side gets the very same values (-1, or 1 from
            // `>`), whichever flag a zero on the left carries.
            EXPECT_EQ(answers(hx, y), members);
            EXPECT_EQ(answers(x == 0 ? HugeInt() : hx, y), members);
            EXPECT_EQ(answers(x, hy), members);
        }
    }
}

TEST(Operators, ComparisonWithOtherIntegerTypes) {
    const HugeInt big = parse("18446744073709551616");  // 2^64
    EXPECT_TRUE(holds(big > ULLONG_MAX));
    EXPECT_TRUE(holds(ULLONG_MAX < big));
    EXPECT_TRUE(holds(big != ULLONG_MAX));
    EXPECT_TRUE(holds(-big < LLONG_MIN));
    EXPECT_TRUE(holds(HugeInt(LLONG_MIN) == LLONG_MIN));
    EXPECT_TRUE(holds(HugeInt(-1) < 0U));
    EXPECT_FALSE(holds(HugeInt(-1) == UINT_MAX));  // no conversion to unsigned behind the scenes
    EXPECT_TRUE(holds(HugeInt() == 0U));
    EXPECT_TRUE(holds(parse("-0") == 0));
    EXPECT_TRUE(holds(static_cast<unsigned char>(200) > HugeInt(199)));
    EXPECT_TRUE(holds('0' == HugeInt(48)));
}

TEST(Operators, IntegerOnEitherSideOfArithmetic) {
    const HugeInt h(12);
    EXPECT_EQ(str(1 + h), "13");
    EXPECT_EQ(str(h + 1), "13");
    EXPECT_EQ(str(7 - h), "-5");
    EXPECT_EQ(str(h - 7), "5");
    EXPECT_EQ(str(2 * h), "24");
    EXPECT_EQ(str(h * -2), "-24");
    EXPECT_EQ(str(10000000000LL * h), "120000000000");
    EXPECT_EQ(str(h * ULLONG_MAX), "221360928884514619380");
    EXPECT_EQ(str(static_cast<short>(-3) * h), "-36");
    EXPECT_EQ(str(100 / h), "8");
    EXPECT_EQ(str(-100 % h), "-4");
    EXPECT_EQ(str(h / 5LL), "2");
    EXPECT_EQ(str(h % 5U), "2");
    EXPECT_EQ(str(ULLONG_MAX / h), "1537228672809129301");
    EXPECT_THROW(static_cast<void>(1 / HugeInt(0)), std::domain_error);
    EXPECT_EQ(str(+h), "12");
    EXPECT_EQ(str(+HugeInt(-12)), "-12");
}

// `a *= k` for a built-in integer k is `a = a * HugeInt(k)`, down to the sign flag of a zero
// product, which follows the flag of HugeInt(k): set for a signed zero, clear for an unsigned
// one. ckd_mul gives the same.
template <typename T>
void expect_times_equals_as_product() {
    using L = std::numeric_limits<T>;
    const std::vector<HugeInt> values = {HugeInt(), HugeInt(0), HugeInt(5), HugeInt(-5),
                                         HugeInt(std::string_view("-98765432109876543210"))};
    std::vector<T> factors = {T{0}, T{1}, L::max(), L::min()};
    if constexpr (std::is_signed_v<T>) factors.push_back(T{-1});
    for (const HugeInt& a : values) {
        for (const T k : factors) {
            SCOPED_TRACE(str(a) + " *= " + std::to_string(k));
            HugeInt in_place = a;
            in_place *= k;
            const HugeInt product = a * HugeInt(k);
            HugeInt checked;
            ASSERT_FALSE(ckd_mul(&checked, a, k));
            EXPECT_EQ(str(in_place), str(product));
            EXPECT_EQ(HugeIntAccess::sign_flag(in_place), HugeIntAccess::sign_flag(product));
            EXPECT_EQ(HugeIntAccess::sign_flag(checked), HugeIntAccess::sign_flag(product));
        }
    }
}

TEST(Operators, TimesEqualsAsTheProduct) {
    for_each_integer_type([](auto zero) { expect_times_equals_as_product<decltype(zero)>(); });
}

TEST(Operators, IncrementAndDecrement) {
    HugeInt h(-1);
    EXPECT_EQ(str(++h), "0");
    EXPECT_EQ(str(h++), "0");
    EXPECT_EQ(str(h), "1");
    EXPECT_EQ(str(--h), "0");
    EXPECT_EQ(str(h--), "0");
    EXPECT_EQ(str(h), "-1");
    HugeInt nines = parse("999");
    EXPECT_EQ(str(++nines), "1000");
    EXPECT_EQ(str(--nines), "999");

    // At the capacity they throw and leave the value unchanged, as += does.
    HugeInt top = parse(digits('9', 127));
    EXPECT_THROW(++top, std::overflow_error);
    // cppcheck-suppress postfixOperator
    EXPECT_THROW(top++, std::overflow_error);
    EXPECT_EQ(str(top), digits('9', 127));
    HugeInt bottom = -top;
    EXPECT_THROW(--bottom, std::overflow_error);
    // cppcheck-suppress postfixOperator
    EXPECT_THROW(bottom--, std::overflow_error);
    EXPECT_EQ(str(bottom), "-" + digits('9', 127));
    EXPECT_EQ(str(--top), digits('9', 126) + "8");
}

TEST(Version, MacrosAgree) {
    EXPECT_EQ(std::to_string(HUGEINT_VERSION_MAJOR) + "." + std::to_string(HUGEINT_VERSION_MINOR) +
                  "." + std::to_string(HUGEINT_VERSION_PATCH),
              HUGEINT_VERSION);
    EXPECT_STREQ(HUGEINT_VERSION, HUGEINT_PROJECT_VERSION);
}

}  // namespace
