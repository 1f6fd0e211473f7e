// Primes: trial division by the primes below 1000, then Miller-Rabin with the thirteen prime
// bases 2 to 41 below 3,317,044,064,679,887,385,961,981 (proven exact there) and the
// Baillie-PSW test above it; the next and the previous prime.

#include "../hugeint.h"  // the class; it includes this header after its definition

#ifndef HUGEINT_DETAIL_PRIMES_H
#define HUGEINT_DETAIL_PRIMES_H

#include <cstdint>

#include "access.h"
#include "construction.h"
#include "divide.h"
#include "limbs.h"
#include "modular.h"
#include "multiply.h"
#include "number_theory.h"
#include "platform.h"

namespace hugeint {

namespace detail {

// ---- Trial division ---------------------------------------------------------------------------

// The odd primes below trial_limit, and their products in groups below 2^32, each with its
// reciprocal: a short division by a group's product leaves a remainder that each prime of the
// group then divides in a machine word.
constexpr int trial_limit = 1000;
struct SmallPrimes {
    static constexpr int room = 167;  // the odd primes below 1000
    struct Group {
        Divisor product{1};
        int first = 0;  // the group's primes: prime[first .. end - 1]
        int end = 0;
    };
    Limb prime[room] = {};
    Group group[room] = {};
    int groups = 0;
};

// The sieve of Eratosthenes, and the groups.
constexpr SmallPrimes sieve_small_primes() noexcept {
    SmallPrimes s;
    bool composite[trial_limit] = {};
    int count = 0;
    for (int p = 3; p < trial_limit; p += 2) {
        if (composite[p]) continue;
        s.prime[count++] = static_cast<Limb>(p);
        for (int q = p * p; q < trial_limit; q += 2 * p) composite[q] = true;
    }
    std::uint64_t group = 1;
    int first = 0;
    for (int i = 0; i <= count; ++i) {
        if (i == count || group * s.prime[i] >= (std::uint64_t{1} << 32U)) {
            s.group[s.groups++] = {Divisor(static_cast<std::uint32_t>(group)), first, i};
            group = 1;
            first = i;
        }
        if (i < count) group *= s.prime[i];
    }
    return s;
}

inline constexpr SmallPrimes small_primes = sieve_small_primes();

// residue[i] = x mod small_primes.prime[i], for every odd prime below 1000.
constexpr void small_residues(const Limbs& x, Limb* residue) noexcept {
    Limb quotient[value_limbs] = {};
    for (int g = 0; g < small_primes.groups; ++g) {
        const SmallPrimes::Group& group = small_primes.group[g];
        const Limb left = divide_limb(quotient, x.limb, x.size, group.product);
        for (int i = group.first; i < group.end; ++i) residue[i] = left % small_primes.prime[i];
    }
}

// Whether x is below v < 10^8.
constexpr bool below(const Limbs& x, Limb v) noexcept {
    return x.size == 0 || (x.size == 1 && x.limb[0] < v);
}

// Numbers below this, free of primes below 1000, are prime: 1009^2 > 10^6.
constexpr Limb proven_by_trial = 1000000;

// ---- The probable-prime tests -----------------------------------------------------------------

constexpr bool equal(const Residue& x, const Residue& y, int n) noexcept {
    return compare_n(x.limb, y.limb, n) == 0;
}
constexpr bool is_zero(const Residue& x, int n) noexcept { return equal(x, Residue(), n); }

// c, a small signed number, in the Montgomery form of the modulus, |c| < m.
constexpr Residue small_residue(const MontgomeryModulus& mod, std::int64_t c) noexcept {
    const Residue x = mod.enter(limbs_of(static_cast<std::uint64_t>(c < 0 ? -c : c)));
    Residue r = x;
    if (c < 0) subtract_modulo(r, Residue(), x, mod.modulus(), mod.size());
    return r;
}

// The strong probable-prime test (Miller-Rabin) of odd n to a base below n, given n - 1 = e in
// binary and its trailing zero bits s: n - 1 = d 2^s with d odd, and n passes when base^d is 1
// or, squared up to s - 1 times, reaches n - 1.
constexpr bool strong_probable_prime(const MontgomeryModulus& mod, const Bits& e, int s,
                                     Limb base) noexcept {
    const int n = mod.size();
    const Residue one = mod.one();
    Residue minus_one;
    subtract_modulo(minus_one, Residue(), one, mod.modulus(), n);
    Residue x = power(mod, mod.enter(limbs_of(base)), e, s);
    if (equal(x, one, n) || equal(x, minus_one, n)) return true;
    for (int r = 1; r < s; ++r) {
        mod.square(x, x);
        if (equal(x, minus_one, n)) return true;
        if (equal(x, one, n)) return false;
    }
    return false;
}

// Whether x is the square of an integer.
constexpr bool is_square(const Limbs& x) noexcept {
    const Limbs root = isqrt(x);
    const WideLimbs squared = product(root, root);
    return compare(squared.limb, squared.size, x.limb, x.size) == 0;
}

// The strong Lucas probable-prime test of n, odd, prime to 5 and above every |D| it tries (n >
// 10^6 free of primes below 1000 is), with Selfridge's parameters: D the first
// of 5, -7, 9, -11, 13, ... with (D / n) = -1, P = 1, Q = (1 - D) / 4. With n + 1 = d 2^s, d
// odd, n passes when U_d = 0 or V_(d 2^r) = 0 for some r < s (mod n). A square has (D / n) = 1
// for every D prime to it, so the search would not end: n is checked for one after a few D.
// U_k, V_k and Q^k go from the top bit of d down: k to 2k by U_2k = U_k V_k, V_2k = V_k^2 -
// 2 Q^k; k to k + 1 by U_(k+1) = (U_k + V_k) / 2, V_(k+1) = (D U_k + V_k) / 2.
constexpr bool strong_lucas_probable_prime(const MontgomeryModulus& mod, const Limbs& n) noexcept {
    std::int64_t d = 5;
    for (int tries = 1;; ++tries) {
        const Limbs magnitude = limbs_of(static_cast<std::uint64_t>(d < 0 ? -d : d));
        const int symbol = jacobi_symbol(magnitude, d < 0, n);
        if (symbol == -1) break;
        if (symbol == 0) return false;  // |D| < n shares a factor with n
        if (tries == 4 && is_square(n)) return false;
        d = d > 0 ? -(d + 2) : -d + 2;
    }
    const int size = mod.size();
    const Limb* const m = mod.modulus();
    Limbs n_plus_1 = n;
    increase(n_plus_1, 1);
    const Bits e = bits_of(n_plus_1);
    const int s = e.trailing_zeros();
    const Residue big_d = small_residue(mod, d);
    const Residue q = small_residue(mod, (1 - d) / 4);
    Residue u = mod.one();  // U_1 = 1
    Residue v = u;          // V_1 = P = 1
    Residue qk = q;         // Q^1
    Residue t;
    for (int i = e.count - 2; i >= s; --i) {
        mod.multiply(u, u, v);
        mod.square(v, v);
        add_modulo(t, qk, qk, m, size);
        subtract_modulo(v, v, t, m, size);
        mod.square(qk, qk);
        if (e.bit(i)) {
            mod.multiply(t, big_d, u);
            add_modulo(t, t, v, m, size);
            add_modulo(u, u, v, m, size);
            halve_modulo(u, u, m, size);
            halve_modulo(v, t, m, size);
            mod.multiply(qk, qk, q);
        }
    }
    if (is_zero(u, size) || is_zero(v, size)) return true;
    for (int r = 1; r < s; ++r) {
        mod.square(v, v);
        add_modulo(t, qk, qk, m, size);
        subtract_modulo(v, v, t, m, size);
        if (is_zero(v, size)) return true;
        mod.square(qk, qk);
    }
    return false;
}

// 3,317,044,064,679,887,385,961,981: below it, the strong tests to the thirteen prime bases 2 to
// 41 together pass primes only (Sorenson and Webster's bound; the number itself passes them).
constexpr Limbs deterministic_bound() noexcept {
    Limbs b;
    b.limb[0] = 85961981;
    b.limb[1] = 46798873;
    b.limb[2] = 31704406;
    b.limb[3] = 3;
    b.size = 4;
    return b;
}

// The strong tests of odd n > 10^6 with no prime factor below 1000 to the bases 2 to 41
// (bases > 0) or the Baillie-PSW test (bases = 0: the strong test to base 2 and the strong Lucas
// test).
constexpr bool strong_tests(const Limbs& n, int bases) noexcept {
    const MontgomeryModulus montgomery(n);  // n is prime to 10
    Limbs n_minus_1 = n;
    decrease(n_minus_1, 1);
    const Bits e = bits_of(n_minus_1);
    const int s = e.trailing_zeros();
    if (bases > 0) {
        constexpr Limb prime_bases[13] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};
        for (int i = 0; i < bases; ++i) {
            if (!strong_probable_prime(montgomery, e, s, prime_bases[i])) return false;
        }
        return true;
    }
    return strong_probable_prime(montgomery, e, s, 2) && strong_lucas_probable_prime(montgomery, n);
}

// The tests that follow trial division, for odd n > 10^6 with no prime factor below 1000:
// Miller-Rabin to the bases 2 to 41 below the bound, the Baillie-PSW test from it on.
constexpr bool probable_prime(const Limbs& n) noexcept {
    const Limbs bound = deterministic_bound();
    return strong_tests(n, compare(n.limb, n.size, bound.limb, bound.size) < 0 ? 13 : 0);
}

// Whether n is prime, as is_prime() answers.
constexpr bool prime(const Limbs& n) noexcept {
    if (below(n, 2)) return false;
    if (n.limb[0] % 2 == 0) return n.size == 1 && n.limb[0] == 2;
    Limb residue[SmallPrimes::room] = {};
    small_residues(n, residue);
    for (int i = 0; i < SmallPrimes::room; ++i) {
        if (residue[i] == 0) return n.size == 1 && n.limb[0] == small_primes.prime[i];
    }
    return below(n, proven_by_trial) || probable_prime(n);
}

// The first prime from odd x on, up by 2 (step 2) or down by 2 (step -2) at a time; x >= 3 going
// down. Past 10^6 the candidates are sieved: each one's residues modulo the small primes follow
// from the last one's, and only those free of them are tested. Up, std::overflow_error past
// 127 digits.
constexpr Limbs prime_from(Limbs x, int step) {
    Limb residue[SmallPrimes::room] = {};
    bool sieving = false;
    for (;; step > 0 ? increase(x, 2) : decrease(x, 2)) {
        if (digit_count(x) > HugeInt::max_digits) raise_overflow();
        if (below(x, proven_by_trial)) {
            sieving = false;
            if (prime(x)) return x;
            continue;
        }
        if (!sieving) {
            small_residues(x, residue);
            sieving = true;
        } else {
            for (int i = 0; i < SmallPrimes::room; ++i) {
                const Limb p = small_primes.prime[i];
                residue[i] = step > 0 ? (residue[i] + 2) % p : (residue[i] + p - 2) % p;
            }
        }
        bool free = true;
        for (int i = 0; i < SmallPrimes::room && free; ++i) free = residue[i] != 0;
        if (free && probable_prime(x)) return x;
    }
}

constexpr bool is_prime_value(const HugeInt& n) noexcept {
    return !Access::is_negative(n) && prime(limbs_of(n));
}

constexpr HugeInt next_prime_after(const HugeInt& n) {
    if (Access::is_negative(n) || below(limbs_of(n), 2)) return HugeInt(2);
    Limbs x = limbs_of(n);
    increase(x, x.limb[0] % 2 == 0 ? 1 : 2);  // the next odd number: n >= 2, so past 2
    return value_of(prime_from(x, 2), false);
}

constexpr HugeInt prev_prime_before(const HugeInt& n) {
    if (Access::is_negative(n) || below(limbs_of(n), 3)) {
        raise<std::domain_error>("HugeInt: prev_prime of a number at most 2");
    }
    Limbs x = limbs_of(n);
    if (x.size == 1 && x.limb[0] == 3) return HugeInt(2);
    decrease(x, x.limb[0] % 2 == 0 ? 1 : 2);  // the odd number before n: at least 3
    return value_of(prime_from(x, -2), false);
}

}  // namespace detail

constexpr bool is_prime(const HugeInt& n) noexcept { return detail::is_prime_value(n); }

constexpr HugeInt next_prime(const HugeInt& n) { return detail::next_prime_after(n); }

constexpr HugeInt prev_prime(const HugeInt& n) { return detail::prev_prime_before(n); }

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_PRIMES_H
