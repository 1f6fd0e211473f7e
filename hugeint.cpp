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

HugeInt::HugeInt(int i) : ndigits(0), sign(i <= 0) {
    // The magnitude in unsigned arithmetic, so that the most negative int is exact too.
    unsigned magnitude = i < 0 ? 0U - static_cast<unsigned>(i) : static_cast<unsigned>(i);
    int count = 0;
    for (; magnitude != 0; magnitude /= 10) {
        digit[count++] = static_cast<signed char>(magnitude % 10);
    }
    ndigits = count;
}

HugeInt::HugeInt(const HugeInt& hi) : ndigits(hi.ndigits), sign(hi.sign) {
    std::copy(hi.digit, hi.digit + hi.ndigits, digit);
}

HugeInt::HugeInt() : ndigits(0), sign(0) {}

inline void HugeInt::add_digit(int dig) {
    if (ndigits == max_digits) throw_overflow();
    digit[ndigits] = static_cast<signed char>(dig);
    ndigits = ndigits + 1;
}

void HugeInt::trim() {
    while (ndigits > 0 && digit[ndigits - 1] == 0) ndigits = ndigits - 1;
}

HugeInt abs(const HugeInt& hi) {
    HugeInt result(hi);
    result.sign = 0;
    return result;
}

HugeInt HugeInt::operator-() const {
    HugeInt result(*this);
    result.sign = sign ^ 1U;
    return result;
}

// ---------------------------------------------------------------------------------------------
// Comparison: == and > do the work, the others are built from them.

BOOL HugeInt::operator==(const HugeInt& hi) const {
    if (ndigits != hi.ndigits) return no;
    if (ndigits == 0) return yes;  // any two zeros, whatever their flags
    if (sign != hi.sign) return no;
    return std::equal(digit, digit + ndigits, hi.digit) ? yes : no;
}

BOOL HugeInt::operator>(const HugeInt& hi) const {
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

BOOL HugeInt::operator<(const HugeInt& hi) const {
    if (*this == hi) return no;
    if (*this > hi) return no;
    return yes;
}

BOOL HugeInt::operator>=(const HugeInt& hi) const {
    if (*this > hi) return yes;
    if (*this == hi) return yes;
    return no;
}

BOOL HugeInt::operator<=(const HugeInt& hi) const {
    if (*this < hi) return yes;
    if (*this == hi) return yes;
    return no;
}

// ---------------------------------------------------------------------------------------------
// Decimal text

std::ostream& operator<<(std::ostream& os, const HugeInt& hi) {
    char text[1 + HugeInt::max_digits + 1];  // sign, digits, terminator
    char* end = text;
    if (hi < 0) *end++ = '-';
    if (hi == 0) {
        *end++ = '0';
    } else {
        for (int j = hi.length() - 1; j >= 0; --j) *end++ = static_cast<char>('0' + hi[j]);
    }
    *end = '\0';
    return os << text;
}

std::istream& operator>>(std::istream& is, HugeInt& hi) {
    // One sentry for the whole number (it flushes a tied output stream, so a prompt is shown
    // first), then one character at a time straight from the stream buffer.
    const std::istream::sentry ready(is, true);
    if (!ready) {  // the stream was not good: failbit is set, and the value read is zero
        hi = HugeInt();
        return is;
    }
    std::streambuf& in = *is.rdbuf();
    constexpr int end = std::char_traits<char>::eof();

    int ch = in.sbumpc();
    while (ch == ' ' || ch == '\n') ch = in.sbumpc();
    const bool negative = ch == '-';

    // The significant digits in the order typed, most significant first.
    signed char typed[HugeInt::max_digits];
    int count = 0;
    bool too_long = false;
    do {
        if (is_digit(ch) && (count > 0 || ch != '0')) {
            if (count < HugeInt::max_digits) {
                typed[count++] = static_cast<signed char>(ch - '0');
            } else {
                too_long = true;  // keep consuming: the whole number is refused
            }
        }
        if (ch == end) break;  // nothing is read past the end of input
        ch = in.sbumpc();
    } while (is_digit(ch));

    if (ch == end) is.setstate(std::ios_base::eofbit);
    if (too_long) {
        is.setstate(std::ios_base::failbit);
        return is;
    }
    std::reverse_copy(typed, typed + count, hi.digit);  // least significant first
    hi.ndigits = count;
    hi.sign = negative;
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
        int remainder = 0;
        for (int k = 0; k < columns; ++k) {
            const int sum = (*this)[k] + remainder + hi[k];  // at most 9 + 1 + 9
            remainder = sum >= 10 ? 1 : 0;
            result.digit[k] = static_cast<signed char>(sum - 10 * remainder);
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
    const HugeInt hi2 = -hi;
    return *this + hi2;
}

HugeInt& HugeInt::operator-=(const HugeInt& hi) {
    *this = *this - hi;
    return *this;
}

HugeInt HugeInt::subtract(const HugeInt& hi) const {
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

void HugeInt::carry(int pos) {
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
