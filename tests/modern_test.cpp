// The interfaces of modern C++ code: three-way comparison (C++20), the _hi literal, checked
// arithmetic, isqrt and lcm (against GMP), and the free functions beside `using namespace std`.
// Built as C++17 and as C++20.

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <hugeint/hugeint.h>

#include <climits>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>
#if __cplusplus >= 202002L
#include <compare>
#include <concepts>
#endif

#include "hugeint_access.h"
#include "number_generator.h"

namespace {

using hugeint::HugeInt;
using namespace hugeint::literals;  // NOLINT(google-build-using-namespace)

HugeInt max_value() { return std::numeric_limits<HugeInt>::max(); }

// The literal, in constant expressions in both standards.
static_assert(123456789012345678901234567890_hi ==
                  HugeInt(1234567890123456789LL) * HugeInt(100000000000LL) + HugeInt(1234567890LL),
              "a literal past every built-in integer");
static_assert(-5_hi == -5, "the negation of a literal");
static_assert(0_hi == 0, "zero");
static_assert(1'000'000_hi == 1000000, "digit separators");
static_assert(std::is_same_v<decltype(7_hi), HugeInt>, "a HugeInt");

TEST(Literal, HoldsEveryDigit) {
    EXPECT_EQ(str(99999999999999999999999999999999999999999_hi), std::string(41, '9'));
    const HugeInt longest =
        9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999_hi;
    EXPECT_TRUE(longest == max_value());
    EXPECT_TRUE(HugeIntAccess::sign_flag(-5_hi));
}

// The checked operations against the throwing operators, with a HugeInt or a built-in integer on
// either side: the same value when it fits, `true` and the target unchanged when it does not.
TEST(Checked, StoreTheExactResultOrReportTheOverflow) {
    NumberGenerator gen(15);
    for (int i = 0; i < 400; ++i) {
        const HugeInt a = parse(gen.number());
        const HugeInt b = parse(gen.number());
        const mpz_class ga(str(a));
        const mpz_class gb(str(b));
        const struct {
            const char* name;
            bool (*checked)(HugeInt*, const HugeInt&, const HugeInt&);
            mpz_class exact;
        } cases[] = {
            {"add", [](HugeInt* r, const HugeInt& x, const HugeInt& y) { return ckd_add(r, x, y); },
             ga + gb},
            {"sub", [](HugeInt* r, const HugeInt& x, const HugeInt& y) { return ckd_sub(r, x, y); },
             ga - gb},
            {"mul", [](HugeInt* r, const HugeInt& x, const HugeInt& y) { return ckd_mul(r, x, y); },
             ga * gb},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + str(a) + " " + str(b));
            HugeInt result(777);
            const bool overflow = c.checked(&result, a, b);
            const std::string exact = c.exact.get_str();
            const bool fits = exact.size() - (exact[0] == '-' ? 1 : 0) <= 127;
            EXPECT_EQ(overflow, !fits);
            EXPECT_EQ(str(result), fits ? exact : "777");
            EXPECT_TRUE(HugeIntAccess::is_normal(result));
        }
    }
}

TEST(Checked, TakeBuiltInIntegersAndKeepSignFlags) {
    HugeInt r;
    EXPECT_FALSE(ckd_add(&r, LLONG_MAX, 1));
    EXPECT_EQ(str(r), "9223372036854775808");
    EXPECT_FALSE(ckd_sub(&r, 0U, ULLONG_MAX));
    EXPECT_EQ(str(r), "-18446744073709551615");
    EXPECT_FALSE(ckd_mul(&r, LLONG_MIN, HugeInt(-1)));
    EXPECT_EQ(str(r), "9223372036854775808");
    EXPECT_FALSE(ckd_mul(&r, short{-3}, 'a'));
    EXPECT_EQ(str(r), "-291");
    // A zero keeps the flag the operator would give it: 5 + (-5) clear, (-5) + 5 set.
    EXPECT_FALSE(ckd_add(&r, 5, -5));
    EXPECT_FALSE(HugeIntAccess::sign_flag(r));
    EXPECT_FALSE(ckd_add(&r, -5, 5));
    EXPECT_TRUE(HugeIntAccess::sign_flag(r));
    // Overflow at the edge of the capacity, in every operation.
    r = 42;
    EXPECT_TRUE(ckd_add(&r, max_value(), 1));
    EXPECT_TRUE(ckd_sub(&r, -max_value(), 1));
    EXPECT_TRUE(ckd_mul(&r, max_value(), -2));
    EXPECT_EQ(str(r), "42");
    EXPECT_FALSE(ckd_sub(&r, max_value(), max_value()));
    EXPECT_EQ(str(r), "0");
}

constexpr HugeInt checked_in_a_constant() {
    HugeInt r;
    const bool overflow = ckd_mul(&r, HugeInt(1000000007), 1000000007);
    return overflow ? HugeInt(-1) : r;
}
static_assert(checked_in_a_constant() == 1000000014000000049LL, "ckd_mul in a constant");

// isqrt against GMP's square root, on values of every length, perfect squares and their
// neighbours.
TEST(Isqrt, IsTheFloorOfTheSquareRoot) {
    NumberGenerator gen(16);
    std::vector<std::string> values = {
        "0", "1", "2", "3", "4", "8", "9", "10", "99", "100", str(max_value())};
    for (int i = 0; i < 300; ++i) {
        std::string v = gen.number(1 + i % 127);
        if (v[0] == '-') v.erase(0, 1);
        values.push_back(v);
        // A perfect square and the values one below and one above it.
        const mpz_class root(gen.number(1 + i % 64));
        const mpz_class square = root * root;
        for (const mpz_class& near : std::vector<mpz_class>{square - 1, square, square + 1}) {
            if (near >= 0 && near.get_str().size() <= 127) values.push_back(near.get_str());
        }
    }
    for (const std::string& v : values) {
        SCOPED_TRACE(v);
        mpz_class expected;
        mpz_sqrt(expected.get_mpz_t(), mpz_class(v).get_mpz_t());
        const HugeInt root = isqrt(HugeInt(std::string_view(v)));
        EXPECT_EQ(str(root), expected.get_str());
        EXPECT_FALSE(HugeIntAccess::sign_flag(root));
    }
    EXPECT_EQ(str(isqrt(HugeInt(0))), "0");  // a zero with its flag set is no negative value
    EXPECT_THROW(static_cast<void>(isqrt(HugeInt(-1))), std::domain_error);
}

static_assert(isqrt(HugeInt(1000000)) == 1000 && isqrt(HugeInt(999999)) == 999, "isqrt");

// lcm against GMP's, never negative, 0 with a zero, and the overflow past 127 digits.
TEST(Lcm, IsTheLeastCommonMultiple) {
    NumberGenerator gen(17);
    for (int i = 0; i < 300; ++i) {
        const std::string ta = gen.number(i % 70);
        const std::string tb = gen.number(i % 90);
        SCOPED_TRACE(ta + " " + tb);
        mpz_class expected;
        mpz_lcm(expected.get_mpz_t(), mpz_class(ta).get_mpz_t(), mpz_class(tb).get_mpz_t());
        const HugeInt a = parse(ta);
        const HugeInt b = parse(tb);
        if (expected.get_str().size() > 127) {
            EXPECT_THROW(static_cast<void>(lcm(a, b)), std::overflow_error);
            continue;
        }
        const HugeInt m = lcm(a, b);
        EXPECT_EQ(str(m), expected.get_str());
        EXPECT_FALSE(HugeIntAccess::sign_flag(m));
    }
    EXPECT_EQ(str(lcm(HugeInt(-4), 6)), "12");
    EXPECT_EQ(str(lcm(6, HugeInt(-4))), "12");
    EXPECT_EQ(str(lcm(HugeInt(0), 6)), "0");
    EXPECT_THROW(static_cast<void>(lcm(max_value(), max_value() - 1)), std::overflow_error);
}

static_assert(lcm(HugeInt(4), 6) == 12, "lcm in a constant expression");
static_assert(lcm(HugeInt(0), HugeInt(0)) == 0, "lcm of zeros in a constant expression");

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

}  // namespace
