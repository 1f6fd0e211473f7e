// Seeded random decimal text for the differential tests against GMP.

#ifndef NUMBER_GENERATOR_H
#define NUMBER_GENERATOR_H

#include <cstdint>
#include <random>
#include <string>

class NumberGenerator {
public:
    explicit NumberGenerator(std::uint64_t seed) : rng_(seed) {}

    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // Decimal text of `length` digits ("0" for none) in normal form, negative half the time.
    // A quarter of the numbers are mostly 9s and a quarter mostly 0s, so that borrows, carries
    // and quotient digits of 0 and 9 run through many cells.
    std::string number(int length) {
        std::string text = uniform(0, 1) ? "-" : "";
        const int style = uniform(0, 3);
        for (int i = 0; i < length; ++i) {
            int d = uniform(0, 9);
            if (style == 1) d = uniform(0, 7) ? 9 : d;
            if (style == 2) d = uniform(0, 7) ? 0 : d;
            if (i == 0 && d == 0) d = uniform(1, 9);
            text += static_cast<char>('0' + d);
        }
        return length == 0 ? "0" : text;
    }

    std::string number() { return number(uniform(0, 127)); }

private:
    std::mt19937_64 rng_;
};

#endif  // NUMBER_GENERATOR_H
