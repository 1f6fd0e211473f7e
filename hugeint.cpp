#include "hugeint.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <stdexcept>

// For division, text conversions and the hash.
#include <cstdint>
#include <cstring>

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

// ---------------------------------------------------------------------------------------------
// Division

namespace {

[[noreturn]] void throw_division_by_zero() { throw std::domain_error("HugeInt: division by zero"); }

// Short division, as taught for a divisor that fits in a word: go down the dividend from its most
// significant digit with the remainder carried in a word. Each step brings down the next digit
// (remainder * 10 + digit), writes how many times the divisor goes into that as the quotient
// digit (0 to 9, since the remainder was less than the divisor) and carries what is left.
// Requires divisor < 10^18, so that 10 times it fits in 64 bits (2^64 > 1.8 * 10^19).
std::uint64_t short_divide(const signed char* dividend, int count, std::uint64_t divisor,
                           signed char* quotient) {
    std::uint64_t remainder = 0;
    for (int i = count - 1; i >= 0; --i) {
        const std::uint64_t current = remainder * 10 + static_cast<std::uint64_t>(dividend[i]);
        quotient[i] = static_cast<signed char>(current / divisor);
        remainder = current % divisor;
    }
    return remainder;
}

// The same for a divisor below 10^8, with "how many times" found by a multiplication, which is
// quicker than a division: every value brought down is below 10^9 < 2^30, and for those
// current / divisor is exactly (current * reciprocal) >> shift, where 2^(shift - 30) is the
// least power of two not below the divisor and reciprocal = 2^shift / divisor + 1, rounded up
// (the round-up method of Granlund and Montgomery: reciprocal * divisor exceeds 2^shift by at
// most the divisor, too little to move any such quotient). The product stays below 2^62.
std::uint32_t short_divide_small(const signed char* dividend, int count, std::uint32_t divisor,
                                 signed char* quotient) {
    int bits = 0;  // the least power of two not below the divisor
    while ((std::uint32_t{1} << bits) < divisor) ++bits;
    const int shift = 30 + bits;
    const std::uint64_t reciprocal = (std::uint64_t{1} << shift) / divisor + 1;
    std::uint32_t remainder = 0;
    for (int i = count - 1; i >= 0; --i) {
        const std::uint32_t current = remainder * 10 + static_cast<std::uint32_t>(dividend[i]);
        const auto times = static_cast<std::uint32_t>((current * reciprocal) >> shift);
        quotient[i] = static_cast<signed char>(times);
        remainder = current - times * divisor;
    }
    return remainder;
}

// The most digits a divisor may have for short division, and for its 32-bit form.
constexpr int short_divisor_digits = 18;
constexpr int short_divisor_digits32 = 8;

// The number of leading digits of the divisor, and of the running remainder one more, from which
// long division estimates a quotient digit; both leads fit in 32 bits.
constexpr int lead_digits = 8;

// The value of cells `from` down to `to` (from >= to), the first the most significant.
std::uint64_t leading_value(const signed char* cells, int from, int to) {
    std::uint64_t value = 0;
    for (int i = from; i >= to; --i) value = value * 10 + static_cast<std::uint64_t>(cells[i]);
    return value;
}

// The multiples 1 to 9 of a divisor of m digits, each m + 1 cells, made when first needed: the
// times table written beside a long division by hand.
class Multiples {
public:
    // The table is left unset: each row is written when first asked for, before it is read.
    // cppcheck-suppress uninitMemberVar
    Multiples(const signed char* divisor, int m) : divisor_(divisor), m_(m) {}

    // k times the divisor, k from 1 to 9, as m + 1 cells least significant first.
    const signed char* times(int k) {
        signed char* cells = table_[k];
        if (!made_[k]) {
            int carry = 0;
            for (int i = 0; i < m_; ++i) {
                const int product = k * divisor_[i] + carry;  // at most 9 * 9 + 8
                carry = product / 10;
                cells[i] = static_cast<signed char>(product - 10 * carry);
            }
            cells[m_] = static_cast<signed char>(carry);
            made_[k] = true;
        }
        return cells;
    }

private:
    const signed char* divisor_;
    int m_;
    bool made_[10]{};
    signed char table_[10][HugeInt::max_digits + 1];
};

// Long division as taught, for a divisor of m > short_divisor_digits digits and n >= m:
// `work` holds the n digits of the dividend and a 0 cell above them; on return its m lowest cells
// hold the remainder and `quotient` cells 0 .. n - m the quotient digits (the top one may be 0).
//
// The dividend is worked on in place, as on paper: at step j the running remainder is the m + 1
// cells work[j .. j + m], which are the remainder left by the step above with dividend digit j
// brought down beside it; so it is less than ten times the divisor and the quotient digit is 0
// to 9. Subtracting that digit times the divisor leaves a remainder below the divisor, whose top
// cell is therefore 0, and moving one cell down brings down the next digit.
void long_divide(signed char* work, int n, const signed char* divisor, int m,
                 signed char* quotient) {
    // Each quotient digit is estimated as the lead of the remainder (its top 9 cells) over the
    // lead of the divisor (its top 8 digits). That is never too small: the cells below a lead add
    // less than one to it. And it is at most one too large: dropping the divisor's lower digits
    // raises the quotient by less than 10 / (the divisor's lead), which is below 10^-6.
    const auto divisor_lead =
        static_cast<std::uint32_t>(leading_value(divisor, m - 1, m - lead_digits));
    Multiples multiples(divisor, m);
    for (int j = n - m; j >= 0; --j) {
        signed char* rem = work + j;
        const auto rem_lead = static_cast<std::uint32_t>(leading_value(rem, m, m - lead_digits));
        int q = static_cast<int>(std::min<std::uint32_t>(9, rem_lead / divisor_lead));
        if (q != 0) {
            // Subtract q times the divisor, column by column with a borrow, as in subtract().
            const signed char* product = multiples.times(q);
            int borrow = 0;
            for (int i = 0; i <= m; ++i) {
                const int column = rem[i] - product[i] - borrow;
                borrow = column < 0 ? 1 : 0;
                rem[i] = static_cast<signed char>(column + 10 * borrow);
            }
            // A borrow out of the top: the estimate was one too large, and the cells hold the
            // remainder minus the divisor (plus 10^(m + 1)). Add the divisor back and take one
            // less; the carry out of the top cancels the borrow.
            if (borrow != 0) {
                --q;
                int carry = 0;
                for (int i = 0; i <= m; ++i) {
                    const int column = rem[i] + (i < m ? divisor[i] : 0) + carry;
                    carry = column >= 10 ? 1 : 0;
                    rem[i] = static_cast<signed char>(column - 10 * carry);
                }
            }
        }
        quotient[j] = static_cast<signed char>(q);
    }
}

}  // namespace

void HugeInt::divide(const HugeInt& hi, HugeInt* quot, HugeInt* rem) const {
    if (hi.ndigits == 0) throw_division_by_zero();
    const int n = ndigits;
    const int m = hi.ndigits;
    // The quotient digits go straight into *quot, or into scratch cells when it is not wanted.
    signed char scratch[max_digits];
    signed char* const q = quot != nullptr ? quot->digit : scratch;
    int q_count = 0;
    int r_count = 0;
    if (n < m) {  // |*this| < |hi|: the quotient is 0 and the dividend is the remainder
        if (rem != nullptr) std::copy(digit, digit + n, rem->digit);
        r_count = n;
    } else if (m <= short_divisor_digits) {
        const std::uint64_t divisor = leading_value(hi.digit, m - 1, 0);
        std::uint64_t left = 0;
        if (m <= short_divisor_digits32) {
            left = short_divide_small(digit, n, static_cast<std::uint32_t>(divisor), q);
        } else {
            left = short_divide(digit, n, divisor, q);
        }
        q_count = n;
        if (rem != nullptr) {
            for (; left != 0; left /= 10) {
                rem->digit[r_count++] = static_cast<signed char>(left % 10);
            }
        }
    } else {
        signed char work[max_digits + 1];
        std::copy(digit, digit + n, work);
        work[n] = 0;
        long_divide(work, n, hi.digit, m, q);
        q_count = n - m + 1;
        if (rem != nullptr) std::copy(work, work + m, rem->digit);
        r_count = m;
    }
    if (quot != nullptr) {
        quot->ndigits = q_count;
        quot->trim();
        quot->sign = sign ^ hi.sign;
    }
    if (rem != nullptr) {
        rem->ndigits = r_count;
        rem->trim();
        rem->sign = sign;
    }
}

HugeInt HugeInt::operator/(const HugeInt& hi) const {
    HugeInt quot;
    divide(hi, &quot, nullptr);
    return quot;
}

HugeInt HugeInt::operator%(const HugeInt& hi) const {
    HugeInt rem;
    divide(hi, nullptr, &rem);
    return rem;
}

HugeInt& HugeInt::operator/=(const HugeInt& hi) {
    *this = *this / hi;  // a zero divisor throws before *this is assigned
    return *this;
}

HugeInt& HugeInt::operator%=(const HugeInt& hi) {
    *this = *this % hi;
    return *this;
}

HugeIntDiv div(const HugeInt& a, const HugeInt& b) {
    HugeIntDiv result;
    a.divide(b, &result.quot, &result.rem);
    return result;
}

// ---------------------------------------------------------------------------------------------
// Text conversions

std::from_chars_result from_chars(const char* first, const char* last, HugeInt& value) noexcept {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    const char* const digits = p;
    while (p != last && *p == '0') ++p;  // leading zeros do not count
    const char* const significant = p;
    while (p != last && is_digit(*p)) ++p;
    if (p == digits) return {first, std::errc::invalid_argument};
    if (p - significant > HugeInt::max_digits) return {p, std::errc::result_out_of_range};

    const auto count = static_cast<int>(p - significant);
    for (int i = 0; i < count; ++i) {
        value.digit[i] = static_cast<signed char>(significant[count - 1 - i] - '0');
    }
    value.ndigits = count;
    value.sign = negative;
    return {p, std::errc()};
}

std::to_chars_result to_chars(char* first, char* last, const HugeInt& value) noexcept {
    const int count = value.ndigits;
    const bool minus = count != 0 && value.sign != 0;
    if (last - first < (minus ? 1 : 0) + std::max(count, 1)) {
        return {last, std::errc::value_too_large};
    }
    char* p = first;
    if (minus) *p++ = '-';
    if (count == 0) *p++ = '0';
    for (int i = count - 1; i >= 0; --i) *p++ = static_cast<char>('0' + value.digit[i]);
    return {p, std::errc()};
}

std::string to_string(const HugeInt& hi) {
    char text[1 + HugeInt::max_digits];  // sign and digits
    const std::to_chars_result end = to_chars(text, text + sizeof text, hi);
    return std::string(text, end.ptr);
}

HugeInt::HugeInt(std::string_view text) : ndigits(0), sign(0) {
    const char* const last = text.data() + text.size();
    const std::from_chars_result end = from_chars(text.data(), last, *this);
    // Text that is no number is refused as such, even when it also has too many digits.
    if (end.ptr != last || end.ec == std::errc::invalid_argument) {
        throw std::invalid_argument("HugeInt: not a decimal integer");
    }
    if (end.ec == std::errc::result_out_of_range) throw_overflow();
}

// ---------------------------------------------------------------------------------------------
// Powers and greatest common divisors

HugeInt pow(const HugeInt& base, unsigned long long exponent) {
    // Repeated squaring, from the lowest bit of the exponent up: `square` runs through base^1,
    // base^2, base^4, ..., and each one whose bit is set is multiplied into the result. A square
    // is taken only while a higher bit remains, so it is at most the result in magnitude, and
    // every partial result divides the final one: nothing overflows unless the result does.
    HugeInt result(1);
    HugeInt square(base);
    while (exponent != 0) {
        if ((exponent & 1U) != 0) result *= square;
        exponent >>= 1U;
        if (exponent != 0) square *= square;
    }
    return result;
}

HugeInt gcd(const HugeInt& a, const HugeInt& b) {
    // Euclid: gcd(x, y) = gcd(y, x % y), until the remainder is zero. Nothing here throws, since
    // every divisor is non-zero, but `%` can throw in general, so gcd is not marked noexcept.
    HugeInt x = abs(a);
    HugeInt y = abs(b);
    while (y.length() != 0) {
        const HugeInt r = x % y;
        x = y;
        y = r;
    }
    return x;  // every value here has the flag clear: abs, and remainders of them
}

// ---------------------------------------------------------------------------------------------
// Hash and limits

std::size_t std::hash<HugeInt>::operator()(const HugeInt& hi) const noexcept {
    // The digits eight cells to a word, then the rest one by one, each mixed in by an odd
    // multiplier; the sign only for a value that is not zero. Cells past the digits are not read.
    constexpr std::uint64_t multiplier = 0x100000001b3;  // the 64-bit FNV prime
    std::uint64_t h = 0xcbf29ce484222325U ^ static_cast<std::uint64_t>(hi.ndigits);
    int i = 0;
    for (; i + 8 <= hi.ndigits; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, hi.digit + i, sizeof word);
        h = (h ^ word) * multiplier;
    }
    for (; i < hi.ndigits; ++i) h = (h ^ static_cast<std::uint64_t>(hi.digit[i])) * multiplier;
    if (hi.ndigits != 0 && hi.sign != 0) h = ~h;
    // A final mix (that of splitmix64), so that every bit of the result depends on every digit.
    h = (h ^ (h >> 30U)) * 0xbf58476d1ce4e5b9U;
    h = (h ^ (h >> 27U)) * 0x94d049bb133111ebU;
    return static_cast<std::size_t>(h ^ (h >> 31U));
}

HugeInt std::numeric_limits<HugeInt>::max() noexcept {
    char nines[HugeInt::max_digits];
    std::fill(std::begin(nines), std::end(nines), '9');
    HugeInt value;
    from_chars(std::begin(nines), std::end(nines), value);
    return value;
}

HugeInt std::numeric_limits<HugeInt>::min() noexcept { return -max(); }

HugeInt std::numeric_limits<HugeInt>::lowest() noexcept { return -max(); }
