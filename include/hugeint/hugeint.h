// HugeInt: an exact signed decimal integer of up to 127 digits, held as a fixed-size value.
//
// A value is a row of decimal digits, one per cell and least significant first, with a separate
// sign flag. It owns no heap storage and is trivially copyable: copying one copies a few hundred
// bytes and nothing else. The arithmetic is done as it is done by hand: long addition with a
// carry, subtraction that borrows from the column above, long multiplication by partial
// products added up column by column, and long division that estimates each quotient digit from
// the leading digits and puts the estimate right. Addition, subtraction and comparison take
// eight columns per machine word; multiplication and division take eight digits as one limb, a
// number below 10^8, and so work in base 10^8 as on paper in base 10.
//
// Everything is in namespace hugeint and found by argument-dependent lookup on a HugeInt
// argument. <hugeint.h> brings HugeInt and BOOL into the global namespace for older code.
//
// Capacity. Every value of at most 127 digits is exact. An operation whose result would need more
// digits throws std::overflow_error and yields no value; `+=`, `-=`, `*=`, `++` and `--` then
// leave their target unchanged. Reading a number of more than 127 significant digits sets failbit
// on the stream and leaves the target unchanged. Division and remainder never outgrow the
// dividend, so their one error is a zero divisor (std::domain_error; `/=` and `%=` leave their
// target alone). Built without exceptions (-fno-exceptions), each such error writes one line to
// standard error and aborts. The checked operations (ckd_add, ckd_sub, ckd_mul), from_chars,
// to_chars and the stream reader report their errors by their results, with or without
// exceptions: they are how code built without them handles an error.
//
// Constant expressions. HugeInt is a literal type, and every operation but the stream
// operators, to_string and the hash is constexpr: the constructors, the arithmetic, division,
// pow, gcd, lcm, isqrt, the modular arithmetic and the primes (mulmod, powm, invert, gcdext,
// jacobi, kronecker, is_prime, next_prime, prev_prime), the comparisons (and <=> in C++20),
// the checked operations, from_chars, to_chars, the literal, the conversions and
// std::numeric_limits<HugeInt>. They are the run-time
// algorithms themselves. The tests evaluate at compile time, in C++17 and in C++20: the
// constructors from built-in integers (the 128-bit ones too), from text and the literal; the
// limits; +, -, *, +=, -=, *=, ++, the comparisons, abs, /, %, div, pow, gcd, lcm, isqrt,
// ckd_mul, to_chars, from_chars, the conversion to integer types and the rounding of the
// conversion to floating point; and operands of 1 to 126 digits whose results are compared with
// run time cell for cell. An overflow, a zero divisor, bad text or a value too large for its
// type met there is a compile error (tested in C++20). The heaviest operations on 127-digit
// operands (gcd of two consecutive Fibonacci numbers, Euclid's slowest case; lcm, isqrt, pow, /
// and %; a loop computing 80!) compile with g++ and clang, in C++17 and C++20, within a quarter
// of each compiler's default budget (clang: 1,048,576 steps; g++: 33,554,432 operations), and
// so do gcdext and invert of two such Fibonacci numbers, jacobi and kronecker of 127-digit
// values, factorial(84), binomial(426, 213), the cube root and isqrtrem of 10^127 - 1 and the
// rounded divisions; powm of a 30-digit base, exponent and modulus and is_prime of 30-digit
// numbers fit the default budget. The modular functions, the primes, the rounded divisions,
// factorial, binomial, the roots, sgn and the parity tests are constexpr too, and uniform_below
// where its generator's operator() is. Defining HUGEINT_PORTABLE before the first include makes
// run time take the code of constant evaluation too (plain loops over the cells, no word loads,
// vector instructions or compiler builtins).
//
// Built-in integers. Every built-in integer type converts to HugeInt exactly and implicitly, so
// one may stand on either side of every arithmetic and comparison operator (`2 * h`, `5 < h`).
// Where the compiler has 128-bit integers (__SIZEOF_INT128__), `__int128` and `unsigned __int128`
// are among them for every purpose, in the strict modes (-std=c++17) as in the GNU ones, though
// the standard library counts them as integers in the GNU modes only. Floating-point values do
// not convert: `HugeInt(3.9)` and `h == 5.7` do not compile. Conversion back is explicit and
// checked: `static_cast<long long>(h)`, `static_cast<__int128>(h)`.
//
// Language version. The headers need C++17 or later. Under an older standard each of them gives
// one #error that says so and nothing more: it reads no other header.
//
// Truth values. The comparisons return a BOOL: 0 for false, -1 for true, except that `operator>`
// returns 1 when it answers true for a positive left operand (not for a zero left operand
// greater than a negative right one: HugeInt(0) > HugeInt(-5) is -1).
//
// Zeros. A zero may carry its sign flag either way (HugeInt(0) has it set, HugeInt() clear). The
// flag of a zero makes no difference to any operation: all zeros compare equal and print as "0".

#ifndef HUGEINT_HUGEINT_H
#define HUGEINT_HUGEINT_H

// First the standard: before C++17 nearly every line below fails, so one line says why instead,
// and the rest, with the headers it includes, is skipped. (MSVC sets __cplusplus to the
// standard only under /Zc:__cplusplus; _MSVC_LANG always.)
#if defined(_MSVC_LANG) ? _MSVC_LANG < 201703L : __cplusplus < 201703L
#error "HugeInt needs C++17 or later: compile with -std=c++17 (MSVC: /std:c++17)"
#else

#include <charconv>  // std::from_chars_result, std::to_chars_result
#include <cstddef>
#include <functional>  // std::hash
#include <ios>         // std::ios_base, for the reading modes
#include <limits>
#include <string>
#include <string_view>
#include <system_error>  // std::errc
#include <type_traits>

#include "detail/integer_traits.h"
#include "detail/platform.h"

#if defined(__cpp_impl_three_way_comparison)
#include <compare>
#endif

// The library's version.
#define HUGEINT_VERSION_MAJOR 1
#define HUGEINT_VERSION_MINOR 3
#define HUGEINT_VERSION_PATCH 0
#define HUGEINT_VERSION "1.3.0"

namespace hugeint {

// A truth value: 0 is false, any other value is true.
using BOOL = int;

class HugeInt;

// The quotient and the remainder of one division, returned by div() below.
struct HugeIntDiv;

namespace detail {
// The library's one way to the representation, for the algorithms outside the class.
struct Access;
// The algorithms behind the operators and the functions the class names, each defined in the
// header of its family below.
constexpr int compare_values(const HugeInt& a, const HugeInt& b) noexcept;
template <typename I>
constexpr int compare_with_integer(const HugeInt& a, I b) noexcept;
constexpr bool multiply_by_int(HugeInt& a, int b, bool b_sign) noexcept;
constexpr HugeInt power(const HugeInt& base, unsigned long long exponent);
constexpr HugeInt greatest_common_divisor(const HugeInt& a, const HugeInt& b) noexcept;
constexpr HugeInt least_common_multiple(const HugeInt& a, const HugeInt& b);
constexpr HugeInt square_root(const HugeInt& x);
template <typename F>
constexpr F decimal_to_floating(bool negative, const signed char* digits, int count) noexcept;
}  // namespace detail

class HugeInt {
    // The width of the digit count `ndigits` and the number of digit cells.
    static constexpr int count_bits = 8;
    static constexpr int cells = 300;

public:
    // The most digits a value can hold: the most the signed 8-bit count holds.
    static constexpr int max_digits = (1 << (count_bits - 1)) - 1;
    static_assert(max_digits == 127, "the count is an 8-bit signed number");
    static_assert(max_digits + 1 <= cells, "long addition writes one column past its operands");

    // The value of `i`, exact for every value of every built-in integer type, the 128-bit ones
    // included. The sign flag is set when i <= 0 for the signed types (as for int), and clear for
    // zero of the unsigned ones.
    // Not explicit: an integer converts to HugeInt wherever one is expected, as between built-in
    // types. Smaller types (short, char) are promoted to int.
    // cppcheck-suppress noExplicitConstructor
    constexpr HugeInt(int i) noexcept : HugeInt(detail::magnitude_of(i), i <= 0) {}
    // cppcheck-suppress noExplicitConstructor
    constexpr HugeInt(long i) noexcept : HugeInt(detail::magnitude_of(i), i <= 0) {}
    // cppcheck-suppress noExplicitConstructor
    constexpr HugeInt(long long i) noexcept : HugeInt(detail::magnitude_of(i), i <= 0) {}
    // cppcheck-suppress noExplicitConstructor
    constexpr HugeInt(unsigned i) noexcept : HugeInt(static_cast<unsigned long long>(i), false) {}
    // cppcheck-suppress noExplicitConstructor
    constexpr HugeInt(unsigned long i) noexcept
        : HugeInt(static_cast<unsigned long long>(i), false) {}
    // cppcheck-suppress noExplicitConstructor
    constexpr HugeInt(unsigned long long i) noexcept : HugeInt(i, false) {}
#if HUGEINT_INT128
    // cppcheck-suppress noExplicitConstructor
    constexpr HugeInt(detail::Int128 i) noexcept : HugeInt(detail::magnitude_of(i), i <= 0) {}
    // cppcheck-suppress noExplicitConstructor
    constexpr HugeInt(detail::UInt128 i) noexcept : HugeInt(i, false) {}
#endif
    // Not from a floating-point value: the fraction would be lost without a word.
    template <typename F, detail::IfFloating<F> = 0>
    HugeInt(F) = delete;
    // Zero, with the sign flag clear. Every byte of it is 0 (at run time the bits beside the
    // count and the sign too), so that a copy reads no indeterminate byte.
#if defined(__cpp_constexpr) && __cpp_constexpr >= 201907L
    constexpr HugeInt() noexcept : ndigits(0), sign(0) {
        detail::clear_value(this, sizeof *this, digit, cells);
    }
#else
    // A constant expression of C++17 needs every member set here: the cells are zeroed whole.
    constexpr HugeInt() noexcept : digit{}, ndigits(0), sign(0) {
        detail::clear_value(this, sizeof *this, digit, 0);
    }
#endif
    // Copies: every cell, the sign flag and the count.
    constexpr HugeInt(const HugeInt& hi) noexcept = default;
    constexpr HugeInt& operator=(const HugeInt& hi) noexcept = default;

    // The value of `text`: an optional '-' and one or more decimal digits, nothing else; leading
    // zeros do not count ("0012" is 12). The sign flag follows the '-', as on reading a stream.
    // Throws std::invalid_argument for any other text (empty, a sign alone, '+', blanks, other
    // characters), std::overflow_error for more than 127 significant digits.
    constexpr explicit HugeInt(std::string_view text);

    // Sum. Equal signs add the magnitudes and keep the sign of *this; unequal signs subtract the
    // smaller magnitude from the larger and keep the sign of the larger (of *this when equal).
    [[nodiscard]] constexpr HugeInt operator+(const HugeInt& hi) const;
    // The value with its sign flag inverted.
    [[nodiscard]] constexpr HugeInt operator-() const noexcept;
    // Difference: *this + (-hi).
    [[nodiscard]] constexpr HugeInt operator-(const HugeInt& hi) const;
    // Product, by long multiplication; its sign flag is the exclusive or of the two flags. It
    // throws exactly when the product has more than 127 digits (not for a zero factor).
    [[nodiscard]] constexpr HugeInt operator*(const HugeInt& hi) const;
    // The value itself, unchanged.
    [[nodiscard]] constexpr HugeInt operator+() const noexcept { return *this; }

    // Comparisons of the signed values: at most one pass over the digits, no value built.
    [[nodiscard]] constexpr BOOL operator==(const HugeInt& hi) const noexcept;
    [[nodiscard]] constexpr BOOL operator!=(const HugeInt& hi) const noexcept {
        return *this == hi ? no : yes;
    }
    [[nodiscard]] constexpr BOOL operator<(const HugeInt& hi) const noexcept {
        return detail::compare_values(*this, hi) < 0 ? yes : no;
    }
    [[nodiscard]] constexpr BOOL operator<=(const HugeInt& hi) const noexcept {
        return detail::compare_values(*this, hi) <= 0 ? yes : no;
    }
    [[nodiscard]] constexpr BOOL operator>(const HugeInt& hi) const noexcept {
        return greater(detail::compare_values(*this, hi), ndigits != 0 && sign == 0);
    }
    [[nodiscard]] constexpr BOOL operator>=(const HugeInt& hi) const noexcept {
        return detail::compare_values(*this, hi) >= 0 ? yes : no;
    }

    // In-place arithmetic: *this = *this op operand, worked in place. On overflow *this is left
    // unchanged.
    constexpr HugeInt& operator+=(const HugeInt& a);
    constexpr HugeInt& operator-=(const HugeInt& hi);
    constexpr HugeInt& operator*=(const HugeInt& hi);

    // Division, truncated toward zero as for built-in integers: (a / b) * b + a % b == a, the
    // remainder has the sign of the dividend and is smaller in magnitude than the divisor. A zero
    // divisor throws std::domain_error; nothing else can fail. The quotient's sign flag is the
    // exclusive or of the two flags and the remainder's that of *this, for a zero result too.
    //
    // Quotient, by long division in limbs of eight digits: short division for a divisor of up to
    // eight digits, division by a reciprocal for one of nine to sixteen.
    [[nodiscard]] constexpr HugeInt operator/(const HugeInt& hi) const;
    // Remainder of the same division.
    [[nodiscard]] constexpr HugeInt operator%(const HugeInt& hi) const;
    // In-place division and remainder; a zero divisor leaves *this unchanged.
    constexpr HugeInt& operator/=(const HugeInt& hi);
    constexpr HugeInt& operator%=(const HugeInt& hi);

    // Increment and decrement by one; on overflow *this is left unchanged. The postfix forms
    // return the value from before.
    constexpr HugeInt& operator++() { return *this += HugeInt(1); }
    constexpr HugeInt& operator--() { return *this -= HugeInt(1); }
    constexpr HugeInt operator++(int) {  // NOLINT(cert-dcl21-cpp): a const result could not move
        const HugeInt before = *this;
        ++*this;
        return before;
    }
    constexpr HugeInt operator--(int) {  // NOLINT(cert-dcl21-cpp)
        const HugeInt before = *this;
        --*this;
        return before;
    }

    // The digit of weight 10^i: 0 for every i outside 0 .. length() - 1.
    [[nodiscard]] constexpr int operator[](int i) const noexcept {
        return i >= 0 && i < ndigits ? digit[i] : 0;
    }
    template <typename F, detail::IfFloating<F> = 0>
    int operator[](F) const = delete;
    // The number of digits; 0 for zero.
    [[nodiscard]] constexpr int length() const noexcept { return ndigits; }

    // The value as the built-in integer type T. Throws std::overflow_error when it does not fit
    // in T (a negative value never fits in an unsigned type); nothing wraps or saturates.
    template <typename T, detail::IfInteger<T> = 0>
    constexpr explicit operator T() const;
    // True exactly when the value is not zero.
    constexpr explicit operator bool() const noexcept { return ndigits != 0; }
    // The value as float, double or long double, rounded to the nearest, ties to even, as a
    // built-in integer converts; past the type's range infinity of the value's sign (float's
    // range ends near 3.4e38); +0.0 for every zero.
    template <typename F, detail::IfFloating<F> = 0>
    constexpr explicit operator F() const noexcept {
        return detail::decimal_to_floating<F>(sign != 0, digit, ndigits);
    }

    // Powers and greatest common divisors. Found by argument-dependent lookup on a HugeInt
    // argument only, so that they never compete with the C library's pow (or std::gcd) for
    // arguments of built-in types.

    // base^exponent by repeated squaring; pow(x, 0) is 1 for every x, zero included. Throws
    // std::overflow_error exactly when the result has more than 127 digits, never because of a
    // square the result does not need. The exponent is a built-in integer: a negative one throws
    // std::domain_error (the result would not be an integer), a floating-point one does not
    // compile.
    template <typename Int,
              std::enable_if_t<std::is_arithmetic_v<Int> || detail::is_integer<Int>, int> = 0>
    [[nodiscard]] friend constexpr HugeInt pow(const HugeInt& base, Int exponent) {
        static_assert(detail::is_integer<Int>, "the exponent is a built-in integer");
        if constexpr (detail::is_signed_integer<Int>) {
            if (exponent < 0) {
                detail::raise<std::domain_error>("HugeInt: pow with a negative exponent");
            }
        }
        return detail::power(base, detail::exponent_of(exponent));
    }

    // The greatest common divisor of |a| and |b|, by Euclid's method; never negative, gcd(0, 0)
    // is 0. Throws nothing.
    [[nodiscard]] friend constexpr HugeInt gcd(const HugeInt& a, const HugeInt& b) noexcept {
        return detail::greatest_common_divisor(a, b);
    }

    // gcd with a built-in integer on either side, as with HugeInt of it in its place.
    template <typename I, detail::IfInteger<I> = 0>
    [[nodiscard]] friend constexpr HugeInt gcd(const HugeInt& a, I b) noexcept {
        return detail::greatest_common_divisor(a, HugeInt(b));
    }
    template <typename I, detail::IfInteger<I> = 0>
    [[nodiscard]] friend constexpr HugeInt gcd(I a, const HugeInt& b) noexcept {
        return detail::greatest_common_divisor(HugeInt(a), b);
    }

    // The least common multiple of |a| and |b|: never negative, 0 when either is 0. Throws
    // std::overflow_error when it has more than 127 digits. Also with a built-in integer on
    // either side.
    [[nodiscard]] friend constexpr HugeInt lcm(const HugeInt& a, const HugeInt& b) {
        return detail::least_common_multiple(a, b);
    }
    template <typename I, detail::IfInteger<I> = 0>
    [[nodiscard]] friend constexpr HugeInt lcm(const HugeInt& a, I b) {
        return detail::least_common_multiple(a, HugeInt(b));
    }
    template <typename I, detail::IfInteger<I> = 0>
    [[nodiscard]] friend constexpr HugeInt lcm(I a, const HugeInt& b) {
        return detail::least_common_multiple(HugeInt(a), b);
    }

    // The floor of the square root of h >= 0, by Newton's method in integers. Throws
    // std::domain_error for a negative h.
    [[nodiscard]] friend constexpr HugeInt isqrt(const HugeInt& h) {
        return detail::square_root(h);
    }

    // a = a * HugeInt(b) for a built-in integer b. On overflow `a` is left unchanged. A factor in
    // the range of int is taken by short multiplication, without building a HugeInt of it.
    template <typename I, detail::IfInteger<I> = 0>
    friend constexpr HugeInt& operator*=(HugeInt& a, I b) {
        if (detail::fits_in_int(b)) {
            // The flag HugeInt(b) has: a type smaller than int converts as the int it promotes to.
            const bool b_sign = detail::is_signed_integer<decltype(+b)> && b <= 0;
            if (!detail::multiply_by_int(a, static_cast<int>(b), b_sign)) detail::raise_overflow();
        } else {
            a *= HugeInt(b);
        }
        return a;
    }

    // Comparisons with a built-in integer on either side: the same answers as with HugeInt of it
    // in its place (-1 for true, and for `>` 1 where the left value is positive, else -1), found
    // without building a value.
    template <typename I, detail::IfInteger<I> = 0>
    [[nodiscard]] friend constexpr BOOL operator==(const HugeInt& a, I b) noexcept {
        return detail::compare_with_integer(a, b) == 0 ? yes : no;
    }
    template <typename I, detail::IfInteger<I> = 0>
    [[nodiscard]] friend constexpr BOOL operator!=(const HugeInt& a, I b) noexcept {
        return detail::compare_with_integer(a, b) != 0 ? yes : no;
    }
    template <typename I, detail::IfInteger<I> = 0>
    [[nodiscard]] friend constexpr BOOL operator<(const HugeInt& a, I b) noexcept {
        return detail::compare_with_integer(a, b) < 0 ? yes : no;
    }
    template <typename I, detail::IfInteger<I> = 0>
    [[nodiscard]] friend constexpr BOOL operator<=(const HugeInt& a, I b) noexcept {
        return detail::compare_with_integer(a, b) <= 0 ? yes : no;
    }
    template <typename I, detail::IfInteger<I> = 0>
    [[nodiscard]] friend constexpr BOOL operator>(const HugeInt& a, I b) noexcept {
        return greater(detail::compare_with_integer(a, b), a.ndigits != 0 && a.sign == 0);
    }
    template <typename I, detail::IfInteger<I> = 0>
    [[nodiscard]] friend constexpr BOOL operator>=(const HugeInt& a, I b) noexcept {
        return detail::compare_with_integer(a, b) >= 0 ? yes : no;
    }
    template <typename I, detail::IfInteger<I> = 0>
    [[nodiscard]] friend constexpr BOOL operator==(I a, const HugeInt& b) noexcept {
        return detail::compare_with_integer(b, a) == 0 ? yes : no;
    }
    template <typename I, detail::IfInteger<I> = 0>
    [[nodiscard]] friend constexpr BOOL operator!=(I a, const HugeInt& b) noexcept {
        return detail::compare_with_integer(b, a) != 0 ? yes : no;
    }
    template <typename I, detail::IfInteger<I> = 0>
    [[nodiscard]] friend constexpr BOOL operator<(I a, const HugeInt& b) noexcept {
        return detail::compare_with_integer(b, a) > 0 ? yes : no;
    }
    template <typename I, detail::IfInteger<I> = 0>
    [[nodiscard]] friend constexpr BOOL operator<=(I a, const HugeInt& b) noexcept {
        return detail::compare_with_integer(b, a) >= 0 ? yes : no;
    }
    template <typename I, detail::IfInteger<I> = 0>
    [[nodiscard]] friend constexpr BOOL operator>(I a, const HugeInt& b) noexcept {
        return greater(-detail::compare_with_integer(b, a), a > 0);
    }
    template <typename I, detail::IfInteger<I> = 0>
    [[nodiscard]] friend constexpr BOOL operator>=(I a, const HugeInt& b) noexcept {
        return detail::compare_with_integer(b, a) <= 0 ? yes : no;
    }

#if defined(__cpp_impl_three_way_comparison) && __has_include(<compare>)
    // Three-way comparison (C++20), with a built-in integer on either side: all zeros are equal.
    // The six operators above keep their BOOL answers; `a < b` still calls them.
    [[nodiscard]] friend constexpr std::strong_ordering operator<=>(const HugeInt& a,
                                                                    const HugeInt& b) noexcept {
        return detail::compare_values(a, b) <=> 0;
    }
    template <typename I, detail::IfInteger<I> = 0>
    [[nodiscard]] friend constexpr std::strong_ordering operator<=>(const HugeInt& a,
                                                                    I b) noexcept {
        return detail::compare_with_integer(a, b) <=> 0;
    }
#endif

private:
    // Invariants, kept by every operation that produces a value:
    // - cells 0 .. ndigits - 1 hold the digits, 0 to 9, least significant first, and the cells
    //   above them hold 0; every constructor starts all the bytes of the object at 0 (the bits
    //   beside the count and the sign too), so that copying the whole object reads no
    //   indeterminate byte and equal representations are equal bytes;
    // - normal form: ndigits is 0 for zero, and otherwise digit[ndigits - 1] is not 0;
    // - ndigits is at most max_digits, the most the 8-bit count holds;
    // - sign set means negative; the flag of a zero carries no meaning.
    // Named without the trailing underscore of other private members: these names are part of
    // the documented representation.
    signed char digit[cells];  // NOLINT(readability-identifier-naming)
    int ndigits : count_bits;  // NOLINT(readability-identifier-naming)
    unsigned sign : 1;         // NOLINT(readability-identifier-naming)

    // The comparisons' answers: -1 for true, 0 for false.
    static constexpr BOOL yes = -1;
    static constexpr BOOL no = 0;
    // The answer of `>` for the order `order` (the sign of left - right): true is 1 where the left
    // value is positive, and -1 where it is negative or zero (any zero, whatever its sign flag,
    // greater than a negative value).
    static constexpr BOOL greater(int order, bool left_positive) noexcept {
        if (order <= 0) return no;
        return left_positive ? 1 : yes;
    }

    // A zero whose cells are cleared at run time only, in the fastest way: the algorithms make
    // their results with it (detail::Access::result()).
    struct Blank {};
    explicit HugeInt(Blank /*unused*/) noexcept : ndigits(0), sign(0) {
        detail::clear_value(this, sizeof *this, digit, cells);
    }

    // The value with magnitude `magnitude` and sign flag `negative`.
    constexpr HugeInt(unsigned long long magnitude, bool negative) noexcept;
#if HUGEINT_INT128
    constexpr HugeInt(detail::UInt128 magnitude, bool negative) noexcept;
#endif

    // Drops zero cells from the top, restoring normal form; leaves the sign flag alone.
    constexpr void trim() noexcept;
    // Appends `dig` as the new most significant cell; false, and nothing done, at 127 digits.
    constexpr bool add_digit(int dig) noexcept;

    friend struct detail::Access;
};

static_assert(std::is_trivially_copyable_v<HugeInt>, "a value is its bytes");

// |hi|: a copy with the sign flag clear.
[[nodiscard]] constexpr HugeInt abs(const HugeInt& hi) noexcept;

// Arithmetic with a built-in integer on the left: HugeInt(a) op b. (With the integer on the
// right, the member operators take it through the converting constructors.)
template <typename I, detail::IfInteger<I> = 0>
[[nodiscard]] constexpr HugeInt operator+(I a, const HugeInt& b) {
    return HugeInt(a) + b;
}
template <typename I, detail::IfInteger<I> = 0>
[[nodiscard]] constexpr HugeInt operator-(I a, const HugeInt& b) {
    return HugeInt(a) - b;
}
template <typename I, detail::IfInteger<I> = 0>
[[nodiscard]] constexpr HugeInt operator*(I a, const HugeInt& b) {
    return HugeInt(a) * b;
}
template <typename I, detail::IfInteger<I> = 0>
[[nodiscard]] constexpr HugeInt operator/(I a, const HugeInt& b) {
    return HugeInt(a) / b;
}
template <typename I, detail::IfInteger<I> = 0>
[[nodiscard]] constexpr HugeInt operator%(I a, const HugeInt& b) {
    return HugeInt(a) % b;
}

// Writes `hi` in plain decimal, a minus sign before a negative value. Width, fill and adjustment
// apply as for int (`std::internal` puts the fill between the sign and the digits), and the
// width is reset to 0 after the write; showpos, the base (hex, oct), showbase, uppercase and the
// locale's grouping are ignored: the text is always decimal, and `os << std::showpos << std::hex`
// writes HugeInt(255) as "255".
std::ostream& operator<<(std::ostream& os, const HugeInt& hi);

// Reads one number. Every stream reads leniently, by the rules below, until `is >>
// hugeint::strict` switches it to strict reading (after them). Lenient reading:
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
// In both modes the first digits are taken one at a time and the rest of a long number in blocks
// out of the stream buffer's get area; what a block holds past the number goes back with
// sputbackc() into the places it came from, so the buffer is left as if each character had been
// taken singly. A buffer without a get area (in_avail() not above 0 once sgetc() has a
// character) is read one character at a time. Should a buffer refuse a character back, badbit is
// set; the number read is stored.
std::istream& operator>>(std::istream& is, HugeInt& hi);

// The reading mode of a stream: after `is >> hugeint::strict`, every `is >> h` of a HugeInt reads
// strictly, until `is >> hugeint::lenient` switches `is` back to lenient reading, the mode every
// stream starts in. The mode is kept in the stream (std::ios_base::iword; copyfmt() copies it)
// and changes nothing else.
//
// Strict reading takes the text of a number as `>>` takes that of a long long, and leaves the
// same characters in the stream and the same stream state:
// - the sentry skips whitespace first: with skipws (the default) every character the stream's
//   locale classifies as space, with noskipws none;
// - then an optional '+' or '-', and decimal digits up to the first character that is not one,
//   which stays in the stream; leading zeros do not count, and the sign flag follows the '-';
// - the text is always decimal, whatever the base flags (hex, oct), and has no digit grouping,
//   whatever the locale;
// - eofbit is set when the end of input was reached, also while skipping whitespace;
// - failbit is set when no digit follows (empty input, "abc", "-", "+x"; a sign before the first
//   non-digit is consumed) and when there are more than 127 significant digits, which are all
//   consumed. In both cases `hi` is left unchanged, where a long long would be set to 0 or to
//   its limit;
// - a stream that is not good reads nothing and gets failbit; an exception from the stream
//   buffer is handled as in lenient reading; a stream whose exceptions() include a bit that is
//   set throws std::ios_base::failure, as it does for a long long.
std::ios_base& strict(std::ios_base& stream);
std::ios_base& lenient(std::ios_base& stream);

// Checked arithmetic without exceptions, as C23's <stdckdint.h> has it: each of `a` and `b` is a
// HugeInt or a built-in integer. Stores the exact sum, difference or product in *result and
// returns false; or, when it would need more than 127 digits, returns true and leaves *result
// unchanged (where C stores a wrapped value, a HugeInt has none to give).
template <typename A, typename B, detail::IfOperands<A, B> = 0>
[[nodiscard]] constexpr bool ckd_add(HugeInt* result, const A& a, const B& b) noexcept;
template <typename A, typename B, detail::IfOperands<A, B> = 0>
[[nodiscard]] constexpr bool ckd_sub(HugeInt* result, const A& a, const B& b) noexcept;
template <typename A, typename B, detail::IfOperands<A, B> = 0>
[[nodiscard]] constexpr bool ckd_mul(HugeInt* result, const A& a, const B& b) noexcept;

// A HugeInt literal: `123456789012345678901234567890_hi`, in constant expressions too; `-5_hi`
// is the negation of 5_hi. Decimal digits only (digit separators allowed); more than 127 digits
// do not compile.
namespace literals {
template <char... Chars>
constexpr HugeInt operator""_hi() noexcept;
}  // namespace literals

// Modular arithmetic and primes. Free functions of namespace hugeint, so that after `using
// namespace hugeint;` they take built-in integers alone (`powm(3, -1, 7)` is 5). A modulus m
// may be negative: the results lie in [0, |m|). m = 0 throws std::domain_error. Every result
// fits: none of them can overflow, except next_prime's.

// a * b mod |m|, the product formed in double width, for operands of every length.
[[nodiscard]] constexpr HugeInt mulmod(const HugeInt& a, const HugeInt& b, const HugeInt& m);
// base^exponent mod |m|, in [0, |m|); powm(x, 0, m) is 1 mod |m| (0 for |m| = 1), for x = 0
// too. A negative exponent takes the inverse of the base: std::domain_error where there is
// none (the base not prime to m). Montgomery's multiplication for the part of m prime to 10.
[[nodiscard]] constexpr HugeInt powm(const HugeInt& base, const HugeInt& exponent,
                                     const HugeInt& m);
// The x in [0, |m|) with a * x = 1 mod |m| (0 for |m| = 1); std::domain_error when a is not
// prime to m.
[[nodiscard]] constexpr HugeInt invert(const HugeInt& a, const HugeInt& m);

// The greatest common divisor with its cofactors, as gcdext() gives them:
// `auto [g, s, t] = gcdext(a, b);`.
struct HugeIntGcdext {
    HugeInt g;
    HugeInt s;
    HugeInt t;
};

// g = gcd(a, b) >= 0 and a * s + b * t = g, with |s| <= max(1, |b| / (2g)) and |t| <= max(1,
// |a| / (2g)), so that s and t always fit; gcdext(0, 0) is {0, 0, 0}. Throws nothing.
[[nodiscard]] constexpr HugeIntGcdext gcdext(const HugeInt& a, const HugeInt& b) noexcept;
// The Jacobi symbol (a / n), -1, 0 or 1, for odd n > 0; std::domain_error for an even or
// non-positive n.
[[nodiscard]] constexpr int jacobi(const HugeInt& a, const HugeInt& n);
// The Kronecker symbol (a / n), -1, 0 or 1, for every a and n: (a / 0) is 1 for a = +-1 and 0
// otherwise, (a / -1) is -1 for a < 0. Throws nothing.
[[nodiscard]] constexpr int kronecker(const HugeInt& a, const HugeInt& n) noexcept;

// Whether n is prime; false for n < 2. Below 3,317,044,064,679,887,385,961,981 the answer is
// proven: Miller-Rabin to the thirteen prime bases 2 to 41, after trial division. From there
// on it is the Baillie-PSW test (the strong test to base 2 and the strong Lucas test with
// Selfridge's parameters): a true answer is "probably prime", and no composite number is known
// that passes it; a false answer is always right. Throws nothing.
[[nodiscard]] constexpr bool is_prime(const HugeInt& n) noexcept;
// The least prime greater than n (2 for n < 2), prime as is_prime() says it; std::overflow_error
// when it has more than 127 digits (from n >= 10^127 - 71 on).
[[nodiscard]] constexpr HugeInt next_prime(const HugeInt& n);
// The greatest prime less than n, prime as is_prime() says it; std::domain_error for n <= 2.
[[nodiscard]] constexpr HugeInt prev_prime(const HugeInt& n);

// ---- Rounded division, factorials and binomials, roots, sign and parity, random values ------
// Free functions of namespace hugeint, so that after `using namespace hugeint;` they take
// built-in integers alone: `div_floor(-7, 2)`, `factorial(20)`, `iroot(-27, 3)`. Every one is
// constexpr (uniform_below where its generator's operator() is). A zero result has its sign
// flag clear.

// Division rounded down, rounded up, and Euclidean (the remainder never negative): a HugeIntDiv
// with quot * b + rem == a, from one division. (-7, 2): (-4, 1), (-3, -1), (-4, 1); (7, -2): (-4,
// -1), (-3, 1), (-3, 1); (-7, -2): (3, -1), (4, 1), (4, 1). The quotient never outgrows a.
// Throws std::domain_error when b is zero.
[[nodiscard]] constexpr HugeIntDiv div_floor(const HugeInt& a, const HugeInt& b);
[[nodiscard]] constexpr HugeIntDiv div_ceil(const HugeInt& a, const HugeInt& b);
[[nodiscard]] constexpr HugeIntDiv div_euclid(const HugeInt& a, const HugeInt& b);
// a modulo m: the remainder in [0, |m|), that of div_euclid. Throws std::domain_error when m is
// zero.
[[nodiscard]] constexpr HugeInt mod(const HugeInt& a, const HugeInt& m);

// n! for a built-in integer n (a floating-point n does not compile). Throws std::domain_error
// for n < 0 and std::overflow_error for n > 84 (84! has 127 digits).
template <typename Int,
          std::enable_if_t<std::is_arithmetic_v<Int> || detail::is_integer<Int>, int> = 0>
[[nodiscard]] constexpr HugeInt factorial(Int n);
// The binomial coefficient C(n, k) for a built-in integer k: 0 for 0 <= n < k, and for a
// negative n (-1)^k C(k - n - 1, k). Throws std::domain_error for k < 0, std::overflow_error
// exactly when the result has more than 127 digits (C(426, 213) has 127).
template <typename Int,
          std::enable_if_t<std::is_arithmetic_v<Int> || detail::is_integer<Int>, int> = 0>
[[nodiscard]] constexpr HugeInt binomial(const HugeInt& n, Int k);

// The root of irootrem() and isqrtrem() and what is left: root^k + rem == x. Members in this
// order, for structured bindings: `auto [root, rem] = isqrtrem(x);`.
struct HugeIntRoot {
    HugeInt root;
    HugeInt rem;
};

// The k-th root of x truncated toward zero, for a built-in integer k >= 1: iroot(-27, 3) is -3,
// iroot(10^127 - 1, 421) is 2. Throws std::domain_error for k < 1 and for an even k with a
// negative x.
template <typename Int,
          std::enable_if_t<std::is_arithmetic_v<Int> || detail::is_integer<Int>, int> = 0>
[[nodiscard]] constexpr HugeInt iroot(const HugeInt& x, Int k);
// The same root and the remainder x - root^k, which has x's sign: irootrem(-26, 3) is {-2, -18}.
// The same errors.
template <typename Int,
          std::enable_if_t<std::is_arithmetic_v<Int> || detail::is_integer<Int>, int> = 0>
[[nodiscard]] constexpr HugeIntRoot irootrem(const HugeInt& x, Int k);
// isqrt(x) and x - isqrt(x)^2. Throws std::domain_error for a negative x.
[[nodiscard]] constexpr HugeIntRoot isqrtrem(const HugeInt& x);
// Whether x is the square of an integer: false for a negative x, true for 0.
[[nodiscard]] constexpr bool is_perfect_square(const HugeInt& x) noexcept;

// -1, 0 or 1 as x is negative, zero (whatever its sign flag) or positive.
[[nodiscard]] constexpr int sgn(const HugeInt& x) noexcept;
// Whether x is even, odd.
[[nodiscard]] constexpr bool is_even(const HugeInt& x) noexcept;
[[nodiscard]] constexpr bool is_odd(const HugeInt& x) noexcept;

// A value in [0, bound), each with exactly the same probability, from the uniform random bit
// generator g (std::mt19937_64, std::minstd_rand, std::random_device, ...) by rejection, never
// by a modulo bias. The same state of g gives the same value on every platform: how it draws
// from g is documented in detail/random.h. Throws std::domain_error for bound <= 0.
template <typename Generator>
[[nodiscard]] constexpr HugeInt uniform_below(const HugeInt& bound, Generator& g);

// The quotient and the remainder of one division, as std::div gives them.
struct HugeIntDiv {
    HugeInt quot;
    HugeInt rem;
};

// a / b and a % b from one long division. Throws std::domain_error when b is zero.
[[nodiscard]] constexpr HugeIntDiv div(const HugeInt& a, const HugeInt& b);

// The same text as `<<` writes under default formatting: "-" before a negative value, "0" for zero.
[[nodiscard]] std::string to_string(const HugeInt& hi);

// As std::from_chars for a signed integer: an optional '-', then digits, read up to the first
// non-digit; `ptr` is past the digits. No '+', blanks or base prefix are taken. No digits:
// errc::invalid_argument, ptr == first; more than 127 significant digits:
// errc::result_out_of_range. On every error `value` is left unchanged.
constexpr std::from_chars_result from_chars(const char* first, const char* last,
                                            HugeInt& value) noexcept;

// As std::to_chars: writes the text of to_string(value) from `first` on, with `ptr` past it; when
// it does not fit in [first, last), errc::value_too_large with ptr == last.
constexpr std::to_chars_result to_chars(char* first, char* last, const HugeInt& value) noexcept;

}  // namespace hugeint

namespace std {

// A hash of the value alone: equal values hash alike, every zero whatever its sign flag.
template <>
struct hash<hugeint::HugeInt> {
    [[nodiscard]] size_t operator()(const hugeint::HugeInt& hi) const noexcept;
};

// HugeInt's limits: a signed, exact, bounded decimal integer of up to 127 digits, symmetric
// about zero: max() is 10^127 - 1, min() and lowest() its negation. Overflow and a zero divisor
// are reported as errors, so nothing traps or wraps.
template <>
struct numeric_limits<hugeint::HugeInt>;

}  // namespace std

// ---------------------------------------------------------------------------------------------
// Implementation details

// The algorithms, each family in its header under detail/, each header after those it uses.
// Every one of them reaches the representation through detail::Access alone. (A comment line
// between each two keeps clang-format from sorting them.)
//
// The one way to the representation.
#include "detail/access.h"
// Construction, normal form, a value's limbs, the sign, conversion to built-in integers.
#include "detail/construction.h"
// Comparisons.
#include "detail/compare.h"
// Addition and subtraction (they compare magnitudes).
#include "detail/add.h"
// Multiplication: by a digit, by a machine integer, long multiplication of the limbs.
#include "detail/multiply.h"
// Division and remainder, div: by one limb, by two, long division, on numbers of any width.
#include "detail/divide.h"
// pow, gcd, lcm, isqrt.
#include "detail/number_theory.h"
// mulmod, powm, invert, gcdext, jacobi, kronecker (they multiply, divide and take roots).
#include "detail/modular.h"
// is_prime, next_prime, prev_prime (they work modulo the number).
#include "detail/primes.h"
// div_floor, div_ceil, div_euclid, mod, sgn, is_even, is_odd.
#include "detail/rounding.h"
// factorial, binomial.
#include "detail/combinatorics.h"
// iroot, irootrem, isqrtrem, is_perfect_square.
#include "detail/roots.h"
// uniform_below.
#include "detail/random.h"
// ckd_add, ckd_sub, ckd_mul (they add and multiply).
#include "detail/checked.h"
// from_chars, to_chars, to_string, the string constructor, the _hi literal.
#include "detail/text.h"
// << and >> (they write with to_chars and read with text.h's scanners).
#include "detail/stream.h"
// std::hash and std::numeric_limits.
#include "detail/std_hooks.h"
// A magnitude in binary words and back: the ground of every operation on bits.
#include "detail/binary.h"
// Text in bases 2 to 36: to_chars(first, last, h, base), from_chars(first, last, h, base) and
// to_string(h, base), by <charconv>'s rules (declared and described there).
#include "detail/radix.h"
// Bytes: byte_order, byte_sign, to_bytes, from_bytes and byte_length (declared and described
// there).
#include "detail/bytes.h"
// Conversion to float, double and long double (by the binary words of binary.h).
#include "detail/floating.h"
// The bitwise operators &, |, ^, ~, <<, >> and their compound forms, bit_width, popcount,
// countr_zero and test_bit (declared and described there).
#include "detail/bits.h"

#endif  // C++17
#endif  // HUGEINT_HUGEINT_H
