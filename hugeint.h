// HugeInt: an exact signed decimal integer of up to 127 digits, held as a fixed-size value.
//
// A value is a row of decimal digits, one per cell and least significant first, with a separate
// sign flag. It owns no heap storage and is trivially copyable: copying one copies a few hundred
// bytes and nothing else. The arithmetic is done as it is done by hand: long addition with a
// carry, subtraction that borrows from the column above, long multiplication by shifted partial
// products added up column by column, and long division that brings down one digit at a time.
// Addition and subtraction take eight columns per machine word.
//
// Capacity. Every value of at most 127 digits is exact. An operation whose result would need more
// digits throws std::overflow_error and yields no value; `+=`, `-=`, `*=`, `++` and `--` then
// leave their target unchanged. Reading a number of more than 127 significant digits sets failbit
// on the stream and leaves the target unchanged. Division and remainder never outgrow the
// dividend, so their one error is a zero divisor (std::domain_error; `/=` and `%=` leave their
// target alone).
//
// Built-in integers. Every built-in integer type converts to HugeInt exactly and implicitly, so
// one may stand on either side of every arithmetic and comparison operator (`2 * h`, `5 < h`).
// Floating-point values do not convert: `HugeInt(3.9)` and `h == 5.7` do not compile. Conversion
// back is explicit and checked: `static_cast<long long>(h)`.
//
// Truth values. The comparisons return a BOOL: 0 for false, -1 for true, except that `operator>`
// returns 1 when it answers true because its left operand is not negative.
//
// Zeros. A zero may carry its sign flag either way (HugeInt(0) has it set, HugeInt() clear). The
// flag of a zero makes no difference to any operation: all zeros compare equal and print as "0".

#ifndef HUGEINT_H
#define HUGEINT_H

#include <charconv>  // std::from_chars_result, std::to_chars_result
#include <cstddef>
#include <cstring>     // std::memset
#include <functional>  // std::hash
#include <iosfwd>
#include <limits>
#include <stdexcept>  // std::overflow_error, thrown past 127 digits
#include <string>
#include <string_view>
#include <type_traits>

// The library's version, the same as the CMake project's.
#define HUGEINT_VERSION_MAJOR 1
#define HUGEINT_VERSION_MINOR 1
#define HUGEINT_VERSION_PATCH 0
#define HUGEINT_VERSION "1.1.0"

// A truth value: 0 is false, any other value is true.
using BOOL = int;

namespace hugeint_detail {
// The built-in integer types of at most 64 bits (bool, a truth value, is not one of them; nor is
// a compiler's 128-bit extension, which the conversions could not take exactly).
template <typename T>
struct AtMost64Bits : std::bool_constant<sizeof(T) <= sizeof(unsigned long long)> {};
template <typename T>
constexpr bool is_integer =
    std::conjunction_v<std::is_integral<T>, std::negation<std::is_same<T, bool>>, AtMost64Bits<T>>;
template <typename T>
using IfInteger = std::enable_if_t<is_integer<T>, int>;
template <typename T>
using IfFloating = std::enable_if_t<std::is_floating_point_v<T>, int>;
// |i| for a built-in integer, in unsigned arithmetic, so that the most negative value is exact too.
template <typename T>
constexpr unsigned long long magnitude_of(T i) noexcept {
    const auto u = static_cast<unsigned long long>(i);  // NOLINT(*-signed-char-misuse,cert-str34-c)
    if constexpr (std::is_signed_v<T>) return i < 0 ? 0ULL - u : u;
    return u;
}
// Whether the built-in integer `i` has a value in the range of int.
template <typename T>
constexpr bool fits_in_int(T i) noexcept {
    if constexpr (std::is_signed_v<T>) {
        return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
    } else {
        return static_cast<unsigned long long>(i) <=
               static_cast<unsigned long long>(std::numeric_limits<int>::max());
    }
}
}  // namespace hugeint_detail

// The quotient and the remainder of one division, returned by div() below.
struct HugeIntDiv;

class HugeInt {
    // The width of the digit count `ndigits` and the number of digit cells.
    static constexpr int count_bits = 8;
    static constexpr int cells = 300;

public:
    // The most digits a value can hold: the most the signed 8-bit count holds.
    static constexpr int max_digits = (1 << (count_bits - 1)) - 1;
    static_assert(max_digits == 127, "the count is an 8-bit signed number");
    static_assert(max_digits + 1 <= cells, "long addition writes one column past its operands");
    static_assert(cells % 60 == 0, "clear_cells() fills 60 cells at a time");

    // The value of `i`, exact for every value of every built-in integer type. The sign flag is
    // set when i <= 0 for the signed types (as for int), and clear for zero of the unsigned ones.
    // Not explicit: an integer converts to HugeInt wherever one is expected, as between built-in
    // types. Smaller types (short, char) are promoted to int.
    // cppcheck-suppress noExplicitConstructor
    HugeInt(int i) noexcept;
    // cppcheck-suppress noExplicitConstructor
    HugeInt(long i) noexcept;
    // cppcheck-suppress noExplicitConstructor
    HugeInt(long long i) noexcept;
    // cppcheck-suppress noExplicitConstructor
    HugeInt(unsigned i) noexcept;
    // cppcheck-suppress noExplicitConstructor
    HugeInt(unsigned long i) noexcept;
    // cppcheck-suppress noExplicitConstructor
    HugeInt(unsigned long long i) noexcept;
    // Not from a floating-point value: the fraction would be lost without a word.
    template <typename F, hugeint_detail::IfFloating<F> = 0>
    HugeInt(F) = delete;
    // Zero, with the sign flag clear.
    HugeInt() noexcept : ndigits(0), sign(0) { clear_cells(); }
    // Copies: every cell, the sign flag and the count.
    HugeInt(const HugeInt& hi) noexcept = default;
    HugeInt& operator=(const HugeInt& hi) noexcept = default;

    // The value of `text`: an optional '-' and one or more decimal digits, nothing else; leading
    // zeros do not count ("0012" is 12). The sign flag follows the '-', as on reading a stream.
    // Throws std::invalid_argument for any other text (empty, a sign alone, '+', blanks, other
    // characters), std::overflow_error for more than 127 significant digits.
    explicit HugeInt(std::string_view text);

    // Sum. Equal signs add the magnitudes and keep the sign of *this; unequal signs subtract the
    // smaller magnitude from the larger and keep the sign of the larger (of *this when equal).
    [[nodiscard]] HugeInt operator+(const HugeInt& hi) const;
    // The value with its sign flag inverted.
    [[nodiscard]] HugeInt operator-() const noexcept;
    // Difference: *this + (-hi).
    [[nodiscard]] HugeInt operator-(const HugeInt& hi) const;
    // Product, by long multiplication; its sign flag is the exclusive or of the two flags. It
    // throws exactly when the product has more than 127 digits (not for a zero factor).
    [[nodiscard]] HugeInt operator*(const HugeInt& hi) const;
    // The value itself, unchanged.
    [[nodiscard]] HugeInt operator+() const noexcept { return *this; }

    // Comparisons of the signed values: at most one pass over the digits, no value built.
    [[nodiscard]] BOOL operator==(const HugeInt& hi) const noexcept;
    [[nodiscard]] BOOL operator!=(const HugeInt& hi) const noexcept { return *this == hi ? 0 : -1; }
    [[nodiscard]] BOOL operator<(const HugeInt& hi) const noexcept;
    [[nodiscard]] BOOL operator<=(const HugeInt& hi) const noexcept;
    [[nodiscard]] BOOL operator>(const HugeInt& hi) const noexcept;
    [[nodiscard]] BOOL operator>=(const HugeInt& hi) const noexcept;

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

    // Increment and decrement by one; on overflow *this is left unchanged. The postfix forms
    // return the value from before.
    HugeInt& operator++() { return *this += HugeInt(1); }
    HugeInt& operator--() { return *this -= HugeInt(1); }
    HugeInt operator++(int) {  // NOLINT(cert-dcl21-cpp): a const result could not be moved
        const HugeInt before = *this;
        ++*this;
        return before;
    }
    HugeInt operator--(int) {  // NOLINT(cert-dcl21-cpp)
        const HugeInt before = *this;
        --*this;
        return before;
    }

    // The digit of weight 10^i: 0 for every i outside 0 .. length() - 1.
    [[nodiscard]] int operator[](int i) const noexcept {
        return i >= 0 && i < ndigits ? digit[i] : 0;
    }
    template <typename F, hugeint_detail::IfFloating<F> = 0>
    int operator[](F) const = delete;
    // The number of digits; 0 for zero.
    [[nodiscard]] int length() const noexcept { return ndigits; }

    // The value as the built-in integer type T. Throws std::overflow_error when it does not fit
    // in T (a negative value never fits in an unsigned type); nothing wraps or saturates.
    template <typename T, hugeint_detail::IfInteger<T> = 0>
    explicit operator T() const;
    // True exactly when the value is not zero.
    explicit operator bool() const noexcept { return ndigits != 0; }

    // Powers and greatest common divisors. Found by argument-dependent lookup on a HugeInt
    // argument only, so that they never compete with the C library's pow (or std::gcd) for
    // arguments of built-in types.

    // base^exponent by repeated squaring; pow(x, 0) is 1 for every x, zero included. Throws
    // std::overflow_error exactly when the result has more than 127 digits, never because of a
    // square the result does not need. The exponent is a built-in integer: a negative one throws
    // std::domain_error (the result would not be an integer), a floating-point one does not
    // compile.
    template <typename Int, std::enable_if_t<std::is_arithmetic_v<Int>, int> = 0>
    [[nodiscard]] friend HugeInt pow(const HugeInt& base, Int exponent) {
        static_assert(hugeint_detail::is_integer<Int>, "the exponent is a built-in integer");
        if constexpr (std::is_signed_v<Int>) {
            if (exponent < 0) throw std::domain_error("HugeInt: pow with a negative exponent");
        }
        return base.power(static_cast<unsigned long long>(exponent));
    }

    // The greatest common divisor of |a| and |b|, by Euclid's method; never negative, gcd(0, 0)
    // is 0.
    // NOLINTNEXTLINE(bugprone-exception-escape): every divisor of Euclid's steps is non-zero
    [[nodiscard]] friend HugeInt gcd(const HugeInt& a, const HugeInt& b) noexcept {
        return greatest_common_divisor(a, b);
    }

    // a = a * HugeInt(b) for a built-in integer b. On overflow `a` is left unchanged. A factor in
    // the range of int is taken by short multiplication, without building a HugeInt of it.
    template <typename I, hugeint_detail::IfInteger<I> = 0>
    friend HugeInt& operator*=(HugeInt& a, I b) {
        if (hugeint_detail::fits_in_int(b)) {
            a.multiply_by(static_cast<int>(b));
        } else {
            a *= HugeInt(b);
        }
        return a;
    }

    // Comparisons with a built-in integer on either side: the same answers as with HugeInt of it
    // in its place (-1 for true, and for `>` 1 where the left value is positive, else -1), found
    // without building a value.
    template <typename I, hugeint_detail::IfInteger<I> = 0>
    [[nodiscard]] friend BOOL operator==(const HugeInt& a, I b) noexcept {
        return a.compare_integer(b) == 0 ? -1 : 0;
    }
    template <typename I, hugeint_detail::IfInteger<I> = 0>
    [[nodiscard]] friend BOOL operator!=(const HugeInt& a, I b) noexcept {
        return a.compare_integer(b) != 0 ? -1 : 0;
    }
    template <typename I, hugeint_detail::IfInteger<I> = 0>
    [[nodiscard]] friend BOOL operator<(const HugeInt& a, I b) noexcept {
        return a.compare_integer(b) < 0 ? -1 : 0;
    }
    template <typename I, hugeint_detail::IfInteger<I> = 0>
    [[nodiscard]] friend BOOL operator<=(const HugeInt& a, I b) noexcept {
        return a.compare_integer(b) <= 0 ? -1 : 0;
    }
    template <typename I, hugeint_detail::IfInteger<I> = 0>
    [[nodiscard]] friend BOOL operator>(const HugeInt& a, I b) noexcept {
        if (a.compare_integer(b) <= 0) return 0;
        return a.ndigits != 0 && a.sign == 0 ? 1 : -1;
    }
    template <typename I, hugeint_detail::IfInteger<I> = 0>
    [[nodiscard]] friend BOOL operator>=(const HugeInt& a, I b) noexcept {
        return a.compare_integer(b) >= 0 ? -1 : 0;
    }
    template <typename I, hugeint_detail::IfInteger<I> = 0>
    [[nodiscard]] friend BOOL operator==(I a, const HugeInt& b) noexcept {
        return b.compare_integer(a) == 0 ? -1 : 0;
    }
    template <typename I, hugeint_detail::IfInteger<I> = 0>
    [[nodiscard]] friend BOOL operator!=(I a, const HugeInt& b) noexcept {
        return b.compare_integer(a) != 0 ? -1 : 0;
    }
    template <typename I, hugeint_detail::IfInteger<I> = 0>
    [[nodiscard]] friend BOOL operator<(I a, const HugeInt& b) noexcept {
        return b.compare_integer(a) > 0 ? -1 : 0;
    }
    template <typename I, hugeint_detail::IfInteger<I> = 0>
    [[nodiscard]] friend BOOL operator<=(I a, const HugeInt& b) noexcept {
        return b.compare_integer(a) >= 0 ? -1 : 0;
    }
    template <typename I, hugeint_detail::IfInteger<I> = 0>
    [[nodiscard]] friend BOOL operator>(I a, const HugeInt& b) noexcept {
        if (b.compare_integer(a) >= 0) return 0;
        return a > 0 ? 1 : -1;
    }
    template <typename I, hugeint_detail::IfInteger<I> = 0>
    [[nodiscard]] friend BOOL operator>=(I a, const HugeInt& b) noexcept {
        return b.compare_integer(a) <= 0 ? -1 : 0;
    }

private:
    // Invariants, kept by every operation that produces a value:
    // - cells 0 .. ndigits - 1 hold the digits, 0 to 9, least significant first; the cells above
    //   carry no meaning and may hold anything an operation left there, but every constructor
    //   starts all 300 at 0, so that copying the whole object reads no indeterminate byte;
    // - normal form: ndigits is 0 for zero, and otherwise digit[ndigits - 1] is not 0;
    // - ndigits is at most max_digits, the most the 8-bit count holds;
    // - sign set means negative; the flag of a zero carries no meaning.
    // Named without the trailing underscore of other private members: these names are part of
    // the documented representation.
    signed char digit[cells];  // NOLINT(readability-identifier-naming)
    int ndigits : count_bits;  // NOLINT(readability-identifier-naming)
    unsigned sign : 1;         // NOLINT(readability-identifier-naming)

    // Sets every cell to 0; every constructor does, so that copying a value reads no
    // indeterminate byte. In pieces of 60 cells: compilers write each piece with a few vector
    // stores, where one fill of all 300 becomes a string instruction several times slower.
    void clear_cells() noexcept {
        for (int k = 0; k < cells; k += 60) std::memset(digit + k, 0, 60);
    }

    // The value with magnitude `magnitude` and sign flag `negative`.
    HugeInt(unsigned long long magnitude, bool negative) noexcept;

    // *this + hi for `hi` with the sign flag `hi_sign`: operator+ and operator- both.
    HugeInt sum(const HugeInt& hi, unsigned hi_sign) const;
    // |*this| + |hi|, sign flag clear; throws past 127 digits.
    HugeInt add_magnitudes(const HugeInt& hi) const;
    // |*this| - |hi|, sign flag clear. Requires |*this| >= |hi|.
    [[nodiscard]] HugeInt subtract(const HugeInt& hi) const noexcept;
    // -1, 0 or 1 as |*this| is less than, equal to or greater than |hi|.
    [[nodiscard]] int compare_magnitudes(const HugeInt& hi) const noexcept;
    // -1, 0 or 1 as *this is less than, equal to or greater than hi, as signed values.
    [[nodiscard]] int compare(const HugeInt& hi) const noexcept;
    // out = |*this| * d for a digit d of 1 to 9, digits and count; `out` may be *this. Throws past
    // 127 digits.
    void times_digit(int d, HugeInt& out) const;
    // out = |*this| * m for m >= 1, digits and count; `out` may be *this. Throws past 127 digits.
    void short_multiply(unsigned m, HugeInt& out) const;
    // *this = *this * HugeInt(b), by short multiplication; unchanged on overflow.
    void multiply_by(int b);
    // Drops zero cells from the top, restoring normal form; leaves the sign flag alone.
    void trim() noexcept;
    // Appends `dig` as the new most significant cell; throws when the count would pass 127.
    void add_digit(int dig);
    // The magnitude, when it is at most `limit`; false when it is larger.
    bool magnitude_within(unsigned long long limit, unsigned long long& magnitude) const noexcept;
    // The sign of *this - (the integer of sign `negative` and magnitude `magnitude`): -1, 0 or 1.
    [[nodiscard]] int compare_integer(bool negative, unsigned long long magnitude) const noexcept;
    // The sign of *this - b for a built-in integer b: -1, 0 or 1.
    template <typename I>
    [[nodiscard]] int compare_integer(I b) const noexcept {
        return compare_integer(b < 0, hugeint_detail::magnitude_of(b));
    }

    // Division: the quotient and the remainder of *this by hi, into whichever of `quot` and
    // `rem` is not null; each must be a zero made for it, neither *this nor hi. Throws
    // std::domain_error when hi is zero, before writing either.
    void divide(const HugeInt& hi, HugeInt* quot, HugeInt* rem) const;

    // pow() and gcd() above.
    [[nodiscard]] HugeInt power(unsigned long long exponent) const;
    // NOLINTNEXTLINE(bugprone-exception-escape)
    [[nodiscard]] static HugeInt greatest_common_divisor(const HugeInt& a,
                                                         const HugeInt& b) noexcept;

    friend HugeIntDiv div(const HugeInt& a, const HugeInt& b);
    friend std::from_chars_result from_chars(const char* first, const char* last,
                                             HugeInt& value) noexcept;
    friend std::to_chars_result to_chars(char* first, char* last, const HugeInt& value) noexcept;
    friend struct std::hash<HugeInt>;

    friend HugeInt abs(const HugeInt& hi) noexcept;
    friend std::ostream& operator<<(std::ostream& os, const HugeInt& hi);
    friend std::istream& operator>>(std::istream& is, HugeInt& hi);
    // White-box view of the representation for the library's own tests.
    friend struct HugeIntAccess;
};

static_assert(std::is_trivially_copyable_v<HugeInt>, "a value is its bytes");

// |hi|: a copy with the sign flag clear.
[[nodiscard]] HugeInt abs(const HugeInt& hi) noexcept;

// Arithmetic with a built-in integer on the left: HugeInt(a) op b. (With the integer on the
// right, the member operators take it through the converting constructors.)
template <typename I, hugeint_detail::IfInteger<I> = 0>
[[nodiscard]] HugeInt operator+(I a, const HugeInt& b) {
    return HugeInt(a) + b;
}
template <typename I, hugeint_detail::IfInteger<I> = 0>
[[nodiscard]] HugeInt operator-(I a, const HugeInt& b) {
    return HugeInt(a) - b;
}
template <typename I, hugeint_detail::IfInteger<I> = 0>
[[nodiscard]] HugeInt operator*(I a, const HugeInt& b) {
    return HugeInt(a) * b;
}
template <typename I, hugeint_detail::IfInteger<I> = 0>
[[nodiscard]] HugeInt operator/(I a, const HugeInt& b) {
    return HugeInt(a) / b;
}
template <typename I, hugeint_detail::IfInteger<I> = 0>
[[nodiscard]] HugeInt operator%(I a, const HugeInt& b) {
    return HugeInt(a) % b;
}

// Writes `hi` in plain decimal, a minus sign before a negative value. Width, fill and adjustment
// apply as for int (`std::internal` puts the fill between the sign and the digits); showpos,
// the base (hex, oct), uppercase and the locale's grouping do not: the text is always decimal.
std::ostream& operator<<(std::ostream& os, const HugeInt& hi);

// Reads one number, one character at a time:
// - spaces and newlines are skipped (nothing else is, not even a tab);
// - a '-' as the first other character makes the value negative;
// - then digits are taken up to the first non-digit, which is consumed and discarded; the first
//   character is passed over if it is not a digit, so "+5" reads as 5 and "ab5" as 0, leaving "5";
// - leading zeros are dropped; text without digits reads as zero (a lone '-' gives a zero with
//   the sign flag set).
// Stream state, as the standard extractors set it; `hi` is stored before the state is set:
// - a number that the end of input ends sets eofbit alone;
// - end of input before any digit reads zero and sets eofbit and failbit, so `while (is >> h)`
//   stops after the last number;
// - a number of more than 127 significant digits is consumed to its end and refused: `hi` is left
//   unchanged and failbit is set;
// - a stream that is not good reads zero and gets failbit;
// - an exception from the stream buffer leaves `hi` unchanged and sets badbit; it is rethrown
//   when exceptions() includes badbit.
std::istream& operator>>(std::istream& is, HugeInt& hi);

// ---------------------------------------------------------------------------------------------
// Conversion to a built-in integer

template <typename T, hugeint_detail::IfInteger<T>>
HugeInt::operator T() const {
    using Limits = std::numeric_limits<T>;
    const bool negative = sign != 0 && ndigits != 0;
    if (negative && !Limits::is_signed) throw std::overflow_error("HugeInt: negative for T");
    // The largest magnitude T holds: max() for a value >= 0, |min()| for a negative one.
    const auto max = static_cast<unsigned long long>(Limits::max());
    const unsigned long long limit = negative ? max + 1 : max;
    unsigned long long magnitude = 0;
    if (!magnitude_within(limit, magnitude)) throw std::overflow_error("HugeInt: too large for T");
    if (!negative) return static_cast<T>(magnitude);
    // -(magnitude - 1) - 1 stays in range even when magnitude is |min()|.
    return static_cast<T>(-static_cast<T>(magnitude - 1) - 1);
}

// ---------------------------------------------------------------------------------------------
// Division and text conversions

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
