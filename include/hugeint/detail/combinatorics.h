// Factorials and binomial coefficients: products of many small factors, the binomial's found by
// Legendre's formula or taken one step at a time.

#include "../hugeint.h"  // the class; it includes this header after its definition

#ifndef HUGEINT_DETAIL_COMBINATORICS_H
#define HUGEINT_DETAIL_COMBINATORICS_H

#include <cstdint>

#include "access.h"
#include "construction.h"
#include "integer_traits.h"
#include "limbs.h"
#include "multiply.h"
#include "number_theory.h"
#include "platform.h"

namespace hugeint {

namespace detail {

// The largest n whose factorial has at most 127 digits: 84! has 127, 85! has 129.
constexpr unsigned largest_factorial = 84;

// The product of many factors of at most 1024, formed as long multiplication by one limb: the
// factors are collected into groups below 2^32, and the product so far is multiplied by each
// group as it fills (84! takes 15 groups). The partial products grow to the whole one, so a
// partial product past 127 digits means the whole overflows, and is raised at once. (A balanced
// tree of products of equal size takes fewer columns, but the branches of products of a few
// limbs cost it more than it saves.)
class FactorProduct {
public:
    // Multiplies `factor` (at most 1024) into the group, the group into the product where it would
    // pass 2^32.
    constexpr void add(std::uint64_t factor) {
        const std::uint64_t grown = group_ * factor;
        if (grown > group_limit) {
            multiply_group();
            group_ = factor;
        } else {
            group_ = grown;
        }
    }

    // The product of all factors added (1 for none), at most 127 digits.
    constexpr Limbs result() {
        multiply_group();
        return resized<value_limbs>(product_);
    }

private:
    static constexpr std::uint64_t group_limit = 0xFFFFFFFF;

    // product *= group: a carry below 2^32, one limb or two.
    constexpr void multiply_group() {
        const auto m = static_cast<std::uint32_t>(group_);
        group_ = 1;
        static_cast<void>(scale(product_, m));  // product_ has room for it
        if (digit_count(product_) > HugeInt::max_digits) raise_overflow();
    }

    // At most 127 digits before each multiplication, two limbs more after it.
    Natural<value_limbs + 2> product_ = limbs_of<value_limbs + 2>(1);
    std::uint64_t group_ = 1;
};

// n! for n <= 84: the factors 2 .. n in groups below 2^32.
constexpr Limbs factorial_of(unsigned n) {
    FactorProduct factors;
    for (unsigned f = 2; f <= n; ++f) factors.add(f);
    return factors.result();
}

// The largest m for which C(m, j) is built from its prime factors, the bound of the sieve.
constexpr unsigned prime_method_limit = 1024;

// C(m, j) for 2 <= 2j <= m <= 1024, from its prime factorisation: by Legendre's formula the
// exponent of a prime p in m! is the sum of floor(m / p^i), so its exponent in C(m, j) = m! /
// (j! (m - j)!) is the sum of floor(m / p^i) - floor(j / p^i) - floor((m - j) / p^i), and p to
// that exponent is at most m (Kummer). The primes come from a sieve of Eratosthenes; their
// powers are multiplied in groups below 2^32. C(426, 213) takes the 82 primes up to 426 and 15
// multiplications by one limb, in place of 213 steps of a multiplication and a division each.
constexpr Limbs binomial_by_primes(unsigned m, unsigned j) {
    bool composite[prime_method_limit + 1] = {};
    FactorProduct groups;
    for (unsigned p = 2; p <= m; ++p) {
        if (composite[p]) continue;
        for (unsigned multiple = p * p; multiple <= m; multiple += p) composite[multiple] = true;
        unsigned exponent = 0;
        for (unsigned p_i = p; p_i <= m; p_i *= p) exponent += m / p_i - j / p_i - (m - j) / p_i;
        std::uint64_t factor = 1;
        for (; exponent > 0; --exponent) factor *= p;
        if (factor > 1) groups.add(factor);
    }
    return groups.result();
}

// C(m, j) for 2j <= m, by C(m, i) = C(m, i - 1) * (m - i + 1) / i for i = 1 .. j, each division
// exact. For i <= j <= m / 2, C(m, i) grows with i, so every partial result is at most the
// final one: one past 127 digits is an overflow, raised at once. That happens by i = 422 at the
// latest, since C(m, i) >= C(2i, i) >= 2^i, so `j` may be given as min(j, 1000).
constexpr Limbs binomial_by_steps(const Limbs& m, unsigned j) {
    Limbs c = limbs_of<value_limbs>(1);
    Limbs factor = m;  // m - i + 1
    for (unsigned i = 1; i <= j; ++i) {
        WideLimbs p = product<product_limbs>(c, factor);
        divide_limb(p.limb, p.limb, p.size, Divisor(i));
        p.trim();
        if (digit_count(p) > HugeInt::max_digits) raise_overflow();
        c = resized<value_limbs>(p);
        decrease(factor, 1);
    }
    return c;
}

// The value of x's lowest two limbs: x itself below 10^16.
constexpr std::uint64_t low_value(const Limbs& x) noexcept {
    std::uint64_t v = 0;
    for (int i = x.size < 2 ? x.size : 2; i > 0; --i) v = v * limb_base + x.limb[i - 1];
    return v;
}

// C(n, k) for k >= 0 given as limbs: 0 for 0 <= n < k; for a negative n, (-1)^k C(k - n - 1, k).
constexpr HugeInt binomial_coefficient(const HugeInt& n, const Limbs& k) {
    if (k.size == 0) return HugeInt(1);
    Limbs m = limbs_of(n);
    const bool negative = Access::is_negative(n) && k.limb[0] % 2 != 0;
    if (Access::is_negative(n)) {
        // m = k + |n| - 1 may pass 127 digits. C(m, k) is then at least m, since neither k nor
        // m - k = |n| - 1 is 0 (|n| = 1 gives m = k, a built-in integer's value): an overflow.
        Natural<value_limbs + 1> top = sum(k, m);
        decrease(top, 1);
        if (digit_count(top) > HugeInt::max_digits) raise_overflow();
        m = resized<value_limbs>(top);
    } else if (compare(m.limb, m.size, k.limb, k.size) < 0) {
        return HugeInt();
    }
    // C(m, k) = C(m, j) for j = min(k, m - k).
    Limbs rest = m;
    subtract(rest.limb, m.limb, m.size, k.limb, k.size);
    rest.trim();
    const Limbs& j = compare(rest.limb, rest.size, k.limb, k.size) < 0 ? rest : k;
    if (j.size == 0) return negative ? HugeInt(-1) : HugeInt(1);
    const std::uint64_t j_value = low_value(j);
    const auto steps = static_cast<unsigned>(j.size > 2 || j_value > 1000 ? 1000 : j_value);
    const std::uint64_t m_value = low_value(m);
    const bool small = m.size <= 2 && m_value <= prime_method_limit;
    const Limbs c = small && steps >= 8 ? binomial_by_primes(static_cast<unsigned>(m_value), steps)
                                        : binomial_by_steps(m, steps);
    return value_of(c, negative);
}

}  // namespace detail

template <typename Int, std::enable_if_t<std::is_arithmetic_v<Int> || detail::is_integer<Int>, int>>
constexpr HugeInt factorial(Int n) {
    static_assert(detail::is_integer<Int>, "factorial of a built-in integer");
    if constexpr (detail::is_signed_integer<Int>) {
        if (n < 0) detail::raise<std::domain_error>("HugeInt: factorial of a negative number");
    }
    if (detail::magnitude_of(n) > detail::largest_factorial) detail::raise_overflow();
    return detail::value_of(detail::factorial_of(static_cast<unsigned>(n)), false);
}

template <typename Int, std::enable_if_t<std::is_arithmetic_v<Int> || detail::is_integer<Int>, int>>
constexpr HugeInt binomial(const HugeInt& n, Int k) {
    static_assert(detail::is_integer<Int>, "binomial with a built-in integer k");
    if constexpr (detail::is_signed_integer<Int>) {
        if (k < 0) detail::raise<std::domain_error>("HugeInt: binomial with a negative k");
    }
    return detail::binomial_coefficient(n, detail::limbs_of(HugeInt(k)));
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_COMBINATORICS_H
