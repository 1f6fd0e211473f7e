#include "hugeint.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <stdexcept>

namespace {

[[noreturn]] void throw_overflow() {
    throw std::overflow_error("HugeInt: result has more than 127 digits");
}

// The comparisons answer -1 for true. `operator>` answers with the sign flag itself where a set
// flag decides (-1), and with 1 where a value being non-negative decides.
constexpr BOOL yes = -1;
constexpr BOOL no = 0;
BOOL if_negative(unsigned sign) { return sign ? yes : no; }
BOOL if_non_negative(unsigned sign) { return sign ? no : 1; }

bool is_digit(int ch) { return ch >= '0' && ch <= '9'; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction, digits and sign

namespace {

// The magnitude of a signed value in unsigned arithmetic, so that the most negative value is
// exact too.
template <typename I>
unsigned long long magnitude_of(I i) {
    const auto u = static_cast<unsigned long long>(i);
    return i < 0 ? 0ULL - u : u;
}

}  // namespace

HugeInt::HugeInt(unsigned long long magnitude, bool negative) noexcept
    : ndigits(0), sign(negative) {
    int count = 0;
    for (; magnitude != 0; magnitude /= 10) {
        digit[count++] = static_cast<signed char>(magnitude % 10);
    }
    ndigits = count;
}

HugeInt::HugeInt(int i) noexcept : HugeInt(magnitude_of(i), i <= 0) {}
HugeInt::HugeInt(long i) noexcept : HugeInt(magnitude_of(i), i <= 0) {}
HugeInt::HugeInt(long long i) noexcept : HugeInt(magnitude_of(i), i <= 0) {}
HugeInt::HugeInt(unsigned i) noexcept : HugeInt(static_cast<unsigned long long>(i), false) {}
HugeInt::HugeInt(unsigned long i) noexcept : HugeInt(static_cast<unsigned long long>(i), false) {}
HugeInt::HugeInt(unsigned long long i) noexcept : HugeInt(i, false) {}

bool HugeInt::magnitude_within(unsigned long long limit,
                               unsigned long long& magnitude) const noexcept {
    unsigned long long value = 0;
    for (int i = ndigits - 1; i >= 0; --i) {
        // value * 10 + digit <= limit, checked without overflowing.
        const auto d = static_cast<unsigned long long>(static_cast<unsigned char>(digit[i]));
        if (value > limit / 10) return false;
        value *= 10;
        if (d > limit - value) return false;
        value += d;
    }
    magnitude = value;
    return true;
}

inline void HugeInt::add_digit(int dig) {
    if (ndigits == max_digits) throw_overflow();
    digit[ndigits] = static_cast<signed char>(dig);
    ndigits = ndigits + 1;
}

void HugeInt::trim() noexcept {
    while (ndigits > 0 && digit[ndigits - 1] == 0) ndigits = ndigits - 1;
}

HugeInt abs(const HugeInt& hi) noexcept {
    HugeInt result(hi);
    result.sign = 0;
    return result;
}

HugeInt HugeInt::operator-() const noexcept {
    HugeInt result(*this);
    result.sign = sign ^ 1U;
    return result;
}

// ---------------------------------------------------------------------------------------------
// Comparison: == and > do the work, the others are built from them.

BOOL HugeInt::operator==(const HugeInt& hi) const noexcept {
    if (ndigits != hi.ndigits) return no;
    if (ndigits == 0) return yes;  // any two zeros, whatever their flags
    if (sign != hi.sign) return no;
    return std::equal(digit, digit + ndigits, hi.digit) ? yes : no;
}

BOOL HugeInt::operator>(const HugeInt& hi) const noexcept {
    if (ndigits == 0) return hi.ndigits == 0 ? no : if_negative(hi.sign);
    if (sign != hi.sign) return if_non_negative(sign);
    if (ndigits > hi.ndigits) return if_non_negative(sign);
    if (ndigits < hi.ndigits) return if_negative(sign);
    for (int i = ndigits - 1; i >= 0; --i) {
        if (digit[i] > hi.digit[i]) return if_non_negative(sign);
        if (digit[i] < hi.digit[i]) return if_negative(sign);
    }
    return no;
}

int HugeInt::compare(bool negative, unsigned long long magnitude) const noexcept {
    if (ndigits == 0) return magnitude == 0 ? 0 : (negative ? 1 : -1);
    if (magnitude == 0 || negative != (sign != 0)) return sign ? -1 : 1;
    // Same signs: compare the magnitudes, and turn the answer round for negative values.
    // A value of more digits than `magnitude` can have is the larger.
    unsigned long long mine = 0;
    int by_magnitude = 1;  // larger, unless the magnitude is at most `magnitude`
    if (magnitude_within(magnitude, mine)) by_magnitude = mine < magnitude ? -1 : 0;
    return sign ? -by_magnitude : by_magnitude;
}

BOOL HugeInt::operator<(const HugeInt& hi) const noexcept {
    if (*this == hi) return no;
    if (*this > hi) return no;
    return yes;
}

BOOL HugeInt::operator>=(const HugeInt& hi) const noexcept {
    if (*this > hi) return yes;
    if (*this == hi) return yes;
    return no;
}

BOOL HugeInt::operator<=(const HugeInt& hi) const noexcept {
    if (*this < hi) return yes;
    if (*this == hi) return yes;
    return no;
}

// ---------------------------------------------------------------------------------------------
// Decimal text

namespace {

// Sets badbit without throwing. After the stream buffer threw, the standard inserters and
// extractors set badbit and then rethrow the buffer's own exception, not the stream's, when
// exceptions() includes badbit.
void set_badbit(std::ios& stream) {
    try {
        stream.setstate(std::ios_base::badbit);
    } catch (const std::ios_base::failure&) {
        // the caller rethrows the buffer's exception instead
    }
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const HugeInt& hi) {
    // The text: a minus sign for a negative value, then the digits, most significant first.
    char text[1 + HugeInt::max_digits];
    const bool negative = hi.sign != 0 && hi.ndigits != 0;  // a zero never gets a minus sign
    std::streamsize length = 0;
    if (negative) text[length++] = '-';
    if (hi.ndigits == 0) text[length++] = '0';
    for (int j = hi.ndigits - 1; j >= 0; --j) text[length++] = static_cast<char>('0' + hi.digit[j]);

    const std::ostream::sentry ready(os);
    if (!ready) return os;
    // The fill goes before the text (right, the default), after it (left), or between the sign
    // and the digits (internal).
    const std::streamsize padding = os.width() > length ? os.width() - length : 0;
    const auto adjust = os.flags() & std::ios_base::adjustfield;
    const std::streamsize before_fill =
        adjust == std::ios_base::internal && negative ? 1 : 0;  // the sign
    os.width(0);
    std::streambuf& out = *os.rdbuf();
    const auto fill = [&out, padding, c = os.fill()] {
        for (std::streamsize i = 0; i < padding; ++i) {
            if (out.sputc(c) == std::char_traits<char>::eof()) return false;
        }
        return true;
    };
    try {
        bool written = true;
        if (adjust == std::ios_base::left) {
            written = out.sputn(text, length) == length && fill();
        } else {
            written = out.sputn(text, before_fill) == before_fill && fill() &&
                      out.sputn(text + before_fill, length - before_fill) == length - before_fill;
        }
        if (!written) os.setstate(std::ios_base::badbit);
    } catch (...) {
        set_badbit(os);
        if (os.exceptions() & std::ios_base::badbit) throw;
    }
    return os;
}

std::istream& operator>>(std::istream& is, HugeInt& hi) {
    if (!is.good()) {  // a stream that is not good reads zero
        hi = HugeInt();
        is.setstate(std::ios_base::failbit);
        return is;
    }
    // One sentry for the whole number (it flushes a tied output stream, so a prompt is shown
    // first), then one character at a time straight from the stream buffer.
    const std::istream::sentry ready(is, true);
    if (!ready) {
        hi = HugeInt();
        return is;
    }
    constexpr int end = std::char_traits<char>::eof();
    std::ios_base::iostate state = std::ios_base::goodbit;
    try {
        std::streambuf& in = *is.rdbuf();
        int ch = in.sbumpc();
        while (ch == ' ' || ch == '\n') ch = in.sbumpc();
        const bool negative = ch == '-';

        // The significant digits in the order typed, most significant first.
        signed char typed[HugeInt::max_digits];
        int count = 0;
        bool any_digit = false;  // leading zeros included
        bool too_long = false;
        // The first character is taken as a digit if it is one; if it is not (the '-', a '+',
        // anything else) it is passed over, and the number goes on only if a digit follows.
        do {
            if (is_digit(ch)) {
                any_digit = true;
                if (count > 0 || ch != '0') {
                    if (count < HugeInt::max_digits) {
                        typed[count++] = static_cast<signed char>(ch - '0');
                    } else {
                        too_long = true;  // keep consuming: the whole number is refused
                    }
                }
            }
            if (ch == end) break;  // nothing is read past the end of input
            ch = in.sbumpc();
        } while (is_digit(ch));

        if (too_long) {
            state |= std::ios_base::failbit;
        } else {
            std::reverse_copy(typed, typed + count, hi.digit);  // least significant first
            hi.ndigits = count;
            hi.sign = negative;
        }
        if (ch == end) {
            state |= std::ios_base::eofbit;
            if (!any_digit) state |= std::ios_base::failbit;  // no number was there
        }
    } catch (...) {
        set_badbit(is);
        if (is.exceptions() & std::ios_base::badbit) throw;
        return is;
    }
    is.setstate(state);
    return is;
}

// ---------------------------------------------------------------------------------------------
// Addition and subtraction

HugeInt HugeInt::operator+(const HugeInt& hi) const {
    HugeInt result;
    if (sign == hi.sign) {
        // Long addition: in each column write the units of the sum and carry the one, if any.
        // One column more than the longer operand takes the final carry.
        int columns = std::max<int>(ndigits, hi.ndigits) + 1;
        int carried = 0;  // the one carried into this column
        for (int k = 0; k < columns; ++k) {
            const int sum = (*this)[k] + carried + hi[k];  // at most 9 + 1 + 9
            carried = sum >= 10 ? 1 : 0;
            result.digit[k] = static_cast<signed char>(sum - 10 * carried);
        }
        if (result.digit[columns - 1] == 0) --columns;  // no final carry
        if (columns > max_digits) throw_overflow();
        result.ndigits = columns;
        result.sign = sign;
    } else if (abs(*this) >= abs(hi)) {
        result = abs(*this).subtract(abs(hi));
        result.sign = sign;
    } else {
        result = abs(hi).subtract(abs(*this));
        result.sign = hi.sign;
    }
    return result;
}

HugeInt HugeInt::operator-(const HugeInt& hi) const {
    const HugeInt negated = -hi;
    return *this + negated;
}

HugeInt& HugeInt::operator-=(const HugeInt& hi) {
    *this = *this - hi;
    return *this;
}

HugeInt HugeInt::subtract(const HugeInt& hi) const noexcept {
    HugeInt source(*this);
    HugeInt result;
    for (int i = 0; i < source.ndigits; ++i) {
        if (i < hi.ndigits) {
            if (source.digit[i] < hi.digit[i]) source.carry(i);
            result.digit[i] = static_cast<signed char>(source.digit[i] - hi.digit[i]);
        } else {
            result.digit[i] = source.digit[i];
        }
    }
    result.ndigits = source.ndigits;
    result.trim();
    return result;
}

void HugeInt::carry(int pos) noexcept {
    digit[pos] = static_cast<signed char>(digit[pos] + 10);
    int k = pos + 1;
    for (; digit[k] == 0; ++k) digit[k] = 9;
    --digit[k];
}

// ---------------------------------------------------------------------------------------------
// Multiplication

HugeInt HugeInt::operator*(const HugeInt& hi) const {
    // The running total and every partial product start as HugeInt(0), so they share one sign
    // flag and `+=` adds magnitudes; the true sign is applied at the end.
    //
    // Neither a partial product nor the running total ever counts more cells than the product has
    // digits, so add_digit and += throw exactly when the product has more than 127 digits.
    HugeInt result(0);
    for (int i = 0; i < hi.ndigits; ++i) {
        HugeInt cur(0);
        for (int shift = 0; shift < i; ++shift) cur.add_digit(0);
        // The column carry; it hides the member carry(), which only subtraction uses.
        // cppcheck-suppress shadowFunction
        int carry = 0;
        for (int j = 0; j < ndigits; ++j) {
            const int mul = digit[j] * hi.digit[i] + carry;  // at most 9 * 9 + 8
            cur.add_digit(mul % 10);
            carry = mul / 10;
        }
        if (carry != 0) cur.add_digit(carry);
        // The first partial product is the running total; each later one is added to it.
        if (i == 0) {
            result = cur;
        } else {
            result += cur;
        }
    }
    result.sign = sign ^ hi.sign;
    result.trim();  // a zero digit of hi leaves zero cells on top of its partial product
    return result;
}

HugeInt& HugeInt::operator*=(const HugeInt& hi) {
    *this = *this * hi;
    return *this;
}
