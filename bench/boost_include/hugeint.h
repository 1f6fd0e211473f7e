// <hugeint.h> for the program built on Boost.Multiprecision: the stand-in over its fixed-size
// checked integer.

#ifndef BENCH_BOOST_INCLUDE_HUGEINT_H
#define BENCH_BOOST_INCLUDE_HUGEINT_H

#include <cstddef>
#include <cstring>
#include <string>

#include "../boost_fixed.h"
#include "../stand_in.h"

struct BoostArithmetic {
    using Number = BoostFixed;

    // A multiplication per digit costs less here than pow().
    static BoostFixed ten_to_127() {
        BoostFixed power(1);
        for (int i = 0; i < StandInText::max_digits; ++i) power *= 10;
        return power;
    }
    static bool magnitude_below(const BoostFixed& value, const BoostFixed& limit) {
        return abs(value) < limit;
    }
    // The decimal text of `value` into `text`; its length. Boost gives its text only as a string.
    static std::size_t write(char (&text)[StandInText::capacity], const BoostFixed& value) {
        const std::string digits = value.str();
        std::memcpy(text, digits.data(), digits.size());
        return digits.size();
    }
};

using HugeInt = StandIn<BoostArithmetic>;

#endif  // BENCH_BOOST_INCLUDE_HUGEINT_H
