// Differential test: every operation on seeded random operands, checked against GMP's exact
// integers through decimal text.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <hugeint.h>
#include "hugeint_access.h"
#include "number_generator.h"

namespace {

using I = HugeIntAccess;

using Generator = NumberGenerator;

int digit_count(const mpz_class& v) {
    const std::string text = mpz_class(abs(v)).get_str();
    return text == "0" ? 0 : static_cast<int>(text.size());
}

// Checks one result of HugeInt against GMP's: the same text when it fits, an overflow_error
// when it has more than 127 digits.
template <typename Compute>
void expect_same(const char* what, Compute compute, const mpz_class& expected) {
    SCOPED_TRACE(what);
    if (digit_count(expected) > HugeInt::max_digits) {
        EXPECT_THROW(compute(), std::overflow_error);
        return;
    }
    const HugeInt result = compute();
    EXPECT_EQ(str(result), expected.get_str());
    EXPECT_TRUE(I::is_normal(result));
}

int sign_of(int order) { return (order > 0) - (order < 0); }

// All operations on one pair of operands given as text.
void check_pair(const std::string& ta, const std::string& tb) {
    SCOPED_TRACE("a=" + ta + " b=" + tb);
    const HugeInt a = parse(ta);
    const HugeInt b = parse(tb);
    const mpz_class ga(ta);
    const mpz_class gb(tb);

    EXPECT_EQ(str(a), ga.get_str());
    expect_same(
        "a+b", [&] { return a + b; }, ga + gb);
    expect_same(
        "a-b", [&] { return a - b; }, ga - gb);
    expect_same(
        "b-a", [&] { return b - a; }, gb - ga);
    expect_same(
        "a*b", [&] { return a * b; }, ga * gb);
    expect_same(
        "-a", [&] { return -a; }, -ga);
    expect_same(
        "abs(a)", [&] { return abs(a); }, abs(ga));
    expect_same(
        "a+=b",
        [&] {
            HugeInt t = a;
            t += b;
            return t;
        },
        ga + gb);
    expect_same(
        "a-=b",
        [&] {
            HugeInt t = a;
            t -= b;
            return t;
        },
        ga - gb);
    expect_same(
        "a*=b",
        [&] {
            HugeInt t = a;
            t *= b;
            return t;
        },
        ga * gb);

    const int order = sign_of(cmp(ga, gb));
    EXPECT_EQ((a == b) != 0, order == 0);
    EXPECT_EQ((a < b) != 0, order < 0);
    EXPECT_EQ((a <= b) != 0, order <= 0);
    EXPECT_EQ((a > b) != 0, order > 0);
    EXPECT_EQ((a >= b) != 0, order >= 0);
}

TEST(AgainstGmp, RandomOperandsOfAnyLength) {
    Generator gen(20261222);
    for (int n = 0; n < 4000; ++n) check_pair(gen.number(), gen.number());
}

TEST(AgainstGmp, MultiplyByInt) {
    Generator gen(7);
    const int special[] = {0, 1, -1, 2, -2, 9, 10, -10, INT_MAX, INT_MIN};
    for (int n = 0; n < 2000; ++n) {
        const std::string ta = gen.number();
        const int b = n < 10 ? special[n] : gen.uniform(INT_MIN, INT_MAX);
        SCOPED_TRACE("a=" + ta + " b=" + std::to_string(b));
        const HugeInt a = parse(ta);
        expect_same(
            "a*=int",
            [&] {
                HugeInt t = a;
                t *= b;
                return t;
            },
            mpz_class(ta) * b);
        EXPECT_EQ((a < b) != 0, mpz_class(ta) < b);
        EXPECT_EQ((a == b) != 0, mpz_class(ta) == b);
    }
}

// Sums and products whose exact result has 126, 127 or 128 digits: the last of these must be
// refused, the others exact.
TEST(AgainstGmp, ResultsAtTheCapacityBoundary) {
    Generator gen(127);
    std::map<int, int> sums;
    std::map<int, int> products;
    for (int n = 0; n < 3000; ++n) {
        const int la = gen.uniform(125, 127);
        std::string ta = gen.number(la);
        std::string tb = gen.number(gen.uniform(125, 127));
        if ((ta[0] == '-') != (tb[0] == '-')) tb = tb[0] == '-' ? tb.substr(1) : "-" + tb;
        check_pair(ta, tb);
        ++sums[digit_count(mpz_class(ta) + mpz_class(tb))];

        const int total = gen.uniform(127, 129);  // the product has total - 1 or total digits
        const int lp = gen.uniform(total - 127, 127);
        ta = gen.number(lp);
        tb = gen.number(total - lp);
        check_pair(ta, tb);
        ++products[digit_count(mpz_class(ta) * mpz_class(tb))];
    }
    for (int length : {126, 127, 128}) {
        EXPECT_GT(sums[length], 0) << "no sum of " << length << " digits";
        EXPECT_GT(products[length], 0) << "no product of " << length << " digits";
    }
}

// Operands shaped for arithmetic that takes eight cells per 64-bit word: carries and borrows that
// run through whole words of 9s or of 0s and cross word boundaries, lengths just below, at and
// above multiples of eight, and results of 126, 127 and 128 digits.
std::vector<std::string> word_boundary_values() {
    std::vector<std::string> values;
    for (const int length : {1, 2, 7, 8, 9, 15, 16, 17, 63, 64, 65, 119, 120, 121, 126, 127}) {
        values.push_back(digits('9', length));            // a carry through every column
        values.push_back("1" + digits('0', length - 1));  // a borrow through every column
        values.push_back(digits('5', length));            // every column sums to ten
        values.push_back(digits('4', length));            // with 5s: every column is 9
        values.push_back(digits('9', length - 1) + "8");  // all 9s but the last
        values.push_back("9" + digits('0', length - 1 - length / 2) + digits('9', length / 2));
    }
    return values;
}

TEST(AgainstGmp, CarriesAndBorrowsAcrossWords) {
    const std::vector<std::string> values = word_boundary_values();
    for (const std::string& a : values) {
        for (const std::string& b : values) {
            check_pair(a, b);        // same signs, and a - b, b - a borrowing
            check_pair(a, "-" + b);  // signs mixed
        }
    }
}

// `>` answers 1 when a positive left value makes it true and -1 otherwise; the other
// comparisons -1 for true.
TEST(AgainstGmp, ComparisonAnswersAcrossWords) {
    const std::vector<std::string> values = word_boundary_values();
    for (const std::string& ta : values) {
        for (const std::string& tb : values) {
            for (const char* sign : {"", "-"}) {
                const std::string signed_a = sign + ta;
                const mpz_class ga(signed_a);
                const mpz_class gb(tb);
                const HugeInt a = parse(signed_a);
                const HugeInt b = parse(tb);
                SCOPED_TRACE(signed_a + " vs " + tb);
                const int order = sign_of(cmp(ga, gb));
                EXPECT_EQ(a > b, order > 0 ? (ga > 0 ? 1 : -1) : 0);
                EXPECT_EQ(b > a, order < 0 ? (gb > 0 ? 1 : -1) : 0);
                EXPECT_EQ(a < b, order < 0 ? -1 : 0);
                EXPECT_EQ(a <= b, order <= 0 ? -1 : 0);
                EXPECT_EQ(a >= b, order >= 0 ? -1 : 0);
                EXPECT_EQ(a == b, order == 0 ? -1 : 0);
            }
        }
    }
}

// Multiplication in place by an int: by one digit eight columns at a time, by more digits column
// by column; built aside when the product could pass 127 digits, so that the target is unchanged
// when it does.
TEST(AgainstGmp, MultiplyByIntAcrossWords) {
    for (const std::string& ta : word_boundary_values()) {
        for (const int b : {1, 2, 5, 9, -9, 10, 11, 99, -123456789, INT_MAX, INT_MIN}) {
            SCOPED_TRACE(ta.substr(0, 20) + "... (" + std::to_string(ta.size()) + " digits) * " +
                         std::to_string(b));
            const HugeInt a = parse(ta);
            const mpz_class exact = mpz_class(ta) * b;
            HugeInt t = a;
            if (digit_count(exact) > HugeInt::max_digits) {
                EXPECT_THROW(t *= b, std::overflow_error);
                EXPECT_EQ(str(t), ta);
            } else {
                t *= b;
                EXPECT_EQ(str(t), exact.get_str());
                EXPECT_TRUE(I::is_normal(t));
                EXPECT_EQ(I::sign_flag(t), b < 0);
            }
        }
    }
}

TEST(AgainstGmp, TextRoundTrip) {
    Generator gen(99);
    for (int n = 0; n < 2000; ++n) {
        const std::string text = gen.number();
        const bool negative = text[0] == '-';
        const std::string zeros(static_cast<std::size_t>(gen.uniform(0, 3)), '0');
        const std::string input = " \n " + std::string(negative ? "-" : "") + zeros +
                                  text.substr(negative ? 1 : 0) + "\n";
        SCOPED_TRACE(input);
        EXPECT_EQ(str(parse(input)), mpz_class(text).get_str());
    }
}

}  // namespace
