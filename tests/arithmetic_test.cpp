// Arithmetic: construction and the representation, sign flags, comparison, addition,
// subtraction and multiplication, the words of eight cells, the capacity of 127 digits and the
// checked operations; tables of the cases that decide each, and seeded random operands checked
// against GMP. Built as C++17 and C++20, and with GMP also in the portable form (HUGEINT_PORTABLE)
// and with the byte order taken as unknown.

#include <hugeint.h>

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "hugeint_access.h"
#if HUGEINT_GMP_TESTS
#include "gmp_oracle.h"
#include "number_generator.h"
#endif

namespace {

using I = HugeIntAccess;

#if defined(HUGEINT_TEST_UNKNOWN_BYTE_ORDER)
// Stops the build if the library has settled on a byte order after all, since the tests would then
// pass without having run the path for an unknown one.
static_assert(hugeint::detail::byte_order == hugeint::detail::ByteOrder::unknown,
              "the build that takes the byte order as unknown");
#endif

// 10^n as text.
std::string power_of_ten(int n) { return "1" + digits('0', n); }

// base^exponent, by repeated multiplication in place.
HugeInt power(int base, int exponent) {
    // Starting from 1 makes an exponent of 0 give 1. Each step goes through `*=` by an int, so a
    // power that needs more than 127 digits throws std::overflow_error: power(2, 421) still fits,
    // one more doubling does not.
    HugeInt v(1);
    for (int i = 0; i < exponent; ++i) v *= base;
    return v;
}

// ---------------------------------------------------------------------------------------------
// Construction and the representation

TEST(Construction, FromIntHoldsDigitsLeastSignificantFirst) {
    struct Case {
        int value;
        const char* cells;
        bool sign;
        const char* text;
    };
    // A zero has no cells at all, yet HugeInt(0) carries a set sign flag. INT_MIN is listed
    // because its magnitude, 2147483648, does not fit in an int, so the conversion cannot simply
    // negate its argument. The expected texts take int to be 32 bits wide.
    const std::vector<Case> cases = {
        {12345, "54321", false, "12345"},
        {-7, "7", true, "-7"},
        {0, "", true, "0"},
        {1, "1", false, "1"},
        {INT_MAX, "7463847412", false, "2147483647"},
        {INT_MIN, "8463847412", true, "-2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const HugeInt v(c.value);
        EXPECT_EQ(I::cells(v), c.cells);
        EXPECT_EQ(v.length(), static_cast<int>(std::string(c.cells).size()));
        EXPECT_EQ(I::sign_flag(v), c.sign);
        EXPECT_EQ(str(v), c.text);
    }
}

TEST(Construction, DefaultIsZeroWithFlagClear) {
    const HugeInt v;
    EXPECT_EQ(v.length(), 0);
    EXPECT_FALSE(I::sign_flag(v));
    // This zero and HugeInt(0) differ in their sign flag, yet must compare equal.
    EXPECT_TRUE(v == HugeInt(0));
    EXPECT_EQ(str(v), "0");
}

TEST(Construction, CopyKeepsValueAndFlag) {
    // The two zeros are here because their flags differ, set for HugeInt(0) and clear for
    // HugeInt(). The copy has to carry the flag over as it is; working it out again from the value
    // would lose that difference. The 127 nines fill the whole capacity.
    for (const HugeInt& source :
         {HugeInt(-98765), HugeInt(0), HugeInt(), parse(digits('9', 127))}) {
        const HugeInt copy(source);
        EXPECT_TRUE(copy == source);
        // Equality ignores the flag of a zero, so the check above cannot see a lost flag.
        EXPECT_EQ(I::sign_flag(copy), I::sign_flag(source));
        EXPECT_EQ(I::cells(copy), I::cells(source));
    }
}

TEST(Digits, IndexOutsideTheDigitsReadsZero) {
    // Index 0 is the units digit. The 0 at index 1 is a digit of the number, while the one at
    // index 3 lies beyond its length of 3; a caller cannot tell them apart without length().
    // Indexes beyond the capacity and below zero also have to read 0, so that loops over columns
    // need no bounds check of their own.
    const HugeInt v(407);
    EXPECT_EQ(v[0], 7);
    EXPECT_EQ(v[1], 0);
    EXPECT_EQ(v[2], 4);
    EXPECT_EQ(v[3], 0);
    EXPECT_EQ(v[299], 0);
    EXPECT_EQ(v[1000], 0);
    EXPECT_EQ(v[-1], 0);
    EXPECT_EQ(HugeInt()[0], 0);
}

TEST(Sign, NegationAndAbsoluteValue) {
    EXPECT_EQ(str(-HugeInt(5)), "-5");
    EXPECT_EQ(str(-HugeInt(-5)), "5");
    EXPECT_EQ(str(abs(HugeInt(-5))), "5");
    EXPECT_EQ(str(abs(HugeInt(5))), "5");
    EXPECT_EQ(str(-parse(digits('9', 127))), "-" + digits('9', 127));

    const HugeInt five(5);
    const HugeInt negated = -five;
    EXPECT_EQ(str(five), "5");  // the operand is unchanged
    EXPECT_TRUE(negated == HugeInt(-5));
}

// The flag of a zero makes no difference to any result, but each operation leaves it in a
// definite state; these are those states.
TEST(Sign, FlagOfEveryZeroResult) {
    struct Case {
        const char* what;
        HugeInt value;
        bool sign;
    };
    // Built ahead of the table because `*=` works on a named object in place.
    HugeInt five_times_zero(5);
    five_times_zero *= 0;
    // In the sums and differences listed, the zero takes the flag of the left operand: 5 + -5 is
    // clear, -5 + 5 is set. In the products it is set when exactly one operand has its flag set,
    // so 5 * HugeInt(0) is set, since HugeInt(0) has a set flag, and 5 * HugeInt() would be clear.
    // Negation flips the flag, and reading sets it when the text has a minus sign.
    const std::vector<Case> cases = {
        {"HugeInt(0)", HugeInt(0), true},
        {"HugeInt()", HugeInt(), false},
        {"read \"-\"", parse("-"), true},
        {"read \"-000\"", parse("-000"), true},
        {"read \"000\"", parse("000"), false},
        {"read \"\"", parse(""), false},
        {"-HugeInt(0)", -HugeInt(0), false},
        {"-HugeInt()", -HugeInt(), true},
        {"abs(HugeInt(0))", abs(HugeInt(0)), false},
        {"5 + -5", HugeInt(5) + HugeInt(-5), false},
        {"-5 + 5", HugeInt(-5) + HugeInt(5), true},
        {"HugeInt(0) + HugeInt(0)", HugeInt(0) + HugeInt(0), true},
        {"HugeInt() + HugeInt()", HugeInt() + HugeInt(), false},
        {"HugeInt() + HugeInt(0)", HugeInt() + HugeInt(0), false},
        {"5 - 5", HugeInt(5) - HugeInt(5), false},
        {"-5 - -5", HugeInt(-5) - HugeInt(-5), true},
        {"HugeInt(0) - HugeInt(0)", HugeInt(0) - HugeInt(0), true},
        {"HugeInt(0) * 5", HugeInt(0) * HugeInt(5), true},
        {"5 * HugeInt(0)", HugeInt(5) * HugeInt(0), true},
        {"HugeInt() * 5", HugeInt() * HugeInt(5), false},
        {"-5 * HugeInt()", HugeInt(-5) * HugeInt(), true},
        {"5 *= 0", five_times_zero, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whatever its flag, a zero has length 0 and prints without a minus sign.
        EXPECT_EQ(c.value.length(), 0);
        EXPECT_EQ(I::sign_flag(c.value), c.sign);
        EXPECT_EQ(str(c.value), "0");
    }
}

// ---------------------------------------------------------------------------------------------
// Comparison

// Every pair is checked in both orders with all five operators, against its known order.
TEST(Comparison, OrdersSignedValues) {
    struct Case {
        HugeInt a;
        HugeInt b;
        int order;  // -1: a < b, 0: a == b, 1: a > b
    };
    // The first three rows are zeros with different flags, which must still be equal. 12 and -12
    // differ in sign alone. For negative values the longer magnitude is the smaller number, as
    // with -12 and -5. In the last rows the values have equal lengths: 99...9 and 99...8 are
    // decided by the last digit, and 899...9 against 900...0 by the first, although every later
    // digit points the other way.
    const std::vector<Case> cases = {
        {HugeInt(0), HugeInt(), 0},
        {parse("-"), HugeInt(0), 0},
        {parse("-"), HugeInt(), 0},
        {HugeInt(-5), HugeInt(0), -1},
        {HugeInt(-5), HugeInt(), -1},
        {HugeInt(5), HugeInt(0), 1},
        {HugeInt(5), HugeInt(), 1},
        {HugeInt(5), HugeInt(-12), 1},
        {HugeInt(-12), HugeInt(-5), -1},
        {HugeInt(13), HugeInt(12), 1},
        {HugeInt(-13), HugeInt(-12), -1},
        {HugeInt(12), HugeInt(5), 1},
        {HugeInt(12), HugeInt(-12), 1},
        {HugeInt(7), parse("007"), 0},
        {HugeInt(INT_MIN), HugeInt(INT_MAX), -1},
        {parse(digits('9', 127)), parse(digits('9', 126) + "8"), 1},
        {parse("-" + digits('9', 127)), parse("-" + digits('9', 126) + "8"), -1},
        {parse("8" + digits('9', 126)), parse("9" + digits('0', 126)), -1},
    };
    for (const Case& c : cases) {
        // The second pass swaps the operands and negates the order, so each row also tests its
        // mirror image: -13 against -12 expects -1, then -12 against -13 expects 1.
        for (int flip = 0; flip < 2; ++flip) {
            const HugeInt& a = flip ? c.b : c.a;
            const HugeInt& b = flip ? c.a : c.b;
            const int order = flip ? -c.order : c.order;
            SCOPED_TRACE(str(a) + " vs " + str(b));
            // These four operators return -1 for true and 0 for false, so the exact number is
            // checked. `>` may return 1 or -1 for true, hence only its being nonzero is tested
            // here.
            EXPECT_EQ(a == b, order == 0 ? -1 : 0);
            EXPECT_EQ(a < b, order < 0 ? -1 : 0);
            EXPECT_EQ(a <= b, order <= 0 ? -1 : 0);
            EXPECT_EQ(a >= b, order >= 0 ? -1 : 0);
            EXPECT_EQ((a > b) != 0, order > 0);
        }
    }
}

// `>` answers 1 where the left value being non-negative decides, and -1 where a set sign flag
// does.
TEST(Comparison, GreaterReturnsOneOrMinusOne) {
    struct Case {
        HugeInt a;
        HugeInt b;
        BOOL result;
    };
    // A zero on the left of -5 answers -1 whichever flag the zero itself has, while 5 against -12
    // answers 1. Code that uses the result has to test for nonzero and not compare it with 1.
    const std::vector<Case> cases = {
        {HugeInt(5), HugeInt(0), 1},      {HugeInt(5), HugeInt(), 1},
        {HugeInt(5), HugeInt(-12), 1},    {HugeInt(12), HugeInt(5), 1},
        {HugeInt(13), HugeInt(12), 1},    {HugeInt(), HugeInt(-5), -1},
        {HugeInt(0), HugeInt(-5), -1},    {HugeInt(-5), HugeInt(-12), -1},
        {HugeInt(-12), HugeInt(-13), -1}, {HugeInt(0), HugeInt(5), 0},
        {HugeInt(0), HugeInt(), 0},       {HugeInt(-5), HugeInt(0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.a) + " > " + str(c.b));
        EXPECT_EQ(c.a > c.b, c.result);
    }
}

TEST(Comparison, WithInt) {
    EXPECT_EQ(HugeInt(-5) < 0, -1);
    EXPECT_EQ(HugeInt(5) < 0, 0);
    EXPECT_EQ(HugeInt(0) < 0, 0);
    // A minus sign with no digits reads as a zero with its flag set. It is not below 0, so a
    // comparison cannot go by the flag alone.
    EXPECT_EQ(parse("-") < 0, 0);
    EXPECT_EQ(HugeInt(0) == 0, -1);
    EXPECT_EQ(HugeInt() == 0, -1);
    EXPECT_EQ(parse("-") == 0, -1);
    // cppcheck takes the next comparison for one with itself; it calls operator==(HugeInt, int).
    // cppcheck-suppress duplicateExpression
    EXPECT_EQ(HugeInt(1) == 0, 0);
    EXPECT_EQ(HugeInt(INT_MIN) == INT_MIN, -1);
    EXPECT_EQ(HugeInt(-12) < -11, -1);
}

// ---------------------------------------------------------------------------------------------
// Addition and subtraction

TEST(Addition, AllSignPairsAndLongCarries) {
    struct Case {
        std::string a;
        std::string b;
        std::string sum;
        // Left empty where a - b would not fit in 127 digits; the subtraction is then skipped.
        std::string difference;  // a - b
    };
    // The long rows drive one carry or borrow through the whole number: 1 followed by 80 zeros,
    // minus 1, is 80 nines. For 10^126 minus -1 the expected text is made by replacing the last of
    // its 127 characters with a 1. In the row with 10^100 the magnitudes nearly cancel in the sum,
    // leaving -1, and add up in the difference, giving 1 and a hundred nines.
    const std::vector<Case> cases = {
        {"999", "1", "1000", "998"},
        {"5", "5", "10", "0"},
        {"0", "0", "0", "0"},
        {"5", "-5", "0", "10"},
        {"123", "-500", "-377", "623"},
        {"-123", "500", "377", "-623"},
        {"-123", "-500", "-623", "377"},
        {"1000", "1", "1001", "999"},
        {"100", "99", "199", "1"},
        {"12", "-5", "7", "17"},
        {"-12", "5", "-7", "-17"},
        {"0", "123", "123", "-123"},
        {"-0", "5", "5", "-5"},
        {"1" + digits('0', 80), "1", "1" + digits('0', 79) + "1", digits('9', 80)},
        {digits('9', 126), "1", power_of_ten(126), digits('9', 125) + "8"},
        {power_of_ten(126), "-1", digits('9', 126), power_of_ten(126).replace(126, 1, "1")},
        {"-" + power_of_ten(100), digits('9', 100), "-1", "-1" + digits('9', 100)},
        {digits('9', 127), "-" + digits('9', 127), "0", ""},
        {"5" + digits('0', 126), "4" + digits('9', 126), digits('9', 127), "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.substr(0, 20) + " and " + c.b.substr(0, 20));
        const HugeInt a = parse(c.a);
        const HugeInt b = parse(c.b);
        const HugeInt sum = a + b;
        EXPECT_EQ(str(sum), c.sum);
        EXPECT_TRUE(I::is_normal(sum));
        // Compared as values and not by flag, because swapping the operands can change the flag of
        // a zero: 5 + -5 is clear and -5 + 5 is set.
        EXPECT_TRUE(b + a == sum);
        // For 127 nines minus their negative the exact result has 128 digits, and the operator
        // would throw.
        if (!c.difference.empty()) {
            const HugeInt difference = a - b;
            EXPECT_EQ(str(difference), c.difference);
            EXPECT_TRUE(I::is_normal(difference));
            EXPECT_TRUE(b - a == -difference);
        }
        // Both operands are the same object here, and the result must be zero for either sign.
        EXPECT_TRUE(a - a == 0);
        EXPECT_EQ(str(a), str(parse(c.a)));  // operands unchanged
    }
}

TEST(Addition, CompoundAssignmentChangesOnlyTheTarget) {
    HugeInt x(40);
    const HugeInt y(2);
    // The operator must return the target itself and not a copy; the address check shows it.
    HugeInt& sum = (x += y);
    EXPECT_EQ(&sum, &x);
    EXPECT_EQ(str(x), "42");
    EXPECT_EQ(str(y), "2");

    // 42 - 50 passes through zero, so the sign of the target has to change along with its digits.
    HugeInt& difference = (x -= HugeInt(50));
    EXPECT_EQ(&difference, &x);
    EXPECT_EQ(str(x), "-8");

    // The right operand is the target itself, so a digit must not be read again after it has been
    // overwritten.
    x += x;
    EXPECT_EQ(str(x), "-16");
}

// ---------------------------------------------------------------------------------------------
// Multiplication

TEST(Multiplication, LongMultiplication) {
    struct Case {
        std::string a;
        std::string b;
        std::string product;
    };
    // The lengths of the factors give only a bound on the length of the product. 10^63 has 64
    // digits, so two of them add up to 128, yet their product, 10^126, has 127 and must be
    // accepted. The factors of 63 and 64 nines give 10^127 - 11 * 10^63 + 1, which is 62 nines,
    // 89, 62 zeros and 1: exactly 127 digits.
    const std::vector<Case> cases = {
        {"12", "10", "120"},
        {"99", "9", "891"},
        {"37", "24", "888"},
        {"-12", "12", "-144"},
        {"-12", "-12", "144"},
        {"12", "-12", "-144"},
        {"123", "0", "0"},
        {"0", "123", "0"},
        {"-123", "0", "0"},
        {"98765", "1", "98765"},
        {"1", "98765", "98765"},
        {"1001", "1001", "1002001"},
        {"2147483647", "-2147483648", "-4611686016279904256"},
        {digits('9', 20), digits('9', 20), digits('9', 19) + "8" + digits('0', 19) + "1"},
        {digits('9', 63), digits('9', 64), digits('9', 62) + "89" + digits('0', 62) + "1"},
        {power_of_ten(63), power_of_ten(63), power_of_ten(126)},
        {digits('9', 127), "1", digits('9', 127)},
        {"1", "-" + digits('9', 127), "-" + digits('9', 127)},
        {"5" + digits('0', 125), "2", power_of_ten(126)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.substr(0, 20) + " * " + c.b.substr(0, 20));
        const HugeInt a = parse(c.a);
        const HugeInt b = parse(c.b);
        const HugeInt product = a * b;
        EXPECT_EQ(str(product), c.product);
        EXPECT_TRUE(I::is_normal(product));
        EXPECT_TRUE(b * a == product);
    }
}

TEST(Multiplication, InPlaceByInt) {
    EXPECT_EQ(str(power(2, 10)), "1024");

    HugeInt a(5);
    HugeInt& same = (a *= -3);
    EXPECT_EQ(&same, &a);
    EXPECT_EQ(str(a), "-15");
    a *= 0;
    EXPECT_TRUE(a == 0);

    // The magnitude of INT_MIN is one more than INT_MAX, so the factor cannot be negated as an int
    // before it is split into digits.
    HugeInt m(7);
    m *= INT_MIN;
    EXPECT_EQ(str(m), "-15032385536");

    // Takes a HugeInt on the right, where the cases above take an int.
    HugeInt h(-6);
    h *= HugeInt(-7);
    EXPECT_EQ(str(h), "42");
}

// ---------------------------------------------------------------------------------------------
// Eight cells at a time

// A number read into a value that held a longer one leaves the old digits in the cells above
// its own. The arithmetic reads whole words of eight cells, so it must cut every word at the
// value's last digit: results on such values are those on freshly read ones.
TEST(Words, CellsAboveTheDigitsAreIgnored) {
    const auto over_nines = [](const std::string& text) {
        // Nines make a leftover digit visible: one read by mistake changes a sum or starts a
        // carry, whereas a leftover 0 would do no harm and go unnoticed.
        HugeInt v = parse(digits('9', 127));
        std::istringstream is(text);
        is >> v;
        return v;
    };
    std::vector<std::string> texts = {"0"};  // a zero over nines: no digit, all cells dirty
    // The lengths lie just below, at and above one, two and eight words of eight cells; 120 digits
    // fill fifteen words and 121 begin the next. At most 121 digits also leaves room for every sum
    // here, and for the products with 12345 further down, which need at most five more digits.
    for (const int length : {1, 2, 7, 8, 9, 15, 16, 17, 63, 64, 65, 120, 121}) {
        texts.push_back("1" + digits('0', length - 1));
        texts.push_back("-" + digits('4', length));
    }
    for (const std::string& ta : texts) {
        for (const std::string& tb : texts) {
            SCOPED_TRACE(ta.substr(0, 12) + " (" + std::to_string(ta.size()) + ") and " +
                         tb.substr(0, 12) + " (" + std::to_string(tb.size()) + ")");
            const HugeInt a = over_nines(ta);
            const HugeInt b = over_nines(tb);
            const HugeInt fresh_a = parse(ta);
            const HugeInt fresh_b = parse(tb);
            EXPECT_EQ(str(a + b), str(fresh_a + fresh_b));
            EXPECT_EQ(str(a - b), str(fresh_a - fresh_b));
            EXPECT_EQ(str(b - a), str(fresh_b - fresh_a));
            // A product never has more digits than its factors together, so these pairs cannot
            // overflow: 64 and 63 digits are multiplied, 64 and 64 are left out.
            if (a.length() + b.length() <= HugeInt::max_digits) {
                EXPECT_EQ(str(a * b), str(fresh_a * fresh_b));
            }
            EXPECT_EQ(a < b, fresh_a < fresh_b);
            EXPECT_EQ(a == b, fresh_a == fresh_b);
            EXPECT_EQ(a > b, fresh_a > fresh_b);
        }
        // Covers factors of one digit and of several, which the in-place multiplication handles in
        // different ways.
        for (const int factor : {2, 7, 12345}) {
            HugeInt a = over_nines(ta);
            HugeInt fresh_a = parse(ta);
            a *= factor;
            fresh_a *= factor;
            EXPECT_EQ(str(a), str(fresh_a)) << ta << " * " << factor;
            EXPECT_TRUE(I::is_normal(a)) << ta << " * " << factor;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Capacity: 127 digits are exact, 128 are refused

TEST(Capacity, ResultsOfAtMost127DigitsAreExact) {
    EXPECT_EQ(str(power(10, 126)), power_of_ten(126));

    // The largest power of two that fits: 2^422 is about 1.08e127 and has 128 digits.
    const HugeInt two_power = power(2, 421);
    EXPECT_EQ(two_power.length(), 127);
    EXPECT_EQ(str(two_power).substr(0, 12), "541537049632");  // 2^421 = 5.41537049632...e126

    // Each column adds up to 9, so the sum fills all 127 digits without a single carry.
    EXPECT_EQ(str(parse(digits('4', 127)) + parse(digits('5', 127))), digits('9', 127));
    // Here the lengths of the factors add up to the capacity exactly, and the product uses all of
    // it.
    EXPECT_EQ(str(parse(digits('9', 64)) * parse(digits('9', 63))).size(), 127U);
}

TEST(Capacity, ResultsOfMoreThan127DigitsThrow) {
    const HugeInt nines = parse(digits('9', 127));
    const HugeInt negative_nines = -nines;
    // 10^127, the smallest magnitude that is refused. The next two lines reach the same magnitude
    // by a negative sum and by a difference of mixed signs.
    EXPECT_THROW(static_cast<void>(nines + HugeInt(1)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(negative_nines + HugeInt(-1)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(nines - HugeInt(-1)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(negative_nines - nines), std::overflow_error);
    EXPECT_THROW(static_cast<void>(nines * HugeInt(2)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(nines * HugeInt(10)), std::overflow_error);
    // This product is 10^127, one digit too long, while 10^63 times itself still fits.
    EXPECT_THROW(static_cast<void>(parse(power_of_ten(63)) * parse(power_of_ten(64))),
                 std::overflow_error);
    EXPECT_THROW(static_cast<void>(parse(digits('9', 64)) * parse(digits('9', 64))),
                 std::overflow_error);
    EXPECT_THROW(static_cast<void>(parse(power_of_ten(126)) * parse(power_of_ten(126))),
                 std::overflow_error);
    EXPECT_THROW(static_cast<void>(nines * nines), std::overflow_error);

    // Mixed signs never pass the capacity.
    EXPECT_EQ(str(nines + HugeInt(-1)), digits('9', 126) + "8");
    EXPECT_EQ(str(negative_nines - negative_nines), "0");
}

TEST(Capacity, TargetIsUnchangedWhenCompoundAssignmentThrows) {
    const std::string text = digits('9', 127);
    // The same x goes through every attempt below, so each check also depends on the earlier ones
    // having left it alone.
    HugeInt x = parse(text);
    EXPECT_THROW(x += HugeInt(1), std::overflow_error);
    EXPECT_EQ(str(x), text);
    EXPECT_THROW(x -= HugeInt(-1), std::overflow_error);
    EXPECT_EQ(str(x), text);
    EXPECT_THROW(x *= HugeInt(10), std::overflow_error);
    EXPECT_EQ(str(x), text);
    // The overload for int multiplies in place, so it must find out that the product is too long
    // before it changes the target.
    EXPECT_THROW(x *= -2, std::overflow_error);
    EXPECT_EQ(str(x), text);
    // Target and operand are one object; a partly written sum would spoil both.
    EXPECT_THROW(x += x, std::overflow_error);
    EXPECT_EQ(str(x), text);

    // Has 127 digits and starts with a 5, so doubling it overflows only through the carry out of
    // the top column, the last one worked out.
    HugeInt two_power = power(2, 421);
    const std::string before = str(two_power);
    EXPECT_THROW(two_power *= 2, std::overflow_error);
    EXPECT_EQ(str(two_power), before);
}

// ---------------------------------------------------------------------------------------------
// Checked operations: ckd_add, ckd_sub and ckd_mul

TEST(Checked, TakeBuiltInIntegersAndKeepSignFlags) {
    HugeInt r;
    // The sum does not fit in a long long, so the operands have to become HugeInts before they are
    // added. Likewise 0U - ULLONG_MAX below would wrap around to 1 in unsigned arithmetic.
    EXPECT_FALSE(ckd_add(&r, LLONG_MAX, 1));
    EXPECT_EQ(str(r), "9223372036854775808");
    EXPECT_FALSE(ckd_sub(&r, 0U, ULLONG_MAX));
    EXPECT_EQ(str(r), "-18446744073709551615");
    EXPECT_FALSE(ckd_mul(&r, LLONG_MIN, HugeInt(-1)));
    EXPECT_EQ(str(r), "9223372036854775808");
    // A char counts as an integer with its character code: 'a' is 97, and -3 * 97 is -291.
    EXPECT_FALSE(ckd_mul(&r, short{-3}, 'a'));
    EXPECT_EQ(str(r), "-291");
    // A zero keeps the flag the operator would give it: 5 + (-5) clear, (-5) + 5 set.
    EXPECT_FALSE(ckd_add(&r, 5, -5));
    EXPECT_FALSE(HugeIntAccess::sign_flag(r));
    EXPECT_FALSE(ckd_add(&r, -5, 5));
    EXPECT_TRUE(HugeIntAccess::sign_flag(r));
    // Overflow at the edge of the capacity, in every operation.
    r = 42;
    // A return value of true reports the overflow, and r must keep its 42 through all three
    // refusals. The subtraction after them fits, so it does store its result.
    EXPECT_TRUE(ckd_add(&r, max_value(), 1));
    EXPECT_TRUE(ckd_sub(&r, -max_value(), 1));
    EXPECT_TRUE(ckd_mul(&r, max_value(), -2));
    EXPECT_EQ(str(r), "42");
    EXPECT_FALSE(ckd_sub(&r, max_value(), max_value()));
    EXPECT_EQ(str(r), "0");
}

// Shows that construction, the checked product and the comparison work during constant evaluation;
// a failure stops the build and not a test run. On overflow the function returns -1, which cannot
// equal the expected value. (10^9 + 7)^2 is 10^18 + 14 * 10^9 + 49.
constexpr HugeInt checked_in_a_constant() {
    HugeInt r;
    const bool overflow = ckd_mul(&r, HugeInt(1000000007), 1000000007);
    return overflow ? HugeInt(-1) : r;
}
static_assert(checked_in_a_constant() == 1000000014000000049LL, "ckd_mul in a constant");

#if HUGEINT_GMP_TESTS
// ---------------------------------------------------------------------------------------------
// Against GMP

using Generator = NumberGenerator;

// GMP promises only the sign of a comparison result, not its size, so it is reduced to -1, 0 or 1.
int sign_of(int order) { return (order > 0) - (order < 0); }

// The checked operations against the throwing operators, with a HugeInt or a built-in integer on
// either side: the same value when it fits, `true` and the target unchanged when it does not.
TEST(Checked, StoreTheExactResultOrReportTheOverflow) {
    // A fixed seed gives the same operands on every run, so a failure can be repeated.
    NumberGenerator gen(15);
    for (int i = 0; i < 400; ++i) {
        const HugeInt a = parse(gen.number());
        const HugeInt b = parse(gen.number());
        const mpz_class ga(str(a));
        const mpz_class gb(str(b));
        const struct {
            const char* name;
            // Lambdas without captures convert to this plain function pointer, which lets a single
            // loop run all three operations.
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
            // A recognisable starting value: after an overflow the target must still read 777, and
            // otherwise hold the exact result.
            HugeInt result(777);
            const bool overflow = c.checked(&result, a, b);
            // Whether the result fits is decided from GMP's exact value, independently of what the
            // checked operation reports.
            const bool holds = within_capacity(c.exact);
            EXPECT_EQ(overflow, !holds);
            EXPECT_EQ(str(result), holds ? c.exact.get_str() : "777");
            EXPECT_TRUE(HugeIntAccess::is_normal(result));
        }
    }
}

// All operations on one pair of operands given as text.
void check_pair(const std::string& ta, const std::string& tb) {
    SCOPED_TRACE("a=" + ta + " b=" + tb);
    const HugeInt a = parse(ta);
    const HugeInt b = parse(tb);
    const mpz_class ga(ta);
    const mpz_class gb(tb);

    EXPECT_EQ(str(a), ga.get_str());
    // Each operation is passed as a callable, not as a value, because a + b may throw when the
    // result is too long; evaluated here, it would leave the function before the comparison with
    // GMP.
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
    // The compound forms work on a copy, since a is const and is needed unchanged by the checks
    // that follow.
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
    // Only truth is compared with GMP here, since `>` may answer 1 or -1.
    EXPECT_EQ((a == b) != 0, order == 0);
    EXPECT_EQ((a < b) != 0, order < 0);
    EXPECT_EQ((a <= b) != 0, order <= 0);
    EXPECT_EQ((a > b) != 0, order > 0);
    EXPECT_EQ((a >= b) != 0, order >= 0);
}

TEST(ArithmeticAgainstGmp, RandomOperandsOfAnyLength) {
    Generator gen(20261222);
    for (int n = 0; n < 4000; ++n) check_pair(gen.number(), gen.number());
}

TEST(ArithmeticAgainstGmp, MultiplyByInt) {
    Generator gen(7);
    const int special[] = {0, 1, -1, 2, -2, 9, 10, -10, INT_MAX, INT_MIN};
    for (int n = 0; n < 2000; ++n) {
        const std::string ta = gen.number();
        // The first ten rounds take the special factors in turn, the rest random ones. The 10 must
        // stay equal to the length of the array.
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
TEST(ArithmeticAgainstGmp, ResultsAtTheCapacityBoundary) {
    Generator gen(127);
    // Counts how often each length of exact result came up, so that the end of the test can show
    // that both sides of the boundary were really reached.
    std::map<int, int> sums;
    std::map<int, int> products;
    for (int n = 0; n < 3000; ++n) {
        const int la = gen.uniform(125, 127);
        std::string ta = gen.number(la);
        std::string tb = gen.number(gen.uniform(125, 127));
        // Gives tb the sign of ta, dropping or adding a minus, so that the magnitudes add. With
        // mixed signs they would cancel, and the sum could not reach 128 digits.
        if ((ta[0] == '-') != (tb[0] == '-')) tb = tb[0] == '-' ? tb.substr(1) : "-" + tb;
        check_pair(ta, tb);
        ++sums[digit_count(mpz_class(ta) + mpz_class(tb))];

        const int total = gen.uniform(127, 129);  // the product has total - 1 or total digits
        // The bounds keep both factors within 127 digits: for a total of 129, lp runs from 2 to
        // 127 and the other factor has the remaining 127 to 2.
        const int lp = gen.uniform(total - 127, 127);
        ta = gen.number(lp);
        tb = gen.number(total - lp);
        check_pair(ta, tb);
        ++products[digit_count(mpz_class(ta) * mpz_class(tb))];
    }
    for (int length : {126, 127, 128}) {
        // Indexing the map gives 0 for a length that never occurred, so a missing case fails the
        // test.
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
        // A 9, then zeros, then nines in the lower half: length 8 gives 90009999. A carry started
        // at the bottom runs through the nines and stops in the zeros.
        values.push_back("9" + digits('0', length - 1 - length / 2) + digits('9', length / 2));
    }
    return values;
}

TEST(ArithmeticAgainstGmp, CarriesAndBorrowsAcrossWords) {
    const std::vector<std::string> values = word_boundary_values();
    for (const std::string& a : values) {
        for (const std::string& b : values) {
            check_pair(a, b);        // same signs, and a - b, b - a borrowing
            // The values carry no sign of their own, so a minus can simply be put in front. a + b
            // then subtracts the magnitudes and a - b adds them.
            check_pair(a, "-" + b);  // signs mixed
        }
    }
}

// `>` answers 1 when a positive left value makes it true and -1 otherwise; the other
// comparisons -1 for true.
TEST(ArithmeticAgainstGmp, ComparisonAnswersAcrossWords) {
    const std::vector<std::string> values = word_boundary_values();
    for (const std::string& ta : values) {
        for (const std::string& tb : values) {
            // Only the left value gets a sign; tb stays positive. A true `>` therefore answers 1
            // in both directions here, and the -1 answers come from the table in
            // GreaterReturnsOneOrMinusOne.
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
TEST(ArithmeticAgainstGmp, MultiplyByIntAcrossWords) {
    for (const std::string& ta : word_boundary_values()) {
        // Has factors of one digit and of several, with both signs. The factor 1 leaves even 127
        // digits within the capacity, while 10 pushes every value of 127 digits over it.
        for (const int b : {1, 2, 5, 9, -9, 10, 11, 99, -123456789, INT_MAX, INT_MIN}) {
            SCOPED_TRACE(ta.substr(0, 20) + "... (" + std::to_string(ta.size()) + " digits) * " +
                         std::to_string(b));
            const HugeInt a = parse(ta);
            const mpz_class exact = mpz_class(ta) * b;
            HugeInt t = a;
            // The exact product decides beforehand which outcome is due, so a missing exception
            // fails as surely as a needless one.
            if (digit_count(exact) > HugeInt::max_digits) {
                EXPECT_THROW(t *= b, std::overflow_error);
                EXPECT_EQ(str(t), ta);
            } else {
                t *= b;
                EXPECT_EQ(str(t), exact.get_str());
                EXPECT_TRUE(I::is_normal(t));
                // No value in the list is zero or negative, so the sign of the product is that of
                // the factor alone.
                EXPECT_EQ(I::sign_flag(t), b < 0);
            }
        }
    }
}
#endif  // HUGEINT_GMP_TESTS

}  // namespace
