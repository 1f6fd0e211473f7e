// Rounded division (div_floor, div_ceil, div_euclid, mod), sign and parity, factorial and
// binomial, and the integer roots (iroot, irootrem, isqrtrem, is_perfect_square): tables of the
// cases that decide signs, zeros, errors and the capacity, and seeded random operands of 1 to 127
// digits of both signs checked against GMP. Built as C++17 and C++20, and with GMP also in the
// portable form (HUGEINT_PORTABLE) and with the byte order taken as unknown.

#include <hugeint.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "hugeint_access.h"
#if HUGEINT_GMP_TESTS
#include "gmp_oracle.h"
#include "number_generator.h"
#endif

// As a user's code calls them: with built-in integers alone.
using namespace hugeint;

namespace {

using I = HugeIntAccess;

// The value as text, and for a zero whether its sign flag is set: a zero result carries it clear.
std::string shown(const HugeInt& v) {
    return str(v) + (v.length() == 0 && I::sign_flag(v) ? " (flag set)" : "");
}

// ---------------------------------------------------------------------------------------------
// Rounded division

TEST(RoundedDivision, QuotientAndRemainderOfEachRounding) {
    struct Case {
        int a, b;
        int floor_q, floor_r, ceil_q, ceil_r, euclid_q, euclid_r;
    };
    const std::vector<Case> cases = {
        {-7, 2, -4, 1, -3, -1, -4, 1},
        {7, -2, -4, -1, -3, 1, -3, 1},
        {-7, -2, 3, -1, 4, 1, 4, 1},
        {7, 2, 3, 1, 4, -1, 3, 1},
        {6, 3, 2, 0, 2, 0, 2, 0},
        {-6, 3, -2, 0, -2, 0, -2, 0},
        {6, -3, -2, 0, -2, 0, -2, 0},
        {-6, -3, 2, 0, 2, 0, 2, 0},
        {1, 7, 0, 1, 1, -6, 0, 1},
        {-1, 7, -1, 6, 0, -1, -1, 6},
        {1, -7, -1, -6, 0, 1, 0, 1},
        {-1, -7, 0, -1, 1, 6, 1, 6},
        {0, 5, 0, 0, 0, 0, 0, 0},
        {0, -5, 0, 0, 0, 0, 0, 0},
        {-5, 1, -5, 0, -5, 0, -5, 0},
        {5, -1, -5, 0, -5, 0, -5, 0},
        {INT_MAX, INT_MIN, -1, -1, 0, INT_MAX, 0, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " by " + std::to_string(c.b));
        const HugeIntDiv f = div_floor(c.a, c.b);
        const HugeIntDiv u = div_ceil(c.a, c.b);
        const HugeIntDiv e = div_euclid(c.a, c.b);
        EXPECT_EQ(shown(f.quot) + " " + shown(f.rem),
                  std::to_string(c.floor_q) + " " + std::to_string(c.floor_r));
        EXPECT_EQ(shown(u.quot) + " " + shown(u.rem),
                  std::to_string(c.ceil_q) + " " + std::to_string(c.ceil_r));
        EXPECT_EQ(shown(e.quot) + " " + shown(e.rem),
                  std::to_string(c.euclid_q) + " " + std::to_string(c.euclid_r));
        EXPECT_EQ(shown(mod(c.a, c.b)), std::to_string(c.euclid_r));
    }
}

// Zeros of either flag as dividend: every result is zero with its flag clear.
TEST(RoundedDivision, ZeroResultsHaveTheirFlagsClear) {
    for (const HugeInt& zero : {HugeInt(), HugeInt(0), parse("-")}) {
        for (const HugeInt& b : {HugeInt(3), HugeInt(-3)}) {
            for (const HugeIntDiv& d :
                 {div_floor(zero, b), div_ceil(zero, b), div_euclid(zero, b)}) {
                EXPECT_EQ(shown(d.quot) + " " + shown(d.rem), "0 0");
            }
            EXPECT_EQ(shown(mod(zero, b)), "0");
        }
    }
    EXPECT_EQ(shown(div_ceil(-1, 3).quot), "0");  // -1/3 rounded up: a quotient of 0
    EXPECT_EQ(shown(div_floor(-9, 3).rem), "0");
}

TEST(RoundedDivision, ZeroDivisorThrowsDomainError) {
    for (const HugeInt& zero : {HugeInt(), HugeInt(0), parse("-")}) {
        EXPECT_THROW(static_cast<void>(div_floor(7, zero)), std::domain_error);
        EXPECT_THROW(static_cast<void>(div_ceil(-7, zero)), std::domain_error);
        EXPECT_THROW(static_cast<void>(div_euclid(max_value(), zero)), std::domain_error);
        EXPECT_THROW(static_cast<void>(mod(0, zero)), std::domain_error);
    }
}

// The quotient moved one away from zero still fits: its magnitude is at most the dividend's.
TEST(RoundedDivision, AtTheCapacity) {
    const HugeInt max = max_value();
    EXPECT_EQ(str(div_floor(-max, 2).quot), "-5" + digits('0', 126));
    EXPECT_EQ(str(div_floor(-max, 2).rem), "1");
    EXPECT_EQ(str(div_ceil(max, 2).quot), "5" + digits('0', 126));
    EXPECT_EQ(str(div_ceil(max, 2).rem), "-1");
    EXPECT_EQ(str(div_euclid(-max, -1).quot), str(max));
    EXPECT_EQ(str(div_euclid(-max, max).quot), "-1");
    EXPECT_EQ(str(div_euclid(-max + 1, max).rem), "1");
    EXPECT_EQ(str(mod(-max, max - 1)), str(max - 2));
}

static_assert(div_floor(-7, 2).quot == -4 && div_floor(-7, 2).rem == 1, "div_floor");
static_assert(div_ceil(-7, 2).quot == -3 && div_ceil(-7, 2).rem == -1, "div_ceil");
static_assert(div_euclid(-7, -2).quot == 4 && div_euclid(-7, -2).rem == 1, "div_euclid");
static_assert(mod(-7, 3) == 2 && mod(7, -3) == 1, "mod");

// ---------------------------------------------------------------------------------------------
// Sign and parity

TEST(SignAndParity, Table) {
    struct Case {
        HugeInt x;
        int sign;
        bool even;
    };
    const std::vector<Case> cases = {
        {HugeInt(), 0, true},
        {HugeInt(0), 0, true},
        {parse("-"), 0, true},
        {HugeInt(1), 1, false},
        {HugeInt(-1), -1, false},
        {HugeInt(-2), -1, true},
        {HugeInt(10), 1, true},
        {max_value(), 1, false},
        {-max_value(), -1, false},
        {max_value() - 1, 1, true},
        {HugeInt("-1" + digits('0', 126)), -1, true},
        {HugeInt(LLONG_MIN), -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.x));
        EXPECT_EQ(sgn(c.x), c.sign);
        EXPECT_EQ(is_even(c.x), c.even);
        EXPECT_EQ(is_odd(c.x), !c.even);
    }
    EXPECT_EQ(sgn(-5), -1);  // built-in integers convert
    EXPECT_TRUE(is_odd(7U));
}

static_assert(sgn(HugeInt(-3)) == -1 && sgn(HugeInt(0)) == 0 && sgn(HugeInt(3)) == 1, "sgn");
static_assert(is_even(HugeInt(0)) && is_odd(HugeInt(-3)) && !is_odd(HugeInt(4)), "parity");

// ---------------------------------------------------------------------------------------------
// Factorial and binomial

TEST(Factorial, CornersAndErrors) {
    EXPECT_EQ(str(factorial(0)), "1");
    EXPECT_EQ(str(factorial(1)), "1");
    EXPECT_EQ(str(factorial(20)), "2432902008176640000");
    EXPECT_EQ(factorial(84).length(), 127);
    EXPECT_FALSE(I::sign_flag(factorial(84)));
    EXPECT_THROW(static_cast<void>(factorial(85)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(factorial(ULLONG_MAX)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(factorial(-1)), std::domain_error);
    EXPECT_THROW(static_cast<void>(factorial(LLONG_MIN)), std::domain_error);
    // Every built-in integer type is taken as n.
    EXPECT_EQ(str(factorial(static_cast<signed char>(5))), "120");
    EXPECT_EQ(str(factorial(static_cast<unsigned char>(5))), "120");
    EXPECT_EQ(str(factorial(5UL)), "120");
#if defined(__SIZEOF_INT128__)
    __extension__ using Int128 = __int128;
    EXPECT_EQ(str(factorial(static_cast<Int128>(5))), "120");
    EXPECT_THROW(static_cast<void>(factorial(static_cast<Int128>(1) << 100)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(factorial(-(static_cast<Int128>(1) << 100))), std::domain_error);
#endif
}

static_assert(factorial(10) == 3628800, "factorial");

TEST(Binomial, CornersAndErrors) {
    struct Case {
        HugeInt n;
        long long k;
        std::string result;
    };
    const std::vector<Case> cases = {
        {HugeInt(0), 0, "1"},
        {HugeInt(-5), 0, "1"},
        {HugeInt(5), 6, "0"},
        {HugeInt(0), 3, "0"},
        {HugeInt(5), 5, "1"},
        {HugeInt(5), 2, "10"},
        {HugeInt(-1), 7, "-1"},
        {HugeInt(-1), 8, "1"},
        {HugeInt(-5), 3, "-35"},  // -(7 choose 3)
        {HugeInt(-5), 2, "15"},
        {max_value(), 1, str(max_value())},
        {max_value(), 0, "1"},
        {-max_value(), 1, str(-max_value())},
        {HugeInt(LLONG_MAX), LLONG_MAX - 1, "9223372036854775807"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.n) + " choose " + std::to_string(c.k));
        const HugeInt v = binomial(c.n, c.k);
        EXPECT_EQ(shown(v), c.result);
        EXPECT_TRUE(I::is_normal(v));
    }
    EXPECT_EQ(binomial(426, 213).length(), 127);
    EXPECT_THROW(static_cast<void>(binomial(428, 214)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(binomial(max_value(), 2)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(binomial(-max_value(), 2)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(binomial(HugeInt(ULLONG_MAX) * 2, ULLONG_MAX)),
                 std::overflow_error);
    EXPECT_THROW(static_cast<void>(binomial(5, -1)), std::domain_error);
    EXPECT_THROW(static_cast<void>(binomial(-5, LLONG_MIN)), std::domain_error);
    // A huge k with n one above it: C(k + 1, k) = k + 1.
    EXPECT_EQ(str(binomial(HugeInt(ULLONG_MAX) + 1, ULLONG_MAX)), "18446744073709551616");
#if defined(__SIZEOF_INT128__)
    __extension__ using UInt128 = unsigned __int128;
    const UInt128 huge = ~static_cast<UInt128>(0);
    EXPECT_EQ(str(binomial(HugeInt(huge), huge)), "1");
    EXPECT_EQ(str(binomial(-1, huge)), "-1");  // the most odd k there is
    // -(C(huge + 1, huge)): k + |n| - 1 is 2^128, past the type of k.
    EXPECT_EQ(str(binomial(-2, huge)), "-340282366920938463463374607431768211456");
#endif
}

static_assert(binomial(10, 3) == 120 && binomial(-4, 3) == -20, "binomial");

// ---------------------------------------------------------------------------------------------
// Roots

TEST(Roots, Examples) {
    const HugeInt max = max_value();
    EXPECT_EQ(str(iroot(-27, 3)), "-3");
    EXPECT_EQ(str(iroot(-26, 3)), "-2");
    const HugeIntRoot r = irootrem(-26, 3);
    EXPECT_EQ(str(r.root) + " " + str(r.rem), "-2 -18");
    EXPECT_EQ(str(iroot(max, 3)), "2154434690031883721759293566519350495259344");
    EXPECT_EQ(str(iroot(max, 421)), "2");
    EXPECT_EQ(str(iroot(max, 422)), "1");
    EXPECT_EQ(str(iroot(-max, 421)), "-2");
    EXPECT_EQ(str(iroot(max, 1)), str(max));
    EXPECT_EQ(str(iroot(-max, 1)), str(-max));
    EXPECT_EQ(str(iroot(max, 423)), "1");
    EXPECT_EQ(str(iroot(max, ULLONG_MAX)), "1");
    EXPECT_EQ(str(iroot(-max, ULLONG_MAX)), "-1");
    EXPECT_EQ(str(iroot(-max, LLONG_MAX)), "-1");
    EXPECT_EQ(str(iroot(max, LLONG_MAX - 1)), "1");
    // Structured bindings, in that order.
    const auto [root, rem] = isqrtrem(max);
    EXPECT_EQ(str(root), "3162277660168379331998893544432718533719555139325216826857504852");
    EXPECT_EQ(root * root + rem, max);
}

// Zeros and small values: flags of zero results clear, the remainder's sign that of x.
TEST(Roots, ZerosAndSigns) {
    for (const HugeInt& zero : {HugeInt(), HugeInt(0), parse("-")}) {
        for (unsigned k : {1U, 2U, 3U, 4U, 500U}) {
            SCOPED_TRACE(k);
            EXPECT_EQ(shown(iroot(zero, k)), "0");
            const HugeIntRoot r = irootrem(zero, k);
            EXPECT_EQ(shown(r.root) + " " + shown(r.rem), "0 0");
        }
        const HugeIntRoot s = isqrtrem(zero);
        EXPECT_EQ(shown(s.root) + " " + shown(s.rem), "0 0");
        EXPECT_TRUE(is_perfect_square(zero));
    }
    EXPECT_EQ(shown(irootrem(-8, 3).rem), "0");
    EXPECT_EQ(shown(irootrem(-9, 3).rem), "-1");
    EXPECT_EQ(shown(irootrem(-1, 5).root), "-1");
    EXPECT_EQ(shown(irootrem(-1, 5).rem), "0");
    EXPECT_EQ(shown(irootrem(-7, 1001).root), "-1");
    EXPECT_EQ(shown(irootrem(-7, 1001).rem), "-6");
    EXPECT_EQ(shown(irootrem(7, 2).rem), "3");
}

TEST(Roots, Errors) {
    EXPECT_THROW(static_cast<void>(iroot(8, 0)), std::domain_error);
    EXPECT_THROW(static_cast<void>(iroot(8, -3)), std::domain_error);
    EXPECT_THROW(static_cast<void>(iroot(8, 0U)), std::domain_error);
    EXPECT_THROW(static_cast<void>(iroot(-8, 2)), std::domain_error);
    EXPECT_THROW(static_cast<void>(iroot(-8, 1000)), std::domain_error);
    EXPECT_THROW(static_cast<void>(iroot(-1, ULLONG_MAX - 1)), std::domain_error);
    EXPECT_THROW(static_cast<void>(irootrem(-8, 4)), std::domain_error);
    EXPECT_THROW(static_cast<void>(irootrem(8, LLONG_MIN)), std::domain_error);
    EXPECT_THROW(static_cast<void>(isqrtrem(-1)), std::domain_error);
    EXPECT_FALSE(is_perfect_square(-4));
    EXPECT_FALSE(is_perfect_square(-max_value()));
    // An even order of a zero with its flag set is no even root of a negative value.
    EXPECT_EQ(str(iroot(parse("-"), 2)), "0");
}

static_assert(iroot(HugeInt(-27), 3) == -3 && iroot(HugeInt(80), 4) == 2, "iroot");
static_assert(irootrem(HugeInt(-26), 3).rem == -18, "irootrem");
static_assert(isqrtrem(HugeInt(99)).root == 9 && isqrtrem(HugeInt(99)).rem == 18, "isqrtrem");
static_assert(is_perfect_square(HugeInt(144)) && !is_perfect_square(HugeInt(143)), "squares");

#if HUGEINT_GMP_TESTS
// ---------------------------------------------------------------------------------------------
// Against GMP

HugeInt huge(const mpz_class& v) { return HugeInt(v.get_str()); }

// A result of GMP's value in normal form, a zero with its sign flag clear.
void expect_result(const char* what, const HugeInt& v, const mpz_class& expected) {
    expect_value(what, v, expected);
    if (expected == 0) {
        EXPECT_FALSE(I::sign_flag(v)) << what;
    }
}

// Each rounding against GMP's: floor and ceiling directly, the Euclidean division as the floor
// for a positive divisor and the ceiling for a negative one.
void check_roundings(const mpz_class& a, const mpz_class& b) {
    SCOPED_TRACE(a.get_str() + " by " + b.get_str());
    const HugeInt x = huge(a);
    const HugeInt y = huge(b);
    mpz_class fq, fr, cq, cr;
    mpz_fdiv_qr(fq.get_mpz_t(), fr.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    mpz_cdiv_qr(cq.get_mpz_t(), cr.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    const HugeIntDiv f = div_floor(x, y);
    const HugeIntDiv c = div_ceil(x, y);
    const HugeIntDiv e = div_euclid(x, y);
    expect_result("floor quot", f.quot, fq);
    expect_result("floor rem", f.rem, fr);
    expect_result("ceil quot", c.quot, cq);
    expect_result("ceil rem", c.rem, cr);
    expect_result("euclid quot", e.quot, b > 0 ? fq : cq);
    expect_result("euclid rem", e.rem, b > 0 ? fr : cr);
    expect_result("mod", mod(x, y), b > 0 ? fr : cr);
}

TEST(RoundedDivisionAgainstGmp, RandomOperands) {
    NumberGenerator gen(2026);
    for (int n = 0; n < 2000; ++n) {
        const int la = gen.uniform(0, 127);
        const int choices[] = {1, std::max(1, la / 2), std::max(1, la), gen.uniform(1, 127)};
        const mpz_class b(gen.number(choices[n % 4]));
        if (b == 0) continue;
        const mpz_class a(gen.number(la));
        check_roundings(a, b);
        // Near a multiple: remainders 0, 1 and |b| - 1 either side.
        const mpz_class k(gen.number(std::max(0, HugeInt::max_digits - digit_count(b))));
        for (int delta = -1; delta <= 1; ++delta) {
            const mpz_class near = k * b + delta;
            if (within_capacity(near)) check_roundings(near, b);
        }
    }
    for (const char* b : {"1", "-1", "2", "-2", "99999999", "-100000000"}) {
        check_roundings(mpz_class(str(max_value())), mpz_class(b));
        check_roundings(mpz_class(str(-max_value())), mpz_class(b));
    }
}

TEST(FactorialAgainstGmp, EveryFactorialThatFits) {
    for (unsigned n = 0; n <= 84; ++n) {
        SCOPED_TRACE(n);
        mpz_class expected;
        mpz_fac_ui(expected.get_mpz_t(), n);
        expect_result("factorial", factorial(n), expected);
        EXPECT_EQ(str(factorial(static_cast<long long>(n))), expected.get_str());
    }
}

// C(n, k) against GMP's mpz_bin_uiui (n and k below 2^64) and mpz_bin_ui (any n, negative
// ones by the same identity): the result when it fits, the overflow error exactly when it
// does not.
void check_binomial(const mpz_class& n, unsigned long k) {
    SCOPED_TRACE(n.get_str() + " choose " + std::to_string(k));
    mpz_class expected;
    mpz_bin_ui(expected.get_mpz_t(), n.get_mpz_t(), k);
    const HugeInt hn = huge(n);
    expect_same(
        "binomial", [&] { return binomial(hn, k); }, expected);
    if (within_capacity(expected) && expected == 0) {
        EXPECT_FALSE(I::sign_flag(binomial(hn, k)));
    }
}

// Every k for n up to 120; for every n up to 1100 the k at each end, at 8 and 9 (where the
// prime factorisation takes over from the step-by-step product, for n up to 1024) and at the
// middle; and for every seventh n the k around the point where the result passes 127 digits.
TEST(BinomialAgainstGmp, SmallN) {
    for (unsigned long n = 0; n <= 120; ++n) {
        for (unsigned long k = 0; k <= n + 2; ++k) check_binomial(mpz_class(n), k);
    }
    for (unsigned long n = 121; n <= 1100; ++n) {
        std::vector<unsigned long> ks = {0,     1,         2,     7,     8, 9,
                                         n / 2, n / 2 + 1, n - 8, n - 1, n, n + 1};
        if (n % 7 == 0) {
            // The k where C(n, k) first has more than 127 digits, and its neighbours.
            for (unsigned long k = 0; k <= n / 2; ++k) {
                mpz_class c;
                mpz_bin_uiui(c.get_mpz_t(), n, k);
                if (!within_capacity(c)) {
                    ks.insert(ks.end(), {k - 1, k, k + 1});
                    break;
                }
            }
        }
        for (const unsigned long k : ks) check_binomial(mpz_class(n), k);
    }
    mpz_class c;
    mpz_bin_uiui(c.get_mpz_t(), 426, 213);
    expect_result("C(426, 213)", binomial(426, 213), c);
}

TEST(BinomialAgainstGmp, LongAndNegativeN) {
    NumberGenerator gen(1202);
    for (int i = 0; i < 600; ++i) {
        const mpz_class n(gen.number(gen.uniform(1, 127)));
        const auto k = static_cast<unsigned long>(i % 3 == 0   ? gen.uniform(0, 3)
                                                  : i % 3 == 1 ? gen.uniform(4, 30)
                                                               : gen.uniform(31, 450));
        check_binomial(n, k);
    }
    // n just above k, for a large k: C(n, n - j) for small j.
    for (int i = 0; i < 200; ++i) {
        const auto k = static_cast<unsigned long>(gen.uniform(0, 1 << 30)) * 4096UL;
        check_binomial(mpz_class(k) + gen.uniform(0, 20), k);
        check_binomial(-mpz_class(gen.uniform(1, 3)), k + static_cast<unsigned long>(i % 2));
    }
}

// iroot and irootrem against mpz_root and mpz_rootrem, which truncate toward zero for a
// negative x of an odd order, and leave a remainder of x's sign, as these do.
void check_root(const mpz_class& x, unsigned long k) {
    SCOPED_TRACE(x.get_str() + ", order " + std::to_string(k));
    mpz_class root, rem;
    mpz_rootrem(root.get_mpz_t(), rem.get_mpz_t(), x.get_mpz_t(), k);
    const HugeInt hx = huge(x);
    expect_result("iroot", iroot(hx, k), root);
    const HugeIntRoot both = irootrem(hx, k);
    expect_result("irootrem root", both.root, root);
    expect_result("irootrem rem", both.rem, rem);
    if (k == 2) {
        const HugeIntRoot s = isqrtrem(hx);
        expect_result("isqrtrem root", s.root, root);
        expect_result("isqrtrem rem", s.rem, rem);
        expect_result("isqrt", isqrt(hx), root);
        EXPECT_EQ(is_perfect_square(hx), mpz_perfect_square_p(x.get_mpz_t()) != 0);
    }
}

// Values of every length and both signs (a positive one for an even order), exact powers and
// their neighbours, for orders 1 to 10 and some large ones up to past 422.
TEST(RootsAgainstGmp, RandomValuesAndExactPowers) {
    NumberGenerator gen(2718);
    const unsigned long orders[] = {1,  2,  3,  4,  5,   6,   7,   8,   9,
                                    10, 13, 20, 41, 100, 211, 421, 422, 423};
    for (int i = 0; i < 1500; ++i) {
        const unsigned long k = orders[static_cast<std::size_t>(i) % std::size(orders)];
        mpz_class x(gen.number(1 + i % 127));
        if (k % 2 == 0) x = abs(x);
        check_root(x, k);
        // r^k - 1, r^k and r^k + 1 for a root r of the length that keeps r^k within 127 digits.
        const int length = std::max(1, static_cast<int>(127 / k) - gen.uniform(0, 2));
        const mpz_class r(gen.number(gen.uniform(1, length)));
        const mpz_class power = gmp_pow(k % 2 == 0 ? mpz_class(abs(r)) : r, k);
        for (int delta = -1; delta <= 1; ++delta) {
            const mpz_class near = power + delta;
            if (within_capacity(near) && (k % 2 != 0 || near >= 0)) check_root(near, k);
        }
    }
    check_root(mpz_class(str(max_value())), 2);
    check_root(mpz_class(str(max_value())), 3);
    check_root(mpz_class(str(-max_value())), 3);
}

// Squares of every length and their neighbours, and values past the residue filters: every
// answer as GMP's.
TEST(RootsAgainstGmp, PerfectSquares) {
    NumberGenerator gen(1414);
    for (int i = 0; i < 2000; ++i) {
        const mpz_class r(gen.number(1 + i % 64));
        const mpz_class square = r * r;
        for (const mpz_class& v : {mpz_class(square - 1), square, mpz_class(square + 1),
                                   mpz_class(square + 2 * abs(r)), mpz_class(gen.number())}) {
            if (v >= 0 && within_capacity(v)) check_root(v, 2);
        }
    }
    // Non-squares that pass the residue tests modulo 256, 9, 11, 73, 101 and 137: products of
    // a square and a prime that is a square residue modulo each.
    for (const char* p : {"1753", "2473", "7297"}) {
        for (int i = 1; i < 200; ++i) {
            const mpz_class v = mpz_class(i) * i * mpz_class(p);
            EXPECT_EQ(is_perfect_square(huge(v)), mpz_perfect_square_p(v.get_mpz_t()) != 0)
                << v.get_str();
        }
    }
}

#endif  // HUGEINT_GMP_TESTS

}  // namespace
