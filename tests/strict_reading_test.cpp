// Strict reading held to what `>>` does for a long long: the same characters consumed, the same
// stream state and the same value where it fits; numbers past a long long's range; the reading
// modes themselves.

#include <hugeint.h>

#include <iostream>
#include <type_traits>

// The manipulators come with <hugeint.h> alone and apply to any stream.
static_assert(std::is_same_v<decltype(std::cin >> hugeint::strict), std::istream&>);
static_assert(std::is_same_v<decltype(std::cin >> hugeint::lenient), std::istream&>);

#include <gtest/gtest.h>

#include <cctype>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "hugeint_access.h"
#include "stream_buffers.h"

namespace {

using I = HugeIntAccess;
using State = std::ios_base::iostate;

// The kinds of stream buffer a text is read through: the whole text in one get area, get areas
// of a few characters each, and no get area.
enum class Buffer { whole, pieces_of_1, pieces_of_3, pieces_of_7, none };
const Buffer all_buffers[] = {Buffer::whole, Buffer::pieces_of_1, Buffer::pieces_of_3,
                              Buffer::pieces_of_7, Buffer::none};

// A stream over `text` through a buffer of the kind asked for.
class Input {
public:
    Input(const std::string& text, Buffer kind)
        : whole_(text),
          pieces_(text, kind == Buffer::pieces_of_1   ? 1
                        : kind == Buffer::pieces_of_3 ? 3
                                                      : 7),
          none_(text),
          stream_(kind == Buffer::whole  ? static_cast<std::streambuf*>(&whole_)
                  : kind == Buffer::none ? static_cast<std::streambuf*>(&none_)
                                         : &pieces_) {}

    std::istream& stream() { return stream_; }

    // The characters not read, with the stream state left as it was (and no exceptions).
    std::string rest() {
        stream_.exceptions(std::ios_base::goodbit);
        const State state = stream_.rdstate();
        stream_.clear();
        std::string rest;
        std::getline(stream_, rest, '\0');
        stream_.clear(state);
        return rest;
    }

private:
    std::stringbuf whole_;
    PieceBuffer pieces_;
    NoGetArea none_;
    std::istream stream_;
};

// One `>>` into `target` from `text`: the stream state, whether it threw, and the rest.
struct Read {
    State state = std::ios_base::goodbit;
    bool threw = false;
    std::string rest;
};

template <typename T>
Read read_once(const std::string& text, Buffer kind, bool skipws, State exceptions, T& target) {
    Input in(text, kind);
    std::istream& is = in.stream();
    if (!skipws) is >> std::noskipws;
    is >> hugeint::strict;  // a long long reads as always
    is.exceptions(exceptions);
    Read r;
    try {
        is >> target;
    } catch (const std::ios_base::failure&) {
        r.threw = true;
    }
    r.state = is.rdstate();
    r.rest = in.rest();
    return r;
}

// Whether the number in `text` has a '-': its first character after whitespace, if skipped.
bool minus_first(const std::string& text, bool skipws) {
    std::size_t at = 0;
    while (skipws && at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at < text.size() && text[at] == '-';
}

std::string shown(const std::string& text) {
    std::string s;
    for (const char c : text)
        s += std::isprint(static_cast<unsigned char>(c)) ? std::string(1, c)
             : c == '\n'                                 ? "\\n"
             : c == '\t'                                 ? "\\t"
                         : "\\" + std::to_string(static_cast<int>(c));
    return "\"" + s + "\"";
}

// ---------------------------------------------------------------------------------------------
// Beside long long

TEST(StrictReading, AsLongLongReadsIt) {
    const std::vector<std::string> texts = {
        "",
        "abc",
        "-",
        "+",
        "+x",
        "-x",
        "  12",
        "\t\n 12",
        "12abc",
        "1.5",
        "007",
        "+0",
        "-0",
        "\v5",
        "\f7",
        "\r8",
        " ",
        "  -",
        "- 5",
        "+-5",
        "--5",
        "0x5",
        "00",
        "-00x",
        "12 34",
        "5\n",
        "+17 ",
        "-4,000",
        "1e5",
        "\n\n-42\nnext",
        "-9223372036854775808",
        "9223372036854775807x",
        "+1234567890123456789 ",
        "000000000000000000000000000000000000042z",
        "-0000000000000007",
    };
    for (const std::string& text : texts) {
        for (const bool skipws : {true, false}) {
            for (const State mask :
                 {std::ios_base::goodbit, std::ios_base::failbit, std::ios_base::eofbit}) {
                for (const Buffer kind : all_buffers) {
                    SCOPED_TRACE(shown(text) + (skipws ? "" : " noskipws") + " exceptions " +
                                 std::to_string(mask) + " buffer " +
                                 std::to_string(static_cast<int>(kind)));
                    long long builtin = 77;
                    const Read expected = read_once(text, kind, skipws, mask, builtin);
                    const HugeInt before(-31337);
                    HugeInt v = before;
                    const Read r = read_once(text, kind, skipws, mask, v);
                    EXPECT_EQ(r.state, expected.state);
                    EXPECT_EQ(r.threw, expected.threw);
                    EXPECT_EQ(r.rest, expected.rest);
                    if ((expected.state & std::ios_base::failbit) == 0) {
                        EXPECT_TRUE(v == HugeInt(builtin)) << str(v) << " for " << builtin;
                        EXPECT_TRUE(I::is_normal(v));
                        EXPECT_EQ(I::sign_flag(v), minus_first(text, skipws));
                    } else {
                        EXPECT_EQ(I::cells(v), I::cells(before));  // unchanged, where a long
                        EXPECT_TRUE(I::sign_flag(v));              // long would be set to 0
                    }
                }
            }
        }
    }
}

TEST(StrictReading, ReadLoopAsForLongLong) {
    for (const std::string text :
         {"1 2 3 x 4", "1 2 3", "1 2 3 ", "-1 +2\n\t3\v", "", "   ", "7-8", "+5 - 6", "12\n34x"}) {
        for (const Buffer kind : all_buffers) {
            SCOPED_TRACE(shown(text) + " buffer " + std::to_string(static_cast<int>(kind)));
            Input builtin_in(text, kind);
            std::istream& builtin_is = builtin_in.stream();
            std::string expected;
            for (long long x = 0; builtin_is >> x;) expected += std::to_string(x) + " ";

            Input in(text, kind);
            std::istream& is = in.stream();
            is >> hugeint::strict;
            std::string numbers;
            for (HugeInt x; is >> x;) numbers += str(x) + " ";

            EXPECT_EQ(numbers, expected);
            EXPECT_EQ(is.rdstate(), builtin_is.rdstate());
            EXPECT_EQ(in.rest(), builtin_in.rest());
        }
    }
}

// Whitespace is what the stream's locale says it is, as for a long long: here '_' too.
TEST(StrictReading, SkipsTheWhitespaceOfTheStreamsLocale) {
    struct UnderscoreIsSpace : std::ctype<char> {
        static const mask* table() {
            static std::vector<mask> t(classic_table(), classic_table() + table_size);
            t['_'] |= space;
            return t.data();
        }
        UnderscoreIsSpace() : std::ctype<char>(table()) {}
    };
    const std::locale underscore(std::locale::classic(), new UnderscoreIsSpace);
    for (const std::string text : {"__12_", " _\n-34", "_+_5"}) {
        SCOPED_TRACE(text);
        std::istringstream builtin_is(text);
        builtin_is.imbue(underscore);
        long long builtin = 77;
        builtin_is >> builtin;

        std::istringstream is(text);
        is.imbue(underscore);
        HugeInt v(-31337);
        is >> hugeint::strict >> v;
        EXPECT_EQ(is.rdstate(), builtin_is.rdstate());
        EXPECT_EQ(str(v), builtin_is.fail() ? "-31337" : std::to_string(builtin));
        EXPECT_EQ(is.tellg(), builtin_is.tellg());
    }
}

// A stream that is not good, and a buffer that throws, are met as for a long long.
class ThrowingBuffer : public std::streambuf {
public:
    explicit ThrowingBuffer(std::string text) : text_(std::move(text)) {
        setg(&text_[0], &text_[0], &text_[0] + text_.size());
    }

protected:
    int_type underflow() override { throw std::runtime_error("device lost"); }

private:
    std::string text_;
};

TEST(StrictReading, StreamErrorsAsForLongLong) {
    for (const State mask : {std::ios_base::goodbit, std::ios_base::badbit}) {
        SCOPED_TRACE(mask);
        ThrowingBuffer builtin_buffer("  12");
        std::istream builtin_is(&builtin_buffer);
        builtin_is.exceptions(mask);
        bool builtin_threw = false;
        try {
            long long builtin = 77;
            builtin_is >> builtin;
        } catch (const std::runtime_error&) {
            builtin_threw = true;
        }

        ThrowingBuffer buffer("  12");
        std::istream is(&buffer);
        is.exceptions(mask);
        HugeInt v(31);
        bool threw = false;
        try {
            is >> hugeint::strict >> v;
        } catch (const std::runtime_error&) {
            threw = true;
        }
        EXPECT_EQ(threw, builtin_threw);
        EXPECT_EQ(is.rdstate(), builtin_is.rdstate());
        EXPECT_EQ(str(v), "31");
    }
    std::istringstream is("5");
    is.setstate(std::ios_base::eofbit);
    HugeInt v(31);
    is >> hugeint::strict >> v;
    EXPECT_EQ(is.rdstate(), std::ios_base::eofbit | std::ios_base::failbit);
    EXPECT_EQ(str(v), "31");
}

// ---------------------------------------------------------------------------------------------
// Past the range of long long

TEST(StrictReading, UpTo127SignificantDigits) {
    struct Case {
        std::string text;
        std::string value;  // "" when refused
        std::string rest;
    };
    const std::vector<Case> cases = {
        {digits('9', 127), digits('9', 127), ""},
        {" -" + digits('8', 127) + "x", "-" + digits('8', 127), "x"},
        {"+" + digits('0', 200) + "1 2", "1", " 2"},
        {"-" + digits('0', 200) + digits('7', 127) + "\n", "-" + digits('7', 127), "\n"},
        {digits('0', 31) + digits('6', 126) + ".5", digits('6', 126), ".5"},
        {digits('9', 128), "", ""},
        {"\t-" + digits('1', 128) + " 5", "", " 5"},
        {"+1" + digits('0', 127) + "x", "", "x"},
        {digits('0', 5) + digits('3', 1000) + "-4", "", "-4"},
    };
    for (const Case& c : cases) {
        for (const Buffer kind : all_buffers) {
            SCOPED_TRACE(c.text.substr(0, 12) + "... (" + std::to_string(c.text.size()) +
                         " characters), buffer " + std::to_string(static_cast<int>(kind)));
            Input in(c.text, kind);
            std::istream& is = in.stream();
            const HugeInt before(-31337);
            HugeInt v = before;
            is >> hugeint::strict >> v;
            EXPECT_EQ(is.fail(), c.value.empty());
            EXPECT_EQ(is.eof(), c.rest.empty());
            if (c.value.empty()) {
                EXPECT_EQ(I::cells(v), I::cells(before));
            } else {
                EXPECT_EQ(str(v), c.value);
                EXPECT_TRUE(I::is_normal(v));
            }
            EXPECT_EQ(in.rest(), c.rest);
        }
    }
    // A refused number throws where failbit is in exceptions().
    std::istringstream is(digits('5', 128) + " ");
    is.exceptions(std::ios_base::failbit);
    HugeInt v(31);
    EXPECT_THROW(is >> hugeint::strict >> v, std::ios_base::failure);
    EXPECT_EQ(str(v), "31");
}

// ---------------------------------------------------------------------------------------------
// The modes

TEST(ReadingModes, LenientUntilStrictPerStream) {
    // Lenient reading consumes the first character after the digits, and passes over a first
    // character that is not a digit; strict reading stops before the 'x'.
    std::istringstream lenient("5x7");
    HugeInt a(1);
    HugeInt b(1);
    lenient >> a >> b;
    EXPECT_EQ(str(a) + " " + str(b), "5 7");
    EXPECT_FALSE(lenient.fail());

    std::istringstream strict("5x7");
    a = HugeInt(1);
    b = HugeInt(1);
    strict >> hugeint::strict >> a >> b;
    EXPECT_EQ(str(a) + " " + str(b), "5 1");
    EXPECT_TRUE(strict.fail());

    // Back to lenient: the 'x' is passed over.
    strict.clear();
    strict >> hugeint::lenient >> b;
    EXPECT_EQ(str(b), "7");

    // The mode belongs to the stream, and copyfmt() takes it along.
    std::istringstream other("x9");
    other >> b;
    EXPECT_EQ(str(b), "9");
    std::istringstream copied("x9");
    std::istringstream strict_again;
    strict_again >> hugeint::strict;
    copied.copyfmt(strict_again);
    b = HugeInt(1);
    copied >> b;
    EXPECT_TRUE(copied.fail());
    EXPECT_EQ(str(b), "1");
}

}  // namespace
