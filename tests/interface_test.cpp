// The interface: what compiles and what does not (the type's traits and, in C++20, its
// concepts), a built-in integer on either side of every operator, three-way comparison (C++20),
// the free functions beside `using namespace std`, std::hash and std::numeric_limits, and the
// version macros. Built as C++17 and as C++20, where comparisons are also looked up with their
// operands swapped.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>
#if __cplusplus >= 202002L
#include <compare>
#include <concepts>
#endif

#include <hugeint.h>
#include "hugeint_access.h"
#include "integer_types.h"
#include "number_generator.h"

namespace {

using I = HugeIntAccess;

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

// ---------------------------------------------------------------------------------------------
// Names: the free functions beside `using namespace std`

// With `using namespace std;` the standard templates std::gcd and std::lcm are candidates too;
// HugeInt's are chosen for a HugeInt argument, and the standard ones stay for built-in types.
namespace beside_std {
using namespace std;  // NOLINT(google-build-using-namespace)

TEST(FreeFunctions, HugeIntsBesideUsingNamespaceStd) {
    const HugeInt h(-12);
    EXPECT_EQ(str(gcd(h, 18)), "6");
    EXPECT_EQ(str(gcd(18, h)), "6");
    EXPECT_EQ(str(lcm(h, 8)), "24");
    EXPECT_EQ(str(lcm(8, h)), "24");
    EXPECT_EQ(str(pow(h, 2)), "144");
    EXPECT_EQ(str(div(h, 5).quot), "-2");
    EXPECT_EQ(str(abs(h)), "12");
    static_assert(is_same_v<decltype(gcd(12, 18)), int>);
    EXPECT_EQ(gcd(12, 18), 6);
    EXPECT_EQ(abs(-3), 3);
    EXPECT_EQ(pow(2.0, 3), 8.0);
}
}  // namespace beside_std

// ---------------------------------------------------------------------------------------------
// Three-way comparison (C++20)

#if __cplusplus >= 202002L
static_assert(std::three_way_comparable<HugeInt, std::strong_ordering>);
static_assert(std::totally_ordered<HugeInt>);
static_assert(std::three_way_comparable_with<HugeInt, long long, std::strong_ordering>);

// A struct whose comparisons are defaulted, through its HugeInt member.
struct Account {
    HugeInt balance;
    int id = 0;
    auto operator<=>(const Account&) const = default;
    bool operator==(const Account&) const = default;
};

TEST(ThreeWay, OrdersAsTheComparisonsDo) {
    NumberGenerator gen(18);
    std::vector<HugeInt> values = {HugeInt(0), HugeInt(),   HugeInt(-1),
                                   HugeInt(1), max_value(), -max_value()};
    for (int i = 0; i < 60; ++i) values.push_back(parse(gen.number(i % 20)));
    for (const HugeInt& a : values) {
        for (const HugeInt& b : values) {
            const std::strong_ordering order = a <=> b;
            EXPECT_EQ(order < 0, (a < b) != 0);
            EXPECT_EQ(order == 0, (a == b) != 0);
            EXPECT_EQ(order > 0, (a > b) != 0);
        }
    }
    EXPECT_EQ(HugeInt(0) <=> HugeInt(), std::strong_ordering::equal);  // all zeros are equal
}

TEST(ThreeWay, BuiltInIntegersOnEitherSide) {
    EXPECT_EQ(HugeInt(5) <=> 7, std::strong_ordering::less);
    EXPECT_EQ(7 <=> HugeInt(5), std::strong_ordering::greater);
    EXPECT_EQ(HugeInt(-3) <=> -3LL, std::strong_ordering::equal);
    EXPECT_EQ(ULLONG_MAX <=> max_value(), std::strong_ordering::less);
    EXPECT_EQ(HugeInt(0) <=> 0U, std::strong_ordering::equal);
}

TEST(ThreeWay, TheSixOperatorsKeepTheirBoolValues) {
    // A C++20 `a < b` still calls the operators that answer -1, and 1 from `>` for a positive
    // left value.
    static_assert(std::is_same_v<decltype(HugeInt(1) < HugeInt(2)), hugeint::BOOL>);
    EXPECT_EQ(HugeInt(1) < HugeInt(2), -1);
    EXPECT_EQ(HugeInt(2) > HugeInt(1), 1);
    EXPECT_EQ(HugeInt(-1) > HugeInt(-2), -1);
    EXPECT_EQ(5 > HugeInt(1), 1);
    EXPECT_EQ(HugeInt(1) == 1, -1);
    EXPECT_EQ(1 != HugeInt(1), 0);
}

TEST(ThreeWay, DefaultedComparisonsOfAStruct) {
    const Account a{HugeInt(100), 1};
    const Account b{HugeInt(100), 2};
    const Account c{HugeInt(-5), 9};
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(c < a);
    EXPECT_TRUE(a == (Account{HugeInt(100), 1}));
    EXPECT_EQ(a <=> b, std::strong_ordering::less);
}
#endif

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

// What generic code reads from std::numeric_limits agrees with what the type does: max() and
// lowest() are the largest and smallest values it holds, digits10 digits are read and one more
// is not, one step past either end overflows rather than wrapping (bounded, not modulo), and no
// value stands for an infinity or a NaN.
TEST(Limits, AgreeWithTheRangeHeld) {
    using L = std::numeric_limits<HugeInt>;
    static_assert(L::is_specialized);
    static_assert(L::is_integer);
    static_assert(L::is_signed);
    static_assert(L::is_exact);
    static_assert(L::is_bounded);
    static_assert(!L::is_modulo);
    static_assert(L::radix == 10);
    static_assert(L::digits10 == HugeInt::max_digits);
    static_assert(L::digits == L::digits10);

    const std::string nines = digits('9', L::digits10);
    EXPECT_EQ(str(L::max()), nines);
    EXPECT_EQ(str(L::lowest()), "-" + nines);
    EXPECT_EQ(str(L::min()), "-" + nines);
    EXPECT_TRUE(L::min() == -L::max());
    for (const HugeInt& v : {L::max(), L::min(), L::lowest()}) EXPECT_TRUE(I::is_normal(v));
    EXPECT_TRUE(I::sign_flag(L::min()));
    EXPECT_FALSE(I::sign_flag(L::max()));

    EXPECT_TRUE(HugeInt(nines) == L::max());
    EXPECT_TRUE(HugeInt("-" + nines) == L::lowest());
    EXPECT_THROW(static_cast<void>(HugeInt("1" + digits('0', L::digits10))), std::overflow_error);
    EXPECT_THROW(static_cast<void>(HugeInt("-" + nines + "9")), std::overflow_error);

    EXPECT_THROW(static_cast<void>(L::max() + HugeInt(1)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(L::lowest() - HugeInt(1)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(L::max() * 2), std::overflow_error);
    HugeInt top = L::max();
    EXPECT_THROW(++top, std::overflow_error);
    EXPECT_TRUE(top == L::max());
    EXPECT_EQ(str(L::max() - HugeInt(1)), digits('9', L::digits10 - 1) + "8");
    EXPECT_EQ(str(L::lowest() + HugeInt(1)), "-" + digits('9', L::digits10 - 1) + "8");
    EXPECT_TRUE(L::max() + L::lowest() == 0);

    for (const HugeInt& v : {L::epsilon(), L::round_error(), L::infinity(), L::quiet_NaN(),
                             L::signaling_NaN(), L::denorm_min()}) {
        EXPECT_TRUE(v == HugeInt());
    }
}

// ---------------------------------------------------------------------------------------------
// The version macros. (CMake's project version is read from HUGEINT_VERSION, in CMakeLists.txt,
// so it is no second source to compare the macro with.)

TEST(Version, MacrosAgree) {
    EXPECT_EQ(std::to_string(HUGEINT_VERSION_MAJOR) + "." + std::to_string(HUGEINT_VERSION_MINOR) +
                  "." + std::to_string(HUGEINT_VERSION_PATCH),
              HUGEINT_VERSION);
}

}  // namespace
