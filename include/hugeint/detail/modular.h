// Modular arithmetic in limbs: products and powers modulo a number (Montgomery's multiplication
// for the part of the modulus prime to 10, long division for its factors 2 and 5), inverses and
// Euclid's extended method (Lehmer's form of it), and the Jacobi and Kronecker symbols (the
// binary method).

#include "../hugeint.h"  // the class; it includes this header after its definition

#ifndef HUGEINT_DETAIL_MODULAR_H
#define HUGEINT_DETAIL_MODULAR_H

#include <cstdint>

#include "access.h"
#include "construction.h"
#include "divide.h"
#include "limbs.h"
#include "multiply.h"
#include "number_theory.h"
#include "platform.h"

namespace hugeint {

namespace detail {

// ---- Residues ---------------------------------------------------------------------------------

// A number below a modulus of n limbs, as a row of exactly n limbs (zeros above its top), the
// form the primitives take it in.
struct Residue {
    Limb limb[value_limbs] = {};
};

// x, below 10^(8n), as a residue of n limbs.
template <int Room>
constexpr Residue residue_of(const Natural<Room>& x) noexcept {
    Residue r;
    for (int i = 0; i < x.size; ++i) r.limb[i] = x.limb[i];
    return r;
}

// The number that the n limbs of x hold.
constexpr Limbs natural_of(const Residue& x, int n) noexcept {
    Limbs r;
    for (int i = 0; i < n; ++i) r.limb[i] = x.limb[i];
    r.size = n;
    r.trim();
    return r;
}

constexpr bool is_one(const Limbs& x) noexcept { return x.size == 1 && x.limb[0] == 1; }

// The modulus |m| in limbs; std::domain_error for m = 0.
constexpr Limbs modulus_of(const HugeInt& m) {
    if (Access::count(m) == 0) raise<std::domain_error>("HugeInt: modulus zero");
    return limbs_of(m);
}

// m - x for 0 < x < m, or 0 for x = 0: the residue of -x.
constexpr Limbs negated(const Limbs& x, const Limbs& m) noexcept {
    if (x.size == 0) return x;
    Limbs r;
    subtract(r.limb, m.limb, m.size, x.limb, x.size);
    r.size = m.size;
    r.trim();
    return r;
}

// The residue of h modulo m, in [0, m).
constexpr Limbs residue_of(const HugeInt& h, const Limbs& m) noexcept {
    const Limbs r = remainder_of(limbs_of(h), m);
    return Access::is_negative(h) ? negated(r, m) : r;
}

// (x + y) mod m, (x - y) mod m and x / 2 mod m (m odd) for residues of n limbs; r may be x or y.
constexpr void add_modulo(Residue& r, const Residue& x, const Residue& y, const Limb* m,
                          int n) noexcept {
    const Limb carry = add_n(r.limb, x.limb, y.limb, n);
    if (carry != 0 || compare_n(r.limb, m, n) >= 0) subtract_n(r.limb, r.limb, m, n);
}
constexpr void subtract_modulo(Residue& r, const Residue& x, const Residue& y, const Limb* m,
                               int n) noexcept {
    if (subtract_n(r.limb, x.limb, y.limb, n) != 0) add_n(r.limb, r.limb, m, n);
}
constexpr void halve_modulo(Residue& r, const Residue& x, const Limb* m, int n) noexcept {
    Limb t[value_limbs + 1] = {};
    for (int i = 0; i < n; ++i) t[i] = x.limb[i];
    if ((x.limb[0] & 1U) != 0) t[n] = add_n(t, t, m, n);  // x + m is even, below 2m
    shift_bits_down(t, t, n + 1, 1);
    for (int i = 0; i < n; ++i) r.limb[i] = t[i];
}

// ---- The two reductions -----------------------------------------------------------------------
// Each holds a modulus m > 1 of n limbs and works on residues in its own form: enter() takes a
// number below m into it, leave() gives the number back, multiply() and square() give products
// modulo m in the same form, and one() is 1 in it. power() below is written once for both.

// -1 / m modulo 10^8 for m prime to 10: the inverse modulo 10 from a table, then Newton's step
// x = x * (2 - m * x), which takes an inverse modulo 10^k to one modulo 10^(2k), three times.
constexpr Limb negated_inverse(Limb m) noexcept {
    constexpr Limb inverse_mod_10[10] = {0, 1, 0, 7, 0, 0, 0, 3, 0, 9};
    std::uint64_t x = inverse_mod_10[m % 10];
    for (int step = 0; step < 3; ++step) {
        const std::uint64_t mx = std::uint64_t{m} * x % limb_base;
        x = x * ((2 + limb_base - mx) % limb_base) % limb_base;
    }
    return static_cast<Limb>((limb_base - x) % limb_base);
}

// Montgomery's form for a modulus prime to 10 (odd and not a multiple of 5): x as x * R mod m,
// R = 10^(8n). A product of two is reduced by montgomery_reduce(), which divides by R where long
// division would divide by m: no quotient limb to estimate and put right.
class MontgomeryModulus {
public:
    constexpr explicit MontgomeryModulus(const Limbs& m) noexcept
        : m_(residue_of(m)),
          n_(m.size),
          inverse_(negated_inverse(m.limb[0])),
          one_(residue_of(remainder_of(radix_of(m.size), m))) {}

    [[nodiscard]] constexpr int size() const noexcept { return n_; }
    [[nodiscard]] constexpr const Limb* modulus() const noexcept { return m_.limb; }
    [[nodiscard]] constexpr Residue one() const noexcept { return one_; }

    // x * R mod m for x < m: x moved up n limbs, reduced by long division.
    [[nodiscard]] constexpr Residue enter(const Limbs& x) const noexcept {
        if (x.size == 0) return Residue();
        WideLimbs shifted;
        for (int i = 0; i < x.size; ++i) shifted.limb[n_ + i] = x.limb[i];
        shifted.size = n_ + x.size;
        return residue_of(remainder_of(shifted, natural_of(m_, n_)));
    }

    // x / R mod m.
    [[nodiscard]] constexpr Limbs leave(const Residue& x) const noexcept {
        Limb t[product_limbs] = {};
        for (int i = 0; i < n_; ++i) t[i] = x.limb[i];
        Residue r;
        reduce(r, t);
        return natural_of(r, n_);
    }

    // r = a * b / R mod m; r may be a or b.
    constexpr void multiply(Residue& r, const Residue& a, const Residue& b) const noexcept {
        Limb t[product_limbs] = {};
        detail::multiply(t, a.limb, n_, b.limb, n_);
        reduce(r, t);
    }
    constexpr void square(Residue& r, const Residue& a) const noexcept {
        Limb t[product_limbs] = {};
        detail::square(t, a.limb, n_);
        reduce(r, t);
    }

private:
    // r = t / R mod m for t < m * R, t's 2n limbs consumed.
    constexpr void reduce(Residue& r, Limb* t) const noexcept {
        const Limb top = montgomery_reduce(r.limb, t, m_.limb, n_, inverse_);
        if (top != 0 || compare_n(r.limb, m_.limb, n_) >= 0) {
            subtract_n(r.limb, r.limb, m_.limb, n_);
        }
    }

    // R = 10^(8n) for a modulus of n limbs.
    static constexpr WideLimbs radix_of(int n) noexcept {
        WideLimbs r;
        r.limb[n] = 1;
        r.size = n + 1;
        return r;
    }

    Residue m_;
    int n_;
    Limb inverse_;
    Residue one_;
};

// A modulus with a factor 2 or 5: residues as they are, each product reduced by long division.
class PlainModulus {
public:
    constexpr explicit PlainModulus(const Limbs& m) noexcept : m_(m) {}

    [[nodiscard]] constexpr int size() const noexcept { return m_.size; }
    [[nodiscard]] constexpr const Limb* modulus() const noexcept { return m_.limb; }
    [[nodiscard]] constexpr Residue one() const noexcept { return residue_of(limbs_of(1)); }
    [[nodiscard]] constexpr Residue enter(const Limbs& x) const noexcept { return residue_of(x); }
    [[nodiscard]] constexpr Limbs leave(const Residue& x) const noexcept {
        return natural_of(x, m_.size);
    }
    constexpr void multiply(Residue& r, const Residue& a, const Residue& b) const noexcept {
        r = residue_of(remainder_of(product(natural_of(a, m_.size), natural_of(b, m_.size)), m_));
    }
    constexpr void square(Residue& r, const Residue& a) const noexcept { multiply(r, a, a); }

private:
    Limbs m_;
};

// ---- Powers -----------------------------------------------------------------------------------

// A natural number below 2^450 in binary, 30 bits to a word, least significant first; every
// number of up to 128 digits fits (10^128 < 2^426).
struct Bits {
    static constexpr int word_bits = 30;
    std::uint32_t word[15] = {};
    int count = 0;  // the number of bits, the top one 1; 0 for zero

    [[nodiscard]] constexpr bool bit(int i) const noexcept {
        return (word[i / word_bits] >> (i % word_bits) & 1U) != 0;
    }
    // The number of zero bits below the lowest 1; 0 for zero.
    [[nodiscard]] constexpr int trailing_zeros() const noexcept {
        int i = 0;
        while (i < count && !bit(i)) ++i;
        return i < count ? i : 0;
    }
};

// x in binary: the remainders of repeated division by 2^30.
constexpr Bits bits_of(Limbs x) noexcept {
    Bits b;
    int words = 0;
    while (x.size != 0) {
        b.word[words++] = shift_bits_down(x.limb, x.limb, x.size, Bits::word_bits);
        x.trim();
    }
    if (words == 0) return b;
    b.count = Bits::word_bits * (words - 1);
    for (std::uint32_t top = b.word[words - 1]; top != 0; top >>= 1U) ++b.count;
    return b;
}

// base^(e / 2^low) in the modulus's form, by a sliding window from the top bit down: the odd
// powers base^1, base^3, ..., base^(2^w - 1) are made first; then each run of at most w bits
// from a 1 to a 1 costs a square per bit and one product from the table, and each 0 between
// runs a square. The width grows with the exponent, so that the table costs less than it saves.
template <typename Modulus>
constexpr Residue power(const Modulus& mod, const Residue& base, const Bits& e, int low) noexcept {
    const int bits = e.count - low;
    const int width = bits > 240 ? 5 : bits > 80 ? 4 : bits > 24 ? 3 : bits > 6 ? 2 : 1;
    Residue table[16] = {};
    table[0] = base;
    if (width > 1) {
        Residue squared;
        mod.square(squared, base);
        for (int k = 1; k < 1 << (width - 1); ++k) mod.multiply(table[k], table[k - 1], squared);
    }
    Residue x = mod.one();
    bool started = false;  // x is still 1: its squares are skipped
    for (int i = e.count - 1; i >= low;) {
        if (!e.bit(i)) {
            if (started) mod.square(x, x);
            --i;
            continue;
        }
        int end = i - width + 1 > low ? i - width + 1 : low;  // the run is bits i down to end
        while (!e.bit(end)) ++end;
        unsigned run = 0;
        for (int k = i; k >= end; --k) run = run << 1U | (e.bit(k) ? 1U : 0U);
        if (started) {
            for (int k = i; k >= end; --k) mod.square(x, x);
            mod.multiply(x, x, table[run / 2]);
        } else {
            x = table[run / 2];
            started = true;
        }
        i = end - 1;
    }
    return x;
}

// Whether Montgomery's form serves the modulus m: whether m is prime to 10.
constexpr bool prime_to_ten(const Limbs& m) noexcept {
    return m.limb[0] % 2 != 0 && m.limb[0] % 5 != 0;
}

// ---- Euclid's extended method, by Lehmer's ---------------------------------------------------

// The largest cofactor a step of Lehmer's method may build: the primitives take it as a factor.
constexpr std::int64_t cofactor_limit = limb_base - 1;

// The 2 by 2 matrix of a run of Euclid's steps found from leading digits: the run takes (u, v)
// to (a u - b v, d v - c u) after an even number of steps and to (b v - a u, c u - d v) after an
// odd one (the signs of the entries alternate so); a, b, c, d <= cofactor_limit.
struct LehmerRun {
    std::int64_t a = 1, b = 0, c = 0, d = 1;
    int steps = 0;
};

// The leading digits of u (n limbs, n >= 1) and the digits of v at the same places: below 10^18,
// so that u / 10^k lies in [uh, uh + 1) and v / 10^k in [vh, vh + 1) for one k.
constexpr void leading_digits(const Limbs& u, const Limbs& v, std::int64_t& uh,
                              std::int64_t& vh) noexcept {
    const int n = u.size;
    auto at = [](const Limbs& x, int i) { return i < x.size ? std::int64_t{x.limb[i]} : 0; };
    if (n <= 2) {
        uh = at(u, 1) * limb_base + at(u, 0);
        vh = at(v, 1) * limb_base + at(v, 0);
        return;
    }
    // The top three limbs, less the last `cut` digits, make 18 digits or fewer.
    const int length = limb_length(u.limb[n - 1]);
    const int cut = length > 2 ? length - 2 : 0;
    const auto high = static_cast<std::int64_t>(power_of_ten(8 - cut)) * limb_base;
    const auto middle = static_cast<std::int64_t>(power_of_ten(8 - cut));
    const auto low = static_cast<std::int64_t>(power_of_ten(cut));
    uh = at(u, n - 1) * high + at(u, n - 2) * middle + at(u, n - 3) / low;
    vh = at(v, n - 1) * high + at(v, n - 2) * middle + at(v, n - 3) / low;
}

// Euclid's steps on the leading digits of u >= v, for as long as they are surely those of u and
// v themselves (Knuth's algorithm L): the quotient of (uh + a) / (vh + c) and of (uh + b) /
// (vh + d), with the signed entries, bound that of the whole numbers, so a step is taken where
// the two agree; and while the entries stay within the limit.
constexpr LehmerRun lehmer_run(const Limbs& u, const Limbs& v) noexcept {
    std::int64_t x = 0;
    std::int64_t y = 0;
    leading_digits(u, v, x, y);
    std::int64_t a = 1, b = 0, c = 0, d = 1;
    int steps = 0;
    auto magnitude = [](std::int64_t z) { return z < 0 ? -z : z; };
    for (;;) {
        if (y + c <= 0 || y + d <= 0 || x + a < 0 || x + b < 0) break;
        const std::int64_t q = (x + a) / (y + c);
        if (q != (x + b) / (y + d)) break;
        // The new entries a - q c and b - q d have the magnitudes |a| + q |c| and |b| + q |d|.
        if (c != 0 && q > (cofactor_limit - magnitude(a)) / magnitude(c)) break;
        if (d != 0 && q > (cofactor_limit - magnitude(b)) / magnitude(d)) break;
        std::int64_t t = a - q * c;
        a = c;
        c = t;
        t = b - q * d;
        b = d;
        d = t;
        t = x - q * y;
        x = y;
        y = t;
        ++steps;
    }
    return {magnitude(a), magnitude(b), magnitude(c), magnitude(d), steps};
}

// p x - q y for numbers of at most n limbs, known to be >= 0 and below 10^(8n): a product by a
// limb and a product subtracted.
constexpr Limbs difference_of_products(const Limbs& x, std::int64_t p, const Limbs& y,
                                       std::int64_t q, int n) noexcept {
    Limbs r;
    Limb padded[value_limbs] = {};
    for (int i = 0; i < y.size; ++i) padded[i] = y.limb[i];
    Limb xs[value_limbs] = {};
    for (int i = 0; i < x.size; ++i) xs[i] = x.limb[i];
    multiply_limb(r.limb, xs, n, static_cast<Limb>(p));
    multiply_subtract(r.limb, padded, n, static_cast<Limb>(q));  // the top's carry and debt cancel
    r.size = n;
    r.trim();
    return r;
}

// p x + q y, below 10^128.
constexpr Limbs sum_of_products(const Limbs& x, std::int64_t p, const Limbs& y,
                                std::int64_t q) noexcept {
    const int n = x.size > y.size ? x.size : y.size;
    Limb xs[value_limbs + 2] = {};
    Limb ys[value_limbs] = {};
    for (int i = 0; i < x.size; ++i) xs[i] = x.limb[i];
    for (int i = 0; i < y.size; ++i) ys[i] = y.limb[i];
    Limb r[value_limbs + 2] = {};
    const Limb top = multiply_limb(r, xs, n, static_cast<Limb>(p));
    const Limb more = multiply_add(r, ys, n, static_cast<Limb>(q));
    const std::uint64_t carry = std::uint64_t{top} + more;  // below 2 * 10^8
    r[n] = static_cast<Limb>(carry % limb_base);
    r[n + 1] = static_cast<Limb>(carry / limb_base);
    Limbs s;
    const int size = n + 2 < value_limbs ? n + 2 : value_limbs;
    for (int i = 0; i < size; ++i) s.limb[i] = r[i];
    s.size = size;
    s.trim();
    return s;
}

// x + q y for a product q y that has at most 17 limbs and a sum below 10^128.
constexpr Limbs plus_product(const Limbs& x, const Limbs& q, const Limbs& y) noexcept {
    const Natural<short_product_limbs> p = product<short_product_limbs>(q, y);
    const Natural<short_product_limbs + 1> s = sum(resized<short_product_limbs>(x), p);
    const Limbs r = resized<value_limbs>(s);
    return r;
}

// The greatest common divisor g of x and y and the cofactor s of x (x s = g modulo y), as
// Euclid's method finds them. The remainders run r0 = x, r1 = y, r2, ..., and r_k = s_k x +
// t_k y, where s_k alternates in sign: s_k = (-1)^k |s_k|. So only the magnitudes are kept, with
// k. A run of Lehmer's steps takes several at once, by its matrix; where it finds none, one full
// division step is made.
struct Cofactor {
    Limbs g;
    Limbs s;  // |s|
    bool negative = false;
};
constexpr Cofactor extended_gcd(const Limbs& x, const Limbs& y) noexcept {
    Limbs u = x;  // r_k
    Limbs v = y;  // r_(k+1)
    Limbs su = limbs_of(1);
    Limbs sv;
    int k = 0;
    if (compare(u.limb, u.size, v.limb, v.size) < 0) {  // the first step's quotient is 0
        u = y;
        v = x;
        su = Limbs();
        sv = limbs_of(1);
        k = 1;
    }
    while (v.size != 0) {
        const LehmerRun run = lehmer_run(u, v);
        if (run.steps == 0) {
            Limbs q;
            Limbs r;
            divide(u, v, &q, &r);
            const Limbs s = plus_product(su, q, sv);  // |s_(k+2)| = |s_k| + q |s_(k+1)|
            u = v;
            v = r;
            su = sv;
            sv = s;
            ++k;
            continue;
        }
        const int n = u.size;
        const bool even = run.steps % 2 == 0;
        const Limbs nu = even ? difference_of_products(u, run.a, v, run.b, n)
                              : difference_of_products(v, run.b, u, run.a, n);
        const Limbs nv = even ? difference_of_products(v, run.d, u, run.c, n)
                              : difference_of_products(u, run.c, v, run.d, n);
        const Limbs ns = sum_of_products(su, run.a, sv, run.b);
        sv = sum_of_products(su, run.c, sv, run.d);
        su = ns;
        u = nu;
        v = nv;
        k += run.steps;
    }
    return {u, su, k % 2 != 0 && su.size != 0};
}

// The inverse of x modulo m, for 0 <= x < m, m > 1; std::domain_error when there is none.
constexpr Limbs inverse_of(const Limbs& x, const Limbs& m) {
    const Cofactor c = extended_gcd(x, m);
    if (!is_one(c.g)) raise<std::domain_error>("HugeInt: no inverse modulo m");
    return c.negative ? negated(c.s, m) : c.s;  // |s| <= m / 2
}

// ---- Powers modulo any number ------------------------------------------------------------------

// m = s q with q prime to 10 and s a product of 2s and 5s: the factors 2 shifted out by bits
// (up to eight at a time, those of the lowest limb), the factors 5 divided out.
constexpr void split_at_ten(const Limbs& m, Limbs& s, Limbs& q) noexcept {
    q = m;
    for (;;) {
        int zeros = 0;
        while (zeros < 8 && (q.limb[0] >> zeros & 1U) == 0) ++zeros;
        if (zeros == 0) break;
        shift_bits_down(q.limb, q.limb, q.size, zeros);
        q.trim();
    }
    while (q.limb[0] % 5 == 0) {
        divide_limb(q.limb, q.limb, q.size, Divisor(5));
        q.trim();
    }
    s = quotient_of(m, q);
}

// base^(e / 2^low) mod m for m > 1. A modulus prime to 10 takes Montgomery's form. Any other, m
// = s q as above, takes the power modulo q in Montgomery's form and modulo s by long division,
// joined by the Chinese remainder theorem: x = x_q + q ((x_s - x_q) / q mod s), below q s = m.
// So only the factors 2 and 5, mostly a few digits, are reduced by long division.
constexpr Limbs power_modulo(const Limbs& base, const Bits& e, int low, const Limbs& m) noexcept {
    if (prime_to_ten(m)) {
        const MontgomeryModulus montgomery(m);
        return montgomery.leave(power(montgomery, montgomery.enter(remainder_of(base, m)), e, low));
    }
    Limbs s;
    Limbs q;
    split_at_ten(m, s, q);
    const PlainModulus plain(s);
    const Limbs by_s = plain.leave(power(plain, plain.enter(remainder_of(base, s)), e, low));
    if (is_one(q)) return by_s;
    const MontgomeryModulus montgomery(q);
    const Limbs by_q =
        montgomery.leave(power(montgomery, montgomery.enter(remainder_of(base, q)), e, low));
    // (x_s - x_q) montgomery s, times the inverse of q modulo s.
    const Limbs xq_mod_s = remainder_of(by_q, s);
    Limbs difference;
    difference.size = s.size;
    if (compare(by_s.limb, by_s.size, xq_mod_s.limb, xq_mod_s.size) >= 0) {
        subtract(difference.limb, by_s.limb, s.size, xq_mod_s.limb, xq_mod_s.size);
    } else {  // s - (x_q - x_s)
        subtract(difference.limb, xq_mod_s.limb, s.size, by_s.limb, by_s.size);
        difference.trim();
        difference = negated(difference, s);
    }
    difference.trim();
    const Cofactor c = extended_gcd(remainder_of(q, s), s);  // q is prime to s: c.g is 1
    const Limbs q_inverse = c.negative ? negated(c.s, s) : c.s;
    const Limbs h = remainder_of(product(difference, q_inverse), s);
    const Natural<product_limbs + 1> x = sum(product(q, h), resized<product_limbs>(by_q));
    const Limbs r = resized<value_limbs>(x);
    return r;
}

// ---- The Jacobi symbol, by the binary method --------------------------------------------------

// The trailing zero bits of x, up to 8: those of its lowest limb (10^8 is a multiple of 2^8).
constexpr int low_zero_bits(const Limbs& x) noexcept {
    if (x.size == 0) return 0;
    const Limb low = x.limb[0];
    int zeros = 0;
    while (zeros < 8 && (low >> zeros & 1U) == 0) ++zeros;
    return zeros;
}

// (a / n) for n odd and positive, a = (-1)^negative |a|. The binary method: the factors 2 of a
// come out with (2 / n) = -1 for n = 3 or 5 mod 8; of two odd numbers the larger is reduced by
// the smaller, with reciprocity (-1 where both are 3 mod 4) when they change places.
constexpr int jacobi_symbol(Limbs a, bool negative, Limbs n) noexcept {
    int j = 1;
    if (negative && n.limb[0] % 4 == 3) j = -j;  // (-1 / n)
    if (compare(a.limb, a.size, n.limb, n.size) >= 0) a = remainder_of(a, n);
    Limbs* x = &a;
    Limbs* y = &n;
    while (x->size != 0) {
        for (int zeros = low_zero_bits(*x); zeros != 0; zeros = low_zero_bits(*x)) {
            shift_bits_down(x->limb, x->limb, x->size, zeros);
            x->trim();
            const Limb y8 = y->limb[0] % 8;
            if (zeros % 2 != 0 && (y8 == 3 || y8 == 5)) j = -j;
        }
        if (compare(x->limb, x->size, y->limb, y->size) < 0) {
            Limbs* const t = x;
            x = y;
            y = t;
            if (x->limb[0] % 4 == 3 && y->limb[0] % 4 == 3) j = -j;
        }
        subtract(x->limb, x->limb, x->size, y->limb, y->size);
        x->trim();
    }
    return is_one(*y) ? j : 0;
}

// ---- The functions ------------------------------------------------------------------------------

constexpr HugeInt modular_product(const HugeInt& a, const HugeInt& b, const HugeInt& m) {
    const Limbs n = modulus_of(m);
    return value_of(remainder_of(product(residue_of(a, n), residue_of(b, n)), n), false);
}

constexpr HugeInt modular_power(const HugeInt& base, const HugeInt& exponent, const HugeInt& m) {
    const Limbs n = modulus_of(m);
    if (is_one(n)) return HugeInt();
    Limbs b = residue_of(base, n);
    if (Access::is_negative(exponent)) b = inverse_of(b, n);
    return value_of(power_modulo(b, bits_of(limbs_of(exponent)), 0, n), false);
}

constexpr HugeInt modular_inverse(const HugeInt& a, const HugeInt& m) {
    const Limbs n = modulus_of(m);
    if (is_one(n)) return HugeInt();
    return value_of(inverse_of(residue_of(a, n), n), false);
}

constexpr HugeIntGcdext extended_euclid(const HugeInt& a, const HugeInt& b) noexcept {
    HugeIntGcdext r{HugeInt(), HugeInt(), HugeInt()};
    const Limbs x = limbs_of(a);
    const Limbs y = limbs_of(b);
    if (x.size == 0 && y.size == 0) return r;
    const Cofactor c = extended_gcd(x, y);
    const bool a_negative = Access::is_negative(a);
    const bool b_negative = Access::is_negative(b);
    r.g = value_of(c.g, false);
    r.s = value_of(c.s, c.s.size != 0 && c.negative != a_negative);
    if (y.size == 0) return r;  // s = 1, t = 0
    // t = (g - |x| s) / |y|, exact: g + |x| |s| for s <= 0, else |x| s - g >= 0 and t <= 0,
    // in double width, then divided.
    const WideLimbs xs = product(x, c.s);
    const bool t_negative = !c.negative && c.s.size != 0;
    Natural<product_limbs + 1> num;
    num.size = (xs.size > c.g.size ? xs.size : c.g.size) + 1;
    if (t_negative) {
        subtract(num.limb, xs.limb, num.size - 1, c.g.limb, c.g.size);
    } else {
        num.limb[num.size - 1] = add(num.limb, xs.limb, num.size - 1, c.g.limb, c.g.size);
    }
    num.trim();
    const Natural<product_limbs + 1> t = quotient_of(num, y);
    r.t = value_of(t, t.size != 0 && t_negative != b_negative);
    return r;
}

constexpr int jacobi_of(const HugeInt& a, const HugeInt& n) {
    if (Access::count(n) == 0 || Access::is_negative(n) || Access::cells(n)[0] % 2 == 0) {
        raise<std::domain_error>("HugeInt: jacobi of an even or non-positive n");
    }
    return jacobi_symbol(limbs_of(a), Access::is_negative(a), limbs_of(n));
}

constexpr int kronecker_of(const HugeInt& a, const HugeInt& n) noexcept {
    Limbs x = limbs_of(a);
    Limbs y = limbs_of(n);
    const bool a_negative = Access::is_negative(a);
    if (y.size == 0) return is_one(x) ? 1 : 0;              // (a / 0): 1 for a = +-1
    int k = Access::is_negative(n) && a_negative ? -1 : 1;  // (a / -1)
    if (y.limb[0] % 2 == 0) {
        if (x.size == 0 || x.limb[0] % 2 == 0) return 0;
        // (a / 2) is -1 for a = 3 or 5 mod 8 (of a and -a alike), once for each factor 2 of n.
        const Limb x8 = x.limb[0] % 8;
        for (int zeros = low_zero_bits(y); zeros != 0; zeros = low_zero_bits(y)) {
            shift_bits_down(y.limb, y.limb, y.size, zeros);
            y.trim();
            if (zeros % 2 != 0 && (x8 == 3 || x8 == 5)) k = -k;
        }
    }
    return k * jacobi_symbol(x, a_negative, y);
}

}  // namespace detail

constexpr HugeInt mulmod(const HugeInt& a, const HugeInt& b, const HugeInt& m) {
    return detail::modular_product(a, b, m);
}

constexpr HugeInt powm(const HugeInt& base, const HugeInt& exponent, const HugeInt& m) {
    return detail::modular_power(base, exponent, m);
}

constexpr HugeInt invert(const HugeInt& a, const HugeInt& m) {
    return detail::modular_inverse(a, m);
}

constexpr HugeIntGcdext gcdext(const HugeInt& a, const HugeInt& b) noexcept {
    return detail::extended_euclid(a, b);
}

constexpr int jacobi(const HugeInt& a, const HugeInt& n) { return detail::jacobi_of(a, n); }

constexpr int kronecker(const HugeInt& a, const HugeInt& n) noexcept {
    return detail::kronecker_of(a, n);
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_MODULAR_H
