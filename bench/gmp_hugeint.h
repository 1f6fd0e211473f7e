// A stand-in for HugeInt with GMP doing the arithmetic, so that the console program can be built
// a second time, from the same source, as the reference for the whole table job.
//
// The program's #include <hugeint.h> finds it through gmp_include/hugeint.h. It keeps what the
// program relies on: the 127-digit capacity with std::overflow_error past it, the reader's rules
// for typed numbers, and to_chars.

#ifndef BENCH_GMP_HUGEINT_H
#define BENCH_GMP_HUGEINT_H

#include <gmpxx.h>

#include <charconv>
#include <cstring>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

using BOOL = int;

class HugeInt {
public:
    static constexpr int max_digits = 127;

    // cppcheck-suppress noExplicitConstructor
    HugeInt(int i) : value_(i) {}  // converts from int, as HugeInt does
    HugeInt() = default;

    HugeInt operator+(const HugeInt& hi) const { return checked(value_ + hi.value_); }
    HugeInt operator-() const { return HugeInt(mpz_class(-value_)); }
    HugeInt operator-(const HugeInt& hi) const { return checked(value_ - hi.value_); }
    HugeInt operator*(const HugeInt& hi) const { return checked(value_ * hi.value_); }

    BOOL operator==(const HugeInt& hi) const { return value_ == hi.value_ ? -1 : 0; }
    BOOL operator<(const HugeInt& hi) const { return value_ < hi.value_ ? -1 : 0; }
    BOOL operator<=(const HugeInt& hi) const { return value_ <= hi.value_ ? -1 : 0; }
    BOOL operator>(const HugeInt& hi) const { return value_ > hi.value_ ? -1 : 0; }
    BOOL operator>=(const HugeInt& hi) const { return value_ >= hi.value_ ? -1 : 0; }

    friend HugeInt& operator*=(HugeInt& a, int b) {
        a = checked(a.value_ * b);
        return a;
    }
    friend std::ostream& operator<<(std::ostream& os, const HugeInt& hi) { return os << hi.value_; }
    friend std::istream& operator>>(std::istream& is, HugeInt& hi);

    // As the library's to_chars: the decimal text from `first` on, or value_too_large.
    friend std::to_chars_result to_chars(char* first, char* last, const HugeInt& hi) {
        char text[1 + max_digits + 2];  // sign, digits (one more where GMP overestimates), NUL
        mpz_get_str(text, 10, hi.value_.get_mpz_t());
        const std::size_t length = std::strlen(text);
        if (static_cast<std::size_t>(last - first) < length) {
            return {last, std::errc::value_too_large};
        }
        std::memcpy(first, text, length);
        return {first + length, std::errc()};
    }

private:
    explicit HugeInt(mpz_class value) : value_(std::move(value)) {}

    // The value, or std::overflow_error when it has more than 127 digits.
    static HugeInt checked(mpz_class value) {
        static const mpz_class limit = [] {
            mpz_class ten_to_127;
            mpz_ui_pow_ui(ten_to_127.get_mpz_t(), 10, max_digits);
            return ten_to_127;
        }();
        if (mpz_cmpabs(value.get_mpz_t(), limit.get_mpz_t()) >= 0)
            throw std::overflow_error("more than 127 digits");
        return HugeInt(std::move(value));
    }

    mpz_class value_;
};

// The reader's rules: skip spaces and newlines, a leading '-', the digits up to a non-digit,
// which is consumed; more than 127 significant digits set failbit and leave `hi` alone.
inline std::istream& operator>>(std::istream& is, HugeInt& hi) {
    const bool was_good = is.good();
    int ch = is.get();
    while (ch == ' ' || ch == '\n') ch = is.get();
    const bool negative = ch == '-';
    std::string digits;
    do {
        if (ch >= '0' && ch <= '9' && (!digits.empty() || ch != '0'))
            digits += static_cast<char>(ch);
        ch = is.get();
    } while (ch >= '0' && ch <= '9');
    if (was_good) is.clear(is.rdstate() & ~std::ios_base::failbit);
    if (digits.size() > HugeInt::max_digits) {
        is.setstate(std::ios_base::failbit);
        return is;
    }
    mpz_class value(digits.empty() ? "0" : digits);
    hi = HugeInt(negative ? mpz_class(-value) : value);
    return is;
}

#endif  // BENCH_GMP_HUGEINT_H
