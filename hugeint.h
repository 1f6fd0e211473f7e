// HugeInt: an exact signed decimal integer of up to 127 digits, held as a fixed-size value.
//
// A value is a row of decimal digits, one per cell and least significant first, with a separate
// sign flag. It owns no heap storage: copying one copies a few hundred bytes and nothing else.
// The arithmetic is done as it is done by hand: long addition with a carry, subtraction that
// borrows from the column above, and long multiplication by shifted partial products, added up
// column by column. Addition and subtraction take eight columns per machine word.
//
// Capacity. Every value of at most 127 digits is exact. An operation whose result would need more
// digits throws std::overflow_error and yields no value; `+=`, `-=` and `*=` then leave their
// target unchanged. Reading a number of more than 127 significant digits sets failbit on the
// stream and leaves the target unchanged.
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

// A truth value: 0 is false, any other value is true.
using BOOL = int;

class HugeInt {
public:
    // The most digits a value can hold.
    static constexpr int max_digits = 127;

    // The value of `i`, exact for every int. The sign flag is set when i <= 0.
    // Not explicit: an int converts to HugeInt wherever one is expected, as between built-in types.
    // cppcheck-suppress noExplicitConstructor
    HugeInt(int i);
    // A copy of `hi`, the whole object: the type is trivially copyable.
    HugeInt(const HugeInt& hi) = default;
    // Zero, with the sign flag clear.
    HugeInt();
    // Copies the whole object.
    HugeInt& operator=(const HugeInt& hi) = default;

    // Sum. Equal signs add the magnitudes and keep the sign of *this; unequal signs subtract the
    // smaller magnitude from the larger and keep the sign of the larger (of *this when equal).
    HugeInt operator+(const HugeInt& hi) const;
    // The value with its sign flag inverted. Never throws.
    HugeInt operator-() const;
    // Difference: *this + (-hi).
    HugeInt operator-(const HugeInt& hi) const;
    // Product, by long multiplication; its sign flag is the exclusive or of the two flags. It
    // throws exactly when the product has more than 127 digits (not for a zero factor).
    HugeInt operator*(const HugeInt& hi) const;

    // Comparisons of the signed values: at most one pass over the digits, no value built. None
    // throws.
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

    // The digit of weight 10^i: 0 for every i outside 0 .. length() - 1.
    int operator[](int i) const { return i >= 0 && i < ndigits ? digit[i] : 0; }
    // The number of digits; 0 for zero.
    int length() const { return ndigits; }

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
    signed char digit[300]{};  // NOLINT(readability-identifier-naming)
    int ndigits : 8;           // NOLINT(readability-identifier-naming)
    unsigned sign : 1;         // NOLINT(readability-identifier-naming)

    // *this + hi for `hi` with the sign flag `hi_sign`: operator+ and operator- both.
    HugeInt sum(const HugeInt& hi, unsigned hi_sign) const;
    // |*this| + |hi|, sign flag clear; throws past 127 digits.
    HugeInt add_magnitudes(const HugeInt& hi) const;
    // |*this| - |hi|, sign flag clear. Requires |*this| >= |hi|.
    HugeInt subtract(const HugeInt& hi) const;
    // -1, 0 or 1 as |*this| is less than, equal to or greater than |hi|.
    int compare_magnitudes(const HugeInt& hi) const;
    // -1, 0 or 1 as *this is less than, equal to or greater than hi, as signed values.
    int compare(const HugeInt& hi) const;
    // out = |*this| * d for a digit d of 1 to 9, digits and count; `out` may be *this. Throws past
    // 127 digits.
    void times_digit(int d, HugeInt& out) const;
    // out = |*this| * m for m >= 1, digits and count; `out` may be *this. Throws past 127 digits.
    void short_multiply(unsigned m, HugeInt& out) const;
    // *this = *this * HugeInt(b), by short multiplication; unchanged on overflow.
    void multiply_by(int b);
    // Drops zero cells from the top, restoring normal form; leaves the sign flag alone.
    void trim();
    // Appends `dig` as the new most significant cell; throws when the count would pass 127.
    void add_digit(int dig);

    friend HugeInt abs(const HugeInt& hi);
    friend HugeInt& operator*=(HugeInt& a, int b);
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

// a = a * HugeInt(b), by short multiplication: no HugeInt is made of b. On overflow `a` is left
// unchanged.
inline HugeInt& operator*=(HugeInt& a, int b) {
    a.multiply_by(b);
    return a;
}

#endif  // HUGEINT_H
