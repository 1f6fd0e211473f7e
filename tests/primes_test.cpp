// Primes: is_prime(), next_prime() and prev_prime() against GMP (mpz_probab_prime_p,
// mpz_nextprime) over every number below 200,000 and random numbers of 1 to 127 digits; the
// pseudoprimes that fool weaker tests; the Lucas test on its own. Built as C++17 and C++20, in
// the portable form (HUGEINT_PORTABLE) and with the byte order taken as unknown.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <hugeint.h>
#include "gmp_oracle.h"
#include "hugeint_access.h"
#include "number_generator.h"

namespace {

namespace detail = hugeint::detail;
using I = HugeIntAccess;

HugeInt huge(const mpz_class& v) { return HugeInt(v.get_str()); }

// GMP's answer, for n >= 2 (it calls -7 prime: below 2 the answer here is false).
bool gmp_prime(const mpz_class& n) { return n >= 2 && mpz_probab_prime_p(n.get_mpz_t(), 30) != 0; }

mpz_class gmp_next_prime(const mpz_class& n) {
    mpz_class r;
    mpz_nextprime(r.get_mpz_t(), n.get_mpz_t());
    return r;
}

const mpz_class ten_127 = gmp_pow(10, 127);

TEST(Primes, EveryNumberBelow200000) {
    for (int n = -100; n < 200000; ++n) {
        if (is_prime(HugeInt(n)) != gmp_prime(n)) ADD_FAILURE() << n;
    }
}

// Numbers that fool weaker tests: strong pseudoprimes to every prime base up to 37 and up to 41
// (so Miller-Rabin with the first twelve bases would be fooled by the first, and with the first
// thirteen by the second, which is where the proven range ends), Carmichael numbers, strong
// Lucas pseudoprimes, squares of the Wieferich primes (they pass the base-2 test), products of
// two primes of 60 digits and more, squares of primes, and Mersenne numbers, prime and not.
TEST(Primes, NumbersThatFoolWeakerTests) {
    std::vector<mpz_class> values = {
        mpz_class("318665857834031151167461"),
        mpz_class("3317044064679887385961981"),
        mpz_class("3317044064679887385961979"),
        mpz_class("3317044064679887385961983"),
        mpz_class("3825123056546413051"),
        561,
        41041,
        825265,
        321197185,
        mpz_class("5394826801"),
        mpz_class("232250619601"),
        mpz_class("9746347772161"),
        5459,
        5777,
        10877,
        16109,
        18971,
        1093 * 1093,
        3511 * 3511,
        ten_127 - 71,
        gmp_pow(10, 126) + 679,
        mpz_class("396271049518564868377850471737"),
    };
    // Carmichael numbers (6k + 1)(12k + 1)(18k + 1) past the proven range, with all three
    // factors prime.
    for (unsigned long k = 20000000, found = 0; found < 3; ++k) {
        const mpz_class f[3] = {6 * k + 1, 12 * k + 1, 18 * k + 1};
        if (gmp_prime(f[0]) && gmp_prime(f[1]) && gmp_prime(f[2])) {
            values.push_back(f[0] * f[1] * f[2]);
            ++found;
        }
    }
    NumberGenerator gen(3);
    for (int lengths : {60, 63, 64}) {
        const mpz_class p = gmp_next_prime(abs(mpz_class(gen.number(lengths))));
        const mpz_class q = gmp_next_prime(p + gen.uniform(1, 1000000));
        values.push_back(p * q);
        values.push_back(p * p);
        values.push_back(p);
    }
    for (unsigned long e : {61UL, 67UL, 89UL, 101UL, 107UL, 127UL, 241UL, 263UL, 281UL, 389UL}) {
        values.push_back(gmp_pow(2, e) - 1);  // cppcheck-suppress useStlAlgorithm
    }
    for (const mpz_class& n : values) {
        SCOPED_TRACE(n.get_str());
        if (!within_capacity(n)) continue;
        EXPECT_EQ(is_prime(huge(n)), gmp_prime(n));
        EXPECT_EQ(is_prime(huge(-n)), false);
    }
    // The values this text names, as GMP sees them.
    EXPECT_TRUE(gmp_prime(ten_127 - 71) && gmp_prime(gmp_pow(10, 126) + 679));
    EXPECT_TRUE(is_prime(huge(ten_127 - 71)));
    EXPECT_FALSE(is_prime(huge(mpz_class("3317044064679887385961981"))));
}

// The strong Lucas test alone (white box): the strong Lucas pseudoprimes pass it and are
// composite; squares end the search for D and fail; primes pass, and composites that are not
// Lucas pseudoprimes fail.
TEST(Primes, LucasTestAlone) {
    auto lucas = [](const mpz_class& n) {
        const detail::Limbs x = detail::limbs_of(huge(n));
        return detail::strong_lucas_probable_prime(detail::MontgomeryModulus(x), x);
    };
    // Every strong Lucas pseudoprime below 200,000 (Selfridge's parameters).
    const std::vector<int> pseudoprimes = {5459,   5777,   10877,  16109,  18971,  22499,  24569,
                                           25199,  40309,  58519,  75077,  97439,  100127, 113573,
                                           115639, 130139, 155819, 158399, 161027, 162133, 176399,
                                           176471, 189419, 192509, 197801};
    for (const int n : pseudoprimes) EXPECT_FALSE(gmp_prime(n)) << n;
    for (const mpz_class& n : {mpz_class(1093 * 1093), mpz_class(3511 * 3511), mpz_class(49 * 49),
                               mpz_class(121 * 121), mpz_class(gmp_pow(1000003, 2))}) {
        EXPECT_FALSE(lucas(n)) << n.get_str();
    }
    // From 1001 on, above every D the search reaches for these n.
    std::vector<int> found;
    for (int n = 1001; n < 200000; n += 2) {
        if (n % 5 == 0) continue;
        const bool passes = lucas(n);
        if (gmp_prime(n)) {
            if (!passes) ADD_FAILURE() << n;
        } else if (passes) {
            found.push_back(n);
        }
    }
    EXPECT_EQ(found, pseudoprimes);
}

// The Baillie-PSW test alone (white box) on every odd number from 10^6 to 1.2 * 10^6 free of
// the primes below 1000 (the strong base-2 pseudoprimes among them included): no pseudoprime
// is known, and none exists below 2^64.
TEST(Primes, BailliePswAlone) {
    int tested = 0;
    for (int n = 1000001; n < 1200000; n += 2) {
        const detail::Limbs x = detail::limbs_of(HugeInt(n));
        detail::Limb residue[detail::SmallPrimes::room] = {};
        detail::small_residues(x, residue);
        bool free = true;
        for (const detail::Limb r : residue) free = free && r != 0;
        if (!free) continue;
        ++tested;
        if (detail::strong_tests(x, 0) != gmp_prime(n)) ADD_FAILURE() << n;
        if (detail::strong_tests(x, 13) != gmp_prime(n)) ADD_FAILURE() << n;
    }
    EXPECT_GT(tested, 10000);
}

// Random numbers of 1 to 127 digits: odd ones, GMP's primes and the numbers next to them.
TEST(PrimesAgainstGmp, RandomNumbers) {
    NumberGenerator gen(127);
    for (int n = 0; n < 600; ++n) {
        const int length = n % 127 + 1;
        mpz_class x(gen.number(length));
        x = abs(x) | 1;
        const mpz_class p = gmp_next_prime(x);
        for (const mpz_class& v : {x, p, mpz_class(p + 2), mpz_class(p - 2)}) {
            if (!within_capacity(v)) continue;
            if (is_prime(huge(v)) != gmp_prime(v)) ADD_FAILURE() << v.get_str();
        }
    }
}

TEST(PrimesAgainstGmp, NextAndPreviousPrime) {
    NumberGenerator gen(126);
    for (int n = 0; n < 300; ++n) {
        const mpz_class x(gen.number(n % 127 + 1));
        SCOPED_TRACE(x.get_str());
        const mpz_class next = x < 2 ? mpz_class(2) : gmp_next_prime(x);
        expect_same(
            "next_prime", [&] { return next_prime(huge(x)); }, next);
        if (x <= 2) {
            EXPECT_THROW(static_cast<void>(prev_prime(huge(x))), std::domain_error);
            continue;
        }
        const HugeInt before = prev_prime(huge(x));
        const mpz_class b(str(before));
        EXPECT_TRUE(I::is_normal(before));
        EXPECT_TRUE(b < x && gmp_prime(b));
        EXPECT_GE(gmp_next_prime(b), x);  // no prime between
    }
}

TEST(Primes, NextAndPreviousPrimeCorners) {
    using namespace hugeint;
    struct Case {
        HugeInt n;
        const char* next;
        const char* prev;  // "" for std::domain_error
    };
    const std::string top = mpz_class(ten_127 - 71).get_str();
    const std::string least = mpz_class(gmp_pow(10, 126) + 679).get_str();
    const std::vector<Case> cases = {
        {HugeInt(-5), "2", ""},
        {HugeInt(0), "2", ""},
        {HugeInt(1), "2", ""},
        {HugeInt(2), "3", ""},
        {HugeInt(3), "5", "2"},
        {HugeInt(4), "5", "3"},
        {HugeInt(5), "7", "3"},
        {HugeInt(1000000), "1000003", "999983"},
        {HugeInt(999983), "1000003", "999979"},
        {HugeInt(1000003), "1000033", "999983"},
        {HugeInt(mpz_class(ten_127 - 72).get_str()), top.c_str(), nullptr},
        {HugeInt(gmp_pow(10, 126).get_str()), least.c_str(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.n));
        EXPECT_EQ(str(next_prime(c.n)), c.next);
        if (c.prev == nullptr) continue;
        if (*c.prev == '\0') {
            EXPECT_THROW(static_cast<void>(prev_prime(c.n)), std::domain_error);
        } else {
            EXPECT_EQ(str(prev_prime(c.n)), c.prev);
        }
    }
    // Past the largest prime of 127 digits there is none: next_prime overflows.
    EXPECT_THROW(static_cast<void>(next_prime(HugeInt(top))), std::overflow_error);
    EXPECT_THROW(static_cast<void>(next_prime(max_value())), std::overflow_error);
    EXPECT_EQ(str(prev_prime(max_value())), top);
    // Before the least prime of 127 digits, the largest of 126.
    const mpz_class largest_126(str(prev_prime(HugeInt(least))));
    EXPECT_TRUE(largest_126 < gmp_pow(10, 126) && gmp_prime(largest_126));
    EXPECT_EQ(gmp_next_prime(largest_126).get_str(), least);
    // Built-in arguments alone.
    EXPECT_TRUE(is_prime(7) && !is_prime(-7) && !is_prime(1) && !is_prime(0));
    EXPECT_EQ(next_prime(7), 11);
    EXPECT_EQ(prev_prime(7), 5);
}

}  // namespace
