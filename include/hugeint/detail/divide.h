// Division and remainder: short division and long division, as taught.

#ifndef HUGEINT_DETAIL_DIVIDE_H
#define HUGEINT_DETAIL_DIVIDE_H

#include <algorithm>
#include <cstdint>

namespace hugeint {

namespace detail {

// Copies `count` cells. A plain loop: compilers that cannot see that a count is not negative
// warn about std::copy of it (g++ 12 at -O3).
inline void copy_cells(const signed char* from, int count, signed char* to) noexcept {
    for (int i = 0; i < count; ++i) to[i] = from[i];
}

// The value of cells `from` down to `to` (from >= to), the first the most significant.
inline std::uint64_t leading_value(const signed char* cells, int from, int to) noexcept {
    std::uint64_t value = 0;
    for (int i = from; i >= to; --i) value = value * 10 + static_cast<std::uint64_t>(cells[i]);
    return value;
}

// Short division, as taught for a divisor that fits in a word: go down the dividend from its most
// significant digit with the remainder carried in a word. Each step brings down the next digit
// (remainder * 10 + digit), writes how many times the divisor goes into that as the quotient
// digit (0 to 9, since the remainder was less than the divisor) and carries what is left.
// Requires divisor < 10^18, so that 10 times it fits in 64 bits (2^64 > 1.8 * 10^19).
// `remainder` is what is carried into the first step.
inline std::uint64_t short_divide(const signed char* dividend, int count, std::uint64_t divisor,
                                  std::uint64_t remainder, signed char* quotient) noexcept {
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
inline std::uint32_t short_divide_small(const signed char* dividend, int count,
                                        std::uint32_t divisor, std::uint32_t remainder,
                                        signed char* quotient) noexcept {
    int bits = 0;  // the least power of two not below the divisor
    while ((std::uint32_t{1} << bits) < divisor) ++bits;
    const int shift = 30 + bits;
    const std::uint64_t reciprocal = (std::uint64_t{1} << shift) / divisor + 1;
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

// The multiples 1 to 9 of a divisor of m digits, each m + 1 cells, made when first needed: the
// times table written beside a long division by hand.
class Multiples {
public:
    // The table is left unset: each row is written when first asked for, before it is read.
    // cppcheck-suppress uninitMemberVar
    Multiples(const signed char* divisor, int m) noexcept : divisor_(divisor), m_(m) {}

    // k times the divisor, k from 1 to 9, as m + 1 cells least significant first.
    const signed char* times(int k) noexcept {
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
inline void long_divide(signed char* work, int n, const signed char* divisor, int m,
                        signed char* quotient) noexcept {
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

}  // namespace detail

inline void HugeInt::divide_by_words(const HugeInt& hi, HugeInt* quot,
                                     HugeInt* rem) const noexcept {
    const int n = ndigits;
    const int m = hi.ndigits;
    // The quotient digits go straight into *quot, or into scratch cells when it is not wanted.
    signed char scratch[max_digits];
    signed char* const q = quot != nullptr ? quot->digit : scratch;
    int q_count = 0;
    int r_count = 0;
    if (n < m) {  // |*this| < |hi|: the quotient is 0 and the dividend is the remainder
        if (rem != nullptr) detail::copy_cells(digit, n, rem->digit);
        r_count = n;
    } else if (m <= detail::short_divisor_digits) {
        const std::uint64_t divisor = detail::leading_value(hi.digit, m - 1, 0);
        // As by hand, the remainder starts as the dividend's first m - 1 digits: a divisor of m
        // digits does not go into them, so their quotient digits are 0.
        const int ahead = m - 1;
        const std::uint64_t start = detail::leading_value(digit, n - 1, n - ahead);
        for (int i = n - ahead; i < n; ++i) q[i] = 0;
        std::uint64_t left = 0;
        if (m <= detail::short_divisor_digits32) {
            left = detail::short_divide_small(digit, n - ahead, static_cast<std::uint32_t>(divisor),
                                              static_cast<std::uint32_t>(start), q);
        } else {
            left = detail::short_divide(digit, n - ahead, divisor, start, q);
        }
        q_count = n;
        if (rem != nullptr) {
            for (; left != 0; left /= 10) {
                rem->digit[r_count++] = static_cast<signed char>(left % 10);
            }
        }
    } else {
        signed char work[max_digits + 1];
        detail::copy_cells(digit, n, work);
        work[n] = 0;
        detail::long_divide(work, n, hi.digit, m, q);
        q_count = n - m + 1;
        if (rem != nullptr) detail::copy_cells(work, m, rem->digit);
        r_count = m;
    }
    if (quot != nullptr) {
        quot->ndigits = q_count;
        quot->trim();
    }
    if (rem != nullptr) {
        rem->ndigits = r_count;
        rem->trim();
    }
}

constexpr void HugeInt::divide_by_digits(const HugeInt& hi, HugeInt* quot,
                                         HugeInt* rem) const noexcept {
    // Long division as taught: bring down one digit at a time beside the running remainder, and
    // subtract the divisor from it as many times as it goes, which is the quotient digit. The
    // running remainder is at most the dividend's digits brought down so far, so it fits.
    HugeInt running;
    HugeInt quotient;
    for (int i = ndigits - 1; i >= 0; --i) {
        for (int k = running.ndigits; k > 0; --k) running.digit[k] = running.digit[k - 1];
        running.digit[0] = digit[i];
        running.ndigits = running.ndigits + 1;
        running.trim();
        int times = 0;
        for (; running.compare_magnitudes(hi) >= 0; ++times) {
            running.subtract_by_digits(hi, running);  // in place: no value is copied
        }
        quotient.digit[i] = static_cast<signed char>(times);
    }
    quotient.ndigits = ndigits;
    quotient.trim();
    if (quot != nullptr) *quot = quotient;
    if (rem != nullptr) *rem = running;
}

constexpr void HugeInt::divide(const HugeInt& hi, HugeInt* quot, HugeInt* rem) const {
    if (hi.ndigits == 0) detail::raise_division_by_zero();
    divide_nonzero(hi, quot, rem);
}

constexpr void HugeInt::divide_nonzero(const HugeInt& hi, HugeInt* quot,
                                       HugeInt* rem) const noexcept {
    if (detail::in_constant_evaluation()) {
        divide_by_digits(hi, quot, rem);
    } else {
        divide_by_words(hi, quot, rem);
    }
    if (quot != nullptr) quot->sign = sign ^ hi.sign;
    if (rem != nullptr) rem->sign = sign;
}

constexpr HugeInt HugeInt::operator/(const HugeInt& hi) const {
    HugeInt quot = fresh();
    divide(hi, &quot, nullptr);
    return quot;
}

constexpr HugeInt HugeInt::operator%(const HugeInt& hi) const {
    HugeInt rem = fresh();
    divide(hi, nullptr, &rem);
    return rem;
}

constexpr HugeIntDiv div(const HugeInt& a, const HugeInt& b) {
    HugeIntDiv result{};
    detail::Access::divide(a, b, result.quot, result.rem);
    return result;
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_DIVIDE_H
