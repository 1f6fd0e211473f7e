// Modular arithmetic: mulmod(), powm(), invert(), gcdext(), jacobi() and kronecker(); the cases
// that decide signs, the modulus 1 and the errors, and seeded random operands of 1 to 127 digits
// checked against GMP. Built as C++17 and C++20, in the portable form (HUGEINT_PORTABLE) and
// with the byte order taken as unknown.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <hugeint.h>
#include "gmp_oracle.h"
#include "hugeint_access.h"
#include "number_generator.h"

namespace {

using I = HugeIntAccess;

mpz_class gmp(const HugeInt& v) { return mpz_class(str(v)); }

// GMP's a mod |m|, in [0, |m|).
mpz_class gmp_mod(const mpz_class& a, const mpz_class& m) {
    mpz_class r;
    mpz_mod(r.get_mpz_t(), a.get_mpz_t(), mpz_class(abs(m)).get_mpz_t());
    return r;
}

// GMP's inverse of a modulo |m| > 1, or -1 where there is none.
mpz_class gmp_invert(const mpz_class& a, const mpz_class& m) {
    mpz_class r;
    if (mpz_invert(r.get_mpz_t(), a.get_mpz_t(), mpz_class(abs(m)).get_mpz_t()) == 0) return -1;
    return r;
}

// powm, mulmod and invert of a, e, m against GMP, with every error where GMP has no result.
void check_modular(const mpz_class& a, const mpz_class& e, const mpz_class& m) {
    SCOPED_TRACE("a=" + a.get_str() + " e=" + e.get_str() + " m=" + m.get_str());
    const HugeInt ha(a.get_str());
    const HugeInt he(e.get_str());
    const HugeInt hm(m.get_str());
    const mpz_class am = abs(m);
    expect_value("mulmod", mulmod(ha, he, hm), gmp_mod(a * e, m));
    const mpz_class inverse = am == 1 ? mpz_class(0) : gmp_invert(a, m);
    if (inverse < 0) {
        EXPECT_THROW(static_cast<void>(invert(ha, hm)), std::domain_error);
    } else {
        expect_value("invert", invert(ha, hm), inverse);
    }
    if (e < 0 && inverse < 0) {
        EXPECT_THROW(static_cast<void>(powm(ha, he, hm)), std::domain_error);
        return;
    }
    mpz_class expected;
    const mpz_class base = e < 0 ? inverse : a;
    const mpz_class exponent = abs(e);
    mpz_powm(expected.get_mpz_t(), base.get_mpz_t(), exponent.get_mpz_t(), am.get_mpz_t());
    expect_value("powm", powm(ha, he, hm), expected);
}

// gcdext(a, b) against GMP's gcd, with the identity and the bounds on the cofactors.
void check_gcdext(const mpz_class& a, const mpz_class& b) {
    SCOPED_TRACE("a=" + a.get_str() + " b=" + b.get_str());
    const auto [g, s, t] = gcdext(HugeInt(a.get_str()), HugeInt(b.get_str()));
    mpz_class expected;
    mpz_gcd(expected.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    expect_value("g", g, expected);
    EXPECT_TRUE(I::is_normal(s) && I::is_normal(t));
    const mpz_class gs = gmp(s);
    const mpz_class gt = gmp(t);
    EXPECT_EQ(mpz_class(a * gs + b * gt), expected);
    if (expected == 0) {
        EXPECT_EQ(gs, 0);
        EXPECT_EQ(gt, 0);
        return;
    }
    // |s| <= max(1, |b| / (2g)), |t| <= max(1, |a| / (2g)), compared as 2g |s| <= max(2g, |b|).
    const mpz_class twice = 2 * expected;
    EXPECT_LE(mpz_class(twice * abs(gs)), std::max(twice, mpz_class(abs(b))));
    EXPECT_LE(mpz_class(twice * abs(gt)), std::max(twice, mpz_class(abs(a))));
}

// jacobi (for odd n > 0) and kronecker against GMP.
void check_symbols(const mpz_class& a, const mpz_class& n) {
    SCOPED_TRACE("a=" + a.get_str() + " n=" + n.get_str());
    const HugeInt ha(a.get_str());
    const HugeInt hn(n.get_str());
    EXPECT_EQ(kronecker(ha, hn), mpz_kronecker(a.get_mpz_t(), n.get_mpz_t()));
    if (n > 0 && mpz_odd_p(n.get_mpz_t()) != 0) {
        EXPECT_EQ(jacobi(ha, hn), mpz_jacobi(a.get_mpz_t(), n.get_mpz_t()));
    } else {
        EXPECT_THROW(static_cast<void>(jacobi(ha, hn)), std::domain_error);
    }
}

// ---------------------------------------------------------------------------------------------
// The cases that decide the conventions

TEST(Modular, ConventionsOfSignsAndTheModulusOne) {
    using namespace hugeint;  // built-in arguments alone
    struct Case {
        const char* what;
        HugeInt value;
        int expected;
    };
    const std::vector<Case> cases = {
        {"powm(3, -1, 7)", powm(3, -1, 7), 5},
        {"powm(-2, 3, 7)", powm(-2, 3, 7), 6},
        {"powm(3, 2, -7)", powm(3, 2, -7), 2},
        {"powm(-3, -3, -7)", powm(-3, -3, -7), 1},  // (-3)^3 = -27 = 1 mod 7
        {"powm(5, 0, 7)", powm(5, 0, 7), 1},
        {"powm(0, 0, 7)", powm(0, 0, 7), 1},
        {"powm(0, 5, 7)", powm(0, 5, 7), 0},
        {"powm(5, 0, 1)", powm(5, 0, 1), 0},
        {"powm(5, 0, -1)", powm(5, 0, -1), 0},
        {"powm(0, -1, 1)", powm(0, -1, 1), 0},
        {"powm(2, 10, 1000)", powm(2, 10, 1000), 24},
        {"powm(7, 4, 10)", powm(7, 4, 10), 1},
        {"invert(3, -7)", invert(3, -7), 5},
        {"invert(-3, 7)", invert(-3, 7), 2},
        {"invert(10, 1)", invert(10, 1), 0},
        {"invert(1, 2)", invert(1, 2), 1},
        {"mulmod(-3, 5, 7)", mulmod(-3, 5, 7), 6},
        {"mulmod(-3, -5, -7)", mulmod(-3, -5, -7), 1},
        {"mulmod(3, 5, 1)", mulmod(3, 5, 1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(str(c.value), std::to_string(c.expected));
        EXPECT_FALSE(I::sign_flag(c.value) && c.value != 0);
    }
    struct Symbol {
        const char* what;
        int value;
        int expected;
    };
    const std::vector<Symbol> symbols = {
        {"jacobi(1001, 9907)", jacobi(1001, 9907), -1}, {"jacobi(0, 1)", jacobi(0, 1), 1},
        {"jacobi(-1, 3)", jacobi(-1, 3), -1},           {"jacobi(6, 9)", jacobi(6, 9), 0},
        {"kronecker(-1, -1)", kronecker(-1, -1), -1},   {"kronecker(1, -1)", kronecker(1, -1), 1},
        {"kronecker(2, 0)", kronecker(2, 0), 0},        {"kronecker(1, 0)", kronecker(1, 0), 1},
        {"kronecker(-1, 0)", kronecker(-1, 0), 1},      {"kronecker(3, 2)", kronecker(3, 2), -1},
        {"kronecker(7, 2)", kronecker(7, 2), 1},        {"kronecker(-5, 8)", kronecker(-5, 8), -1},
        {"kronecker(4, 2)", kronecker(4, 2), 0},        {"kronecker(0, 1)", kronecker(0, 1), 1},
    };
    for (const Symbol& c : symbols) EXPECT_EQ(c.value, c.expected) << c.what;
}

TEST(Modular, Errors) {
    using namespace hugeint;
    for (const HugeInt& zero : {HugeInt(), HugeInt(0), parse("-")}) {
        EXPECT_THROW(static_cast<void>(mulmod(3, 5, zero)), std::domain_error);
        EXPECT_THROW(static_cast<void>(powm(3, 5, zero)), std::domain_error);
        EXPECT_THROW(static_cast<void>(powm(3, 0, zero)), std::domain_error);
        EXPECT_THROW(static_cast<void>(invert(3, zero)), std::domain_error);
        EXPECT_THROW(static_cast<void>(jacobi(3, zero)), std::domain_error);
        EXPECT_EQ(kronecker(3, zero), 0);
    }
    EXPECT_THROW(static_cast<void>(invert(6, 9)), std::domain_error);
    EXPECT_THROW(static_cast<void>(invert(0, 9)), std::domain_error);
    EXPECT_THROW(static_cast<void>(invert(HugeInt("1" + digits('0', 126)), 10)), std::domain_error);
    EXPECT_THROW(static_cast<void>(powm(6, -1, 9)), std::domain_error);
    EXPECT_THROW(static_cast<void>(powm(0, -2, 9)), std::domain_error);
    EXPECT_THROW(static_cast<void>(jacobi(3, 10)), std::domain_error);
    EXPECT_THROW(static_cast<void>(jacobi(3, -7)), std::domain_error);
    EXPECT_THROW(static_cast<void>(jacobi(3, max_value() - 1)), std::domain_error);
}

// gcdext's corners: zeros, equal and opposite operands, divisors of each other, ones, and the
// consecutive Fibonacci numbers of 127 digits (all quotients 1: Lehmer's longest runs).
TEST(Modular, GcdextCorners) {
    const auto [g, s, t] = gcdext(HugeInt(0), HugeInt(0));
    EXPECT_EQ(str(g) + str(s) + str(t), "000");
    std::vector<mpz_class> fibonacci = {0, 1};
    while (digit_count(fibonacci.back()) < 127) {
        fibonacci.push_back(fibonacci[fibonacci.size() - 1] + fibonacci[fibonacci.size() - 2]);
    }
    const mpz_class f1 = fibonacci[fibonacci.size() - 2];
    const mpz_class f0 = fibonacci[fibonacci.size() - 3];
    const mpz_class big(str(max_value()));
    const std::vector<std::pair<mpz_class, mpz_class>> pairs = {
        {0, 5},     {5, 0},          {-5, 0},   {0, -5},      {7, 7},         {7, -7},
        {1, 1},     {1, 0},          {12, 4},   {4, 12},      {-4, 12},       {6, 4},
        {4, 6},     {2, 1},          {1, 2},    {3, 2},       {240, 46},      {-240, -46},
        {f1, f0},   {f0, f1},        {-f1, f0}, {f1 - 1, f0}, {big, big - 1}, {big, 2},
        {big, big}, {big, -big + 2}, {big, 10}, {f1, 1},      {1, f1},        {f1 * 2, 4},
    };
    for (const auto& [a, b] : pairs) check_gcdext(a, b);
}

// Moduli at the edges of the limb layout and of Montgomery's form: one limb and sixteen, all
// nines (R - 1), a power of ten plus one, powers of 2, 5 and 10 (long division alone), their
// products with numbers prime to 10 (both, joined by the remainder theorem), with
// bases m - 1, m + 1 and above the modulus, and exponents of 1 to 127 digits.
TEST(ModularAgainstGmp, EdgeModuli) {
    std::vector<mpz_class> moduli;
    for (int k : {1, 7, 8, 9, 16, 17, 63, 64, 120, 126, 127}) {
        const mpz_class ten = gmp_pow(10, static_cast<unsigned long>(k));
        moduli.push_back(ten - 1);
        if (k < 127) {
            moduli.push_back(ten + 1);
            moduli.push_back(ten);
        }
    }
    for (const unsigned long k : {1UL, 26UL, 27UL, 64UL, 421UL}) {
        moduli.push_back(gmp_pow(2, k));  // cppcheck-suppress useStlAlgorithm
    }
    for (const unsigned long k : {1UL, 8UL, 100UL, 181UL}) {
        moduli.push_back(gmp_pow(5, k));  // cppcheck-suppress useStlAlgorithm
    }
    // Both parts of a modulus with factors 2 and 5, each large.
    moduli.push_back(gmp_pow(2, 200) * 3);
    moduli.push_back(gmp_pow(10, 60) * (gmp_pow(10, 60) + 1));
    moduli.push_back(gmp_pow(5, 80) * (gmp_pow(2, 64) - 1) * 8);
    moduli.push_back(3);
    moduli.push_back(2);
    const mpz_class exponents[] = {
        1, 2, mpz_class(str(max_value())), mpz_class("-" + digits('3', 60)), gmp_pow(2, 64) - 1,
        -1};
    for (const mpz_class& m : moduli) {
        const std::vector<mpz_class> bases = {m - 1, m + 1, 2, -2, m / 3 + 1};
        for (const mpz_class& a : bases) {
            if (!within_capacity(a)) continue;
            for (const mpz_class& e : exponents) check_modular(a, e, m);
            check_modular(a, m, -m);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Against GMP

// Every base of -12 to 12 to every exponent of -6 to 6 modulo every m of -12 to 12 but 0.
TEST(ModularAgainstGmp, SmallOperands) {
    for (int m = -12; m <= 12; ++m) {
        if (m == 0) continue;
        for (int a = -12; a <= 12; ++a) {
            for (int e = -6; e <= 6; ++e) check_modular(a, e, m);
        }
    }
}

// Operands of 1 to 127 digits and both signs, the modulus as long, shorter or longer; the
// exponent of any length, negative a quarter of the time.
TEST(ModularAgainstGmp, RandomOperands) {
    NumberGenerator gen(20260126);
    for (int n = 0; n < 1200; ++n) {
        const int lm = gen.uniform(1, 127);
        const int la = n % 3 == 0 ? lm : gen.uniform(0, 127);
        const int le = n % 4 == 0 ? gen.uniform(1, 10) : gen.uniform(0, 127);
        mpz_class m(gen.number(lm));
        if (m == 0) m = 7;
        check_modular(mpz_class(gen.number(la)), mpz_class(gen.number(le)), m);
    }
}

// Products of two residues of the largest modulus, which need twice its digits.
TEST(ModularAgainstGmp, ProductsNeedDoubleWidth) {
    NumberGenerator gen(8);
    for (int n = 0; n < 200; ++n) {
        const mpz_class m(gen.number(127));
        const mpz_class a = abs(m) - gen.uniform(1, 1000);
        const mpz_class b(gen.number(127));
        SCOPED_TRACE(a.get_str() + " " + b.get_str() + " " + m.get_str());
        expect_value("mulmod",
                     mulmod(HugeInt(a.get_str()), HugeInt(b.get_str()), HugeInt(m.get_str())),
                     gmp_mod(a * b, m));
    }
}

TEST(ModularAgainstGmp, GcdextRandom) {
    NumberGenerator gen(11);
    for (int n = 0; n < 1500; ++n) {
        const mpz_class a(gen.number(gen.uniform(0, 127)));
        const mpz_class b(gen.number(n % 2 == 0 ? gen.uniform(0, 127) : gen.uniform(1, 20)));
        check_gcdext(a, b);
        // A common factor, so that g is not 1.
        const mpz_class c(gen.number(gen.uniform(1, 40)));
        const mpz_class ac = a * c;
        const mpz_class bc = b * c;
        if (within_capacity(ac) && within_capacity(bc)) check_gcdext(ac, bc);
    }
}

TEST(ModularAgainstGmp, SymbolsRandom) {
    NumberGenerator gen(12);
    for (int n = 0; n < 1500; ++n) {
        const mpz_class a(gen.number(gen.uniform(0, 127)));
        mpz_class b(gen.number(gen.uniform(0, 127)));
        check_symbols(a, b);
        if (b == 0) continue;
        // Odd, and a multiple of a square: the symbol 0 and the reductions by 2.
        const mpz_class odd = b % 2 == 0 ? mpz_class(b + 1) : b;
        check_symbols(a, odd);
        const mpz_class shared = odd * 9;
        if (within_capacity(shared) && within_capacity(a * 3)) check_symbols(a * 3, shared);
        const mpz_class even = b * 8;
        if (within_capacity(even)) check_symbols(a, even);
    }
    for (int a = -40; a <= 40; ++a) {
        for (int b = -40; b <= 40; ++b) check_symbols(a, b);
    }
}

}  // namespace
