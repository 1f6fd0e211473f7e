/*
 * Checks HugeInt against results written out by hand or built from repeated digits, section by
 * section: representation and signs, comparison, stream input and output, arithmetic, and the
 * 127-digit limit. Most tests walk a local table of cases, build the operands with parse() or from
 * an int, and compare str() of the result with the expected text; HugeIntAccess adds what text
 * cannot show, namely the sign flag of a zero and the stored cells. The input tests also put their
 * own stream buffers under an istream, to control where input ends, fails or is split. The tests
 * share no state, so their order is free.
 */
#include <hugeint.h>

#include <gtest/gtest.h>

#include <climits>
#include <iomanip>
#include <ios>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "hugeint_access.h"
#include "stream_buffers.h"

namespace {

using I = HugeIntAccess;

// 10^n as text.
std::string power_of_ten(int n) { return "1" + digits('0', n); }

// base^exponent, by repeated multiplication in place.
HugeInt power(int base, int exponent) {
    // Starting from 1 makes exponent 0 give 1. An int factor is used, so this also exercises `*=
    // int`; a power past 127 digits would throw from there.
    HugeInt v(1);
    for (int i = 0; i < exponent; ++i) v *= base;
    return v;
}

// ---------------------------------------------------------------------------------------------
// Construction and the representation

TEST(Construction, FromIntHoldsDigitsLeastSignificantFirst) {
    // `cells` is the digit string reversed, as the lowest digit is stored first: 12345 gives
    // "54321". Zero has no cells at all, though its text is "0".
    struct Case {
        int value;
        const char* cells;
        bool sign;
        const char* text;
    };
    // Zero built from an int has its flag set, unlike a default one. INT_MIN is here because its
    // magnitude, 2147483648, is one more than an int can hold.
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
        // The length must equal the number of cells, so 0 for zero and 10 for INT_MAX.
        EXPECT_EQ(v.length(), static_cast<int>(std::string(c.cells).size()));
        EXPECT_EQ(I::sign_flag(v), c.sign);
        EXPECT_EQ(str(v), c.text);
    }
}

// This zero and HugeInt(0) differ in their flag but must still compare equal and print alike.
TEST(Construction, DefaultIsZeroWithFlagClear) {
    const HugeInt v;
    EXPECT_EQ(v.length(), 0);
    EXPECT_FALSE(I::sign_flag(v));
    EXPECT_TRUE(v == HugeInt(0));
    EXPECT_EQ(str(v), "0");
}

TEST(Construction, CopyKeepsValueAndFlag) {
    // The sources cover a negative value, a zero with the flag set, a zero with it clear, and a
    // value that fills the whole capacity.
    for (const HugeInt& source :
         {HugeInt(-98765), HugeInt(0), HugeInt(), parse(digits('9', 127))}) {
        const HugeInt copy(source);
        EXPECT_TRUE(copy == source);
        // Equality ignores the flag of a zero, so the flag and the cells are compared on their
        // own.
        EXPECT_EQ(I::sign_flag(copy), I::sign_flag(source));
        EXPECT_EQ(I::cells(copy), I::cells(source));
    }
}

TEST(Digits, IndexOutsideTheDigitsReadsZero) {
    // The 0 at index 1 is a digit of 407; those from index 3 on, and the one at -1, stand for
    // places the number does not have. Indexes 299 and 1000 lie beyond the 127-digit capacity too,
    // so reading there must be answered without a stored cell.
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
    // A full-length value can be negated, since the sign takes no digit.
    EXPECT_EQ(str(-parse(digits('9', 127))), "-" + digits('9', 127));

    const HugeInt five(5);
    const HugeInt negated = -five;
    EXPECT_EQ(str(five), "5");  // the operand is unchanged
    EXPECT_TRUE(negated == HugeInt(-5));
}

// The flag of a zero makes no difference to any result, but each operation leaves it in a
// definite state; these are those states.
TEST(Sign, FlagOfEveryZeroResult) {
    // `sign` is the expected raw flag, which neither the text nor a comparison reveals for a zero.
    struct Case {
        const char* what;
        HugeInt value;
        bool sign;
    };
    // `*=` needs a variable to work on, so this value is made before the table.
    HugeInt five_times_zero(5);
    five_times_zero *= 0;
    // In the rows for sums and differences the result has the left operand's flag: 5 + -5 leaves
    // it clear, -5 + 5 leaves it set. In the rows for products it is set when exactly one
    // operand's flag is set, so HugeInt(0) * 5 sets it and HugeInt() * 5 does not. The int 0 in `5
    // *= 0` acts like HugeInt(0).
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
        EXPECT_EQ(c.value.length(), 0);
        EXPECT_EQ(I::sign_flag(c.value), c.sign);
        // No minus is printed even where the flag is set.
        EXPECT_EQ(str(c.value), "0");
    }
}

// ---------------------------------------------------------------------------------------------
// Comparison

// Every pair is checked in both orders with all five operators, against its known order.
TEST(Comparison, OrdersSignedValues) {
    // One row gives a known order for a pair; the loop derives the swapped pair from it.
    struct Case {
        HugeInt a;
        HugeInt b;
        int order;  // -1: a < b, 0: a == b, 1: a > b
    };
    // The zeros come with both flags and must all be equal. Two of the 127-digit pairs differ in
    // the last digit only, so a comparison has to reach the lowest cell; in the final pair the top
    // digits, 8 against 9, must outweigh 126 lower nines against zeros.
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
        // The second pass swaps the operands and negates the order: the row 5, -12 with order 1 is
        // also checked as -12 against 5 with order -1.
        for (int flip = 0; flip < 2; ++flip) {
            const HugeInt& a = flip ? c.b : c.a;
            const HugeInt& b = flip ? c.a : c.b;
            const int order = flip ? -c.order : c.order;
            SCOPED_TRACE(str(a) + " vs " + str(b));
            // True is -1 for these operators, so the exact number is compared, not just its truth.
            EXPECT_EQ(a == b, order == 0 ? -1 : 0);
            EXPECT_EQ(a < b, order < 0 ? -1 : 0);
            EXPECT_EQ(a <= b, order <= 0 ? -1 : 0);
            EXPECT_EQ(a >= b, order >= 0 ? -1 : 0);
            // `>` may answer 1 or -1 for true, so only its truth is checked here; the next test
            // pins down the number.
            EXPECT_EQ((a > b) != 0, order > 0);
        }
    }
}

// `>` answers 1 where the left value being non-negative decides, and -1 where a set sign flag
// does.
TEST(Comparison, GreaterReturnsOneOrMinusOne) {
    // `result` is the exact answer of a > b, with 0 for false.
    struct Case {
        HugeInt a;
        HugeInt b;
        BOOL result;
    };
    // In these rows 1 comes with a positive left value. A zero that is greater than -5 answers -1
    // whether its flag is clear or set, as does a negative left value that is greater.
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
    // "-" reads as a zero with its flag set, so a test of the flag alone would wrongly call it
    // less than 0.
    EXPECT_EQ(parse("-") < 0, 0);
    EXPECT_EQ(HugeInt(0) == 0, -1);
    EXPECT_EQ(HugeInt() == 0, -1);
    EXPECT_EQ(parse("-") == 0, -1);
    // cppcheck takes the next comparison for one with itself; it calls operator==(HugeInt, int).
    // cppcheck-suppress duplicateExpression
    EXPECT_EQ(HugeInt(1) == 0, 0);
    // The int's magnitude does not fit in an int, which makes this the extreme case for the right
    // operand.
    EXPECT_EQ(HugeInt(INT_MIN) == INT_MIN, -1);
    EXPECT_EQ(HugeInt(-12) < -11, -1);
}

// ---------------------------------------------------------------------------------------------
// Decimal text

TEST(Input, ReadsAsTheCharactersSay) {
    // `sign` is separate from `value` because "-" gives the text "0" with the flag set.
    struct Case {
        std::string input;
        std::string value;
        bool sign;
        std::string rest;  // what the stream holds after the read
        bool no_number;    // the input ended before any digit: failbit
    };
    // Blanks and newlines are skipped, then one character that is not a digit may stand before the
    // number, and the character that ends the number is consumed. So "x5" reads 5, while in "ab5"
    // the a is passed over, the b ends a number without digits, and "5" is left. "\t\t7" and "--5"
    // go the same way. "-\n" is a zero without failure because the newline ended it; a bare "-"
    // met the end of input and fails.
    const std::vector<Case> cases = {
        {"  -00123\nnext", "-123", true, "next", false},
        {"+5", "5", false, "", false},
        {"x5", "5", false, "", false},
        {"ab5", "0", false, "5", false},
        {"-\n", "0", true, "", false},
        {"-", "0", true, "", true},
        {"--5", "0", true, "5", false},
        {"12 34", "12", false, "34", false},
        {"\n\n \n42\n", "42", false, "", false},
        {"\t7", "7", false, "", false},
        {"\t\t7", "0", false, "7", false},
        {"\r5", "5", false, "", false},
        {"\r\n5", "0", false, "5", false},
        {" \r\r5", "0", false, "5", false},
        {"", "0", false, "", true},
        {"   ", "0", false, "", true},
        {"0", "0", false, "", false},
        {"007", "7", false, "", false},
        {"1000;", "1000", false, "", false},
        {"9x9", "9", false, "9", false},
        {digits('0', 400) + "12 ", "12", false, "", false},
        {"-" + digits('0', 400) + digits('9', 127), "-" + digits('9', 127), true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("input \"" + c.input.substr(0, 20) + "\"");
        std::istringstream is(c.input);
        // A start value other than zero tells a read that stores 0 from one that leaves the target
        // alone.
        HugeInt v(31);
        is >> v;
        // The state is checked before the rest is fetched, because getline sets failbit itself
        // when nothing is left.
        EXPECT_EQ(is.fail(), c.no_number);
        EXPECT_EQ(str(v), c.value);
        EXPECT_EQ(I::sign_flag(v), c.sign);
        EXPECT_TRUE(I::is_normal(v));
        std::string rest;
        // No input here holds a NUL, so this takes all that remains, newlines included. On an
        // exhausted stream it leaves `rest` empty.
        std::getline(is, rest, '\0');
        EXPECT_EQ(rest, c.rest);
    }
}

TEST(Input, SuccessiveReads) {
    std::istringstream is("12 -34\n+56\n");
    HugeInt a;
    HugeInt b;
    HugeInt c;
    is >> a >> b >> c;
    EXPECT_EQ(str(a) + " " + str(b) + " " + str(c), "12 -34 56");
    // Each number consumed the separator after it, the last one the final newline, so the end of
    // input was never met and no bit is set.
    EXPECT_TRUE(is.good());
}

TEST(Input, EndOfInput) {
    // A number that ends the input is read, with eofbit only.
    std::istringstream last("987");
    HugeInt v;
    last >> v;
    EXPECT_EQ(str(v), "987");
    EXPECT_TRUE(last.eof());
    EXPECT_FALSE(last.fail());

    // Reading at the end reads zero and fails; so does every read once the stream is not good.
    std::istringstream empty("  \n");
    empty >> v;
    EXPECT_EQ(str(v), "0");
    EXPECT_TRUE(empty.fail());
    // A nonzero value is put back to show that a read on an already failed stream stores zero
    // again, rather than leaving the target as it was.
    v = HugeInt(5);
    empty >> v;
    EXPECT_EQ(str(v), "0");
    EXPECT_TRUE(empty.fail());
}

// A source that reports the end of input and then has more, as a terminal does after Ctrl-D.
class EndThenMore : public std::streambuf {
public:
    // The get area points into the object's own string, so the characters live as long as the
    // buffer does. Once they are used up, the stream has to call underflow().
    explicit EndThenMore(std::string before) : before_(std::move(before)) {
        setg(before_.data(), before_.data(), before_.data() + before_.size());
    }

protected:
    // The first call reports the end; a later call offers the characters of `after_`. A reader
    // that asks again after being told of the end is therefore caught, because it gets a 7.
    int_type underflow() override {
        if (ended_) {
            setg(after_.data(), after_.data(), after_.data() + after_.size());
            return traits_type::to_int_type(after_[0]);
        }
        ended_ = true;
        return traits_type::eof();
    }

private:
    std::string before_;
    std::string after_ = "7\n";
    bool ended_ = false;
};

TEST(Input, NothingIsReadPastTheEndOfInput) {
    // The end is placed at each stage of a read: before anything, after blanks, after a sign, and
    // after digits.
    for (const char* before : {"", " \n", "-", "12"}) {
        SCOPED_TRACE(before);
        EndThenMore source(before);
        std::istream is(&source);
        HugeInt v(5);
        is >> v;
        // Had the reader asked once more past the end, "12" would have become 127 and "-" would
        // have become -7.
        EXPECT_EQ(str(v), std::string(before) == "12" ? "12" : "0");
        EXPECT_TRUE(is.eof());
        // What came after the end is still there for a reader that goes on.
        is.clear();
        is >> v;
        // The flags must be cleared first, since a read on a stream that is not good yields zero
        // and fails.
        EXPECT_EQ(str(v), "7");
    }
}

// The read loop of a library user: every number that is there, and nothing after the last.
TEST(Input, ReadLoopYieldsExactlyTheNumbersThere) {
    // `numbers` is empty where the loop body must not run at all.
    struct Case {
        std::string input;
        std::string numbers;  // what the loop read, joined by blanks
    };
    // In "5 -" the sign is followed by the end of input, so that read fails and only 5 is seen. In
    // "5\n-\n" the newline ends the sign's number, which counts as a 0. "4 ab" gives 4, then 0 for
    // "ab", and the next read fails at the end.
    const std::vector<Case> cases = {
        {"1 2 3\n", "1 2 3"}, {"1 2 3", "1 2 3"}, {"", ""},          {"   \n \n", ""},
        {"-7\n0\n", "-7 0"},  {"5 -", "5"},       {"5\n-\n", "5 0"}, {"x", ""},
        {"12\n\n", "12"},     {"000", "0"},       {"4 ab", "4 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("input \"" + c.input + "\"");
        std::istringstream is(c.input);
        std::string numbers;
        // The loop condition is the stream after the read, so a failed read never reaches the
        // body, although it has stored a zero in `h`.
        for (HugeInt h; is >> h;) numbers += (numbers.empty() ? "" : " ") + str(h);
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_TRUE(is.eof());
    }
}

// With exceptions() set, the value is stored before the stream state is set (and throws).
TEST(Input, ExceptionMaskSeesTheValueStoredFirst) {
    using State = std::ios_base::iostate;
    constexpr State eof = std::ios_base::eofbit;
    constexpr State fail = std::ios_base::failbit;
    struct Case {
        // `value` is what must be in the target whether or not the read threw.
        std::string input;
        State mask;
        bool throws;
        std::string value;  // what the target holds afterwards
    };
    // "5" throws under the eofbit mask although the number was read, because the input ended with
    // it; "5 " does not, as the blank ended the number first. A missing number stores 0 before the
    // throw, while a number of 128 digits leaves the 31 in place.
    const std::vector<Case> cases = {
        {"5", eof, true, "5"},
        {"5", fail, false, "5"},
        {"5 ", eof | fail, false, "5"},
        {"", eof, true, "0"},
        {"", fail, true, "0"},
        {"-", fail, true, "0"},
        {digits('1', 128) + " ", fail, true, "31"},  // refused: the target is unchanged
        {digits('1', 128), eof, true, "31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("input \"" + c.input.substr(0, 10) + "\", mask " + std::to_string(c.mask));
        std::istringstream is(c.input);
        // The mask is set while the stream is still good, so this call itself cannot throw.
        is.exceptions(c.mask);
        HugeInt v(31);
        // The outcome is recorded instead of asserted on the spot, so that rows which throw and
        // rows which do not share the check of the value below.
        bool threw = false;
        try {
            is >> v;
        } catch (const std::ios_base::failure&) {
            threw = true;
        }
        EXPECT_EQ(threw, c.throws);
        EXPECT_EQ(str(v), c.value);
    }
}

// A stream buffer that fails by throwing after a few characters.
class ThrowingSource : public std::streambuf {
public:
    // The characters given are served from the get area; the failure comes when the reader wants
    // one more.
    explicit ThrowingSource(std::string text) : text_(std::move(text)) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

protected:
    int_type underflow() override { throw std::runtime_error("device lost"); }

private:
    std::string text_;
};

// As for the standard extractors: badbit, and the buffer's own exception only when badbit is in
// exceptions(). The target keeps its value.
TEST(Input, ThrowingStreamBufferSetsBadbit) {
    // Only the two masks that contain badbit may let the exception out. failbit alone must not,
    // even though fail() is also true once badbit is set.
    for (const auto mask : {std::ios_base::goodbit, std::ios_base::failbit, std::ios_base::badbit,
                            std::ios_base::badbit | std::ios_base::eofbit}) {
        SCOPED_TRACE(mask);
        // Two digits have been delivered when the buffer throws, so a reader that stored its
        // partial result would leave 12 instead of 31.
        ThrowingSource source("  12");
        std::istream is(&source);
        is.exceptions(mask);
        HugeInt v(31);
        const bool rethrows = (mask & std::ios_base::badbit) != 0;
        if (rethrows) {
            EXPECT_THROW(is >> v, std::runtime_error);
        } else {
            EXPECT_NO_THROW(is >> v);
        }
        EXPECT_TRUE(is.bad());
        EXPECT_EQ(str(v), "31");
    }
}

TEST(Input, NumberBeyondCapacityIsRefused) {
    // `rest` is what must follow once the refused number and the one character after it are gone.
    struct Case {
        std::string input;
        std::string rest;
    };
    // A refused number is still consumed whole, so reading can go on behind it: 128 nines and a
    // blank leave "5". Leading zeros do not count: in the third row, 50 of them stand before the
    // 128 digits that make the number too long.
    const std::vector<Case> cases = {
        {digits('1', 128), ""},
        {digits('9', 128) + " 5", "5"},
        {"-" + digits('0', 50) + "1" + digits('0', 127) + "\n4\n", "4\n"},
        {digits('7', 100000) + "x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.size());
        std::istringstream is(c.input);
        HugeInt v(-31);
        is >> v;
        EXPECT_TRUE(is.fail());
        EXPECT_EQ(str(v), "-31");  // unchanged
        // Without this the getline would extract nothing, as failbit is set.
        is.clear();
        std::string rest;
        std::getline(is, rest, '\0');
        EXPECT_EQ(rest, c.rest);
    }
    // 127 significant digits still fit.
    std::istringstream fits(digits('0', 3) + digits('8', 127));
    // The input is 130 characters long, but its three leading zeros take no capacity.
    HugeInt v;
    fits >> v;
    EXPECT_FALSE(fits.fail());
    EXPECT_EQ(str(v), digits('8', 127));
}

// The reader takes a long number in blocks: the digits and the one character after them are
// consumed, whatever their number, and nothing more.
TEST(Input, LongNumbersConsumeTheirDigitsAndOneMore) {
    for (const int length : {11, 12, 13, 14, 20, 21, 28, 29, 37, 61, 100, 126, 127}) {
        // The zeros shift where the significant digits begin, and so where they fall within a
        // block.
        for (const std::string& zeros : {std::string(), digits('0', 3), digits('0', 40)}) {
            for (const char* sign : {"", "-"}) {
                std::string number;
                // `i * 7 % 9` runs through 0 to 8, giving the digits 186429753 over and over. None
                // is zero, and the period of nine differs from a block of eight, so a block lost,
                // repeated or swapped changes the text.
                for (int i = 0; i < length; ++i) number += static_cast<char>('1' + i * 7 % 9);
                SCOPED_TRACE(sign + zeros + "(" + std::to_string(length) + " digits)");
                // The x is the one character to be consumed. The digits right after it must
                // neither join the number nor disappear.
                std::istringstream is(sign + zeros + number + "x12 rest");
                HugeInt v(31);
                is >> v;
                EXPECT_FALSE(is.fail());
                EXPECT_EQ(str(v), std::string(sign) + number);
                EXPECT_TRUE(I::is_normal(v));
                std::string rest;
                std::getline(is, rest, '\0');
                EXPECT_EQ(rest, "12 rest");
            }
        }
    }
}

// Digits in blocks are checked eight at a time: every character that is not a digit ends the
// number, wherever it stands among the eight.
TEST(Input, EveryNonDigitEndsALongNumber) {
    const std::string run = "1234567890123456789012345678901234567890";
    // All 256 byte values are tried, including those from 128 up, which are negative where char is
    // signed.
    for (int c = 0; c < 256; ++c) {
        if (c >= '0' && c <= '9') continue;
        // These 21 neighbouring places cover each of the eight positions in a block at least
        // twice, wherever the blocks start.
        for (std::size_t at = 12; at <= 32; ++at) {
            std::string text = run;
            text[at] = static_cast<char>(c);
            SCOPED_TRACE("character " + std::to_string(c) + " after " + std::to_string(at));
            std::istringstream is(text);
            HugeInt v;
            is >> v;
            EXPECT_EQ(str(v), run.substr(0, at));
            std::string rest;
            std::getline(is, rest, '\0');
            // The character at `at` is consumed as the end of the number, so the rest starts one
            // further on.
            EXPECT_EQ(rest, text.substr(at + 1));
        }
    }
}

// What a read loop finds through `buffer`: each value, sign flag and stream state, then the rest;
// a number refused for its length has its failbit cleared, and the loop goes on.
std::string read_all(std::streambuf& buffer) {
    std::istream is(&buffer);
    std::string reads;
    // The limit of 1000 ends the loop even if a faulty reader never gets to the end of input.
    for (int n = 0; n < 1000 && !is.eof(); ++n) {
        HugeInt v(31);
        is >> v;
        // One read becomes, for example, "-123s/0": the value, an s for a set flag, and the state
        // bits as a number. A refused number shows up as the untouched 31 with a failing state.
        reads += str(v) + (I::sign_flag(v) ? "s" : "") + "/" + std::to_string(is.rdstate()) + " ";
        // At the end of input the state is left alone, so that the loop condition sees eofbit and
        // stops.
        if (is.fail() && !is.eof()) is.clear();
    }
    // The loop normally leaves with eofbit set, and getline needs a good stream to look for
    // leftovers.
    is.clear();
    std::string rest;
    std::getline(is, rest, '\0');
    return reads + "rest \"" + rest + "\"";
}

// Blocks are taken out of the buffer's get area and what is not consumed goes back there: the
// reads are the same whatever the length of the get areas, and without one.
TEST(Input, SameReadsWhateverTheStreamBuffer) {
    std::string text = "  -00123\nnext 12 34 ab5 +5 x5 --5 \t7 ";
    for (const int length : {11, 12, 13, 14, 19, 20, 21, 29, 30, 36, 37, 61, 100, 126, 127}) {
        // The digit varies with the length and is never 0: length 11 gives a run of 3s, length 12
        // a run of 4s. Odd lengths end in a newline and even ones in a letter.
        text += digits(static_cast<char>('0' + length % 9 + 1), length) + (length % 2 ? "\n" : "y");
    }
    // The tail adds a 5 behind 45 zeros, a number of 128 digits that is refused, a negative zero
    // written with 200 digits, and a lone sign at the end of input.
    text += digits('0', 45) + "5 " + digits('9', 128) + "x7 -" + digits('0', 200) + "\n-";
    std::stringbuf whole(text);
    // The reading from an ordinary stringbuf is the reference. This test shows agreement between
    // buffers only; the tests above check the values themselves.
    const std::string expected = read_all(whole);
    // The lengths include 1 and the neighbours of 8 and 32, so that a number is cut at many
    // different places.
    for (const std::size_t length : {1, 2, 3, 5, 7, 8, 9, 13, 16, 31, 32, 33, 64}) {
        SCOPED_TRACE(length);
        PieceBuffer pieces(text, length);
        EXPECT_EQ(read_all(pieces), expected);
    }
    NoGetArea singly(text);
    EXPECT_EQ(read_all(singly), expected);
}

// A buffer without a get area that counts characters for in_avail() is read in blocks too, and
// cannot take back what a block holds past the number: badbit says the stream lost them.
TEST(Input, ABufferThatTakesNothingBackGetsBadbit) {
    NoGetArea counted(digits('7', 14) + " 34 56", true);
    std::istream is(&counted);
    HugeInt v;
    is >> v;
    // The number itself is complete and stored, even though the stream is bad afterwards.
    EXPECT_EQ(str(v), digits('7', 14));
    EXPECT_TRUE(is.bad());
}

TEST(Output, PlainDecimal) {
    EXPECT_EQ(str(HugeInt(-877)), "-877");
    EXPECT_EQ(str(HugeInt(1000)), "1000");
    EXPECT_EQ(str(HugeInt(0)), "0");
    EXPECT_EQ(str(HugeInt()), "0");
    // The flag of this zero is set, yet no minus may appear.
    EXPECT_EQ(str(parse("-")), "0");
    EXPECT_EQ(str(parse("-" + digits('9', 127))), "-" + digits('9', 127));

    std::ostringstream os;
    os << "a+b=" << HugeInt(7) << "," << HugeInt(-60) << '\n';
    EXPECT_EQ(os.str(), "a+b=7,-60\n");
}

// Width, fill and adjustment apply as for int; number formatting (base, showpos, uppercase) does
// not change the digits. The stream's width is used up by the number.
TEST(Output, PaddingAsForInt) {
    using Flags = std::ios_base::fmtflags;
    // `text` is the expected output of HugeInt; for rows without number formatting it is also
    // checked against the output of int.
    struct Case {
        int value;
        int width;
        char fill;
        Flags flags;
        std::string text;
    };
    const Flags none{};
    // With internal adjustment the fill goes between sign and digits, as in "-_42", or in front
    // when there is no sign, as in "**0". A width of 2 or 3 adds nothing to "-42" and cuts nothing
    // off. The last rows differ from int on purpose: showpos gives no plus, and 89 stays decimal
    // under oct.
    const std::vector<Case> cases = {
        {-5, 6, '0', std::ios_base::internal, "-00005"},
        {5, 6, '0', std::ios_base::internal, "000005"},
        {0, 3, '*', std::ios_base::internal, "**0"},
        {-42, 6, ' ', none, "   -42"},
        {-42, 6, '*', std::ios_base::right, "***-42"},
        {-42, 6, '*', std::ios_base::left, "-42***"},
        {-42, 2, '*', std::ios_base::internal, "-42"},
        {-42, 3, '*', std::ios_base::internal, "-42"},
        {-42, 4, '_', std::ios_base::internal, "-_42"},
        {123, 0, ' ', std::ios_base::showpos, "123"},
        {89, 0, ' ', std::ios_base::oct, "89"},
        {255, 0, ' ', std::ios_base::hex | std::ios_base::uppercase | std::ios_base::showbase,
         "255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::ostringstream big;
        std::ostringstream builtin;
        for (std::ostringstream* os : {&big, &builtin}) {
            os->flags(c.flags);
            os->fill(c.fill);
            os->width(c.width);
        }
        big << HugeInt(c.value);
        EXPECT_EQ(big.str(), c.text);
        // The width must be back at 0, or it would pad the next item written as well.
        EXPECT_EQ(big.width(), 0);
        // Where number formatting plays no part, the text is the one int gets.
        if ((c.flags & ~std::ios_base::adjustfield) == none) {
            // Flags other than the adjustment would change the text of the int, for example 123 to
            // "+123", so those rows are left out of the comparison.
            builtin << c.value;
            EXPECT_EQ(big.str(), builtin.str());
        }
    }
    std::ostringstream wide;
    // Of the width of 130, the digits take 127 and the sign one, which leaves two fill zeros after
    // the minus.
    wide << std::setw(130) << std::internal << std::setfill('0') << -parse(digits('9', 127));
    EXPECT_EQ(wide.str(), "-00" + digits('9', 127));
}

// A stream buffer that takes nothing, as a full disk does.
class FullSink : public std::streambuf {
protected:
    // The class sets up no put area, so each character written comes here and is refused.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(Output, FailedWriteSetsBadbit) {
    // Without a width the sign or digits are the first to be refused; with width 10 it is the
    // padding in front of "-5".
    for (const int width : {0, 10}) {
        FullSink full;
        std::ostream os(&full);
        os << std::setw(width) << HugeInt(-5);
        EXPECT_TRUE(os.bad());
    }
}

// ---------------------------------------------------------------------------------------------
// Addition and subtraction

TEST(Addition, AllSignPairsAndLongCarries) {
    // An empty `difference` means that a - b is not computed for that row.
    struct Case {
        std::string a;
        std::string b;
        std::string sum;
        std::string difference;  // a - b
    };
    // The long rows send a carry or borrow through the whole number: 10^80 - 1 is eighty nines.
    // Replacing character 126, the last of 10^126, by 1 spells 10^126 + 1. For 127 nines and their
    // negative the difference would need 128 digits, so it is left empty. The last sum puts 5 and
    // 4 on top and just fits.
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
        // A zero sum may carry a different flag in the other order, as with 5 and -5, but `==`
        // does not see it.
        EXPECT_TRUE(b + a == sum);
        if (!c.difference.empty()) {
            const HugeInt difference = a - b;
            EXPECT_EQ(str(difference), c.difference);
            EXPECT_TRUE(I::is_normal(difference));
            EXPECT_TRUE(b - a == -difference);
        }
        EXPECT_TRUE(a - a == 0);
        // The operand is compared with a fresh reading, not with `c.a`, because "-0" prints as
        // "0".
        EXPECT_EQ(str(a), str(parse(c.a)));  // operands unchanged
    }
}

TEST(Addition, CompoundAssignmentChangesOnlyTheTarget) {
    HugeInt x(40);
    const HugeInt y(2);
    HugeInt& sum = (x += y);
    // The operator must return the target itself, not a copy, so the addresses are compared.
    EXPECT_EQ(&sum, &x);
    EXPECT_EQ(str(x), "42");
    EXPECT_EQ(str(y), "2");

    HugeInt& difference = (x -= HugeInt(50));
    EXPECT_EQ(&difference, &x);
    EXPECT_EQ(str(x), "-8");

    // Here the target is also the right operand, so it must not be overwritten while it is still
    // being read: -8 + -8 is -16.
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
    // The products of nines are known in closed form: (10^20 - 1)^2 = 10^40 - 2 * 10^20 + 1, which
    // is 19 nines, an 8, 19 zeros and a 1. 10^63 times itself has factors of 64 digits each, 128
    // together, but a product of only 127, so refusing by the sum of the lengths would be wrong.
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

    HugeInt m(7);
    // The factor's magnitude, 2147483648, is beyond int; times 7 it makes 15032385536.
    m *= INT_MIN;
    EXPECT_EQ(str(m), "-15032385536");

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
    // The second read goes into the same object that held 127 nines; reading into a new one would
    // not leave old digits behind.
    const auto over_nines = [](const std::string& text) {
        HugeInt v = parse(digits('9', 127));
        std::istringstream is(text);
        is >> v;
        return v;
    };
    std::vector<std::string> texts = {"0"};  // a zero over nines: no digit, all cells dirty
    // The lengths lie at, just below and just above multiples of eight, where the last word is
    // full, nearly full or holds a single digit.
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
            // These are read into new values with no earlier digits, and give the expected
            // results.
            const HugeInt fresh_a = parse(ta);
            const HugeInt fresh_b = parse(tb);
            EXPECT_EQ(str(a + b), str(fresh_a + fresh_b));
            EXPECT_EQ(str(a - b), str(fresh_a - fresh_b));
            EXPECT_EQ(str(b - a), str(fresh_b - fresh_a));
            // A product has at most as many digits as its factors together, so up to this sum it
            // cannot overflow. Two numbers of 121 digits would throw.
            if (a.length() + b.length() <= HugeInt::max_digits) {
                EXPECT_EQ(str(a * b), str(fresh_a * fresh_b));
            }
            EXPECT_EQ(a < b, fresh_a < fresh_b);
            EXPECT_EQ(a == b, fresh_a == fresh_b);
            EXPECT_EQ(a > b, fresh_a > fresh_b);
        }
        // The factors have one digit and several digits. Even 121 digits times 12345 stay within
        // 126, so none of these products is refused.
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

    // 421 * log10(2) is about 126.7, so this power has 127 digits; the next one, about 1.08e127,
    // would have 128.
    const HugeInt two_power = power(2, 421);
    EXPECT_EQ(two_power.length(), 127);
    EXPECT_EQ(str(two_power).substr(0, 12), "541537049632");  // 2^421 = 5.41537049632...e126

    EXPECT_EQ(str(parse(digits('4', 127)) + parse(digits('5', 127))), digits('9', 127));
    // Factors of 64 and 63 digits, all nines, give a product that uses the full 127.
    EXPECT_EQ(str(parse(digits('9', 64)) * parse(digits('9', 63))).size(), 127U);
}

TEST(Capacity, ResultsOfMoreThan127DigitsThrow) {
    const HugeInt nines = parse(digits('9', 127));
    const HugeInt negative_nines = -nines;
    // The results are cast to void because only the exception matters.
    EXPECT_THROW(static_cast<void>(nines + HugeInt(1)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(negative_nines + HugeInt(-1)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(nines - HugeInt(-1)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(negative_nines - nines), std::overflow_error);
    EXPECT_THROW(static_cast<void>(nines * HugeInt(2)), std::overflow_error);
    EXPECT_THROW(static_cast<void>(nines * HugeInt(10)), std::overflow_error);
    // The exact product is 10^127, the smallest number with 128 digits.
    EXPECT_THROW(static_cast<void>(parse(power_of_ten(63)) * parse(power_of_ten(64))),
                 std::overflow_error);
    EXPECT_THROW(static_cast<void>(parse(digits('9', 64)) * parse(digits('9', 64))),
                 std::overflow_error);
    // This one is far past the limit, 253 digits, where the other cases exceed it by little.
    EXPECT_THROW(static_cast<void>(parse(power_of_ten(126)) * parse(power_of_ten(126))),
                 std::overflow_error);
    EXPECT_THROW(static_cast<void>(nines * nines), std::overflow_error);

    // Mixed signs never pass the capacity.
    EXPECT_EQ(str(nines + HugeInt(-1)), digits('9', 126) + "8");
    // Subtracting a negative from a negative is a sum of mixed signs, so it shrinks, here to zero.
    EXPECT_EQ(str(negative_nines - negative_nines), "0");
}

// A target that was changed before the overflow was noticed would show in the text compared after
// each throw. `x` is used throughout, so each step also relies on the one before having left it
// intact.
TEST(Capacity, TargetIsUnchangedWhenCompoundAssignmentThrows) {
    const std::string text = digits('9', 127);
    HugeInt x = parse(text);
    EXPECT_THROW(x += HugeInt(1), std::overflow_error);
    EXPECT_EQ(str(x), text);
    EXPECT_THROW(x -= HugeInt(-1), std::overflow_error);
    EXPECT_EQ(str(x), text);
    EXPECT_THROW(x *= HugeInt(10), std::overflow_error);
    EXPECT_EQ(str(x), text);
    // This is the int operator; the line above multiplied by a HugeInt.
    EXPECT_THROW(x *= -2, std::overflow_error);
    EXPECT_EQ(str(x), text);
    // The target is its own operand here, so any early write would spoil both.
    EXPECT_THROW(x += x, std::overflow_error);
    EXPECT_EQ(str(x), text);

    HugeInt two_power = power(2, 421);
    const std::string before = str(two_power);
    // 2^421 starts with 5, so doubling it carries out of the top digit into a 128th. Unlike the
    // nines, its digits vary, so a partly finished product could not go unnoticed.
    EXPECT_THROW(two_power *= 2, std::overflow_error);
    EXPECT_EQ(str(two_power), before);
}

}  // namespace
