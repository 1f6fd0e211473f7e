// Differential fuzzer: decodes its input into work on HugeInt and checks every result against an
// independent reference, GMP's exact integers for arithmetic and a model of the reader's rules
// for input. Any difference aborts with a description, which libFuzzer reports as a crash.
//
// The first byte chooses the work:
//   0: the remaining bytes are text, read number by number with operator>> in both reading modes
//      (the strict one beside >> long long) and through stream buffers of several kinds, and
//      parsed by the strict conversions (from_chars along the text, the string constructor line
//      by line);
//   1: two values of chosen lengths and an int, put through every operation, the binary view's
//      too (text in bases 2 to 36, bytes, the bitwise operators and the bit functions; the rounded
//      divisions, factorial, binomial and the roots after the others, with more bytes); then, for
//      one input in four, with a third value as the modulus, through the modular functions and
//      the primes;
//   2: HugeInt(int) for the int in the next four bytes.
// Text (0) is also read by from_chars in a base of 2 to 36 that its length chooses.

#include <gmpxx.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include <hugeint.h>
#include "hugeint_access.h"
#include "rounding_oracle.h"
#include "stream_buffers.h"

namespace {

using I = HugeIntAccess;

[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::cerr << "MISMATCH in " << what << ": " << detail << std::endl;
    std::abort();
}

void check(bool ok, const char* what, const std::string& detail = "") {
    if (!ok) fail(what, detail);
}

// The fuzzer's bytes, taken one at a time; past the end every byte reads as 0.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t next() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::string rest() const {
        return std::string(reinterpret_cast<const char*>(data_) + pos_, size_ - pos_);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// ---------------------------------------------------------------------------------------------
// The reader

bool is_digit(int ch) { return ch >= '0' && ch <= '9'; }

// What one read does to the text from `pos` on, by the reader's rules.
struct ModelRead {
    std::string digits;  // significant digits, most significant first
    bool negative = false;
    std::size_t end = 0;     // where the next read starts
    bool hit_end = false;    // the read asked for a character past the end
    bool any_digit = false;  // a digit was read, a leading zero included
};

ModelRead model_read(const std::string& text, std::size_t pos) {
    ModelRead m;
    auto next = [&]() -> int {
        if (pos == text.size()) {
            m.hit_end = true;
            return -1;
        }
        return static_cast<unsigned char>(text[pos++]);
    };
    int ch = next();
    while (ch == ' ' || ch == '\n') ch = next();
    m.negative = ch == '-';
    do {
        if (is_digit(ch)) m.any_digit = true;
        if (is_digit(ch) && !(m.digits.empty() && ch == '0')) m.digits += static_cast<char>(ch);
        ch = next();
    } while (is_digit(ch));
    m.end = pos;
    return m;
}

std::size_t stream_position(std::istream& is) {
    return static_cast<std::size_t>(
        is.rdbuf()->pubseekoff(0, std::ios_base::cur, std::ios_base::in));
}

// Reads `text` number by number and checks each read against the model.
void fuzz_reader(const std::string& text) {
    std::istringstream is(text);
    std::size_t pos = 0;
    for (int reads = 0; !is.eof() && reads < 100000; ++reads) {
        const ModelRead m = model_read(text, pos);
        const HugeInt before(-31337);
        HugeInt v = before;
        is >> v;
        const std::string where = "at offset " + std::to_string(pos);
        check(stream_position(is) == m.end, "characters consumed", where);
        check(is.eof() == m.hit_end, "eofbit", where);
        check(!is.bad(), "badbit", where);
        check(I::is_normal(v), "normal form", where);
        if (m.digits.size() > HugeInt::max_digits) {
            check(is.fail(), "failbit on a number too long", where);
            check(I::sign_flag(v) && I::cells(v) == I::cells(before), "refused target unchanged",
                  where);
            is.clear(is.rdstate() & ~std::ios_base::failbit);
        } else {
            // The input ended before any digit: zero is stored, and failbit says no number was
            // there.
            check(is.fail() == (m.hit_end && !m.any_digit), "failbit", where);
            const std::string expected =
                (m.negative && !m.digits.empty() ? "-" : "") + (m.digits.empty() ? "0" : m.digits);
            check(str(v) == expected, "value read", where + ": not " + expected);
            check(I::sign_flag(v) == m.negative, "sign flag read", where);
        }
        pos = m.end;
    }
    // The unread rest is exactly what the model leaves.
    std::ostringstream rest;
    if (is.rdbuf()->in_avail() > 0) rest << is.rdbuf();
    check(rest.str() == text.substr(pos), "rest of the stream");

    // From a stream that has ended, a read gives zero and fails.
    if (is.eof()) {
        HugeInt v(5);
        is >> v;
        check(is.fail() && v == 0 && !I::sign_flag(v), "read after the end");
    }
}

// Reads `text` number by number in strict mode beside `>> long long` on the same text: the same
// characters consumed and the same stream state, and the same value, wherever the digits fit in a
// long long. Past that, where the long long read overflows, the number is the text it consumed,
// read if it has at most 127 significant digits and refused (failbit, the target unchanged)
// otherwise. A read that fails before the end is followed by skipping one character in both.
void fuzz_strict_reader(const std::string& text) {
    std::istringstream builtin(text);
    std::istringstream is(text);
    is >> hugeint::strict;
    for (int reads = 0; !builtin.eof() && reads < 100000; ++reads) {
        const std::size_t from = stream_position(builtin);
        long long number = 77;
        builtin >> number;
        const HugeInt before(-31337);
        HugeInt v = before;
        is >> v;
        const std::string where = "strict at " + std::to_string(from);
        const std::size_t to = stream_position(builtin);
        check(stream_position(is) == to, "strict: characters consumed", where);
        check(I::is_normal(v), "strict: normal form", where);

        // The characters consumed: whitespace, then a sign and digits, or none.
        std::size_t at = from;
        while (at < to && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        const bool negative = at < to && text[at] == '-';
        if (at < to && (text[at] == '-' || text[at] == '+')) ++at;
        while (at < to && text[at] == '0') ++at;
        const std::string significant = text.substr(at, to - at);

        const bool overflow = builtin.fail() && (number == std::numeric_limits<long long>::max() ||
                                                 number == std::numeric_limits<long long>::min());
        const bool refused =
            builtin.fail() && (!overflow || significant.size() > HugeInt::max_digits);
        const auto expected_state =
            refused ? builtin.rdstate() : builtin.rdstate() & ~std::ios_base::failbit;
        check(is.rdstate() == expected_state, "strict: stream state", where);
        if (refused) {
            check(I::cells(v) == I::cells(before) && I::sign_flag(v), "strict: target unchanged",
                  where);
        } else {
            const std::string expected = (negative && !significant.empty() ? "-" : "") +
                                         (significant.empty() ? std::string("0") : significant);
            check(to_string(v) == expected && (overflow || v == HugeInt(number)), "strict: value",
                  where + ": not " + expected);
            check(I::sign_flag(v) == negative, "strict: sign flag", where);
        }
        if (builtin.fail() && !builtin.eof()) {
            builtin.clear();
            is.clear();
            builtin.ignore();
            is.ignore();
        }
    }
}

// What a read loop in the given mode finds through `buffer`: each value, sign flag and stream
// state, and the rest. A read that fails before the end is followed by skipping one character.
std::string reads_through(std::streambuf& buffer, bool strict) {
    std::istream is(&buffer);
    if (strict) is >> hugeint::strict;
    std::string reads;
    for (int n = 0; !is.eof() && n < 100000; ++n) {
        HugeInt v(-31337);
        is >> v;
        reads += to_string(v);
        reads += static_cast<char>((I::sign_flag(v) ? 'a' : 'A') + is.rdstate());
        if (is.fail() && !is.eof()) {
            is.clear();
            is.ignore();
        }
    }
    is.clear();
    std::ostringstream rest;
    rest << is.rdbuf();
    return reads + "| " + rest.str();
}

// A reading mode reads the same through get areas of another length, or through no get area, as
// through one that holds the whole text: blocks end anywhere in a number. The mode and the
// buffer follow from the text's length; its first 600 characters are enough for that.
void fuzz_stream_buffers(const std::string& all) {
    const std::string text = all.substr(0, 600);
    const bool strict = all.size() % 2 != 0;
    const std::size_t choice = all.size() / 2;
    std::stringbuf whole(text);
    const std::string expected = reads_through(whole, strict);
    const char* const mode = strict ? "strict" : "lenient";
    if (choice % 8 == 0) {
        NoGetArea none(text);
        check(reads_through(none, strict) == expected, "reads through no get area", mode);
    } else {
        PieceBuffer pieces(text, 1 + choice % 41);
        check(reads_through(pieces, strict) == expected, "reads through short get areas", mode);
    }
}

// ---------------------------------------------------------------------------------------------
// The strict conversions

// What from_chars does to the text from `pos` on, by <charconv>'s rules for a signed integer.
struct ModelParse {
    std::errc ec = std::errc();
    std::size_t end = 0;  // where ptr points
    std::string text;     // the value's text, when ec is no error
};

ModelParse model_parse(const std::string& text, std::size_t pos) {
    ModelParse m;
    std::size_t p = pos;
    const bool negative = p < text.size() && text[p] == '-';
    if (negative) ++p;
    const std::size_t digits_at = p;
    while (p < text.size() && is_digit(static_cast<unsigned char>(text[p]))) ++p;
    if (p == digits_at) {
        m.ec = std::errc::invalid_argument;
        m.end = pos;
        return m;
    }
    m.end = p;
    const std::string all = text.substr(digits_at, p - digits_at);
    const std::size_t first = all.find_first_not_of('0');
    const std::string significant = first == std::string::npos ? "" : all.substr(first);
    if (significant.size() > HugeInt::max_digits) {
        m.ec = std::errc::result_out_of_range;
        return m;
    }
    m.text = significant.empty() ? "0" : (negative ? "-" : "") + significant;
    return m;
}

// from_chars at successive places in `text`, each checked against the model; the value then
// goes back through to_chars. Then the string constructor on each line, which must take exactly
// the lines that are one whole number.
void fuzz_parser(const std::string& text) {
    std::size_t pos = 0;
    for (int parses = 0; pos < text.size() && parses < 200; ++parses) {
        const ModelParse m = model_parse(text, pos);
        const std::string where = "from_chars at offset " + std::to_string(pos);
        const HugeInt before(-31337);
        HugeInt v = before;
        const std::from_chars_result r =
            from_chars(text.data() + pos, text.data() + text.size(), v);
        check(r.ec == m.ec, "from_chars error", where);
        check(r.ptr == text.data() + m.end, "from_chars ptr", where);
        if (m.ec != std::errc()) {
            check(I::cells(v) == I::cells(before) && I::sign_flag(v), "from_chars target", where);
            pos = std::max(m.end, pos + 1);
            continue;
        }
        check(I::is_normal(v) && str(v) == m.text, "from_chars value", where + ": not " + m.text);
        check(I::sign_flag(v) == (text[pos] == '-'), "from_chars sign flag", where);
        char out[1 + HugeInt::max_digits];
        const std::to_chars_result w = to_chars(out, out + sizeof out, v);
        check(w.ec == std::errc() && std::string(out, w.ptr) == m.text, "to_chars", where);
        const auto short_by_one = static_cast<std::size_t>(w.ptr - out) - 1;
        const std::to_chars_result tight = to_chars(out, out + short_by_one, v);
        check(tight.ec == std::errc::value_too_large && tight.ptr == out + short_by_one,
              "to_chars too short", where);
        check(to_string(v) == m.text, "to_string", where);
        pos = m.end;
    }

    std::size_t start = 0;
    for (int lines = 0; start <= text.size() && lines < 20; ++lines) {
        std::size_t stop = text.find('\n', start);
        if (stop == std::string::npos) stop = text.size();
        const std::string line = text.substr(start, stop - start);
        const ModelParse m = model_parse(line, 0);
        const bool whole = m.end == line.size() && m.ec != std::errc::invalid_argument;
        const std::string where = "string constructor on \"" + line.substr(0, 40) + "\"";
        try {
            const HugeInt v(line);
            check(whole && m.ec == std::errc() && str(v) == m.text, "string constructor", where);
        } catch (const std::invalid_argument&) {
            check(!whole, "string constructor refused a number", where);
        } catch (const std::overflow_error&) {
            check(whole && m.ec == std::errc::result_out_of_range, "string constructor overflow",
                  where);
        }
        start = stop + 1;
    }
}

// ---------------------------------------------------------------------------------------------
// Arithmetic

int digit_count(const mpz_class& v) {
    const std::string text = mpz_class(abs(v)).get_str();
    return text == "0" ? 0 : static_cast<int>(text.size());
}

// from_chars in base `base` at successive places in `text`, by <charconv>'s rules: an optional
// '-', then the digits of the base in either case; ptr past them; no digit, invalid_argument with
// ptr at the start; more than 127 decimal digits, result_out_of_range; the value as GMP reads
// the same digits. Each value read goes back through to_chars in the base, as GMP writes it.
void fuzz_radix_parser(const std::string& text, int base) {
    const auto digit_of = [base](char c) {
        const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : std::isalpha(static_cast<unsigned char>(c))
                          ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                          : 99;
        return v < base;
    };
    std::size_t pos = 0;
    for (int parses = 0; pos < text.size() && parses < 100; ++parses) {
        std::size_t p = pos;
        const bool negative = text[p] == '-';
        if (negative) ++p;
        const std::size_t digits_at = p;
        while (p < text.size() && digit_of(text[p])) ++p;
        const std::string where = "base " + std::to_string(base) + " at " + std::to_string(pos);
        const HugeInt before(-31337);
        HugeInt v = before;
        const std::from_chars_result r =
            from_chars(text.data() + pos, text.data() + text.size(), v, base);
        if (p == digits_at) {
            check(r.ec == std::errc::invalid_argument && r.ptr == text.data() + pos,
                  "from_chars in a base: no digit", where);
            check(v == before, "from_chars in a base: target", where);
            ++pos;
            continue;
        }
        check(r.ptr == text.data() + p, "from_chars in a base: ptr", where);
        mpz_class exact;
        const std::string digits = text.substr(digits_at, p - digits_at);
        check(mpz_set_str(exact.get_mpz_t(), digits.c_str(), base) == 0, "GMP read", where);
        if (negative) exact = -exact;
        if (digit_count(exact) > HugeInt::max_digits) {
            check(r.ec == std::errc::result_out_of_range && v == before,
                  "from_chars in a base: out of range", where);
        } else {
            check(r.ec == std::errc() && str(v) == exact.get_str(), "from_chars in a base: value",
                  where + ": not " + exact.get_str());
            check(I::is_normal(v) && I::sign_flag(v) == negative, "from_chars in a base: form",
                  where);
            check(to_string(v, base) == exact.get_str(base), "to_string in a base", where);
        }
        pos = p;
    }
}

// Decimal text of a value whose length and digits come from the fuzzer's bytes. Lengths near
// 0, 63 and 127 are favoured, and digits may come in long runs of 9s and 0s, so that carries and
// borrows run through many cells. A zero is "-" or "0", for either sign flag.
std::string number_text(Bytes& in) {
    const int choice = in.next();
    int length = 0;
    switch (choice % 5) {
        case 0:
            length = choice / 5 % 4;
            break;
        case 1:
            length = 60 + choice / 5 % 7;
            break;
        case 2:
            length = 124 + choice / 5 % 5;
            break;
        case 3:  // at a limb's edge: 8k - 1, 8k and 8k + 1 digits
            length = 8 * (1 + choice / 5 % 16) - 1 + in.next() % 3;
            break;
        default:
            length = in.next() % 129;
            break;
    }
    const int style = in.next();
    const bool negative = style & 1;
    std::string text = negative ? "-" : "";
    if (length == 0) return negative ? text : "0";
    for (int i = 0; i < length; ++i) {
        int d = in.next() % 10;
        if (style & 2) d = 9;  // all nines ...
        if (style & 4) d = 0;  // ... or all zeros, under a leading digit ...
        if ((style & 8) && i % 8 == 7) d = in.next() % 10;  // ... with a few digits mixed in
        if (i == 0 && d == 0) d = 1 + in.next() % 9;
        text += static_cast<char>('0' + d);
    }
    return text;
}

int int_operand(Bytes& in) {
    const int choice = in.next();
    switch (choice % 4) {
        case 0:
            return choice / 4 % 21 - 10;
        case 1:
            return choice / 4 % 2 ? std::numeric_limits<int>::max()
                                  : std::numeric_limits<int>::min();
        default: {
            std::uint32_t u = 0;
            for (int i = 0; i < 4; ++i) u = u << 8 | in.next();
            return static_cast<int>(u);
        }
    }
}

struct Operand {
    HugeInt value;
    mpz_class exact;
};

// The text read into a HugeInt and a GMP integer; one of more than 127 digits must be refused.
bool read_operand(const std::string& text, Operand& out) {
    std::istringstream is(text);
    const HugeInt before(7);
    HugeInt v = before;
    is >> v;
    const std::string digits = text[0] == '-' ? text.substr(1) : text;
    if (digits.size() > HugeInt::max_digits) {
        check(is.fail() && v == before, "long operand refused", text);
        return false;
    }
    // No digit at all ("-" or ""): zero, and failbit, since the input ended before a digit.
    check(is.fail() == digits.empty() && str(v) == (digits.empty() ? "0" : text), "operand read",
          text);
    out.value = v;
    out.exact = mpz_class(text == "-" ? "0" : text);
    return true;
}

// Checks one arithmetic result: the exact value and a normal form when it fits, the overflow
// error when it does not. `zero_flag` is the sign flag a zero result must carry.
template <typename Compute>
void check_result(const char* what, Compute compute, const mpz_class& exact, bool zero_flag,
                  const std::string& operands) {
    if (digit_count(exact) > HugeInt::max_digits) {
        try {
            const HugeInt ignored = compute();
            fail(what, "no overflow error for " + operands + " = " + str(ignored));
        } catch (const std::overflow_error&) {
        }
        return;
    }
    HugeInt v;
    try {
        v = compute();
    } catch (const std::overflow_error&) {
        fail(what, "overflow error for " + operands);
    }
    check(I::is_normal(v), what, "not in normal form: " + operands);
    check(str(v) == exact.get_str(), what, operands + " = " + str(v) + ", not " + exact.get_str());
    const bool flag = exact == 0 ? zero_flag : exact < 0;
    check(I::sign_flag(v) == flag, what, "sign flag of " + operands);
}

// A compound assignment: as its operator when the result fits; its target unchanged when not.
template <typename Assign>
void check_in_place(const char* what, const Operand& a, Assign assign, const mpz_class& exact,
                    bool zero_flag, const std::string& operands) {
    HugeInt target = a.value;
    try {
        HugeInt& ref = assign(target);
        check(&ref == &target, what, "does not return its target");
    } catch (const std::overflow_error&) {
        check(target == a.value && I::sign_flag(target) == I::sign_flag(a.value), what,
              "target changed by a failed operation: " + operands);
    }
    check_result(
        what,
        [&] {
            HugeInt t = a.value;
            assign(t);
            return t;
        },
        exact, zero_flag, operands);
}

BOOL expected_truth(bool holds) { return holds ? -1 : 0; }

// a / b, a % b, div(a, b), /= and %=: the quotient and remainder GMP gives by truncation; for a
// zero divisor, std::domain_error from each and the target of /= and %= unchanged.
void check_division(const Operand& a, const HugeInt& b, const mpz_class& exact_b,
                    const std::string& operands) {
    const bool fa = I::sign_flag(a.value);
    if (exact_b == 0) {
        const auto refused = [&](const char* what, auto compute) {
            try {
                compute();
                fail(what, "no domain error for a zero divisor: " + operands);
            } catch (const std::domain_error&) {
            }
        };
        refused("/", [&] { return a.value / b; });
        refused("%", [&] { return a.value % b; });
        refused("div", [&] { return div(a.value, b).quot; });
        HugeInt target = a.value;
        refused("/=", [&] { return target /= b; });
        refused("%=", [&] { return target %= b; });
        check(I::cells(target) == I::cells(a.value) && I::sign_flag(target) == fa,
              "target of a division by zero changed", operands);
        return;
    }
    const bool fq = fa != I::sign_flag(b);
    const mpz_class q = a.exact / exact_b;
    const mpz_class r = a.exact % exact_b;
    check_result(
        "/", [&] { return a.value / b; }, q, fq, operands);
    check_result(
        "%", [&] { return a.value % b; }, r, fa, operands);
    check_result(
        "div quot", [&] { return div(a.value, b).quot; }, q, fq, operands);
    check_result(
        "div rem", [&] { return div(a.value, b).rem; }, r, fa, operands);
    check_in_place(
        "/=", a, [&](HugeInt& t) -> HugeInt& { return t /= b; }, q, fq, operands);
    check_in_place(
        "%=", a, [&](HugeInt& t) -> HugeInt& { return t %= b; }, r, fa, operands);
}

// pow(a, e) for an exponent from 0 to 254, or the largest exponent there is. A zero power has the
// flag multiplication gives it: that of the base for an odd exponent, clear for an even one.
void check_pow(const Operand& a, int choice, const std::string& operands) {
    const unsigned long long e =
        choice == 255 ? ULLONG_MAX : static_cast<unsigned long long>(choice);
    const std::string what = operands + ", exponent " + std::to_string(e);
    const bool zero_flag = I::sign_flag(a.value) && (e & 1U) != 0;
    if (e == ULLONG_MAX && abs(a.exact) >= 2) {  // far past the capacity, and GMP's reach
        try {
            static_cast<void>(pow(a.value, e));
            fail("pow", "no overflow error for " + what);
        } catch (const std::overflow_error&) {
        }
        return;
    }
    mpz_class exact;
    mpz_pow_ui(exact.get_mpz_t(), a.exact.get_mpz_t(), e == ULLONG_MAX ? 3 : e);  // odd, as e
    check_result(
        "pow", [&] { return pow(a.value, e); }, exact, zero_flag, what);
}

// ckd_add, ckd_sub and ckd_mul: false and the exact result when it fits, with the flag its
// operator gives a zero; true and the target unchanged when it does not.
template <typename Checked>
void check_checked(const char* what, Checked checked, const mpz_class& exact, bool zero_flag,
                   const std::string& operands) {
    const HugeInt before(-4242);
    HugeInt result = before;
    const bool overflow = checked(&result);
    if (digit_count(exact) > HugeInt::max_digits) {
        check(overflow && result == before, what, "no overflow reported for " + operands);
        return;
    }
    check(!overflow && I::is_normal(result) && str(result) == exact.get_str(), what, operands);
    check(I::sign_flag(result) == (exact == 0 ? zero_flag : exact < 0), what,
          "sign flag of " + operands);
}

// The conversion to F is correctly rounded: no representable value lies nearer the exact one,
// and of two as near the one with an even mantissa; past the range, infinity of the sign; +0.0
// for zero.
template <typename F>
void check_floating(const Operand& a, const std::string& operands) {
    const std::string fault = rounding_fault(a.exact, static_cast<F>(a.value));
    check(fault.empty(), "floating conversion", operands + ": " + fault);
}

void fuzz_modular(const Operand& a, const Operand& b, Bytes& in);

// ---------------------------------------------------------------------------------------------
// Rounded division, sign and parity, factorial and binomial, roots

// `compute` throws std::domain_error.
template <typename Compute>
void check_domain_error(const char* what, Compute compute, const std::string& operands) {
    try {
        static_cast<void>(compute());
        fail(what, "no domain error for " + operands);
    } catch (const std::domain_error&) {
    }
}

// The rounded divisions against GMP's floor and ceiling (the Euclidean one as the floor for a
// positive divisor and the ceiling for a negative one), sgn and parity, factorial and binomial
// against mpz_fac_ui and mpz_bin_ui, and the roots against mpz_rootrem, mpz_sqrtrem and
// mpz_perfect_square_p. Every zero result has its sign flag clear.
void fuzz_rounding_roots(Bytes& in, const Operand& a, const Operand& b, const std::string& ab) {
    if (b.exact == 0) {
        check_domain_error(
            "div_floor", [&] { return div_floor(a.value, b.value); }, ab);
        check_domain_error(
            "div_ceil", [&] { return div_ceil(a.value, b.value); }, ab);
        check_domain_error(
            "div_euclid", [&] { return div_euclid(a.value, b.value); }, ab);
        check_domain_error(
            "mod", [&] { return hugeint::mod(a.value, b.value); }, ab);
    } else {
        mpz_class fq, fr, cq, cr;
        mpz_fdiv_qr(fq.get_mpz_t(), fr.get_mpz_t(), a.exact.get_mpz_t(), b.exact.get_mpz_t());
        mpz_cdiv_qr(cq.get_mpz_t(), cr.get_mpz_t(), a.exact.get_mpz_t(), b.exact.get_mpz_t());
        const bool positive = b.exact > 0;
        check_result(
            "div_floor quot", [&] { return div_floor(a.value, b.value).quot; }, fq, false, ab);
        check_result(
            "div_floor rem", [&] { return div_floor(a.value, b.value).rem; }, fr, false, ab);
        check_result(
            "div_ceil quot", [&] { return div_ceil(a.value, b.value).quot; }, cq, false, ab);
        check_result(
            "div_ceil rem", [&] { return div_ceil(a.value, b.value).rem; }, cr, false, ab);
        check_result(
            "div_euclid quot", [&] { return div_euclid(a.value, b.value).quot; },
            positive ? fq : cq, false, ab);
        check_result(
            "div_euclid rem", [&] { return div_euclid(a.value, b.value).rem; }, positive ? fr : cr,
            false, ab);
        check_result(
            "mod", [&] { return hugeint::mod(a.value, b.value); }, positive ? fr : cr, false, ab);
    }
    check(sgn(a.value) == sgn(a.exact), "sgn", ab);
    check(is_even(a.value) == mpz_even_p(a.exact.get_mpz_t()), "is_even", ab);
    check(is_odd(a.value) == mpz_odd_p(a.exact.get_mpz_t()), "is_odd", ab);

    // n! for n from 0 to 89 (past 84 an overflow), and C(a, k) for k from 0 to 255.
    const unsigned n = in.next() % 90;
    mpz_class fact;
    mpz_fac_ui(fact.get_mpz_t(), n);
    check_result(
        "factorial", [&] { return hugeint::factorial(n); }, fact, false, std::to_string(n));
    const unsigned k = in.next();
    mpz_class choose;
    mpz_bin_ui(choose.get_mpz_t(), a.exact.get_mpz_t(), k);
    check_result(
        "binomial", [&] { return binomial(a.value, k); }, choose, false,
        ab + " choose " + std::to_string(k));

    // Roots of orders 1 to 12, around 421 and one past every limit; an even order of a negative
    // value is refused.
    const int pick = in.next();
    const unsigned long order = pick % 16 < 12   ? 1UL + static_cast<unsigned long>(pick % 16)
                                : pick % 16 < 15 ? 409UL + static_cast<unsigned long>(pick % 16)
                                                 : 100000UL + static_cast<unsigned long>(pick % 2);
    const std::string ak = ab + ", order " + std::to_string(order);
    if (a.exact < 0 && order % 2 == 0) {
        check_domain_error(
            "iroot", [&] { return iroot(a.value, order); }, ak);
        check_domain_error(
            "irootrem", [&] { return irootrem(a.value, order).root; }, ak);
    } else {
        mpz_class root, rem;
        mpz_rootrem(root.get_mpz_t(), rem.get_mpz_t(), a.exact.get_mpz_t(), order);
        check_result(
            "iroot", [&] { return iroot(a.value, order); }, root, false, ak);
        check_result(
            "irootrem root", [&] { return irootrem(a.value, order).root; }, root, false, ak);
        check_result(
            "irootrem rem", [&] { return irootrem(a.value, order).rem; }, rem, false, ak);
    }
    if (a.exact < 0) {
        check_domain_error(
            "isqrtrem", [&] { return isqrtrem(a.value).root; }, ab);
        check(!is_perfect_square(a.value), "is_perfect_square of a negative value", ab);
        return;
    }
    mpz_class root, rem;
    mpz_sqrtrem(root.get_mpz_t(), rem.get_mpz_t(), a.exact.get_mpz_t());
    check_result(
        "isqrtrem root", [&] { return isqrtrem(a.value).root; }, root, false, ab);
    check_result(
        "isqrtrem rem", [&] { return isqrtrem(a.value).rem; }, rem, false, ab);
    check(is_perfect_square(a.value) == (mpz_perfect_square_p(a.exact.get_mpz_t()) != 0),
          "is_perfect_square", ab);
    // The square of a's root, and one either side: the squares the residue tests must pass.
    const mpz_class square = root * root + (in.next() % 3) - 1;
    if (square >= 0) {
        check(is_perfect_square(HugeInt(square.get_str())) ==
                  (mpz_perfect_square_p(square.get_mpz_t()) != 0),
              "is_perfect_square near a square", square.get_str());
    }
}

// The binary view of a and b: text in a base the bytes choose, bytes of a length they choose in
// both orders and kinds, and the bitwise operators and bit functions, all against GMP. Two's
// complement in n bytes is formed from the magnitude, as 2^(8n) + v for v < 0.
void fuzz_binary_view(const Operand& a, const Operand& b, Bytes& in, const std::string& ab) {
    const int choice = in.next();
    const int base = 2 + choice % 35;
    const std::string text = to_string(a.value, base);
    check(text == a.exact.get_str(base), "to_string in a base",
          ab + " in base " + std::to_string(base));
    char out[1 + 422];
    const std::to_chars_result w = to_chars(out, out + text.size() - 1, a.value, base);
    check(w.ec == std::errc::value_too_large && w.ptr == out + text.size() - 1,
          "to_chars in a base, one short", ab);
    HugeInt back(9);
    const std::from_chars_result r = from_chars(text.data(), text.data() + text.size(), back, base);
    check(r.ec == std::errc() && r.ptr == text.data() + text.size() && back == a.value,
          "from_chars in a base, back", ab);
    const int bad = choice & 1 ? 37 + choice : 1 - choice % 3;  // outside 2 to 36
    check(to_chars(out, out + sizeof out, a.value, bad).ec == std::errc::invalid_argument &&
              from_chars(text.data(), text.data() + text.size(), back, bad).ec ==
                  std::errc::invalid_argument,
          "a base outside 2 to 36", std::to_string(bad));

    const int n = in.next() % 64;
    for (const hugeint::byte_order order :
         {hugeint::byte_order::big_endian, hugeint::byte_order::little_endian}) {
        for (const hugeint::byte_sign sign :
             {hugeint::byte_sign::unsigned_magnitude, hugeint::byte_sign::twos_complement}) {
            const bool twos = sign == hugeint::byte_sign::twos_complement;
            std::string bytes(static_cast<std::size_t>(n), '\x5a');
            auto* const first = reinterpret_cast<unsigned char*>(&bytes[0]);
            const std::errc ec = to_bytes(first, first + n, a.value, order, sign);
            mpz_class power;
            mpz_ui_pow_ui(power.get_mpz_t(), 2, 8UL * static_cast<unsigned long>(n));
            const mpz_class stored = a.exact < 0 ? mpz_class(power + a.exact) : a.exact;
            mpz_class half;
            mpz_fdiv_q_2exp(half.get_mpz_t(), power.get_mpz_t(), 1);
            // Zero fits any number of bytes, none included.
            const bool fits = a.exact == 0 || (twos ? a.exact >= -half && a.exact < half
                                                    : a.exact >= 0 && a.exact < power);
            const int length = byte_length(a.value, sign);
            check(fits == (length >= 0 && length <= n), "byte_length", ab);
            if (!fits) {
                check(ec == std::errc::value_too_large &&
                          bytes == std::string(static_cast<std::size_t>(n), '\x5a'),
                      "to_bytes too large, nothing written", ab);
                continue;
            }
            check(ec == std::errc(), "to_bytes", ab);
            std::string expected(static_cast<std::size_t>(n), '\0');
            std::size_t count = 0;
            std::string raw(static_cast<std::size_t>(n) + 1, '\0');
            mpz_export(&raw[0], &count, -1, 1, 0, 0, stored.get_mpz_t());
            for (std::size_t i = 0; i < count; ++i) {
                expected[order == hugeint::byte_order::little_endian ? i : n - 1 - i] = raw[i];
            }
            check(bytes == expected, "to_bytes against mpz_export", ab);
            HugeInt read(3);
            check(from_bytes(first, first + n, read, order, sign) == std::errc() &&
                      read == a.value && I::is_normal(read),
                  "from_bytes back", ab);
        }
    }

    const auto check_bits = [&](const char* what, auto compute, const mpz_class& exact) {
        check_result(what, compute, exact, false, ab);
    };
    mpz_class r_exact;
    mpz_and(r_exact.get_mpz_t(), a.exact.get_mpz_t(), b.exact.get_mpz_t());
    check_bits(
        "&", [&] { return a.value & b.value; }, r_exact);
    mpz_ior(r_exact.get_mpz_t(), a.exact.get_mpz_t(), b.exact.get_mpz_t());
    check_bits(
        "|", [&] { return a.value | b.value; }, r_exact);
    check_in_place(
        "|=", a, [&](HugeInt& t) -> HugeInt& { return t |= b.value; }, r_exact, false, ab);
    mpz_xor(r_exact.get_mpz_t(), a.exact.get_mpz_t(), b.exact.get_mpz_t());
    check_bits(
        "^", [&] { return a.value ^ b.value; }, r_exact);
    mpz_com(r_exact.get_mpz_t(), a.exact.get_mpz_t());
    check_bits(
        "~", [&] { return ~a.value; }, r_exact);
    const int shift = in.next() * 2 - 20;  // -20 to 490
    if (shift < 0) {
        try {
            static_cast<void>(a.value << shift);
            fail("<<", "no domain error for a negative count");
        } catch (const std::domain_error&) {
        }
    } else {
        const auto count = static_cast<mp_bitcnt_t>(shift);
        mpz_mul_2exp(r_exact.get_mpz_t(), a.exact.get_mpz_t(), count);
        check_in_place(
            "<<=", a, [&](HugeInt& t) -> HugeInt& { return t <<= shift; }, r_exact, false, ab);
        mpz_fdiv_q_2exp(r_exact.get_mpz_t(), a.exact.get_mpz_t(), count);
        check_bits(
            ">>", [&] { return a.value >> shift; }, r_exact);
        check(test_bit(a.value, shift) == (mpz_tstbit(a.exact.get_mpz_t(), count) != 0), "test_bit",
              ab + " bit " + std::to_string(shift));
    }
    const mpz_class m = abs(a.exact);
    check(bit_width(a.value) == (m == 0 ? 0 : static_cast<int>(mpz_sizeinbase(m.get_mpz_t(), 2))),
          "bit_width", ab);
    check(popcount(a.value) == static_cast<int>(mpz_popcount(m.get_mpz_t())), "popcount", ab);
    check(countr_zero(a.value) == (m == 0 ? -1 : static_cast<int>(mpz_scan1(m.get_mpz_t(), 0))),
          "countr_zero", ab);
}

void fuzz_arithmetic(Bytes& in) {
    Operand a;
    Operand b;
    const bool a_fits = read_operand(number_text(in), a);
    const bool b_fits = read_operand(number_text(in), b);
    if (!a_fits || !b_fits) return;
    const int k = int_operand(in);
    const std::string ab = str(a.value) + (I::sign_flag(a.value) ? "(-)" : "") + " and " +
                           str(b.value) + (I::sign_flag(b.value) ? "(-)" : "");
    const bool fa = I::sign_flag(a.value);
    const bool fb = I::sign_flag(b.value);

    // A zero sum has the flag of the left operand; a zero product the exclusive or of both.
    check_result(
        "+", [&] { return a.value + b.value; }, a.exact + b.exact, fa, ab);
    check_result(
        "-", [&] { return a.value - b.value; }, a.exact - b.exact, fa, ab);
    check_result(
        "*", [&] { return a.value * b.value; }, a.exact * b.exact, fa != fb, ab);
    check_result(
        "unary -", [&] { return -a.value; }, -a.exact, !fa, ab);
    check_result(
        "abs", [&] { return abs(a.value); }, abs(a.exact), false, ab);
    check_in_place(
        "+=", a, [&](HugeInt& t) -> HugeInt& { return t += b.value; }, a.exact + b.exact, fa, ab);
    check_in_place(
        "-=", a, [&](HugeInt& t) -> HugeInt& { return t -= b.value; }, a.exact - b.exact, fa, ab);
    const std::string ak = ab + " by " + std::to_string(k);
    check_in_place(
        "*= int", a, [&](HugeInt& t) -> HugeInt& { return t *= k; }, a.exact* mpz_class(k),
        fa != (k <= 0), ak);

    // A zero quotient has the exclusive or of the flags, a zero remainder the dividend's.
    check_division(a, b.value, b.exact, ab);
    // Dividends next to a multiple of b: a * b + d for d = -1, 0, b - 1 or b, where a quotient
    // limb estimated one off either way must be put right.
    if (b.exact != 0) {
        const int pick = in.next() % 4;
        const mpz_class near = a.exact * b.exact + (pick == 0   ? mpz_class(-1)
                                                    : pick == 1 ? mpz_class(0)
                                                    : pick == 2 ? mpz_class(b.exact - 1)
                                                                : b.exact);
        Operand c;
        const std::string near_text = near.get_str();
        const std::string near_digits = near < 0 ? near_text.substr(1) : near_text;
        if (near_digits.size() <= HugeInt::max_digits && read_operand(near_text, c)) {
            check_division(c, b.value, b.exact, str(c.value) + " and " + str(b.value));
        }
    }
    check_division(a, HugeInt(k), mpz_class(k), ak);
    check_pow(a, in.next(), ab);
    mpz_class g;
    mpz_gcd(g.get_mpz_t(), a.exact.get_mpz_t(), b.exact.get_mpz_t());
    check_result(
        "gcd", [&] { return gcd(a.value, b.value); }, g, false, ab);

    check_checked(
        "ckd_add", [&](HugeInt* r) { return ckd_add(r, a.value, b.value); }, a.exact + b.exact, fa,
        ab);
    check_checked(
        "ckd_sub", [&](HugeInt* r) { return ckd_sub(r, a.value, b.value); }, a.exact - b.exact, fa,
        ab);
    check_checked(
        "ckd_mul", [&](HugeInt* r) { return ckd_mul(r, a.value, b.value); }, a.exact * b.exact,
        fa != fb, ab);
    check_checked(
        "ckd_mul int", [&](HugeInt* r) { return ckd_mul(r, a.value, k); }, a.exact * mpz_class(k),
        fa != (k <= 0), ak);
    check_floating<float>(a, ab);
    check_floating<double>(a, ab);
    check_floating<long double>(a, ab);

    // Comparisons answer -1 for true, except that > answers 1 when a non-negative left value
    // decides it.
    const int c = cmp(a.exact, b.exact);
    check((a.value == b.value) == expected_truth(c == 0), "==", ab);
    check((a.value < b.value) == expected_truth(c < 0), "<", ab);
    check((a.value <= b.value) == expected_truth(c <= 0), "<=", ab);
    check((a.value >= b.value) == expected_truth(c >= 0), ">=", ab);
    const BOOL greater = c > 0 ? (a.exact > 0 ? 1 : -1) : 0;
    check((a.value > b.value) == greater, ">", ab);
    check((a.value < k) == expected_truth(a.exact < k), "< int", ak);
    check((a.value == k) == expected_truth(a.exact == k), "== int", ak);
    check(a.value == a.value && b.value == HugeInt(b.value), "== itself", ab);
    fuzz_binary_view(a, b, in, ab);

    // The modular work costs many times the rest: one input in four.
    if (in.next() % 4 == 0) fuzz_modular(a, b, in);

    fuzz_rounding_roots(in, a, b, ab);
}

// ---------------------------------------------------------------------------------------------
// Modular arithmetic and primes

// Whether `compute` throws std::domain_error.
template <typename Compute>
bool domain_error_from(Compute compute) {
    try {
        static_cast<void>(compute());
    } catch (const std::domain_error&) {
        return true;
    }
    return false;
}

// GMP's answer, for n >= 2; below 2 the answer here is false (GMP calls -7 prime).
bool gmp_prime(const mpz_class& n) { return n >= 2 && mpz_probab_prime_p(n.get_mpz_t(), 30) != 0; }

// mulmod, powm (b as the exponent), invert, jacobi and kronecker of a and b modulo m; gcdext of a
// and b; is_prime of a, and for some next_prime and prev_prime of a. Every residue
// lies in [0, |m|), and every result is GMP's.
void fuzz_modular(const Operand& a, const Operand& b, Bytes& in) {
    Operand m;
    if (!read_operand(number_text(in), m)) return;
    const std::string abm = str(a.value) + ", " + str(b.value) + " mod " + str(m.value);
    const mpz_class am = abs(m.exact);
    auto check_residue = [&](const char* what, const HugeInt& v, const mpz_class& exact) {
        check(I::is_normal(v) && str(v) == exact.get_str() && !(I::sign_flag(v) && v != 0), what,
              abm + " = " + str(v) + ", not " + exact.get_str());
    };
    if (m.exact == 0) {
        check(domain_error_from([&] { return mulmod(a.value, b.value, m.value); }), "mulmod 0",
              abm);
        check(domain_error_from([&] { return powm(a.value, b.value, m.value); }), "powm 0", abm);
        check(domain_error_from([&] { return invert(a.value, m.value); }), "invert 0", abm);
    } else {
        mpz_class product = a.exact * b.exact;
        mpz_mod(product.get_mpz_t(), product.get_mpz_t(), am.get_mpz_t());
        check_residue("mulmod", mulmod(a.value, b.value, m.value), product);
        mpz_class inverse;
        const bool invertible =
            am == 1 || mpz_invert(inverse.get_mpz_t(), a.exact.get_mpz_t(), am.get_mpz_t()) != 0;
        if (am == 1) inverse = 0;
        if (invertible) {
            check_residue("invert", invert(a.value, m.value), inverse);
        } else {
            check(domain_error_from([&] { return invert(a.value, m.value); }), "invert none", abm);
        }
        if (b.exact < 0 && !invertible) {
            check(domain_error_from([&] { return powm(a.value, b.value, m.value); }), "powm none",
                  abm);
        } else {
            mpz_class power;
            const mpz_class base = b.exact < 0 ? inverse : a.exact;
            const mpz_class exponent = abs(b.exact);
            mpz_powm(power.get_mpz_t(), base.get_mpz_t(), exponent.get_mpz_t(), am.get_mpz_t());
            check_residue("powm", powm(a.value, b.value, m.value), power);
        }
    }
    check(kronecker(a.value, m.value) == mpz_kronecker(a.exact.get_mpz_t(), m.exact.get_mpz_t()),
          "kronecker", abm);
    if (m.exact > 0 && mpz_odd_p(m.exact.get_mpz_t()) != 0) {
        check(jacobi(a.value, m.value) == mpz_jacobi(a.exact.get_mpz_t(), m.exact.get_mpz_t()),
              "jacobi", abm);
    } else {
        check(domain_error_from([&] { return jacobi(a.value, m.value); }), "jacobi refused", abm);
    }

    const auto [g, s, t] = gcdext(a.value, b.value);
    mpz_class exact_g;
    mpz_gcd(exact_g.get_mpz_t(), a.exact.get_mpz_t(), b.exact.get_mpz_t());
    check(I::is_normal(g) && I::is_normal(s) && I::is_normal(t), "gcdext normal form", abm);
    const mpz_class gs(str(s));
    const mpz_class gt(str(t));
    check(str(g) == exact_g.get_str() && a.exact * gs + b.exact * gt == exact_g, "gcdext", abm);
    const mpz_class twice = 2 * exact_g;
    check(exact_g == 0 ? gs == 0 && gt == 0
                       : twice * abs(gs) <= std::max(twice, mpz_class(abs(b.exact))) &&
                             twice * abs(gt) <= std::max(twice, mpz_class(abs(a.exact))),
          "gcdext cofactor bounds", abm + ": " + str(s) + ", " + str(t));

    check(is_prime(a.value) == gmp_prime(a.exact), "is_prime", str(a.value));
    // A search tests a hundred numbers or more at 127 digits: one input in four, and those of
    // up to 40 digits.
    if (in.next() % 4 != 0 || a.value.length() > 40) return;
    mpz_class next = 2;
    if (a.exact >= 2) mpz_nextprime(next.get_mpz_t(), a.exact.get_mpz_t());
    check_result(
        "next_prime", [&] { return next_prime(a.value); }, next, false, str(a.value));
    if (a.exact <= 2) {
        check(domain_error_from([&] { return prev_prime(a.value); }), "prev_prime refused",
              str(a.value));
        return;
    }
    const HugeInt before = prev_prime(a.value);
    const mpz_class exact_before(str(before));
    mpz_class after;
    mpz_nextprime(after.get_mpz_t(), exact_before.get_mpz_t());
    check(I::is_normal(before) && exact_before < a.exact && gmp_prime(exact_before) &&
              after >= a.exact,
          "prev_prime", str(a.value) + " gave " + str(before));
}

void fuzz_int_constructor(Bytes& in) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u = u << 8 | in.next();
    const int i = static_cast<int>(u);
    const HugeInt v(i);
    check(I::is_normal(v), "HugeInt(int) normal form", std::to_string(i));
    check(str(v) == std::to_string(i), "HugeInt(int)", std::to_string(i) + " gave " + str(v));
    check(I::sign_flag(v) == (i <= 0), "HugeInt(int) sign flag", std::to_string(i));
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming): the entry point libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    switch (in.next() % 3) {
        case 0:
            fuzz_reader(in.rest());
            fuzz_strict_reader(in.rest());
            fuzz_stream_buffers(in.rest());
            fuzz_parser(in.rest());
            fuzz_radix_parser(in.rest(), 2 + static_cast<int>(in.rest().size() % 35));
            break;
        case 1:
            fuzz_arithmetic(in);
            break;
        default:
            fuzz_int_constructor(in);
            break;
    }
    return 0;
}
