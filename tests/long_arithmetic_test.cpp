// Long multiplication and long division against GMP: every pair of lengths from 1 to 127
// digits, and the corners that random operands almost never reach (the quotient estimate one
// off either way, a quotient limb of zeros, cells above the count that hold old digits, an
// operand that is also the target, and products one digit past the capacity), every digit as a
// factor, and the conversion of two words of cells at once. Built three times: as the library is,
// with HUGEINT_PORTABLE, where run time takes the code of constant evaluation, and with
// HUGEINT_TEST_UNKNOWN_BYTE_ORDER, where words of cells are loaded and stored byte by byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <hugeint.h>
#include "gmp_oracle.h"
#include "hugeint_access.h"
#include "number_generator.h"

namespace {

using I = HugeIntAccess;

// `count` random digits, the first not 0.
std::string random_digits(NumberGenerator& gen, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>('0' + gen.uniform(i == 0 ? 1 : 0, 9));
    return text;
}

// The operand shapes that decide carries, borrows and quotient estimates: random digits, all
// 9s, 10^(n - 1) and 10^n - 1 is all 9s; 10^(n - 1) + 1; a 1 followed by 9s.
std::vector<std::string> shapes(NumberGenerator& gen, int n) {
    return {random_digits(gen, n), std::string(static_cast<std::size_t>(n), '9'),
            "1" + std::string(static_cast<std::size_t>(n - 1), '0'),
            n == 1 ? "1" : "1" + std::string(static_cast<std::size_t>(n - 2), '0') + "1",
            "1" + std::string(static_cast<std::size_t>(n - 1), '9')};
}

std::string text_of(const mpz_class& v) { return v.get_str(); }

// a * b, a / b and a % b against GMP, for each sign of each (or for the one pair of signs
// `only`: 0 to 3); the product is checked to throw where it does not fit.
void check_pair(const std::string& ta, const std::string& tb, int only = -1) {
    for (int signs = 0; signs < 4; ++signs) {
        if (only >= 0 && signs != only) continue;
        {
            const std::string xa = (signs & 1 ? "-" : "") + ta;
            const std::string xb = (signs & 2 ? "-" : "") + tb;
            SCOPED_TRACE("a=" + xa + " b=" + xb);
            const HugeInt a(xa);
            const HugeInt b(xb);
            const mpz_class ga(xa);
            const mpz_class gb(xb);
            const mpz_class gp = ga * gb;
            if (within_capacity(gp)) {
                const HugeInt p = a * b;
                ASSERT_EQ(to_string(p), text_of(gp));
                ASSERT_TRUE(I::is_normal(p));
            } else {
                ASSERT_THROW(static_cast<void>(a * b), std::overflow_error);
            }
            const HugeIntDiv qr = div(a, b);
            ASSERT_EQ(to_string(qr.quot), text_of(ga / gb));  // truncated, as C++ does
            ASSERT_EQ(to_string(qr.rem), text_of(ga % gb));
            ASSERT_TRUE(I::is_normal(qr.quot) && I::is_normal(qr.rem));
            // The remainder's sign flag is the dividend's, the quotient's the exclusive or, for
            // zeros too.
            EXPECT_EQ(I::sign_flag(qr.rem), I::sign_flag(a));
            EXPECT_EQ(I::sign_flag(qr.quot), I::sign_flag(a) != I::sign_flag(b));
        }
    }
}

TEST(LongArithmeticAgainstGmp, EveryPairOfLengths) {
    NumberGenerator gen(19);
    for (int n = 1; n <= HugeInt::max_digits; ++n) {
        for (int m = 1; m <= HugeInt::max_digits; ++m) {
            const std::vector<std::string> as = shapes(gen, n);
            const std::vector<std::string> bs = shapes(gen, m);
            // Random by random with all four pairs of signs, and each shape against a random
            // operand and itself, with signs that change from one pair of lengths to the next.
            check_pair(as[0], bs[0]);
            for (std::size_t s = 1; s < as.size(); ++s) {
                const int signs = (n + m + static_cast<int>(s)) % 4;
                check_pair(as[s], bs[0], signs);
                check_pair(as[0], bs[s], signs);
                check_pair(as[s], bs[s], signs);
            }
            if (HasFatalFailure()) return;
        }
    }
}

// Dividends q * b - 1, q * b and q * b + b - 1 (remainder b - 1, 0 and b - 1 again, one quotient
// apart): a quotient limb estimated one too large or one too small shows there. The divisors
// have a full top limb (8, 16, ... digits), all 9s, or a top limb of 10000000 followed by 9s,
// where an estimate from the leading limbs is most often off.
TEST(LongArithmeticAgainstGmp, QuotientEstimateOffByOne) {
    NumberGenerator gen(20);
    std::vector<std::string> divisors;
    for (int m = 1; m <= 126; ++m) {
        divisors.push_back(random_digits(gen, m));
        divisors.push_back(std::string(static_cast<std::size_t>(m), '9'));
        if (m > 8)
            divisors.push_back("10000000" + std::string(static_cast<std::size_t>(m - 8), '9'));
    }
    for (const std::string& tb : divisors) {
        const mpz_class b(tb);
        for (int round = 0; round < 4; ++round) {
            const int room = HugeInt::max_digits - static_cast<int>(tb.size());
            if (room < 1) break;
            const int q_length = gen.uniform(1, room);
            const mpz_class q(round == 0 ? std::string(static_cast<std::size_t>(q_length), '9')
                                         : random_digits(gen, q_length));
            for (const mpz_class& a :
                 {mpz_class(q * b - 1), mpz_class(q * b), mpz_class(q * b + b - 1)}) {
                if (text_of(a).size() > static_cast<std::size_t>(HugeInt::max_digits)) continue;
                check_pair(text_of(a), tb);
            }
            if (HasFatalFailure()) return;
        }
    }
}

// Quotients with a limb of eight zeros (and the remainder's limbs likewise).
TEST(LongArithmeticAgainstGmp, QuotientsWithZeroLimbs) {
    NumberGenerator gen(21);
    for (int m = 1; m <= 60; ++m) {
        const std::string tb = random_digits(gen, m);
        for (const std::string& tq :
             {"1" + std::string(8, '0') + "1", "7" + std::string(16, '0') + "3",
              random_digits(gen, 3) + std::string(24, '0') + random_digits(gen, 5)}) {
            const mpz_class a = mpz_class(tq) * mpz_class(tb) + mpz_class(tb) / 2;
            if (text_of(a).size() <= static_cast<std::size_t>(HugeInt::max_digits)) {
                check_pair(text_of(a), tb);
            }
        }
    }
}

// Operands whose cells above the count still hold the digits of an earlier, longer value:
// from_chars writes only the digits it reads.
TEST(LongArithmeticAgainstGmp, OldDigitsAboveTheCount) {
    NumberGenerator gen(22);
    for (int n = 1; n <= 127; n += 3) {
        for (int m = 1; m <= 127; m += 5) {
            const std::string ta = random_digits(gen, n);
            const std::string tb = random_digits(gen, m);
            HugeInt a(std::string(127, '9'));
            HugeInt b(std::string(127, '8'));
            ASSERT_EQ(from_chars(ta.data(), ta.data() + ta.size(), a).ec, std::errc());
            ASSERT_EQ(from_chars(tb.data(), tb.data() + tb.size(), b).ec, std::errc());
            const mpz_class ga(ta);
            const mpz_class gb(tb);
            SCOPED_TRACE("a=" + ta + " b=" + tb);
            if (n + m <= 127) {
                EXPECT_EQ(to_string(a * b), text_of(ga * gb));
            }
            EXPECT_EQ(to_string(a / b), text_of(ga / gb));
            EXPECT_EQ(to_string(a % b), text_of(ga % gb));
            EXPECT_EQ(to_string(gcd(a, b)), text_of(gcd(ga, gb)));
            EXPECT_EQ(to_string(isqrt(a)), text_of(sqrt(ga)));
            HugeInt c = a;
            if (n < 127) {
                c *= 7;
                EXPECT_EQ(to_string(c), text_of(ga * 7));
            }
            if (n <= 117) {
                c = a;
                c *= 1234567891;
                EXPECT_EQ(to_string(c), text_of(ga * 1234567891));
            }
        }
    }
}

// The divisions by multiplication that the word arithmetic splits digits with: (p * 103) >> 10
// is p / 10 for every p of two digits (the tens of a product of two digits, and of a pair of a
// limb's digits), and (y * 5243) >> 19 is y / 100 for every y of four.
TEST(LongArithmetic, WordSplitsByMultiplicationAreExact) {
    for (unsigned p = 0; p <= 99; ++p) ASSERT_EQ((p * 103) >> 10, p / 10) << p;
    for (unsigned y = 0; y < 10000; ++y) ASSERT_EQ((y * 5243) >> 19, y / 100) << y;
}

// The leaves that convert two words of cells to two limbs and back at once (with SSE2 where the
// build has it) against the conversion of one word: every digit in every one of the sixteen
// cells, among random digits, and the limbs 0 and 10^8 - 1 beside random ones.
TEST(LongArithmetic, TwoWordsAtOnceAsOneWordAtATime) {
    using namespace hugeint::detail;
    NumberGenerator gen(23);
    for (int cell = 0; cell < 2 * word_cells; ++cell) {
        for (int d = 0; d <= 9; ++d) {
            signed char cells[2 * word_cells];
            std::generate(std::begin(cells), std::end(cells),
                          [&] { return static_cast<signed char>(gen.uniform(0, 9)); });
            cells[cell] = static_cast<signed char>(d);
            Limb limbs[2] = {};
            limbs_of_two_words(cells, limbs);
            ASSERT_EQ(limbs[0], limb_of_word(load_word(cells)));
            ASSERT_EQ(limbs[1], limb_of_word(load_word(cells + word_cells)));
            signed char back[2 * word_cells] = {};
            two_words_of_limbs(limbs, back);
            for (int k = 0; k < 2 * word_cells; ++k) ASSERT_EQ(back[k], cells[k]) << k;
        }
    }
    const Limb edges[] = {0, limb_base - 1, static_cast<Limb>(gen.uniform(0, limb_base - 1))};
    for (const Limb first : edges) {
        for (const Limb second : edges) {
            const Limb limbs[2] = {first, second};
            signed char cells[2 * word_cells] = {};
            two_words_of_limbs(limbs, cells);
            EXPECT_EQ(load_word(cells), word_of_limb(first));
            EXPECT_EQ(load_word(cells + word_cells), word_of_limb(second));
        }
    }
}

// Short multiplication by each digit (sixteen cells at a time with SSE2, then word by word),
// for every length and the shapes that carry most, with the digit on either side and in place.
TEST(LongArithmeticAgainstGmp, EveryDigitTimesEveryLength) {
    NumberGenerator gen(24);
    for (int n = 1; n <= HugeInt::max_digits; ++n) {
        for (const std::string& text : shapes(gen, n)) {
            const HugeInt a(text);
            const mpz_class g(text);
            for (int d = 0; d <= 9; ++d) {
                SCOPED_TRACE(text + " * " + std::to_string(d));
                const std::string expected = text_of(g * d);
                if (expected.size() > static_cast<std::size_t>(HugeInt::max_digits)) {
                    ASSERT_THROW(static_cast<void>(a * HugeInt(d)), std::overflow_error);
                    continue;
                }
                ASSERT_EQ(to_string(a * HugeInt(d)), expected);
                ASSERT_EQ(to_string(HugeInt(d) * a), expected);
                HugeInt in_place = a;
                in_place *= d;
                ASSERT_EQ(to_string(in_place), expected);
                ASSERT_TRUE(I::is_normal(in_place));
            }
        }
    }
}

// An operand that is also the target, or both operands one value.
TEST(LongArithmetic, OperandIsTheTarget) {
    const std::string text = "98765432109876543210987654321098765432109876543210987654321";
    const mpz_class g(text);
    HugeInt a(text);
    const HugeInt& same = a;  // the operand, named apart so that compilers see no slip
    a *= same;
    EXPECT_EQ(to_string(a), text_of(g * g));
    a = HugeInt(text);
    a /= same;
    EXPECT_EQ(to_string(a), "1");
    a = HugeInt("-" + text);
    a = a % same;
    EXPECT_EQ(to_string(a), "0");
    EXPECT_TRUE(I::sign_flag(a));  // the dividend's
    a = HugeInt(text);
    a %= same;
    EXPECT_EQ(to_string(a), "0");
    a = HugeInt(text);
    const HugeIntDiv qr = div(a, same);
    EXPECT_EQ(to_string(qr.quot), "1");
    EXPECT_EQ(to_string(qr.rem), "0");
    a = HugeInt(text);
    a = gcd(a, same);
    EXPECT_EQ(to_string(a), text);
}

// n + m - 1 <= 127 digits does not make a product fit: two factors of 64 digits may have 128.
// Such a product throws, and the target of *= is unchanged.
TEST(LongArithmetic, ProductOneDigitPastTheCapacity) {
    const HugeInt big(std::string(64, '9'));         // 10^64 - 1: its square has 128 digits
    const HugeInt just("1" + std::string(63, '0'));  // 10^63: its square has 127
    const HugeInt over("4" + std::string(63, '0'));  // 4 * 10^63: times itself, 128 digits
    EXPECT_EQ((just * just).length(), 127);
    for (const auto& [x, y] : {std::pair<HugeInt, HugeInt>{big, big}, {over, over}, {big, -over}}) {
        HugeInt target = x;
        EXPECT_THROW(target *= y, std::overflow_error);
        EXPECT_EQ(target, x);
        HugeInt result(5);
        EXPECT_TRUE(ckd_mul(&result, x, y));
        EXPECT_EQ(result, HugeInt(5));
    }
    HugeInt target = big;
    EXPECT_THROW(target *= target, std::overflow_error);
    EXPECT_EQ(target, big);
    EXPECT_THROW(static_cast<void>(pow(big, 2)), std::overflow_error);
}

}  // namespace
