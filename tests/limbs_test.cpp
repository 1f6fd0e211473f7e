// The limb layer on its own, against GMP: the primitives' carries, borrows and owed limbs, the
// shifts by whole digits, and the long multiplication and division at both widths the library
// uses: a value's 16 limbs, and the 32 of the product of two values, divided by every length of
// divisor from 1 to 127 digits (one limb, two, and long division). Built also with
// HUGEINT_PORTABLE, where run time takes the code of constant evaluation.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <string>

#include <hugeint.h>
#include "gmp_oracle.h"
#include "number_generator.h"

namespace {

using hugeint::detail::Limb;
using hugeint::detail::limb_base;
using hugeint::detail::Limbs;
using hugeint::detail::Natural;
using hugeint::detail::WideLimbs;

// The number whose decimal digits are `digits` (at most 8 * Room of them), in limbs; and back, as
// GMP's number.
template <int Room>
Natural<Room> natural_of(const std::string& digits) {
    Natural<Room> x;
    const auto n = static_cast<int>(digits.size());
    for (int end = n, k = 0; end > 0; end -= 8, ++k) {
        const int begin = end > 8 ? end - 8 : 0;
        x.limb[k] = static_cast<Limb>(std::stoul(digits.substr(begin, end - begin)));
        x.size = k + 1;
    }
    x.trim();
    return x;
}

template <int Room>
mpz_class gmp_of(const Natural<Room>& x) {
    mpz_class v = 0;
    for (int k = x.size - 1; k >= 0; --k) v = v * limb_base + x.limb[k];
    return v;
}

// A number's digits without its sign, "0" for zero's.
std::string magnitude(NumberGenerator& gen, int length) {
    std::string text = gen.number(length);
    return text[0] == '-' ? text.substr(1) : text;
}

// Normal form: every limb below 10^8, the top one not 0.
template <int Room>
bool is_normal(const Natural<Room>& x) {
    if (x.size < 0 || x.size > Room) return false;
    if (x.size > 0 && x.limb[x.size - 1] == 0) return false;
    for (int k = 0; k < x.size; ++k) {
        if (x.limb[k] >= limb_base) return false;
    }
    return true;
}

// The primitives over n limbs at the limbs' extremes: the carry, borrow or owed limb that comes
// out of the top, and the limbs left behind, against GMP on the same numbers.
TEST(LimbPrimitives, CarriesBorrowsAndOwedLimbsOutOfTheTop) {
    NumberGenerator gen(41);
    for (int n = 1; n <= 16; ++n) {
        mpz_class whole;
        mpz_ui_pow_ui(whole.get_mpz_t(), limb_base, static_cast<unsigned long>(n));
        for (int trial = 0; trial < 40; ++trial) {
            const Limbs a = natural_of<16>(magnitude(gen, gen.uniform(1, 8 * n)));
            const Limbs b = natural_of<16>(magnitude(gen, gen.uniform(1, 8 * n)));
            // The numbers as n limbs, zeros above.
            Limb x[16] = {};
            Limb y[16] = {};
            for (int k = 0; k < a.size && k < n; ++k) x[k] = a.limb[k];
            for (int k = 0; k < b.size && k < n; ++k) y[k] = b.limb[k];
            Natural<16> gx;
            Natural<16> gy;
            for (int k = 0; k < n; ++k) {
                gx.limb[k] = x[k];
                gy.limb[k] = y[k];
            }
            gx.size = gy.size = n;
            gx.trim();
            gy.trim();
            const mpz_class u = gmp_of(gx);
            const mpz_class v = gmp_of(gy);
            const auto m =
                static_cast<Limb>(gen.uniform(0, 1) ? limb_base - 1 : gen.uniform(0, 99999999));
            const auto of = [n](const Limb* r) {
                Natural<16> z;
                for (int k = 0; k < n; ++k) z.limb[k] = r[k];
                z.size = n;
                z.trim();
                return gmp_of(z);
            };
            SCOPED_TRACE(u.get_str() + " and " + v.get_str() + ", m = " + std::to_string(m));

            Limb r[16] = {};
            const Limb carry = hugeint::detail::add_n(r, x, y, n);
            EXPECT_EQ(mpz_class(of(r) + carry * whole), mpz_class(u + v));
            const Limb borrow = hugeint::detail::subtract_n(r, x, y, n);
            EXPECT_EQ(mpz_class(of(r) - borrow * whole), mpz_class(u - v));
            EXPECT_EQ(hugeint::detail::compare_n(x, y, n), cmp(u, v) < 0 ? -1 : cmp(u, v) > 0);

            const Limb top = hugeint::detail::multiply_limb(r, x, n, m, m % 7);
            EXPECT_EQ(mpz_class(of(r) + mpz_class(top) * whole), mpz_class(u * m + m % 7));
            for (int k = 0; k < n; ++k) r[k] = y[k];
            const Limb out = hugeint::detail::multiply_add(r, x, n, m);
            EXPECT_EQ(mpz_class(of(r) + mpz_class(out) * whole), mpz_class(v + u * m));
            for (int k = 0; k < n; ++k) r[k] = y[k];
            const Limb owed = hugeint::detail::multiply_subtract(r, x, n, m);
            EXPECT_EQ(mpz_class(of(r) - mpz_class(owed) * whole), mpz_class(v - u * m));

            const int shift = gen.uniform(0, 40);
            Limb up[24] = {};
            const int up_size = hugeint::detail::shift_digits_up(up, x, n, shift);
            Natural<24> shifted;
            for (int k = 0; k < up_size; ++k) shifted.limb[k] = up[k];
            shifted.size = up_size;
            shifted.trim();
            mpz_class ten;
            mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(shift));
            EXPECT_EQ(gmp_of(shifted), mpz_class(u * ten));
            Limb down[16] = {};
            const int down_size = hugeint::detail::shift_digits_down(down, x, n, shift);
            Natural<16> lowered;
            for (int k = 0; k < down_size; ++k) lowered.limb[k] = down[k];
            lowered.size = down_size;
            lowered.trim();
            EXPECT_EQ(gmp_of(lowered), mpz_class(u / ten));
        }
    }
}

// Products of two values of every pair of lengths up to 127 digits, in double width (up to 254
// digits, 32 limbs), each factor of every shape.
TEST(LimbLayer, ProductsOfTwoValuesInDoubleWidth) {
    NumberGenerator gen(42);
    for (int n = 1; n <= 127; n += gen.uniform(1, 6)) {
        for (int m = 1; m <= 127; m += gen.uniform(1, 6)) {
            const Limbs a = natural_of<16>(magnitude(gen, n));
            const Limbs b = natural_of<16>(magnitude(gen, m));
            const WideLimbs p = hugeint::detail::product(a, b);
            ASSERT_TRUE(is_normal(p));
            ASSERT_EQ(gmp_of(p), mpz_class(gmp_of(a) * gmp_of(b))) << n << " by " << m << " digits";
        }
    }
    // The largest: (10^127 - 1)^2.
    const Limbs nines = natural_of<16>(std::string(127, '9'));
    const WideLimbs square = hugeint::detail::product(nines, nines);
    EXPECT_EQ(gmp_of(square), mpz_class(gmp_of(nines) * gmp_of(nines)));
    EXPECT_EQ(hugeint::detail::digit_count(square), 254);
}

// A number of up to 254 digits (a product of two values, or any) divided by every length of
// divisor from 1 to 127 digits: the quotient in double width, the remainder in a value's.
TEST(LimbLayer, DoubleWidthDividedByEveryLengthOfDivisor) {
    NumberGenerator gen(43);
    for (int m = 1; m <= 127; ++m) {
        for (int trial = 0; trial < 6; ++trial) {
            const int n = trial < 2 ? 254 : gen.uniform(1, 254);
            const WideLimbs u = natural_of<32>(magnitude(gen, n));
            const Limbs v = natural_of<16>(magnitude(gen, m));
            if (v.size == 0) continue;
            WideLimbs q;
            Limbs r;
            hugeint::detail::divide(u, v, &q, &r);
            SCOPED_TRACE(gmp_of(u).get_str() + " / " + gmp_of(v).get_str());
            ASSERT_TRUE(is_normal(q));
            ASSERT_TRUE(is_normal(r));
            ASSERT_EQ(gmp_of(q), mpz_class(gmp_of(u) / gmp_of(v)));
            ASSERT_EQ(gmp_of(r), mpz_class(gmp_of(u) % gmp_of(v)));
        }
    }
}

// The quotient estimates at their corners in double width: a product of two values divided by
// one factor, by the factor less or more one (a quotient limb of 10^8 - 1 and remainders just
// short of the divisor), and divisors whose leading limbs are 10^8 - 1 or 1.
TEST(LimbLayer, ProductsDividedByNearlyTheirFactors) {
    NumberGenerator gen(44);
    for (int m = 1; m <= 127; ++m) {
        const std::string shapes[] = {magnitude(gen, m),
                                      std::string(static_cast<std::size_t>(m), '9'),
                                      "1" + std::string(static_cast<std::size_t>(m - 1), '0')};
        for (const std::string& divisor : shapes) {
            const Limbs v = natural_of<16>(divisor);
            const Limbs w = natural_of<16>(magnitude(gen, 127));
            const WideLimbs p = hugeint::detail::product(v, w);
            const mpz_class gp = gmp_of(p);
            const mpz_class gv = gmp_of(v);
            const mpz_class dividends[] = {gp, gp - 1, gp + gv - 1};
            for (const mpz_class& dividend : dividends) {
                if (sgn(dividend) < 0) continue;
                const WideLimbs u = natural_of<32>(dividend.get_str());
                const WideLimbs q = hugeint::detail::quotient_of(u, v);
                const Limbs r = hugeint::detail::remainder_of(u, v);
                ASSERT_EQ(gmp_of(q), mpz_class(dividend / gv))
                    << dividend.get_str() << " / " << gv.get_str();
                ASSERT_EQ(gmp_of(r), mpz_class(dividend % gv))
                    << dividend.get_str() << " % " << gv.get_str();
            }
        }
    }
}

// Long division where its estimates are off either way and its quotient limbs run outside 0 ..
// 10^8 - 1 before they are settled: divisors of 3 to 16 limbs whose top limb is 1 or 10^8 - 1,
// with the limbs below all 0s or all 9s, and dividends of 9s, of a 1 and 0s, or a multiple of
// the divisor and one off, at both widths. The quotients run from one limb (settled step by
// step) to thirty (settled at the end).
TEST(LimbLayer, LongDivisionAtItsEstimatesCorners) {
    NumberGenerator gen(45);
    for (int limbs = 3; limbs <= 16; ++limbs) {
        const std::size_t below = 8 * static_cast<std::size_t>(limbs - 1);
        const std::string divisors[] = {
            "1" + std::string(below, '0'),           "1" + std::string(below, '9'),
            "99999999" + std::string(below, '0'),    "99999999" + std::string(below, '9'),
            "1" + std::string(below - 1, '0') + "1", magnitude(gen, 8 * limbs)};
        for (const std::string& divisor : divisors) {
            const Limbs v = natural_of<16>(divisor);
            const mpz_class gv = gmp_of(v);
            const mpz_class k = gmp_of(natural_of<16>(magnitude(gen, 127)));
            const std::string dividends[] = {
                std::string(254, '9'),           std::string(127, '9'),
                "1" + std::string(253, '0'),     mpz_class(gv * k).get_str(),
                mpz_class(gv * k - 1).get_str(), mpz_class(gv * k + gv - 1).get_str()};
            for (const std::string& dividend : dividends) {
                const WideLimbs u = natural_of<32>(dividend);
                WideLimbs q;
                Limbs r;
                hugeint::detail::divide(u, v, &q, &r);
                const mpz_class gu = gmp_of(u);
                ASSERT_TRUE(is_normal(q) && is_normal(r)) << dividend << " / " << divisor;
                ASSERT_EQ(gmp_of(q), mpz_class(gu / gv)) << dividend << " / " << divisor;
                ASSERT_EQ(gmp_of(r), mpz_class(gu % gv)) << dividend << " % " << divisor;
                if (dividend.size() <= 128) {
                    const Limbs short_u = natural_of<16>(dividend);
                    ASSERT_EQ(gmp_of(hugeint::detail::quotient_of(short_u, v)), mpz_class(gu / gv));
                    ASSERT_EQ(gmp_of(hugeint::detail::remainder_of(short_u, v)),
                              mpz_class(gu % gv));
                }
            }
        }
    }
}

}  // namespace
