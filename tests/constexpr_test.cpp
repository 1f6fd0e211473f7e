// HugeInt in constant expressions give what run time gives: the same algorithms, with the
// portable leaves. Built as C++17 and as C++20 (which adds constinit). The errors that make a
// constant expression ill-formed are compile errors, checked by compile_fail/.

#include <gtest/gtest.h>
#include <hugeint/hugeint.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "hugeint_access.h"

namespace {

using hugeint::HugeInt;
using Limits = std::numeric_limits<HugeInt>;

// Known values, worked out at compile time.
static_assert(HugeInt(0) == HugeInt(), "every zero is zero");
static_assert(HugeInt(-12345) < HugeInt(-12344), "order of negatives");
static_assert(HugeInt(7) > HugeInt(-7), "order of signs");
// The > operator gives a signed number here, 1 for 7 > -7 and -1 between two negatives, so a
// comparison with true would fail for the second although it holds.
static_assert((HugeInt(7) > HugeInt(-7)) == 1 && (HugeInt(-7) > HugeInt(-8)) == -1, "BOOL of >");
static_assert(HugeInt(999999999) + 1 == 1000000000, "a carry through every column");
static_assert(HugeInt(1000000000) - 1 == 999999999, "a borrow through every column");
static_assert(HugeInt(-123) + 500 == 377 && HugeInt(123) - 500 == -377, "mixed signs");
static_assert(HugeInt(123456789) * HugeInt(987654321) == 121932631112635269LL, "long product");
static_assert(HugeInt(-12) * 12 == -144 && HugeInt(99) * 9 == 891, "short products");
// The magnitude of this value, 2^63, has no positive long long, and signed overflow while building
// it would not compile here.
static_assert(HugeInt(std::numeric_limits<long long>::min()) <
                  std::numeric_limits<long long>::min() + 1LL,
              "the most negative long long");
static_assert(HugeInt(std::numeric_limits<unsigned long long>::max()) ==
                  std::numeric_limits<unsigned long long>::max(),
              "the largest unsigned long long");
static_assert(Limits::max().length() == 127 && Limits::max()[126] == 9, "10^127 - 1");
static_assert(Limits::max() + (-Limits::max()) == 0, "max and its negation");
static_assert(-Limits::max() == Limits::lowest() && Limits::min() == Limits::lowest(), "min");
// A lambda, because compound assignment needs an object that can change: 5, 15, 12, 48, 1200, then
// 1201.
constexpr HugeInt counted = [] {
    HugeInt h(5);
    h += 10;
    h -= 3;
    h *= HugeInt(4);
    h *= 25;
    ++h;
    return h;
}();
static_assert(counted == 1201, "compound assignment");

static_assert(HugeInt(1000) / 7 == 142, "division");
// The remainder takes the sign of the dividend: -1000 = 7 * -142 - 6.
static_assert(HugeInt(-1000) % 7 == -6, "remainder");
static_assert(div(HugeInt(-1000), HugeInt(7)).quot == -142, "div");
static_assert(pow(HugeInt(2), 100) == HugeInt(std::string_view("1267650600228229401496703205376")),
              "pow and the string constructor");
static_assert(gcd(HugeInt(84), HugeInt(-36)) == 12, "gcd");
static_assert(abs(HugeInt(-3)) == 3, "abs");
static_assert(static_cast<long long>(HugeInt(-42)) == -42, "conversion to an integer");
static_assert(isqrt(HugeInt(1000001)) == 1000, "isqrt");
static_assert(lcm(HugeInt(4), HugeInt(6)) == 12, "lcm");
#if __cplusplus >= 202002L
// Set at compile time yet not const, so the last test can change it.
constinit HugeInt initialised = 42;
#endif
constexpr std::array<char, 6> written = [] {
    // The zeros matter: "-4321" fills the first five chars and the sixth must still be '\0'.
    std::array<char, 6> text{};
    (void)to_chars(text.data(), text.data() + text.size(), HugeInt(-4321));
    return text;
}();
static_assert(written[0] == '-' && written[4] == '1' && written[5] == '\0', "to_chars");
constexpr HugeInt parsed = [] {
    HugeInt h;
    // Parsing stops at the x and drops the leading zeros; the length passed leaves out the
    // terminator.
    const char text[] = "-000123x";
    (void)from_chars(text, text + sizeof text - 1, h);
    return h;
}();
static_assert(parsed == -123, "from_chars");

// Operands of every length, from a seed; runs of 9s and 0s, where carries and borrows travel
// furthest, between random digits.
constexpr std::uint64_t next(std::uint64_t& state) {
    // Unsigned arithmetic wraps modulo 2^64. The low bits of such a generator repeat quickly, so
    // the shift drops them before callers take small remainders.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return state >> 11;
}
// Needs 1 <= digits <= max_digits, the room in text after the '-'. The first digit is 1 to 9, so
// the result has exactly that many digits and is never zero.
constexpr HugeInt operand(std::uint64_t& state, int digits) {
    char text[1 + HugeInt::max_digits] = {'-'};
    text[1] = static_cast<char>('1' + next(state) % 9);
    for (int d = 2; d <= digits; ++d) {
        const std::uint64_t pick = next(state) % 4;
        text[d] = static_cast<char>('0' + (pick == 0 ? 9 : pick == 1 ? 0 : next(state) % 10));
    }
    // Drawn once and kept, since the start of the view and its length must agree on whether the
    // '-' is included.
    const bool negative = next(state) % 2 == 0;
    return HugeInt(std::string_view(negative ? text : text + 1, negative ? digits + 1 : digits));
}

constexpr int cases = 24;

struct Results {
    std::array<HugeInt, cases> sum{}, difference{}, product{};
    std::array<HugeInt, cases> quotient{}, remainder{}, power{}, divisor{};
};

// The same function gives the compile-time results (below) and the run-time ones (in the test).
constexpr Results compute() {
    Results r;
    std::uint64_t state = 2026;
    for (int i = 0; i < cases; ++i) {
        const int length_a = 1 + i * 5 % 126;  // 1 to 126 digits
        // The two lengths add up to at most 128. For i = 1, length_a is 6 and length_b is 1 + 253
        // % 122 = 10.
        const int length_b = 1 + (cases - i) * 11 % (128 - length_a);
        const HugeInt a = operand(state, length_a);
        const HugeInt b = operand(state, length_b);
        r.sum[i] = a + b;
        r.difference[i] = a - b;
        // A product has at most length_a + length_b digits, so up to 127 it must fit. At i = 23
        // the lengths are 116 and 12: the entry stays zero in both runs.
        if (length_a + length_b <= 127) r.product[i] = a * b;
        // b is never zero, or the compile-time run would be ill-formed.
        r.quotient[i] = a / b;
        r.remainder[i] = a % b;
        // The power has at most 127 - length_b digits, so it fits: with 10 digits the exponent is
        // 11, with 72 it is 0.
        r.power[i] = pow(b, 127 / length_b - 1);
        r.divisor[i] = gcd(a, b);
    }
    return r;
}

constexpr Results at_compile_time = compute();

// The same value, sign flag and cells.
void expect_identical(const HugeInt& compiled, const HugeInt& run, const char* what, int i) {
    EXPECT_TRUE(compiled == run) << what << " " << i << ": " << str(compiled) << " " << str(run);
    // Equality can't tell zeros apart by their sign flag, so flag and cells are compared too.
    // Zeros do occur: at i = 0 a 1-digit number is divided by one of 11 digits.
    EXPECT_EQ(HugeIntAccess::sign_flag(compiled), HugeIntAccess::sign_flag(run)) << what << i;
    EXPECT_EQ(HugeIntAccess::cells(compiled), HugeIntAccess::cells(run)) << what << i;
    EXPECT_TRUE(HugeIntAccess::is_normal(compiled)) << what << i;
}

TEST(ConstantExpressions, GiveWhatRunTimeGives) {
    // Must not become constexpr, or both sides would come from constant evaluation and the test
    // would compare nothing new.
    const Results at_run_time = compute();
    for (int i = 0; i < cases; ++i) {
        expect_identical(at_compile_time.sum[i], at_run_time.sum[i], "sum", i);
        expect_identical(at_compile_time.difference[i], at_run_time.difference[i], "difference", i);
        expect_identical(at_compile_time.product[i], at_run_time.product[i], "product", i);
        expect_identical(at_compile_time.quotient[i], at_run_time.quotient[i], "quotient", i);
        expect_identical(at_compile_time.remainder[i], at_run_time.remainder[i], "remainder", i);
        expect_identical(at_compile_time.power[i], at_run_time.power[i], "power", i);
        expect_identical(at_compile_time.divisor[i], at_run_time.divisor[i], "gcd", i);
    }
}

#if __cplusplus >= 202002L
TEST(ConstantExpressions, ConstinitIsAValueLikeAnother) {
    EXPECT_EQ(str(initialised), "42");
    initialised += 1;
    EXPECT_EQ(str(initialised), "43");
}
#endif

}  // namespace
