// The bitwise operators and bit functions: &, |, ^, ~, <<, >>, their compound forms, bit_width,
// popcount, countr_zero and test_bit, with the meaning of two's complement with infinitely many
// sign bits, against GMP (mpz_and, mpz_ior, mpz_xor, mpz_com, mpz_mul_2exp, mpz_fdiv_q_2exp,
// mpz_tstbit, mpz_sizeinbase, mpz_popcount, mpz_scan1) with both signs, every length and the
// 127-digit edge; their errors; and that the stream operators and the standard bit functions
// keep their meaning beside them. Built as C++17 and C++20, and with GMP also in the portable form
// (HUGEINT_PORTABLE).

#include <hugeint.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "hugeint_access.h"
#include "integer_types.h"
#if HUGEINT_GMP_TESTS
#include "gmp_oracle.h"
#include "number_generator.h"
#endif
#if __has_include(<bit>)
#include <bit>
#endif

namespace {

using I = HugeIntAccess;

constexpr HugeInt max_value = std::numeric_limits<HugeInt>::max();

// At compile time, with the same code. (One comparison to an assert: each is a BOOL, an int,
// which clang will not see joined by && in a constant.)
static_assert((HugeInt(-5) >> 1) == -3, ">> rounds down");
static_assert((HugeInt(-1) >> 1000) == -1, ">> of -1");
static_assert((HugeInt(5) >> 1) == 2, ">>");
static_assert((HugeInt(1) << 421) > 0, "1 << 421 fits");
static_assert((HugeInt(-3) << 2) == -12, "<<");
static_assert((HugeInt(-12) & 10) == 0, "& in two's complement");
static_assert((HugeInt(-12) | 10) == -2, "| in two's complement");
static_assert((12 ^ HugeInt(-10)) == -6, "^ in two's complement");
static_assert(~HugeInt(0) == -1, "~0");
static_assert(~(-max_value) == max_value - 1, "~ at the edge");
static_assert(bit_width(max_value) == 422 && bit_width(HugeInt(0)) == 0 &&
                  bit_width(HugeInt(-255)) == 8,
              "bit_width");
static_assert(popcount(HugeInt(-255)) == 8 && countr_zero(HugeInt(-96)) == 5 &&
                  countr_zero(HugeInt(0)) == -1,
              "popcount and countr_zero");
static_assert(test_bit(HugeInt(-1), 1000) && !test_bit(HugeInt(1), 1000) &&
                  test_bit(HugeInt(-2), 1) && !test_bit(HugeInt(-2), 0),
              "test_bit");
constexpr HugeInt compound = [] {
    HugeInt h = 0xF0;
    h &= 0x3C;
    h |= 1;
    h ^= 0xFF;
    h <<= 4;
    h >>= 2U;
    return h;
}();
static_assert(compound == ((0xFF ^ ((0xF0 & 0x3C) | 1)) << 2), "compound forms");

TEST(Bits, ExamplesAndEdges) {
    EXPECT_EQ(HugeInt(-5) >> 1, -3);
    EXPECT_EQ(HugeInt(-1) >> 1000, -1);
    EXPECT_EQ(HugeInt(-1) >> ULLONG_MAX, -1);
    EXPECT_EQ(HugeInt(7) >> LLONG_MAX, 0);
    EXPECT_EQ(HugeInt(0) << 1000000, 0);
    EXPECT_EQ(HugeInt(0) << ULLONG_MAX, 0);
    EXPECT_THROW(static_cast<void>(HugeInt(0) << -1), std::domain_error);
    EXPECT_THROW(static_cast<void>(HugeInt(5) >> -1), std::domain_error);
    EXPECT_THROW(static_cast<void>(test_bit(HugeInt(5), -1)), std::domain_error);
    EXPECT_NO_THROW(static_cast<void>(HugeInt(1) << 421));
    EXPECT_THROW(static_cast<void>(HugeInt(1) << 422), std::overflow_error);
    EXPECT_THROW(static_cast<void>(HugeInt(-1) << 10000), std::overflow_error);
    EXPECT_EQ(~(-max_value), max_value - 1);
    EXPECT_THROW(static_cast<void>(~max_value), std::overflow_error);
    EXPECT_TRUE(test_bit(HugeInt(-1), 1000));
    EXPECT_TRUE(test_bit(HugeInt(-1), ULLONG_MAX));
    EXPECT_FALSE(test_bit(max_value, 422));
    EXPECT_TRUE(test_bit(max_value, 421));
    EXPECT_EQ(bit_width(max_value), 422);
    EXPECT_EQ(bit_width(-max_value), 422);
    EXPECT_EQ(countr_zero(HugeInt(0)), -1);
    EXPECT_EQ(countr_zero(-HugeInt(0)), -1);
    // Two values that fit can give a result that does not: 2^421 | (2^421 - 1) and 2^421 ^
    // (2^421 - 1) are 2^422 - 1, and -(2^421 + 1) & -2^421 is -2^422.
    const HugeInt high = HugeInt(1) << 421;
    EXPECT_THROW(static_cast<void>(high | (high - 1)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(high ^ (high - 1)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(-(high + 1) & -high), std::overflow_error);
    EXPECT_EQ(-high & -(high / 2), -high);  // ones from bit 421 up, and from bit 420 up
    // A zero result has its sign flag clear, whatever the operands.
    for (const HugeInt& zero :
         {HugeInt(5) & HugeInt(-6), HugeInt(-3) ^ HugeInt(-3), ~HugeInt(-1), HugeInt(1) >> 1,
          -HugeInt(0) << 3, -HugeInt(0) >> 3, HugeInt(-8) & 7}) {
        EXPECT_EQ(zero, 0);
        EXPECT_FALSE(I::sign_flag(zero));
    }
}

// Every built-in integer type as a shift count or bit index and on either side of &, |, ^.
TEST(Bits, BuiltInIntegersEverywhere) {
    for_each_integer_type([](auto zero) {
        using T = decltype(zero);
        const T three = 3;
        const HugeInt h = -20;  // ...11101100
        EXPECT_EQ(h << three, -160);
        EXPECT_EQ(h >> three, -3);
        EXPECT_TRUE(test_bit(h, three));
        EXPECT_EQ(h & three, 0);
        EXPECT_EQ(three & h, 0);
        EXPECT_EQ(h | three, -17);
        EXPECT_EQ(three | h, -17);
        EXPECT_EQ(h ^ three, -17);
        EXPECT_EQ(three ^ h, -17);
        HugeInt t = h;
        t <<= three;
        t >>= three;
        t &= three;
        EXPECT_EQ(t, 0);
        if constexpr (std::numeric_limits<T>::is_signed) {
            const T minus = -1;
            HugeInt target = h;
            EXPECT_THROW(target <<= minus, std::domain_error);
            EXPECT_THROW(target >>= minus, std::domain_error);
            EXPECT_EQ(target, h);
            EXPECT_EQ(h & minus, h);
            EXPECT_EQ(minus | h, -1);
        }
    });
#if defined(__SIZEOF_INT128__)
    __extension__ using U128 = unsigned __int128;
    const U128 huge = ~U128{0};
    EXPECT_EQ(HugeInt(-9) >> huge, -1);
    EXPECT_TRUE(test_bit(HugeInt(-9), huge));
    EXPECT_EQ(HugeInt(huge) & HugeInt(huge >> 64), HugeInt(huge >> 64));
#endif
}

// A compound form that fails leaves its target as it was.
TEST(Bits, FailedCompoundLeavesTheTarget) {
    const HugeInt high = HugeInt(1) << 421;
    const auto expect_unchanged = [](const HugeInt& before, auto operation) {
        HugeInt t = before;
        EXPECT_THROW(operation(t), std::overflow_error);
        EXPECT_EQ(I::cells(t), I::cells(before));
        EXPECT_EQ(I::sign_flag(t), I::sign_flag(before));
    };
    expect_unchanged(high, [](HugeInt& t) { t <<= 1; });
    expect_unchanged(high, [&](HugeInt& t) { t |= high - 1; });
    expect_unchanged(high, [&](HugeInt& t) { t ^= high - 1; });
    expect_unchanged(-high - 1, [](HugeInt& t) { t <<= 1; });
    expect_unchanged(-high - 1, [&](HugeInt& t) { t ^= high - 1; });
    expect_unchanged(-high - 1, [&](HugeInt& t) { t &= -high; });
}

// The stream operators stay the decimal text, and << of a shift and of a stream do not meet.
TEST(Bits, StreamsKeepTheirMeaning) {
    std::ostringstream os;
    const HugeInt h = 255;
    os << std::hex << std::showbase << h << ' ' << (h << 4) << ' ' << (h >> 4) << ' ' << (h & 15);
    EXPECT_EQ(os.str(), "255 4080 15 15");
    std::istringstream is("12 34");
    HugeInt a;
    HugeInt b;
    is >> a >> b;
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 34);
}

#if defined(__cpp_lib_bitops)
// With both namespaces in scope, the standard bit functions still take the built-in integers, and
// HugeInt's take HugeInt.
TEST(Bits, StandardBitFunctionsBesideThem) {
    using namespace std;      // NOLINT(google-build-using-namespace)
    using namespace hugeint;  // NOLINT(google-build-using-namespace)
    EXPECT_EQ(bit_width(5U), 3);
    EXPECT_EQ(popcount(0xFFULL), 8);
    EXPECT_EQ(countr_zero(8U), 3);
    EXPECT_EQ(bit_width(HugeInt(5)), 3);
    EXPECT_EQ(popcount(HugeInt(-255)), 8);
    EXPECT_EQ(countr_zero(HugeInt(8)), 3);
}
#endif

#if HUGEINT_GMP_TESTS

mpz_class exact(const HugeInt& h) { return mpz_class(str(h)); }

// One result against GMP's: the value in normal form with a clear flag for zero, or an
// overflow_error when GMP's has more than 127 digits.
template <typename Compute>
void expect_bits(const char* what, Compute compute, const mpz_class& expected) {
    expect_same(what, compute, expected);
    if (within_capacity(expected) && expected == 0) {
        EXPECT_FALSE(I::sign_flag(compute())) << what;
    }
}

// Operands of every length, both signs, runs of 9s and 0s, and values at the edges of bits and of
// the capacity.
std::vector<HugeInt> operands() {
    NumberGenerator gen(4201);
    std::vector<HugeInt> values = {HugeInt(0),  -HugeInt(0), HugeInt(1),
                                   HugeInt(-1), max_value,   -max_value};
    for (int length = 1; length <= HugeInt::max_digits; ++length) {
        for (int i = 0; i < 3; ++i) values.emplace_back(gen.number(length));
    }
    for (const int bits : {63, 64, 65, 128, 255, 420, 421}) {
        const mpz_class p = gmp_pow(2, static_cast<unsigned long>(bits));
        for (const mpz_class& v : {p, mpz_class(p - 1), mpz_class(-p), mpz_class(1 - p)}) {
            // cppcheck-suppress useStlAlgorithm
            values.emplace_back(v.get_str());
        }
    }
    return values;
}

TEST(BitsAgainstGmp, AndOrXorCom) {
    const std::vector<HugeInt> values = operands();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const HugeInt& a = values[i];
        const mpz_class x = exact(a);
        mpz_class com;
        mpz_com(com.get_mpz_t(), x.get_mpz_t());
        expect_bits(
            "~", [&] { return ~a; }, com);
        // Each against a spread of the others, so that every pair of lengths and signs meets.
        for (std::size_t j = i % 7; j < values.size(); j += 7) {
            const HugeInt& b = values[j];
            const mpz_class y = exact(b);
            SCOPED_TRACE(str(a) + " and " + str(b));
            mpz_class r;
            mpz_and(r.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
            expect_bits(
                "&", [&] { return a & b; }, r);
            mpz_ior(r.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
            expect_bits(
                "|", [&] { return a | b; }, r);
            // The compound form: the result, or on an overflow its target unchanged.
            HugeInt target = a;
            try {
                target |= b;
                EXPECT_EQ(str(target), r.get_str());
            } catch (const std::overflow_error&) {
                EXPECT_FALSE(within_capacity(r));
                EXPECT_EQ(I::cells(target), I::cells(a));
            }
            mpz_xor(r.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
            expect_bits(
                "^", [&] { return a ^ b; }, r);
        }
    }
}

TEST(BitsAgainstGmp, Shifts) {
    std::vector<int> counts;
    for (int n = 0; n <= 130; ++n) counts.push_back(n);
    for (int n = 131; n <= 460; n += 7) counts.push_back(n);
    counts.push_back(1000);
    for (const HugeInt& a : operands()) {
        const mpz_class x = exact(a);
        for (const int n : counts) {
            SCOPED_TRACE(str(a) + " by " + std::to_string(n));
            mpz_class r;
            mpz_mul_2exp(r.get_mpz_t(), x.get_mpz_t(), static_cast<mp_bitcnt_t>(n));
            expect_bits(
                "<<", [&] { return a << n; }, r);
            mpz_fdiv_q_2exp(r.get_mpz_t(), x.get_mpz_t(), static_cast<mp_bitcnt_t>(n));
            expect_bits(
                ">>", [&] { return a >> n; }, r);
        }
    }
}

TEST(BitsAgainstGmp, BitFunctions) {
    std::vector<HugeInt> values = operands();
    // bit_width from the leading digits: around each power of two and of ten, where the leading
    // digits may not decide it.
    for (int k = 1; k <= 421; ++k) {
        const mpz_class p = gmp_pow(2, static_cast<unsigned long>(k));
        for (const mpz_class& v : {p, mpz_class(p - 1), mpz_class(p + 1), mpz_class(-p)}) {
            // cppcheck-suppress useStlAlgorithm
            values.emplace_back(v.get_str());
        }
    }
    for (int k = 1; k <= 126; ++k) {
        const mpz_class p = gmp_pow(10, static_cast<unsigned long>(k));
        values.emplace_back(p.get_str());
        values.emplace_back(mpz_class(p - 1).get_str());
    }
    for (const HugeInt& a : values) {
        const mpz_class x = exact(a);
        const mpz_class m = abs(x);
        SCOPED_TRACE(str(a));
        const int width = m == 0 ? 0 : static_cast<int>(mpz_sizeinbase(m.get_mpz_t(), 2));
        ASSERT_EQ(bit_width(a), width);
        ASSERT_EQ(popcount(a), static_cast<int>(mpz_popcount(m.get_mpz_t())));
        ASSERT_EQ(countr_zero(a), m == 0 ? -1 : static_cast<int>(mpz_scan1(m.get_mpz_t(), 0)));
        for (int n = 0; n <= 450; ++n) {
            ASSERT_EQ(test_bit(a, n), mpz_tstbit(x.get_mpz_t(), static_cast<mp_bitcnt_t>(n)) != 0)
                << n;
        }
    }
}

#endif  // HUGEINT_GMP_TESTS

}  // namespace
