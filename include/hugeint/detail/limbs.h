// The limb layer: natural numbers in base 10^8 of a width fixed at compile time, the primitives
// every algorithm on them is written with, and the conversion between cells and limbs.
//
// A product or a quotient done one decimal digit at a time takes a step for every pair of digits.
// Taking eight digits as one limb does the same long multiplication and long division with a
// sixty-fourth of the steps: the cells are read into limbs a word at a time, the limbs are
// multiplied or divided as digits are on paper, and the result is written back into cells.
//
// The primitives each make one pass over limbs given by pointer and length: add and subtract
// with a carry or borrow out, compare, multiply by one limb (into, added to, or subtracted
// from), divide by one limb with a reciprocal, and shift by whole digits. The algorithms above
// (long multiplication, long division, powers, gcd, roots, and what builds on them) are written
// on these and on nothing else of their own kind, so that each step of the hand methods exists
// once, whatever the width of the numbers it serves.

#ifndef HUGEINT_DETAIL_LIMBS_H
#define HUGEINT_DETAIL_LIMBS_H

#include <cstddef>
#include <cstdint>
#include <utility>  // std::integer_sequence, for the products of a fixed shape

#include "platform.h"
#include "words.h"

namespace hugeint::detail {

using Limb = std::uint32_t;
constexpr Limb limb_base = 100000000;  // 10^8
constexpr int limb_digits = 8;
static_assert(limb_digits == word_cells, "a limb is the digits of one word of cells");

// The limbs of a value of 127 digits, and of the product of two.
constexpr int value_limbs = 16;
constexpr int product_limbs = 2 * value_limbs;

// A natural number of at most Room limbs in base 10^8, least significant first. The width an
// operation needs is fixed where it is declared: Natural<value_limbs> (Limbs) for a value,
// Natural<product_limbs> (WideLimbs) for the product of two values and what is reduced from it.
template <int Room>
struct Natural {
    static constexpr int room = Room;
    // Invariant: limb[0 .. size - 1] are the number, each below 10^8, limb[size - 1] not 0 (size
    // is 0 for zero); the limbs above it carry no meaning.
    Limb limb[static_cast<std::size_t>(Room)] = {};
    int size = 0;

    // Drops zero limbs from the top.
    constexpr void trim() noexcept {
        while (size > 0 && limb[size - 1] == 0) --size;
    }
};

using Limbs = Natural<value_limbs>;
using WideLimbs = Natural<product_limbs>;

// ---- The primitives ----------------------------------------------------------------------------
// Each takes its numbers as pointers to n limbs; a result may be written over an operand that
// starts at the same limb.

// r = a + b + carry over n limbs, carry 0 or 1; answers the carry out of the top limb.
constexpr Limb add_n(Limb* r, const Limb* a, const Limb* b, int n, Limb carry = 0) noexcept {
    for (int i = 0; i < n; ++i) {
        const Limb column = a[i] + b[i] + carry;  // below 2 * 10^8 + 1
        carry = column >= limb_base ? 1 : 0;
        r[i] = column - (carry != 0 ? limb_base : 0);
    }
    return carry;
}

// r = a - b - borrow over n limbs, borrow 0 or 1; answers the borrow out of the top limb.
constexpr Limb subtract_n(Limb* r, const Limb* a, const Limb* b, int n, Limb borrow = 0) noexcept {
    for (int i = 0; i < n; ++i) {
        const Limb taken = b[i] + borrow;
        borrow = a[i] < taken ? 1 : 0;
        r[i] = a[i] + (borrow != 0 ? limb_base : 0) - taken;
    }
    return borrow;
}

// r = a + b for a of na limbs and b of nb <= na, over na limbs; answers the carry out.
constexpr Limb add(Limb* r, const Limb* a, int na, const Limb* b, int nb) noexcept {
    Limb carry = add_n(r, a, b, nb);
    for (int i = nb; i < na; ++i) {
        const Limb column = a[i] + carry;
        carry = column == limb_base ? 1 : 0;
        r[i] = carry != 0 ? 0 : column;
    }
    return carry;
}

// r = a - b for a of na limbs and b of nb <= na, over na limbs; answers the borrow out (1 where
// b was the larger, r then a + 10^(8 na) - b).
constexpr Limb subtract(Limb* r, const Limb* a, int na, const Limb* b, int nb) noexcept {
    Limb borrow = subtract_n(r, a, b, nb);
    for (int i = nb; i < na; ++i) {
        const bool lends = a[i] < borrow;
        r[i] = lends ? limb_base - 1 : a[i] - borrow;
        borrow = lends ? 1 : 0;
    }
    return borrow;
}

// -1, 0 or 1 as a is less than, equal to or greater than b, both of n limbs.
constexpr int compare_n(const Limb* a, const Limb* b, int n) noexcept {
    for (int i = n - 1; i >= 0; --i) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

// The same for numbers of na and nb limbs whose top limbs are not 0.
constexpr int compare(const Limb* a, int na, const Limb* b, int nb) noexcept {
    if (na != nb) return na < nb ? -1 : 1;
    return compare_n(a, b, na);
}

// r = a * m + carry over n limbs, for m and carry below 2^32; answers the limb carried out of the
// top (below 2^32). Each limb's product and its split into the limb kept and the limb carried
// (a multiplication by a reciprocal) do not wait on the limb below.
constexpr Limb multiply_limb(Limb* r, const Limb* a, int n, std::uint32_t m,
                             std::uint32_t carry = 0) noexcept {
    std::uint64_t c = carry;
    for (int i = 0; i < n; ++i) {
        const std::uint64_t t = std::uint64_t{a[i]} * m + c;  // below 2^59
        c = t / limb_base;
        r[i] = static_cast<Limb>(t - c * limb_base);
    }
    return static_cast<Limb>(c);
}

// r += a * m over n limbs, for m below 10^8; answers the limb carried out of the top (below 10^8).
constexpr Limb multiply_add(Limb* r, const Limb* a, int n, Limb m) noexcept {
    std::uint64_t c = 0;
    for (int i = 0; i < n; ++i) {
        const std::uint64_t t = std::uint64_t{a[i]} * m + r[i] + c;  // below 10^16 + 10^8
        c = t / limb_base;
        r[i] = static_cast<Limb>(t - c * limb_base);
    }
    return static_cast<Limb>(c);
}

// r -= a * m over n limbs, for m up to 10^8; answers what the limb above r owes (at most 10^8):
// each limb's product is split into the limb taken from r's limb and the limb carried to the
// next, and the borrow of a limb that went below zero is taken from the next limb with its
// product's part. The carry and the borrow are two chains, neither waiting on the other.
constexpr Limb multiply_subtract(Limb* r, const Limb* a, int n, Limb m) noexcept {
    std::uint64_t c = 0;
    Limb borrow = 0;
    for (int i = 0; i < n; ++i) {
        const std::uint64_t p = std::uint64_t{a[i]} * m + c;  // at most 10^16 + 10^8
        c = p / limb_base;
        const Limb taken = static_cast<Limb>(p - c * limb_base) + borrow;  // at most 10^8
        borrow = r[i] < taken ? 1 : 0;
        r[i] = r[i] + borrow * limb_base - taken;
    }
    return static_cast<Limb>(c) + borrow;
}

// Unsettled limbs: signed 64-bit limbs in base 10^8 that an operation lets run past 0 .. 10^8 - 1
// for a while, so that its products need no split into a kept limb and a carried one until it
// settles them once. A value sum w[i] * 10^(8 i) has many such forms.

// w -= v * m over n limbs, unsettled, for |m| below 2^33: one product and one subtraction a limb,
// nothing carried. Each limb moves by less than 2^60.
constexpr void subtract_multiple(std::int64_t* w, const Limb* v, int n, std::int64_t m) noexcept {
    for (int i = 0; i < n; ++i) w[i] -= m * std::int64_t{v[i]};
}

// out = w settled: limbs of 0 to 10^8 - 1 of the same value, over n limbs, for |w[i]| below
// 2^59; answers the signed carry out of the top. Each carry is floor((w[i] + carry) / 10^8),
// found by an unsigned division of the sum raised by 2^33 * 10^8 (above every |w[i] + carry|,
// and below 2^63 with it), which leaves the limb kept as it is. The carry is held as that
// quotient, 2^33 above it, so that the one addition that waits on it is the last before the
// division: w[i] and the raise less 2^33 are added before.
constexpr std::int64_t settle(Limb* out, const std::int64_t* w, int n) noexcept {
    constexpr std::uint64_t lift = std::uint64_t{1} << 33;
    constexpr std::uint64_t raised_less_lift = lift * limb_base - lift;
    std::uint64_t carry_lifted = lift;  // a carry of 0
    for (int i = 0; i < n; ++i) {
        const std::uint64_t t =
            (static_cast<std::uint64_t>(w[i]) + raised_less_lift) + carry_lifted;
        carry_lifted = t / limb_base;
        out[i] = static_cast<Limb>(t - carry_lifted * limb_base);
    }
    return static_cast<std::int64_t>(carry_lifted) - static_cast<std::int64_t>(lift);
}

// q = a / d over n limbs, for a divisor below 10^8 given with its reciprocal; answers a % d.
// Short division as taught, a limb for a digit: down from the top limb, each step brings down
// the next limb beside the remainder (below d * 10^8 < 2^57), writes how many times d goes into
// it and carries what is left. q may be a.
constexpr Limb divide_limb(Limb* q, const Limb* a, int n, const Divisor& d) noexcept {
    std::uint64_t r = 0;
    for (int i = n - 1; i >= 0; --i) {
        const std::uint64_t current = r * limb_base + a[i];
        const std::uint64_t times = d.quotient(current);
        q[i] = static_cast<Limb>(times);
        r = current - times * d.value();
    }
    return static_cast<Limb>(r);
}

// 10^k for 0 <= k <= 8.
constexpr Limb power_of_ten(int k) noexcept {
    Limb p = 1;
    for (; k > 0; --k) p *= 10;
    return p;
}

// r = a * 10^k for a of n limbs: moved up k / 8 places, then multiplied by 10^(k % 8) where
// that is not 1; answers the limbs of the result, n + k / 8 + 1 (r has room for them; the top
// may be 0). r may be a: the limbs move from the top down.
constexpr int shift_digits_up(Limb* r, const Limb* a, int n, int k) noexcept {
    const int places = k / limb_digits;
    const int rest = k % limb_digits;  // the digits within a limb
    for (int i = n - 1; i >= 0; --i) r[i + places] = a[i];
    for (int i = 0; i < places; ++i) r[i] = 0;
    Limb* const moved = r + places;
    moved[n] = rest == 0 ? 0 : multiply_limb(moved, moved, n, power_of_ten(rest));
    return n + 1 + places;
}

// r = floor(a / 10^k) for a of n limbs: moved down k / 8 places, then divided by 10^(k % 8)
// where that is not 1; answers the limbs of the result, n - k / 8 at most (the top may be 0;
// none at all when k reaches past a). r may be a.
constexpr int shift_digits_down(Limb* r, const Limb* a, int n, int k) noexcept {
    const int places = k / limb_digits;
    const int rest = k % limb_digits;  // the digits within a limb
    if (places >= n) return 0;
    const int left = n - places;
    for (int i = 0; i < left; ++i) r[i] = a[i + places];
    if (rest != 0) divide_limb(r, r, left, Divisor(power_of_ten(rest)));
    return left;
}

// ---- Long multiplication ---------------------------------------------------------------------
// Column by column, from the right (product scanning): column k sums s[i] * l[k - i] for every
// pair, and the carry from the column before; it keeps its last eight digits and carries the
// rest, one split a column rather than one a product. 64 bits hold the sum: at most 16 products
// below 10^16 and a carry below 2^40. The shape is fixed by the shorter factor's length, known
// at compile time, so that every column's sum is a fixed run of products with no loop to
// leave: the columns where the shorter factor's first limbs meet the longer one's (the ramp up),
// those where all its limbs do (a loop of one body), and those where its last limbs do (the
// ramp down). The products of a column do not wait on the carry, so the machine works on them
// while the carry of the column before is split.

// The most limbs the shorter factor of a product may have: a value's.
constexpr int longest_short_factor = value_limbs;

// The sum of s[First + i] * l[k - First - i] over the indices i.
template <int First, int... I>
constexpr std::uint64_t column_products(const Limb* s, const Limb* l, int k,
                                        std::integer_sequence<int, I...> /*i*/) noexcept {
    return (std::uint64_t{0} + ... + (std::uint64_t{s[First + I]} * l[k - First - I]));
}
// The same for the limbs First .. Last of s.
template <int First, int Last>
constexpr std::uint64_t column_products(const Limb* s, const Limb* l, int k) noexcept {
    return column_products<First>(s, l, k, std::make_integer_sequence<int, Last - First + 1>{});
}

// p[k] = the column's last eight digits, with the carry in; the rest carried out.
constexpr void settle_column(Limb* p, int k, std::uint64_t total, std::uint64_t& carry) noexcept {
    total += carry;
    carry = total / limb_base;
    p[k] = static_cast<Limb>(total - carry * limb_base);
}

// The columns 0 .. Ns - 2 (K), where the limbs 0 .. k of s meet l.
template <int Ns, int... K>
constexpr void ramp_up([[maybe_unused]] Limb* p, [[maybe_unused]] const Limb* s,
                       [[maybe_unused]] const Limb* l, [[maybe_unused]] std::uint64_t& carry,
                       std::integer_sequence<int, K...> /*k*/) noexcept {
    (settle_column(p, K, column_products<0, K>(s, l, K), carry), ...);
}
// The columns nl + D, where the limbs D + 1 .. Ns - 1 of s meet l.
template <int Ns, int... D>
constexpr void ramp_down([[maybe_unused]] Limb* p, [[maybe_unused]] const Limb* s,
                         [[maybe_unused]] const Limb* l, [[maybe_unused]] int nl,
                         [[maybe_unused]] std::uint64_t& carry,
                         std::integer_sequence<int, D...> /*d*/) noexcept {
    (settle_column(p, nl + D, column_products<D + 1, Ns - 1>(s, l, nl + D), carry), ...);
}

// p = s * l for s of Ns limbs and l of nl >= Ns, Ns + nl limbs.
template <int Ns>
constexpr void multiply_shape(Limb* p, const Limb* s, const Limb* l, int nl) noexcept {
    std::uint64_t carry = 0;
    ramp_up<Ns>(p, s, l, carry, std::make_integer_sequence<int, Ns - 1>{});
    for (int k = Ns - 1; k < nl; ++k)
        settle_column(p, k, column_products<0, Ns - 1>(s, l, k), carry);
    ramp_down<Ns>(p, s, l, nl, carry, std::make_integer_sequence<int, Ns - 1>{});
    p[Ns + nl - 1] = static_cast<Limb>(carry);  // below 10^8: the product has Ns + nl limbs
}

// The shape of ns limbs, 1 <= ns <= sizeof...(K), from a table of them: one indirect call.
template <int... K>
constexpr void multiply_by_shape(Limb* p, const Limb* s, int ns, const Limb* l, int nl,
                                 std::integer_sequence<int, K...> /*k*/) noexcept {
    using Shape = void (*)(Limb*, const Limb*, const Limb*, int) noexcept;
    constexpr Shape shapes[] = {&multiply_shape<K + 1>...};
    shapes[ns - 1](p, s, l, nl);
}

// p = a * b for a of na >= 1 and b of nb >= 1 limbs, the shorter of at most 16: na + nb limbs,
// p apart from a and b.
constexpr void multiply(Limb* p, const Limb* a, int na, const Limb* b, int nb) noexcept {
    constexpr auto lengths = std::make_integer_sequence<int, longest_short_factor>{};
    if (na <= nb) {
        multiply_by_shape(p, a, na, b, nb, lengths);
    } else {
        multiply_by_shape(p, b, nb, a, na, lengths);
    }
}

// p = a * a for a of n limbs, 2n limbs, p apart from a: product scanning as multiply() does
// it, each column's products a[i] * a[j] with i < j taken once and doubled (the square's
// symmetry), so about half the multiplications. 64 bits hold a column's doubled sum and its
// square for factors of up to 1,800 limbs, as in multiply().
constexpr void square(Limb* p, const Limb* a, int n) noexcept {
    std::uint64_t carry = 0;
    for (int k = 0; k < 2 * n - 1; ++k) {
        int i = k < n ? 0 : k - n + 1;
        int j = k - i;
        std::uint64_t cross = 0;
        for (; i < j; ++i, --j) cross += std::uint64_t{a[i]} * a[j];
        std::uint64_t total = carry + 2 * cross;
        if (i == j) total += std::uint64_t{a[i]} * a[i];
        carry = total / limb_base;
        p[k] = static_cast<Limb>(total - carry * limb_base);
    }
    p[2 * n - 1] = static_cast<Limb>(carry);
}

// Montgomery's reduction in base 10^8: r = t / 10^(8n) modulo m, for m of n <= 16 limbs prime to
// 10, t of 2n limbs below m * 10^(8n), and inverse = -1 / m modulo 10^8 (n <= 16 keeps each
// column's sum of products below 2^64 with room to spare). Column by column from
// the right, as multiply() works: column k < n picks the limb u_k = (its sum) * inverse modulo
// 10^8 that makes it a multiple of 10^8 once u_k * m[0] is added, so that t + u * m, u = the
// limbs u_k, is a multiple of 10^(8n); the columns from n on are its quotient, r, below 2m.
// Answers r's limb above its n (0 or 1). u_k is kept in t[k], which the column has consumed;
// r may be t + n.
constexpr Limb montgomery_reduce(Limb* r, Limb* t, const Limb* m, int n, Limb inverse) noexcept {
    std::uint64_t carry = 0;
    for (int k = 0; k < n; ++k) {
        std::uint64_t total = carry + t[k];
        for (int i = 0; i < k; ++i) total += std::uint64_t{t[i]} * m[k - i];
        const std::uint64_t low = total % limb_base;
        const auto u = static_cast<Limb>(low * inverse % limb_base);
        total += std::uint64_t{u} * m[0];  // a multiple of 10^8
        t[k] = u;
        carry = total / limb_base;
    }
    for (int k = n; k < 2 * n; ++k) {
        std::uint64_t total = carry + t[k];
        for (int i = k - n + 1; i < n; ++i) total += std::uint64_t{t[i]} * m[k - i];
        carry = total / limb_base;
        r[k - n] = static_cast<Limb>(total - carry * limb_base);
    }
    return static_cast<Limb>(carry);
}

// r = floor(a / 2^k) over n limbs, 1 <= k <= 30, from the top limb down as divide_limb() does
// (what is left of a limb goes below the next, under 2^30 * 10^8); answers a modulo 2^k. The
// top of r may be 0. r may be a.
constexpr Limb shift_bits_down(Limb* r, const Limb* a, int n, int k) noexcept {
    const std::uint64_t mask = (std::uint64_t{1} << k) - 1;
    std::uint64_t left = 0;
    for (int i = n - 1; i >= 0; --i) {
        const std::uint64_t current = left * limb_base + a[i];
        r[i] = static_cast<Limb>(current >> k);
        left = current & mask;
    }
    return static_cast<Limb>(left);
}

// ---- Numbers ----------------------------------------------------------------------------------

// The number of decimal digits of v; 0 for 0.
constexpr int decimal_length(std::uint64_t v) noexcept {
    int length = 0;
    for (; v != 0; v /= 10) ++length;
    return length;
}

// The number of decimal digits of a limb: how many of 1, 10, ..., 10^7 are at most v, counted
// without a branch or a division.
constexpr int limb_length(Limb v) noexcept {
    return (v >= 1 ? 1 : 0) + (v >= 10 ? 1 : 0) + (v >= 100 ? 1 : 0) + (v >= 1000 ? 1 : 0) +
           (v >= 10000 ? 1 : 0) + (v >= 100000 ? 1 : 0) + (v >= 1000000 ? 1 : 0) +
           (v >= 10000000 ? 1 : 0);
}

// The number of decimal digits of x; 0 for zero.
template <int Room>
constexpr int digit_count(const Natural<Room>& x) noexcept {
    if (x.size == 0) return 0;
    return limb_digits * (x.size - 1) + limb_length(x.limb[x.size - 1]);
}

// The number v < 10^16, in limbs.
template <int Room = value_limbs>
constexpr Natural<Room> limbs_of(std::uint64_t v) noexcept {
    static_assert(Room >= 2, "two limbs");
    Natural<Room> x;
    x.limb[0] = static_cast<Limb>(v % limb_base);
    x.limb[1] = static_cast<Limb>(v / limb_base);
    x.size = 2;
    x.trim();
    return x;
}

// x in a number of another width, To limbs, which holds it (x.size <= To): a narrower one in a
// wider, or a result of a wider working width back in a value's.
template <int To, int Room>
constexpr Natural<To> resized(const Natural<Room>& x) noexcept {
    Natural<To> r;
    for (int i = 0; i < x.size; ++i) r.limb[i] = x.limb[i];
    r.size = x.size;
    return r;
}

// x += v for v below 10^8; x must have room for a carry out of its top limb.
template <int Room>
constexpr void increase(Natural<Room>& x, Limb v) noexcept {
    if (x.size == 0) {
        x.limb[0] = v;
        x.size = v != 0 ? 1 : 0;
        return;
    }
    const Limb carry = add(x.limb, x.limb, x.size, &v, 1);
    if (carry != 0) x.limb[x.size++] = carry;
}

// x *= m for 1 <= m < 2^32, in place, the carry out of the top one limb or two; false, with x
// no longer a number, when the product needs more than Room limbs.
template <int Room>
constexpr bool scale(Natural<Room>& x, std::uint32_t m) noexcept {
    const Limb top = multiply_limb(x.limb, x.limb, x.size, m);
    if (top == 0) return true;
    const Limb high = top / limb_base;
    if (x.size + (high != 0 ? 2 : 1) > Room) return false;
    x.limb[x.size++] = top % limb_base;
    if (high != 0) x.limb[x.size++] = high;
    return true;
}

// x -= v for v below 10^8 and at most x.
template <int Room>
constexpr void decrease(Natural<Room>& x, Limb v) noexcept {
    subtract(x.limb, x.limb, x.size, &v, 1);
    x.trim();
}

// The number whose `count` digits are cells[0 .. count - 1], least significant first, the top
// one not 0, count <= 127: a word of cells a limb. The last word is cut to the digits, so the
// cells above them may hold anything; they are read up to the next multiple of eight.
constexpr Limbs limbs_of_cells(const signed char* cells, int count) noexcept {
    Limbs x;
    int k = 0;
    const signed char* word = cells;  // the word of limb k
    constexpr std::ptrdiff_t two_words = std::ptrdiff_t{2} * word_cells;
    for (; limb_digits * (k + 2) <= count; k += 2, word += two_words) {
        limbs_of_two_words(word, x.limb + k);
    }
    for (; limb_digits * (k + 1) <= count; ++k, word += word_cells) {
        x.limb[k] = limb_of_word(load_word(word));
    }
    const int rest = count - limb_digits * k;
    if (rest > 0) {
        x.limb[k] = limb_of_word(first_cells_unchecked(load_word(word), rest));
        ++k;
    }
    x.size = k;
    return x;
}

// Writes x, of at most 127 digits, into cells, eight cells a limb (up to the next multiple of
// eight past its digits), and answers its number of digits.
template <int Room>
constexpr int cells_of_limbs(const Natural<Room>& x, signed char* cells) noexcept {
    signed char* word = cells;
    int k = 0;
    constexpr std::ptrdiff_t two_words = std::ptrdiff_t{2} * word_cells;
    for (; k + 2 <= x.size; k += 2, word += two_words) two_words_of_limbs(x.limb + k, word);
    if (k < x.size) store_word(word, word_of_limb(x.limb[k]));
    return digit_count(x);
}

}  // namespace hugeint::detail

#endif  // HUGEINT_DETAIL_LIMBS_H
