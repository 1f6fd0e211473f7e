// A stand-in for HugeInt with another library doing the arithmetic, so that the console program
// can be built again, from the same source, as a reference for the whole table job: on GMP
// (gmp_include/) and on Boost.Multiprecision (boost_include/).
//
// The program's #include <hugeint.h> finds the stand-in through the include directory of its
// build. It keeps what the program relies on: the 127-digit capacity with std::overflow_error
// past it, the reader's rules for typed numbers, and to_chars. `Arithmetic` gives the number type
// and what is done differently in each library: making the limit 10^127, comparing a magnitude
// with it, and writing the decimal text.

#ifndef BENCH_STAND_IN_H
#define BENCH_STAND_IN_H

#include <charconv>
#include <cstring>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

using BOOL = int;

struct StandInText {
    static constexpr int max_digits = 127;
    // Sign, digits, one more where a library overestimates the length, NUL.
    static constexpr std::size_t capacity = 1 + max_digits + 2;
};

template <typename Arithmetic>
class StandIn {
public:
    using Number = typename Arithmetic::Number;
    static constexpr int max_digits = StandInText::max_digits;

    // cppcheck-suppress noExplicitConstructor
    StandIn(int i) : value_(i) {}  // converts from int, as HugeInt does
    StandIn() = default;

    StandIn operator+(const StandIn& hi) const { return checked(value_ + hi.value_); }
    StandIn operator-() const { return StandIn(Number(-value_)); }
    StandIn operator-(const StandIn& hi) const { return checked(value_ - hi.value_); }
    StandIn operator*(const StandIn& hi) const { return checked(value_ * hi.value_); }

    BOOL operator==(const StandIn& hi) const { return value_ == hi.value_ ? -1 : 0; }
    BOOL operator<(const StandIn& hi) const { return value_ < hi.value_ ? -1 : 0; }
    BOOL operator<=(const StandIn& hi) const { return value_ <= hi.value_ ? -1 : 0; }
    BOOL operator>(const StandIn& hi) const { return value_ > hi.value_ ? -1 : 0; }
    BOOL operator>=(const StandIn& hi) const { return value_ >= hi.value_ ? -1 : 0; }

    friend StandIn& operator*=(StandIn& a, int b) {
        a = checked(a.value_ * b);
        return a;
    }
    friend std::ostream& operator<<(std::ostream& os, const StandIn& hi) { return os << hi.value_; }

    // The reader's rules: skip spaces and newlines, a leading '-', the digits up to a non-digit,
    // which is consumed; more than 127 significant digits set failbit and leave `hi` alone.
    friend std::istream& operator>>(std::istream& is, StandIn& hi) {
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
        if (digits.size() > max_digits) {
            is.setstate(std::ios_base::failbit);
            return is;
        }
        const Number value(digits.empty() ? "0" : digits);
        hi = StandIn(negative ? Number(-value) : value);
        return is;
    }

    // As the library's to_chars: the decimal text from `first` on, or value_too_large.
    friend std::to_chars_result to_chars(char* first, char* last, const StandIn& hi) {
        char text[StandInText::capacity];
        const std::size_t length = Arithmetic::write(text, hi.value_);
        if (static_cast<std::size_t>(last - first) < length) {
            return {last, std::errc::value_too_large};
        }
        std::memcpy(first, text, length);
        return {first + length, std::errc()};
    }

private:
    explicit StandIn(Number value) : value_(std::move(value)) {}

    // The value, or std::overflow_error when it has more than 127 digits.
    static StandIn checked(Number value) {
        static const Number limit = Arithmetic::ten_to_127();
        if (!Arithmetic::magnitude_below(value, limit))
            throw std::overflow_error("more than 127 digits");
        return StandIn(std::move(value));
    }

    Number value_;
};

#endif  // BENCH_STAND_IN_H
