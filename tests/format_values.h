// The values the fmt and std::format tests format: every zero, with its sign flag set and clear,
// and values of one to nineteen digits, whose text is compared with a long long's; and values of
// every length to 127 digits.

#ifndef FORMAT_VALUES_H
#define FORMAT_VALUES_H

#include <climits>
#include <string>
#include <vector>

#include "hugeint/hugeint.h"
#include "number_generator.h"

struct Value {
    hugeint::HugeInt huge;
    long long built_in;
};

inline const std::vector<Value>& values() {
    using hugeint::HugeInt;
    static const std::vector<Value> table = {
        {HugeInt(), 0},
        {HugeInt(0), 0},
        {-HugeInt(), 0},
        {HugeInt(1), 1},
        {HugeInt(-1), -1},
        {HugeInt(7), 7},
        {HugeInt(42), 42},
        {HugeInt(-42), -42},
        {HugeInt(12345), 12345},
        {HugeInt(-12345), -12345},
        {HugeInt(1000000), 1000000},
        {HugeInt(-123456789), -123456789},
        {HugeInt(LLONG_MAX), LLONG_MAX},
        {HugeInt(LLONG_MIN), LLONG_MIN},
    };
    return table;
}

// A random value of each length from 0 to 127 digits, with its text and its digits alone.
struct LongValue {
    std::string text;
    hugeint::HugeInt huge;
    bool negative;
    std::string digits;
};

inline std::vector<LongValue> long_values() {
    NumberGenerator gen(77);
    std::vector<LongValue> table;
    for (int length = 0; length <= hugeint::HugeInt::max_digits; ++length) {
        const std::string text = gen.number(length);
        const bool negative = text[0] == '-';
        table.push_back({text, hugeint::HugeInt(text), negative, negative ? text.substr(1) : text});
    }
    return table;
}

#endif  // FORMAT_VALUES_H
