// HugeInt: an exact signed decimal integer of up to 127 digits, held as a fixed-size value.
//
// A value is a row of decimal digits, one per cell and least significant first, with a separate
// sign flag. It owns no heap storage: copying one copies a few hundred bytes and nothing else.
// The arithmetic is done as it is done by hand: long addition with a carry, subtraction that
// borrows from the cells above, and long multiplication by shifted partial products.
//
// Capacity. Every value of at most 127 digits is exact. An operation whose result would need more
// digits throws std::overflow_error and yields no value; `+=`, `-=` and `*=` then leave their
// target unchanged. Reading a number of more than 127 significant digits sets failbit on the
// stream and leaves the target unchanged. Division and remainder never outgrow the dividend, so
// their one error is a zero divisor (std::domain_error; `/=` and `%=` leave their target alone).
//
// Truth values. The comparisons return a BOOL: 0 for false, -1 for true, except that `operator>`
// returns 1 when it answers true because its left operand is not negative.
//
// Zeros. A zero may carry its sign flag either way (HugeInt(0) has it set, HugeInt() clear). The
// flag of a zero makes no difference to any operation: all zeros compare equal and print as "0".

#ifndef HUGEINT_H
#define HUGEINT_H

#include <iosfwd>
#include <stdexcept>  // std::overflow_error, thrown past 127 digits

// For division, text conversions, std::hash, std::numeric_limits and pow.
#include <charconv>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

// A truth value: 0 is false, any other value is true.
using BOOL = int;

// The quotient and the remainder of one division, returned by div() below.
struct HugeIntDiv;

class HugeInt {
public:
    // The most digits a value can hold.
    static constexpr int max_digits = 127;

    // The value of `i`, exact for every int. The sign flag is set when i <= 0.
    // Not explicit: an int converts to HugeInt wherever one is expected, as between built-in types.
    // cppcheck-suppress noExplicitConstructor
    HugeInt(int i);
    // A copy of `hi`: its sign flag and its meaningful cells.
    HugeInt(const HugeInt& hi);
    // Zero, with the sign flag clear.
    HugeInt();
    // Copies the whole object.
    HugeInt& operator=(const HugeInt& hi) = default;

    // The value of `text`: an optional '-' and one or more decimal digits, nothing else; leading
    // zeros do not count ("0012" is 12). The sign flag follows the '-', as on reading a stream.
    // Throws std::invalid_argument for any other text (empty, a sign alone, '+', blanks, other
    // characters), std::overflow_error for more than 127 significant digits.
    explicit HugeInt(std::string_view text);

    // Sum. Equal signs add the magnitudes and keep the sign of *this; unequal signs subtract the
    // smaller magnitude from the larger and keep the sign of the larger (of *this when equal).
    HugeInt operator+(const HugeInt& hi) const;
    // The value with its sign flag inverted. Never throws.
    HugeInt operator-() const;
    // Difference: *this + (-hi).
    HugeInt operator-(const HugeInt& hi) const;
    // Product, by long multiplication; its sign flag is the exclusive or of the two flags.
    HugeInt operator*(const HugeInt& hi) const;

    // Comparisons of the signed values. None throws.
    BOOL operator==(const HugeInt& hi) const;
    BOOL operator<(const HugeInt& hi) const;
    BOOL operator<=(const HugeInt& hi) const;
    BOOL operator>(const HugeInt& hi) const;
    BOOL operator>=(const HugeInt& hi) const;

    // In-place arithmetic: *this = *this op operand. On overflow *this is left unchanged.
    HugeInt& operator-=(const HugeInt& hi);
    HugeInt& operator+=(const HugeInt& a) {
        *this = *this + a;
        return *this;
    }
    HugeInt& operator*=(const HugeInt& hi);

    // Division, truncated toward zero as for built-in integers: (a / b) * b + a % b == a, the
    // remainder has the sign of the dividend and is smaller in magnitude than the divisor. A zero
    // divisor throws std::domain_error; nothing else can fail. The quotient's sign flag is the
    // exclusive or of the two flags and the remainder's that of *this, for a zero result too.
    //
    // Quotient, by long division (short division for a divisor of up to 18 digits).
    [[nodiscard]] HugeInt operator/(const HugeInt& hi) const;
    // Remainder of the same division.
    [[nodiscard]] HugeInt operator%(const HugeInt& hi) const;
    // In-place division and remainder; a zero divisor leaves *this unchanged.
    HugeInt& operator/=(const HugeInt& hi);
    HugeInt& operator%=(const HugeInt& hi);

    // The digit of weight 10^i: 0 for every i outside 0 .. length() - 1.
    int operator[](int i) const { return i >= 0 && i < ndigits ? digit[i] : 0; }
    // The number of digits; 0 for zero.
    int length() const { return ndigits; }

private:
    // Invariants, kept by every operation that produces a value:
    // - cells 0 .. ndigits - 1 hold the digits, 0 to 9, least significant first; the cells above
    //   carry no meaning (they start as 0, so that copying the whole object reads no
    //   indeterminate byte);
    // - normal form: ndigits is 0 for zero, and otherwise digit[ndigits - 1] is not 0;
    // - ndigits is at most max_digits, the most the 8-bit count holds;
    // - sign set means negative; the flag of a zero carries no meaning.
    // Inside multiplication, partial products and the running total may have zero cells on top.
    // Named without the trailing underscore of other private members: these names are part of
    // the documented representation.
    signed char digit[300]{};  // NOLINT(readability-identifier-naming)
    int ndigits : 8;           // NOLINT(readability-identifier-naming)
    unsigned sign : 1;         // NOLINT(readability-identifier-naming)

    // |*this| - |hi|, sign flag clear. Requires |*this| >= |hi|.
    HugeInt subtract(const HugeInt& hi) const;
    // Borrows ten for cell `pos` from the cells above it. Requires a non-zero digit above `pos`.
    void carry(int pos);
    // Drops zero cells from the top, restoring normal form; leaves the sign flag alone.
    void trim();
    // Appends `dig` as the new most significant cell; throws when the count would pass 127.
    void add_digit(int dig);

    // Division: the quotient and the remainder of *this by hi, into whichever of `quot` and
    // `rem` is not null; each must be a zero made for it, neither *this nor hi. Throws
    // std::domain_error when hi is zero, before writing either.
    void divide(const HugeInt& hi, HugeInt* quot, HugeInt* rem) const;

    friend HugeIntDiv div(const HugeInt& a, const HugeInt& b);
    friend std::from_chars_result from_chars(const char* first, const char* last,
                                             HugeInt& value) noexcept;
    friend std::to_chars_result to_chars(char* first, char* last, const HugeInt& value) noexcept;
    friend struct std::hash<HugeInt>;

    friend HugeInt abs(const HugeInt& hi);
    friend std::istream& operator>>(std::istream& is, HugeInt& hi);
    // White-box view of the representation for the library's own tests.
    friend struct HugeIntAccess;
};

// |hi|: a copy with the sign flag clear.
HugeInt abs(const HugeInt& hi);

// Comparisons with an int: a < HugeInt(b) and a == HugeInt(b).
inline BOOL operator<(const HugeInt& a, int b) { return a < HugeInt(b); }
inline BOOL operator==(const HugeInt& a, int b) { return a == HugeInt(b); }

// Writes `hi` in plain decimal, a minus sign before a negative value, as one string insertion:
// width, fill and adjustment apply to the whole number; other number formatting does not.
std::ostream& operator<<(std::ostream& os, const HugeInt& hi);

// Reads one number, one character at a time:
// - spaces and newlines are skipped (nothing else is, not even a tab);
// - a '-' as the first other character makes the value negative;
// - then digits are taken up to the first non-digit, which is consumed and discarded; the first
//   character is passed over if it is not a digit, so "+5" reads as 5 and "ab5" as 0, leaving "5";
// - leading zeros are dropped; text without digits, and end of input, read as zero (a lone '-'
//   gives a zero with the sign flag set).
// A number of more than 127 significant digits is consumed to its end and refused: `hi` is left
// unchanged and failbit is set. Otherwise failbit is set only when `is` was not good to begin
// with; a number that ends at the end of input sets eofbit alone, as standard extraction does.
std::istream& operator>>(std::istream& is, HugeInt& hi);

// a = a * HugeInt(b). On overflow `a` is left unchanged.
inline HugeInt& operator*=(HugeInt& a, int b) {
    a = a * HugeInt(b);
    return a;
}

// ---------------------------------------------------------------------------------------------
// Division, text conversions, powers and greatest common divisors

// The quotient and the remainder of one division, as std::div gives them.
struct HugeIntDiv {
    HugeInt quot;
    HugeInt rem;
};

// a / b and a % b from one long division. Throws std::domain_error when b is zero.
[[nodiscard]] HugeIntDiv div(const HugeInt& a, const HugeInt& b);

// The same text as `<<` writes under default formatting: "-" before a negative value, "0" for zero.
[[nodiscard]] std::string to_string(const HugeInt& hi);

// As std::from_chars for a signed integer: an optional '-', then digits, read up to the first
// non-digit; `ptr` is past the digits. No '+', blanks or base prefix are taken. No digits:
// errc::invalid_argument, ptr == first; more than 127 significant digits:
// errc::result_out_of_range. On every error `value` is left unchanged.
std::from_chars_result from_chars(const char* first, const char* last, HugeInt& value) noexcept;

// As std::to_chars: writes the text of to_string(value) from `first` on, with `ptr` past it; when
// it does not fit in [first, last), errc::value_too_large with ptr == last.
std::to_chars_result to_chars(char* first, char* last, const HugeInt& value) noexcept;

// base^exponent by repeated squaring; pow(x, 0) is 1 for every x, zero included. Throws
// std::overflow_error exactly when the result has more than 127 digits, never because of a square
// the result does not need.
[[nodiscard]] HugeInt pow(const HugeInt& base, unsigned long long exponent);

// pow() for any other built-in integer exponent, so that pow(h, 3) compiles; a negative exponent
// throws std::domain_error (the result would not be an integer) rather than wrap to a huge one.
template <typename Int,
          typename = std::enable_if_t<std::is_integral_v<Int> && !std::is_same_v<Int, bool>>>
[[nodiscard]] HugeInt pow(const HugeInt& base, Int exponent) {
    if constexpr (std::is_signed_v<Int>) {
        if (exponent < 0) throw std::domain_error("HugeInt: pow with a negative exponent");
    }
    return pow(base, static_cast<unsigned long long>(exponent));
}

// The greatest common divisor of |a| and |b|, by Euclid's method; never negative, gcd(0, 0) is 0.
// Throws nothing.
[[nodiscard]] HugeInt gcd(const HugeInt& a, const HugeInt& b);

// ---------------------------------------------------------------------------------------------
// The standard library's hooks

namespace std {

// A hash of the value alone: equal values hash alike, every zero whatever its sign flag.
template <>
struct hash<HugeInt> {
    [[nodiscard]] size_t operator()(const HugeInt& hi) const noexcept;
};

// HugeInt's limits: a signed, exact, bounded decimal integer of up to 127 digits, symmetric
// about zero. Overflow and a zero divisor are reported by exceptions, so nothing traps or wraps.
template <>
struct numeric_limits<HugeInt> {
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = true;
    static constexpr bool is_exact = true;
    static constexpr bool has_infinity = false;
    // The standard's names, NaN capitalised.
    static constexpr bool has_quiet_NaN = false;      // NOLINT(readability-identifier-naming)
    static constexpr bool has_signaling_NaN = false;  // NOLINT(readability-identifier-naming)
    static constexpr float_denorm_style has_denorm = denorm_absent;
    static constexpr bool has_denorm_loss = false;
    static constexpr float_round_style round_style = round_toward_zero;
    static constexpr bool is_iec559 = false;
    static constexpr bool is_bounded = true;
    static constexpr bool is_modulo = false;
    static constexpr int digits = HugeInt::max_digits;
    static constexpr int digits10 = HugeInt::max_digits;
    static constexpr int max_digits10 = 0;
    static constexpr int radix = 10;
    static constexpr int min_exponent = 0;
    static constexpr int min_exponent10 = 0;
    static constexpr int max_exponent = 0;
    static constexpr int max_exponent10 = 0;
    static constexpr bool traps = false;
    static constexpr bool tinyness_before = false;

    // 10^127 - 1, and its negation for min() and lowest().
    [[nodiscard]] static HugeInt max() noexcept;
    [[nodiscard]] static HugeInt min() noexcept;
    [[nodiscard]] static HugeInt lowest() noexcept;
    // Zero, as for int: these have a meaning for floating-point types only.
    [[nodiscard]] static HugeInt epsilon() noexcept { return HugeInt(); }
    [[nodiscard]] static HugeInt round_error() noexcept { return HugeInt(); }
    [[nodiscard]] static HugeInt infinity() noexcept { return HugeInt(); }
    // NOLINTNEXTLINE(readability-identifier-naming)
    [[nodiscard]] static HugeInt quiet_NaN() noexcept { return HugeInt(); }
    // NOLINTNEXTLINE(readability-identifier-naming)
    [[nodiscard]] static HugeInt signaling_NaN() noexcept { return HugeInt(); }
    [[nodiscard]] static HugeInt denorm_min() noexcept { return HugeInt(); }
};

}  // namespace std

#endif  // HUGEINT_H
