// White-box access to HugeInt's representation, text conversions and the largest value, for
// the tests.

#ifndef HUGEINT_ACCESS_H
#define HUGEINT_ACCESS_H

#include <hugeint.h>

#include <limits>
#include <sstream>
#include <string>

// The tests use the library's names unqualified, as code written against <hugeint.h> does.
using hugeint::HugeIntDiv;

// The representation as the library's own view gives it.
struct HugeIntAccess {
    using Access = hugeint::detail::Access;

    static bool sign_flag(const HugeInt& v) { return Access::sign_flag(v); }

    // Normal form, with every meaningful cell a digit.
    static bool is_normal(const HugeInt& v) {
        const int count = Access::count(v);
        const signed char* const cell = Access::cells(v);
        if (count < 0 || count > HugeInt::max_digits) return false;
        if (count > 0 && cell[count - 1] == 0) return false;
        for (int i = 0; i < count; ++i) {
            if (cell[i] < 0 || cell[i] > 9) return false;
        }
        return true;
    }

    // The meaningful cells, least significant first, as the characters '0' to '9'.
    static std::string cells(const HugeInt& v) {
        std::string s;
        for (int i = 0; i < Access::count(v); ++i)
            s += static_cast<char>('0' + Access::cells(v)[i]);
        return s;
    }
};

// The largest value, 10^127 - 1.
inline HugeInt max_value() { return std::numeric_limits<HugeInt>::max(); }

// `n` copies of the digit character `d`.
inline std::string digits(char d, int n) { return std::string(static_cast<std::size_t>(n), d); }

// The value of decimal text as the input operator reads it.
inline HugeInt parse(const std::string& text) {
    std::istringstream is(text);
    HugeInt v;
    is >> v;
    return v;
}

// The value as the output operator writes it.
inline std::string str(const HugeInt& v) {
    std::ostringstream os;
    os << v;
    return os.str();
}

#endif  // HUGEINT_ACCESS_H
