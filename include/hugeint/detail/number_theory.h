// Powers, greatest common divisors, least common multiples and integer square roots.

#ifndef HUGEINT_DETAIL_NUMBER_THEORY_H
#define HUGEINT_DETAIL_NUMBER_THEORY_H

namespace hugeint {

constexpr HugeInt HugeInt::power(unsigned long long exponent) const {
    // Repeated squaring, from the lowest bit of the exponent up: `square` runs through base^1,
    // base^2, base^4, ..., and each one whose bit is set is multiplied into the result. A square
    // is taken only while a higher bit remains, so it is at most the result in magnitude, and
    // every partial result divides the final one: nothing overflows unless the result does.
    HugeInt result(1);
    HugeInt square(*this);
    while (exponent != 0) {
        if ((exponent & 1U) != 0) result *= square;
        exponent >>= 1U;
        if (exponent != 0) square *= square;
    }
    return result;
}

constexpr HugeInt HugeInt::greatest_common_divisor(const HugeInt& a, const HugeInt& b) noexcept {
    // Euclid: gcd(x, y) = gcd(y, x % y), until the remainder is zero. Every divisor is non-zero.
    HugeInt x = abs(a);
    HugeInt y = abs(b);
    while (y.ndigits != 0) {
        HugeInt r = fresh();
        x.divide_nonzero(y, nullptr, &r);
        x = y;
        y = r;
    }
    return x;  // every value here has the flag clear: abs, and remainders of them
}

constexpr HugeInt HugeInt::least_common_multiple(const HugeInt& a, const HugeInt& b) {
    if (a.ndigits == 0 || b.ndigits == 0) return HugeInt();
    // |a| / gcd * |b|: the division is exact, and only the product can pass 127 digits.
    HugeInt multiple = abs(a) / greatest_common_divisor(a, b);
    multiple *= abs(b);
    return multiple;
}

constexpr HugeInt HugeInt::square_root() const {
    if (sign != 0 && ndigits != 0) {
        detail::raise<std::domain_error>("HugeInt: isqrt of a negative value");
    }
    // As taught: the digits in pairs from the top. Each step brings down the next pair beside
    // the remainder; the next digit d of the root is the largest for which (20 * root + d) * d
    // still goes into it (found by halving 0 to 9); that is subtracted, and d is written beside
    // the root. The remainder stays at most twice the root, so nothing comes near 127 digits.
    HugeInt root;
    HugeInt remainder;
    for (int pair = (ndigits + 1) / 2 - 1; pair >= 0; --pair) {
        remainder *= 100;
        remainder += HugeInt(10 * (*this)[2 * pair + 1] + (*this)[2 * pair]);
        HugeInt twenty_root = root;
        twenty_root *= 20;
        int low = 0;  // (20 * root + low) * low goes into the remainder; 9 + 1 would not
        int high = 9;
        HugeInt taken;
        while (low < high) {
            const int d = (low + high + 1) / 2;
            HugeInt trial = twenty_root + HugeInt(d);
            trial *= d;
            if (trial <= remainder) {
                low = d;
                taken = trial;
            } else {
                high = d - 1;
            }
        }
        remainder -= taken;
        root *= 10;
        root += HugeInt(low);
    }
    return root;
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_NUMBER_THEORY_H
