// Text and streams: reading with >> and writing with <<, the string constructor, to_string,
// from_chars and to_chars held to <charconv>'s conventions, the _hi literal, and round trips of
// seeded random numbers checked against GMP. Built as C++17 and C++20, and with GMP also in the
// portable form (HUGEINT_PORTABLE). Strict reading has a file of its own.

#include <hugeint.h>

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <iomanip>
#include <ios>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "hugeint_access.h"
#include "stream_buffers.h"
#if HUGEINT_GMP_TESTS
#include "gmp_oracle.h"
#include "number_generator.h"
#endif

namespace {

using I = HugeIntAccess;
using namespace hugeint::literals;  // NOLINT(google-build-using-namespace)

// ---------------------------------------------------------------------------------------------
// The stream operators: >> and <<

TEST(Input, ReadsAsTheCharactersSay) {
    struct Case {
        std::string input;
        std::string value;
        bool sign;
        std::string rest;  // what the stream holds after the read
        bool no_number;    // the input ended before any digit: failbit
    };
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
        HugeInt v(31);
        is >> v;
        EXPECT_EQ(is.fail(), c.no_number);
        EXPECT_EQ(str(v), c.value);
        EXPECT_EQ(I::sign_flag(v), c.sign);
        EXPECT_TRUE(I::is_normal(v));
        std::string rest;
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
    v = HugeInt(5);
    empty >> v;
    EXPECT_EQ(str(v), "0");
    EXPECT_TRUE(empty.fail());
}

// A source that reports the end of input and then has more, as a terminal does after Ctrl-D.
class EndThenMore : public std::streambuf {
public:
    explicit EndThenMore(std::string before) : before_(std::move(before)) {
        setg(before_.data(), before_.data(), before_.data() + before_.size());
    }

protected:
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
    for (const char* before : {"", " \n", "-", "12"}) {
        SCOPED_TRACE(before);
        EndThenMore source(before);
        std::istream is(&source);
        HugeInt v(5);
        is >> v;
        EXPECT_EQ(str(v), std::string(before) == "12" ? "12" : "0");
        EXPECT_TRUE(is.eof());
        // What came after the end is still there for a reader that goes on.
        is.clear();
        is >> v;
        EXPECT_EQ(str(v), "7");
    }
}

// The read loop of a library user: every number that is there, and nothing after the last.
TEST(Input, ReadLoopYieldsExactlyTheNumbersThere) {
    struct Case {
        std::string input;
        std::string numbers;  // what the loop read, joined by blanks
    };
    const std::vector<Case> cases = {
        {"1 2 3\n", "1 2 3"}, {"1 2 3", "1 2 3"}, {"", ""},          {"   \n \n", ""},
        {"-7\n0\n", "-7 0"},  {"5 -", "5"},       {"5\n-\n", "5 0"}, {"x", ""},
        {"12\n\n", "12"},     {"000", "0"},       {"4 ab", "4 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("input \"" + c.input + "\"");
        std::istringstream is(c.input);
        std::string numbers;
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
        std::string input;
        State mask;
        bool throws;
        std::string value;  // what the target holds afterwards
    };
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
        is.exceptions(c.mask);
        HugeInt v(31);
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
    for (const auto mask : {std::ios_base::goodbit, std::ios_base::failbit, std::ios_base::badbit,
                            std::ios_base::badbit | std::ios_base::eofbit}) {
        SCOPED_TRACE(mask);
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
    struct Case {
        std::string input;
        std::string rest;
    };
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
        is.clear();
        std::string rest;
        std::getline(is, rest, '\0');
        EXPECT_EQ(rest, c.rest);
    }
    // 127 significant digits still fit.
    std::istringstream fits(digits('0', 3) + digits('8', 127));
    HugeInt v;
    fits >> v;
    EXPECT_FALSE(fits.fail());
    EXPECT_EQ(str(v), digits('8', 127));
}

// The reader takes a long number in blocks: the digits and the one character after them are
// consumed, whatever their number, and nothing more.
TEST(Input, LongNumbersConsumeTheirDigitsAndOneMore) {
    for (const int length : {11, 12, 13, 14, 20, 21, 28, 29, 37, 61, 100, 126, 127}) {
        for (const std::string& zeros : {std::string(), digits('0', 3), digits('0', 40)}) {
            for (const char* sign : {"", "-"}) {
                std::string number;
                for (int i = 0; i < length; ++i) number += static_cast<char>('1' + i * 7 % 9);
                SCOPED_TRACE(sign + zeros + "(" + std::to_string(length) + " digits)");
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
    for (int c = 0; c < 256; ++c) {
        if (c >= '0' && c <= '9') continue;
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
            EXPECT_EQ(rest, text.substr(at + 1));
        }
    }
}

// What a read loop finds through `buffer`: each value, sign flag and stream state, then the rest;
// a number refused for its length has its failbit cleared, and the loop goes on.
std::string read_all(std::streambuf& buffer) {
    std::istream is(&buffer);
    std::string reads;
    for (int n = 0; n < 1000 && !is.eof(); ++n) {
        HugeInt v(31);
        is >> v;
        reads += str(v) + (I::sign_flag(v) ? "s" : "") + "/" + std::to_string(is.rdstate()) + " ";
        if (is.fail() && !is.eof()) is.clear();
    }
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
        text += digits(static_cast<char>('0' + length % 9 + 1), length) + (length % 2 ? "\n" : "y");
    }
    text += digits('0', 45) + "5 " + digits('9', 128) + "x7 -" + digits('0', 200) + "\n-";
    std::stringbuf whole(text);
    const std::string expected = read_all(whole);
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
    EXPECT_EQ(str(v), digits('7', 14));
    EXPECT_TRUE(is.bad());
}

TEST(Output, PlainDecimal) {
    EXPECT_EQ(str(HugeInt(-877)), "-877");
    EXPECT_EQ(str(HugeInt(1000)), "1000");
    EXPECT_EQ(str(HugeInt(0)), "0");
    EXPECT_EQ(str(HugeInt()), "0");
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
    struct Case {
        int value;
        int width;
        char fill;
        Flags flags;
        std::string text;
    };
    const Flags none{};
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
        EXPECT_EQ(big.width(), 0);
        // Where number formatting plays no part, the text is the one int gets.
        if ((c.flags & ~std::ios_base::adjustfield) == none) {
            builtin << c.value;
            EXPECT_EQ(big.str(), builtin.str());
        }
    }
    std::ostringstream wide;
    wide << std::setw(130) << std::internal << std::setfill('0') << -parse(digits('9', 127));
    EXPECT_EQ(wide.str(), "-00" + digits('9', 127));
}

// A stream buffer that takes nothing, as a full disk does.
class FullSink : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(Output, FailedWriteSetsBadbit) {
    for (const int width : {0, 10}) {
        FullSink full;
        std::ostream os(&full);
        os << std::setw(width) << HugeInt(-5);
        EXPECT_TRUE(os.bad());
    }
}

// ---------------------------------------------------------------------------------------------
// from_chars

struct FromCharsCase {
    std::string text;
    std::errc ec;
    std::size_t consumed;  // where ptr stops
    std::string value;     // what is read, when ec is no error
};

// std::from_chars for long long reads a leading '-', and nothing else before the digits.
const std::vector<FromCharsCase> from_chars_cases = {
    {"0", std::errc(), 1, "0"},
    {"-0", std::errc(), 2, "0"},
    {"007", std::errc(), 3, "7"},
    {"-0012", std::errc(), 5, "-12"},
    {"12ab", std::errc(), 2, "12"},
    {"-12-3", std::errc(), 3, "-12"},
    {"0x1A", std::errc(), 1, "0"},
    {"1e5", std::errc(), 1, "1"},
    {"5 ", std::errc(), 1, "5"},
    {"", std::errc::invalid_argument, 0, ""},
    {"-", std::errc::invalid_argument, 0, ""},
    {"+5", std::errc::invalid_argument, 0, ""},
    {" 5", std::errc::invalid_argument, 0, ""},
    {"\n5", std::errc::invalid_argument, 0, ""},
    {"--5", std::errc::invalid_argument, 0, ""},
    {"-+5", std::errc::invalid_argument, 0, ""},
    {"- 5", std::errc::invalid_argument, 0, ""},
    {"x", std::errc::invalid_argument, 0, ""},
};

TEST(FromChars, FollowsCharconv) {
    for (const FromCharsCase& c : from_chars_cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        const char* first = c.text.data();
        const char* last = first + c.text.size();
        HugeInt v(-31337);
        const std::from_chars_result r = from_chars(first, last, v);
        EXPECT_EQ(r.ec, c.ec);
        EXPECT_EQ(r.ptr, first + c.consumed);
        if (c.ec == std::errc()) {
            EXPECT_EQ(str(v), c.value);
            EXPECT_EQ(I::sign_flag(v), c.text[0] == '-');  // the flag follows the '-'
            EXPECT_TRUE(I::is_normal(v));
        } else {
            EXPECT_EQ(str(v), "-31337");
        }
        // The same answer as <charconv> gives for a built-in signed integer.
        long long builtin = 0;
        const std::from_chars_result b = std::from_chars(first, last, builtin);
        EXPECT_EQ(b.ec, r.ec);
        EXPECT_EQ(b.ptr, r.ptr);
    }
}

// Eight characters are checked at a time: every character that is not a digit ends the number,
// wherever it stands among the eight.
TEST(FromChars, StopsAtTheFirstNonDigitWhereverItIs) {
    const std::string run = "98765432109876543210987654321";
    for (int c = 0; c < 256; ++c) {
        if (c >= '0' && c <= '9') continue;
        for (std::size_t at = 0; at <= 24; ++at) {
            std::string text = "-" + run;
            text[1 + at] = static_cast<char>(c);
            HugeInt v(31);
            const std::from_chars_result r = from_chars(text.data(), text.data() + text.size(), v);
            SCOPED_TRACE("character " + std::to_string(c) + " after " + std::to_string(at));
            if (at == 0) {
                EXPECT_EQ(r.ec, std::errc::invalid_argument);
                EXPECT_EQ(r.ptr, text.data());
            } else {
                EXPECT_EQ(r.ec, std::errc());
                EXPECT_EQ(r.ptr, text.data() + 1 + at);
                EXPECT_EQ(str(v), "-" + run.substr(0, at));
            }
        }
    }
}

TEST(FromChars, MoreThan127DigitsIsOutOfRangeWithPtrPastTheDigits) {
    struct Case {
        std::string text;
        std::string rest;  // what follows ptr
    };
    const std::vector<Case> cases = {
        {digits('1', 128), ""},
        {"-" + digits('9', 128) + "x", "x"},
        {digits('0', 5) + "1" + digits('0', 127) + " 7", " 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const HugeInt before("-" + digits('3', 100));
        HugeInt v = before;
        const char* last = c.text.data() + c.text.size();
        const std::from_chars_result r = from_chars(c.text.data(), last, v);
        EXPECT_EQ(r.ec, std::errc::result_out_of_range);
        EXPECT_EQ(std::string(r.ptr, last), c.rest);
        EXPECT_EQ(I::cells(v), I::cells(before));
        EXPECT_EQ(I::sign_flag(v), I::sign_flag(before));
    }
    // 127 significant digits fit, whatever the zeros before them.
    const std::string fits = "-" + digits('0', 300) + digits('9', 127);
    HugeInt v;
    EXPECT_EQ(from_chars(fits.data(), fits.data() + fits.size(), v).ec, std::errc());
    EXPECT_EQ(str(v), "-" + digits('9', 127));
}

// ---------------------------------------------------------------------------------------------
// to_chars

TEST(ToChars, TooShortARangeIsValueTooLarge) {
    for (const char* text : {"0", "-5", "12345", "-987654321987654321987654321"}) {
        const HugeInt v(text);
        const std::size_t size = std::string_view(text).size();
        SCOPED_TRACE(text);
        std::string buffer(size, '#');
        for (std::size_t room = 0; room < size; ++room) {
            const std::to_chars_result r = to_chars(&buffer[0], &buffer[0] + room, v);
            EXPECT_EQ(r.ec, std::errc::value_too_large);
            EXPECT_EQ(r.ptr, &buffer[0] + room);
        }
        const std::to_chars_result r = to_chars(&buffer[0], &buffer[0] + size, v);
        EXPECT_EQ(r.ec, std::errc());
        EXPECT_EQ(r.ptr, &buffer[0] + size);
        EXPECT_EQ(buffer, text);
    }
    // A zero of either flag is "0".
    char zero[2] = {'#', '#'};
    EXPECT_EQ(to_chars(zero, zero + 1, parse("-")).ptr, zero + 1);
    EXPECT_EQ(zero[0], '0');
}

// ---------------------------------------------------------------------------------------------
// The string constructor

TEST(FromString, AcceptsASignAndDigitsOnly) {
    struct Case {
        std::string text;
        std::string value;
        bool sign;
    };
    const std::vector<Case> cases = {
        {"0", "0", false},
        {"-0", "0", true},
        {"0012", "12", false},
        {"-000", "0", true},
        {digits('9', 127), digits('9', 127), false},
        {"-" + digits('0', 200) + digits('9', 127), "-" + digits('9', 127), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const HugeInt v(c.text);
        EXPECT_EQ(str(v), c.value);
        EXPECT_EQ(I::sign_flag(v), c.sign);
        EXPECT_TRUE(I::is_normal(v));
    }
}

TEST(FromString, RefusesEverythingElse) {
    const std::vector<std::string> not_numbers = {"",
                                                  "-",
                                                  "+5",
                                                  "+",
                                                  " 5",
                                                  "5 ",
                                                  "5\n",
                                                  "\t5",
                                                  "0x10",
                                                  "1e5",
                                                  "12a",
                                                  "--1",
                                                  "-+1",
                                                  "1-",
                                                  "1,000",
                                                  "1.0",
                                                  "1 000",
                                                  "- 5",
                                                  "٣",
                                                  std::string("5\0", 2),
                                                  std::string("\0005", 2),
                                                  digits('9', 128) + "x",
                                                  "x" + digits('9', 128)};
    for (const std::string& text : not_numbers) {
        SCOPED_TRACE("\"" + text + "\"");
        EXPECT_THROW(static_cast<void>(HugeInt(text)), std::invalid_argument);
    }
    EXPECT_THROW(static_cast<void>(HugeInt(std::string_view())), std::invalid_argument);
    for (const std::string& text : {digits('1', 128), "-" + digits('9', 128),
                                    "1" + digits('0', 127), "-00" + digits('5', 200)}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(static_cast<void>(HugeInt(text)), std::overflow_error);
    }
}

// ---------------------------------------------------------------------------------------------
// The _hi literal

// The literal, in constant expressions in both standards.
static_assert(123456789012345678901234567890_hi ==
                  HugeInt(1234567890123456789LL) * HugeInt(100000000000LL) + HugeInt(1234567890LL),
              "a literal past every built-in integer");
static_assert(-5_hi == -5, "the negation of a literal");
static_assert(0_hi == 0, "zero");
static_assert(1'000'000_hi == 1000000, "digit separators");
static_assert(std::is_same_v<decltype(7_hi), HugeInt>, "a HugeInt");

TEST(Literal, HoldsEveryDigit) {
    EXPECT_EQ(str(99999999999999999999999999999999999999999_hi), std::string(41, '9'));
    const HugeInt longest =
        9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999_hi;
    EXPECT_TRUE(longest == max_value());
    EXPECT_TRUE(HugeIntAccess::sign_flag(-5_hi));
}

#if HUGEINT_GMP_TESTS
// ---------------------------------------------------------------------------------------------
// Round trips against GMP

TEST(TextAgainstGmp, RoundTrips) {
    NumberGenerator gen(2026);
    for (int n = 0; n < 3000; ++n) {
        const std::string text = gen.number();
        SCOPED_TRACE(text);
        const HugeInt v(text);
        EXPECT_TRUE(I::is_normal(v));
        EXPECT_EQ(to_string(v), mpz_class(text).get_str());
        EXPECT_EQ(to_string(v), str(v));  // the same text as <<
        EXPECT_TRUE(v == parse(text));

        char buffer[130];
        const std::to_chars_result out = to_chars(buffer, buffer + sizeof buffer, v);
        ASSERT_EQ(out.ec, std::errc());
        EXPECT_EQ(std::string(buffer, out.ptr), text);
        HugeInt back(-31337);
        const std::from_chars_result in = from_chars(buffer, out.ptr, back);
        EXPECT_EQ(in.ec, std::errc());
        EXPECT_EQ(in.ptr, out.ptr);
        EXPECT_EQ(to_string(back), text);
        EXPECT_TRUE(I::is_normal(back));
    }
}

TEST(TextAgainstGmp, ReadThroughTheStream) {
    NumberGenerator gen(99);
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
#endif  // HUGEINT_GMP_TESTS

}  // namespace
