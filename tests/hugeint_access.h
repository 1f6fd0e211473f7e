// White-box access to HugeInt's representation, and text conversions, for the tests.

#ifndef HUGEINT_ACCESS_H
#define HUGEINT_ACCESS_H

#include <sstream>
#include <string>

#include "hugeint.h"

struct HugeIntAccess {
    static bool sign_flag(const HugeInt& v) { return v.sign != 0; }

    // Normal form, with every meaningful cell a digit.
    static bool is_normal(const HugeInt& v) {
        if (v.ndigits < 0 || v.ndigits > HugeInt::max_digits) return false;
        if (v.ndigits > 0 && v.digit[v.ndigits - 1] == 0) return false;
        for (int i = 0; i < v.ndigits; ++i) {
            if (v.digit[i] < 0 || v.digit[i] > 9) return false;
        }
        return true;
    }

    // The meaningful cells, least significant first, as the characters '0' to '9'.
    static std::string cells(const HugeInt& v) {
        std::string s;
        for (int i = 0; i < v.ndigits; ++i) s += static_cast<char>('0' + v.digit[i]);
        return s;
    }
};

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
