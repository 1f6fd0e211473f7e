// Division and number theory: division, remainder, div(), pow(), gcd(), lcm() and isqrt();
// tables of the cases that decide signs, zeros and the capacity, and seeded random operands
// checked against GMP. Built as C++17 and C++20, in the portable form (HUGEINT_PORTABLE) and with
// the byte order taken as unknown.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <hugeint.h>
#include "gmp_oracle.h"
#include "hugeint_access.h"
#include "number_generator.h"

namespace {

using I = HugeIntAccess;

// Every form of the division of a by b, against GMP's truncating division, with the sign flags
// that a zero quotient (the exclusive or) and a zero remainder (the dividend's) carry.
void check_division(const std::string& ta, const std::string& tb) {
    SCOPED_TRACE("a=" + ta + " b=" + tb);
    const HugeInt a(ta);
    const HugeInt b(tb);
    const mpz_class ga(ta);
    const mpz_class gb(tb);
    const mpz_class q = ga / gb;  // truncates, as C++ does
    const mpz_class r = ga % gb;

    const HugeInt quot = a / b;
    const HugeInt rem = a % b;
    expect_value("a/b", quot, q);
    expect_value("a%b", rem, r);
    EXPECT_EQ(I::sign_flag(quot), q == 0 ? I::sign_flag(a) != I::sign_flag(b) : q < 0);
    EXPECT_EQ(I::sign_flag(rem), r == 0 ? I::sign_flag(a) : r < 0);

    const HugeIntDiv both = div(a, b);
    EXPECT_EQ(I::cells(both.quot) + I::cells(both.rem), I::cells(quot) + I::cells(rem));
    EXPECT_EQ(I::sign_flag(both.quot), I::sign_flag(quot));
    EXPECT_EQ(I::sign_flag(both.rem), I::sign_flag(rem));

    HugeInt t = a;
    EXPECT_EQ(&(t /= b), &t);
    expect_value("a/=b", t, q);
    t = a;
    EXPECT_EQ(&(t %= b), &t);
    expect_value("a%=b", t, r);
}

// ---------------------------------------------------------------------------------------------
// Signs, zeros and the divisor zero

TEST(Division, TruncatesTowardZeroRemainderTakesTheDividendsSign) {
    struct Case {
        int a, b, quot, rem;
    };
    const std::vector<Case> cases = {
        {7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1},
        {6, 2, 3, 0}, {1, 7, 0, 1},    {-1, 7, 0, -1}, {INT_MIN, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " by " + std::to_string(c.b));
        const HugeIntDiv both = div(HugeInt(c.a), HugeInt(c.b));
        if (c.a == INT_MIN) {  // beyond int, not beyond HugeInt
            EXPECT_EQ(str(both.quot), "2147483648");
            continue;
        }
        EXPECT_EQ(str(HugeInt(c.a) / HugeInt(c.b)), std::to_string(c.quot));
        EXPECT_EQ(str(HugeInt(c.a) % HugeInt(c.b)), std::to_string(c.rem));
        EXPECT_EQ(str(both.quot), std::to_string(c.quot));
        EXPECT_EQ(str(both.rem), std::to_string(c.rem));
        // A built-in int on the right converts.
        EXPECT_EQ(str(HugeInt(c.a) / c.b), std::to_string(c.quot));
        EXPECT_EQ(str(HugeInt(c.a) % c.b), std::to_string(c.rem));
    }
}

// A zero result is a zero like any other; its flag is the exclusive or of the operands' flags
// for a quotient and the dividend's flag for a remainder.
TEST(Division, ZeroResults) {
    struct Case {
        const char* what;
        HugeInt value;
        bool sign;
    };
    const std::vector<Case> cases = {
        {"3 / 5", HugeInt(3) / HugeInt(5), false},
        {"-3 / 5", HugeInt(-3) / HugeInt(5), true},
        {"-3 / -5", HugeInt(-3) / HugeInt(-5), false},
        {"HugeInt(0) / 5", HugeInt(0) / HugeInt(5), true},
        {"HugeInt() / 5", HugeInt() / HugeInt(5), false},
        {"HugeInt() / -5", HugeInt() / HugeInt(-5), true},
        {"10 % 5", HugeInt(10) % HugeInt(5), false},
        {"-10 % 5", HugeInt(-10) % HugeInt(5), true},
        {"10 % -5", HugeInt(10) % HugeInt(-5), false},
        {"HugeInt() % 5", HugeInt() % HugeInt(5), false},
        {"HugeInt(0) % -5", HugeInt(0) % HugeInt(-5), true},
        {"10^126 % 10^63", HugeInt("1" + digits('0', 126)) % HugeInt("1" + digits('0', 63)), false},
        {"-9...9 % 3", HugeInt("-" + digits('9', 127)) % HugeInt(3), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.value.length(), 0);
        EXPECT_EQ(I::sign_flag(c.value), c.sign);
        EXPECT_EQ(str(c.value), "0");
        EXPECT_TRUE(c.value == HugeInt());
    }
}

TEST(Division, ByZeroThrowsAndLeavesTheTargetUnchanged) {
    const HugeInt target("-" + digits('7', 127));
    for (const HugeInt& zero : {HugeInt(), HugeInt(0), parse("-")}) {
        EXPECT_THROW(static_cast<void>(target / zero), std::domain_error);
        EXPECT_THROW(static_cast<void>(target % zero), std::domain_error);
        EXPECT_THROW(static_cast<void>(div(target, zero)), std::domain_error);
        EXPECT_THROW(static_cast<void>(HugeInt() / zero), std::domain_error);
        for (int op = 0; op < 2; ++op) {
            HugeInt t = target;
            EXPECT_THROW(op == 0 ? t /= zero : t %= zero, std::domain_error);
            EXPECT_EQ(I::cells(t), I::cells(target));
            EXPECT_EQ(I::sign_flag(t), I::sign_flag(target));
        }
    }
}

TEST(Division, OperandsAreTheirOwnDivisor) {
    for (const char* text : {"7", "-123456789012345678901234567890", "99999999"}) {
        SCOPED_TRACE(text);
        HugeInt v(text);
        HugeInt w(text);
        const HugeInt& v_itself = v;  // through a reference, as aliasing happens in real code
        const HugeInt& w_itself = w;
        v /= v_itself;
        w %= w_itself;
        EXPECT_EQ(str(v), "1");
        EXPECT_EQ(str(w), "0");
    }
}

// ---------------------------------------------------------------------------------------------
// Against GMP

// Dividends of 0 to 127 digits by divisors of 1 digit, of about half the dividend's length, as
// long as the dividend, of any length, and of the lengths where short division by a word gives
// way to long division (8 and 9 digits: the 32-bit word; 18 and 19: the 64-bit word).
TEST(DivisionAgainstGmp, RandomOperands) {
    NumberGenerator gen(20261222);
    for (int n = 0; n < 3000; ++n) {
        const int la = gen.uniform(0, 127);
        const int choices[] = {1,
                               std::max(1, la / 2 + gen.uniform(-2, 2)),
                               std::max(1, la),
                               gen.uniform(1, 127),
                               8,
                               9,
                               18,
                               19};
        const int lb = choices[n % 8];
        check_division(gen.number(la), gen.number(lb));
    }
}

// Dividends equal to, one more and one less than a multiple of the divisor: remainder 0, 1 and
// the divisor less one, where a quotient digit misjudged by one shows.
TEST(DivisionAgainstGmp, NearMultiplesOfTheDivisor) {
    NumberGenerator gen(5);
    for (int n = 0; n < 1500; ++n) {
        const mpz_class b(gen.number(gen.uniform(1, 127)));
        if (b == 0) continue;
        const int room = HugeInt::max_digits - digit_count(b);
        const mpz_class k(gen.number(gen.uniform(0, room)));
        for (int delta = -1; delta <= 1; ++delta) {
            const mpz_class a = k * b + delta;
            if (digit_count(a) <= HugeInt::max_digits) check_division(a.get_str(), b.get_str());
        }
    }
}

// Divisors whose eight leading digits are 10000000 followed by 9s, under dividends that begin
// with a multiple of those eight digits: the quotient digit estimated from the leading digits is
// one too large, and long division must add the divisor back.
TEST(DivisionAgainstGmp, EstimatedQuotientDigitTooLarge) {
    for (int nines = 11; nines <= 100; nines += 9) {
        const std::string b = "10000000" + digits('9', nines);
        for (int q = 1; q <= 9; ++q) {
            for (int extra = 0; 8 + nines + extra <= HugeInt::max_digits; extra += 13) {
                const std::string a = std::to_string(q) + digits('0', 7 + nines + extra);
                check_division(a, b);
                check_division("-" + a, b);
                check_division(a + "1", "-" + b);
            }
        }
    }
}

TEST(DivisionAgainstGmp, AtTheCapacity) {
    const std::string max = digits('9', 127);
    const std::vector<std::string> divisors = {"1",
                                               "-1",
                                               "2",
                                               "9",
                                               "10",
                                               "99999999",
                                               "100000000",
                                               digits('9', 18),
                                               "1" + digits('0', 18),
                                               digits('9', 63),
                                               "1" + digits('0', 126),
                                               max,
                                               "-" + max,
                                               "1" + digits('0', 125) + "1"};
    for (const std::string& b : divisors) {
        check_division(max, b);
        check_division("-" + max, b);
        check_division("1" + digits('0', 126), b);
    }
}

// ---------------------------------------------------------------------------------------------
// pow

TEST(Pow, Table) {
    struct Case {
        std::string base;
        unsigned long long exponent;
        std::string result;
    };
    const std::vector<Case> cases = {
        {"0", 0, "1"},
        {"-5", 0, "1"},
        {"0", 5, "0"},
        {"-2", 3, "-8"},
        {"-2", 4, "16"},
        {"7", 1, "7"},
        {"2", 421, gmp_pow(2, 421).get_str()},  // 127 digits
        {"10", 126, "1" + digits('0', 126)},
        {"-1", ULLONG_MAX, "-1"},
        {"-1", ULLONG_MAX - 1, "1"},
        {"1", ULLONG_MAX, "1"},
        {"0", ULLONG_MAX, "0"},
        // 10^40 cubed fits; the square of 10^80 that would follow, and that the result does not
        // need, would not.
        {"1" + digits('0', 40), 3, "1" + digits('0', 120)},
        {"-" + digits('9', 63), 2, gmp_pow(mpz_class("-" + digits('9', 63)), 2).get_str()},
        {"-" + digits('9', 127), 1, "-" + digits('9', 127)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base + "^" + std::to_string(c.exponent));
        const HugeInt v = pow(HugeInt(c.base), c.exponent);
        EXPECT_EQ(str(v), c.result);
        EXPECT_TRUE(I::is_normal(v));
    }
    // pow(x, 0) is 1 for either zero.
    EXPECT_EQ(str(pow(HugeInt(), 0)), "1");
}

TEST(Pow, ThrowsExactlyPastTheCapacity) {
    EXPECT_THROW(static_cast<void>(pow(HugeInt(2), 422)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(pow(HugeInt(10), 127)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(pow(HugeInt(-10), 127)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(pow(HugeInt(2), ULLONG_MAX)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(pow(HugeInt(digits('9', 127)), 2)), std::overflow_error);

    // Against GMP: bases of 1 to 127 digits, with exponents that put the result around 127
    // digits.
    NumberGenerator gen(421);
    for (int n = 0; n < 1500; ++n) {
        const std::string base = gen.number(gen.uniform(1, 127));
        const int length = static_cast<int>(base.size()) - (base[0] == '-' ? 1 : 0);
        const auto exponent =
            static_cast<unsigned long>(std::max(1, 127 / length + gen.uniform(-1, 1)));
        SCOPED_TRACE(base + "^" + std::to_string(exponent));
        expect_same(
            "pow", [&] { return pow(HugeInt(base), exponent); },
            gmp_pow(mpz_class(base), exponent));
    }
}

// Every built-in integer type is taken as the exponent; a negative one is refused rather than
// read as a huge unsigned exponent.
TEST(Pow, ExponentTypes) {
    EXPECT_EQ(str(pow(HugeInt(3), 4)), "81");
    EXPECT_EQ(str(pow(HugeInt(3), 4U)), "81");
    EXPECT_EQ(str(pow(HugeInt(3), 4L)), "81");
    EXPECT_EQ(str(pow(HugeInt(3), 4ULL)), "81");
    EXPECT_EQ(str(pow(HugeInt(3), static_cast<short>(4))), "81");
    EXPECT_EQ(str(pow(HugeInt(3), static_cast<unsigned char>(4))), "81");
    EXPECT_THROW(static_cast<void>(pow(HugeInt(3), -1)), std::domain_error);
    EXPECT_THROW(static_cast<void>(pow(HugeInt(1), -1LL)), std::domain_error);
    EXPECT_THROW(static_cast<void>(pow(HugeInt(0), static_cast<signed char>(-5))),
                 std::domain_error);
}

// ---------------------------------------------------------------------------------------------
// gcd

TEST(Gcd, Table) {
    struct Case {
        HugeInt a;
        HugeInt b;
        const char* result;
    };
    const std::vector<Case> cases = {
        {HugeInt(0), HugeInt(0), "0"},
        {HugeInt(), HugeInt(0), "0"},
        {HugeInt(0), HugeInt(-5), "5"},
        {HugeInt(-7), HugeInt(), "7"},
        {HugeInt(-12), HugeInt(18), "6"},
        {HugeInt(-12), HugeInt(-18), "6"},
        {HugeInt(17), HugeInt(5), "1"},
        {HugeInt(INT_MIN), HugeInt(INT_MIN), "2147483648"},
        {HugeInt(1), HugeInt(digits('9', 127)), "1"},
        {HugeInt("-" + digits('9', 127)), HugeInt(digits('9', 126)), "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.a) + ", " + str(c.b));
        const HugeInt g = gcd(c.a, c.b);
        EXPECT_EQ(str(g), c.result);
        EXPECT_FALSE(I::sign_flag(g));  // never negative, zero included
        EXPECT_TRUE(I::is_normal(g));
    }
}

TEST(GcdAgainstGmp, RandomOperandsWithCommonFactors) {
    NumberGenerator gen(1071);
    for (int n = 0; n < 1000; ++n) {
        // a common factor of up to 60 digits times cofactors that keep both within 127 digits
        const mpz_class g(gen.number(gen.uniform(0, 60)));
        const int room = HugeInt::max_digits - digit_count(g);
        const mpz_class a =
            n % 4 == 0 ? mpz_class(gen.number()) : g * mpz_class(gen.number(gen.uniform(0, room)));
        const mpz_class b =
            n % 4 == 0 ? mpz_class(gen.number()) : g * mpz_class(gen.number(gen.uniform(0, room)));
        SCOPED_TRACE(a.get_str() + ", " + b.get_str());
        mpz_class expected;
        mpz_gcd(expected.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
        const HugeInt result = gcd(HugeInt(a.get_str()), HugeInt(b.get_str()));
        expect_value("gcd", result, expected);
        EXPECT_FALSE(I::sign_flag(result));
    }
}

// ---------------------------------------------------------------------------------------------
// isqrt and lcm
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
            if (near >= 0 && within_capacity(near)) values.push_back(near.get_str());
        }
    }
    for (const std::string& v : values) {
        SCOPED_TRACE(v);
        mpz_class expected;
        mpz_sqrt(expected.get_mpz_t(), mpz_class(v).get_mpz_t());
        const HugeInt root = isqrt(HugeInt(std::string_view(v)));
        expect_value("isqrt", root, expected);
        EXPECT_FALSE(HugeIntAccess::sign_flag(root));
    }
    EXPECT_EQ(str(isqrt(HugeInt(0))), "0");  // a zero with its flag set is no negative value
    EXPECT_THROW(static_cast<void>(isqrt(HugeInt(-1))), std::domain_error);
}

static_assert(isqrt(HugeInt(1000000)) == 1000, "isqrt of a square");
static_assert(isqrt(HugeInt(999999)) == 999, "isqrt below a square");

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
        expect_same(
            "lcm", [&] { return lcm(a, b); }, expected);
        if (within_capacity(expected)) {
            EXPECT_FALSE(HugeIntAccess::sign_flag(lcm(a, b)));
        }
    }
    EXPECT_EQ(str(lcm(HugeInt(-4), 6)), "12");
    EXPECT_EQ(str(lcm(6, HugeInt(-4))), "12");
    EXPECT_EQ(str(lcm(HugeInt(0), 6)), "0");
    EXPECT_THROW(static_cast<void>(lcm(max_value(), max_value() - 1)), std::overflow_error);
}

static_assert(lcm(HugeInt(4), 6) == 12, "lcm in a constant expression");
static_assert(lcm(HugeInt(0), HugeInt(0)) == 0, "lcm of zeros in a constant expression");

}  // namespace
