// Uniform random values below a bound from any uniform random bit generator: uniform_below.
//
// How uniform_below(bound, g) draws, so that the same state of g gives the same value on every
// platform and standard library (which std::uniform_int_distribution does not promise):
// - Words. With span = G::max() - G::min(), a word has w bits: w is the bit length of span where
//   span + 1 is a power of two (std::mt19937_64: 64, std::mt19937 and std::random_device: 32),
//   and one less otherwise (std::minstd_rand, span 2^31 - 3: 30). A word is v = g() - G::min();
//   where span + 1 is not a power of two, a v of 2^w or more is thrown away and g called again,
//   so that each word is uniform over [0, 2^w).
// - Candidates. With L the bit length of bound - 1 (0 for a bound of 1, which returns 0 without
//   calling g), a candidate is made of the next ceil(L / w) words in the order g gives them: its
//   L bits are, from the most significant down, each word's bits from its most significant down,
//   of the last word only its top L - (ceil(L / w) - 1) w bits (its low bits are dropped).
// - Rejection. A candidate below bound is the value; any other is thrown away whole, and the next
//   words make the next candidate. Every value in [0, bound) thus has the same probability, and
//   each candidate is accepted with a probability above 1/2.
// It is constexpr wherever g's operator() is.

#include "../hugeint.h"  // the class; it includes this header after its definition

#ifndef HUGEINT_DETAIL_RANDOM_H
#define HUGEINT_DETAIL_RANDOM_H

#include <cstdint>
#include <type_traits>

#include "access.h"
#include "construction.h"
#include "limbs.h"
#include "platform.h"

namespace hugeint {

namespace detail {

// The number of bits of v; 0 for 0.
constexpr int bit_length(std::uint64_t v) noexcept {
    int bits = 0;
    for (; v != 0; v >>= 1U) ++bits;
    return bits;
}

// The number of bits of x: 26 for each division by 2^26 (below 10^8, a limb divisor) that leaves
// 2^26 or more, and those of what is left.
constexpr int bit_length(Limbs x) noexcept {
    constexpr Limb piece = Limb{1} << 26U;
    const Divisor by_piece(piece);
    int bits = 0;
    while (x.size > 1 || (x.size == 1 && x.limb[0] >= piece)) {
        divide_limb(x.limb, x.limb, x.size, by_piece);
        x.trim();
        bits += 26;
    }
    return bits + bit_length(x.size == 0 ? 0 : std::uint64_t{x.limb[0]});
}

// u = u * 2^count + the low `count` bits of `bits` (count <= 64), 26 bits at a time: times 2^26
// plus a carry below 2^26, the carry out of the top is a single limb. u stays below 2^423.
constexpr void append_bits(Limbs& u, std::uint64_t bits, int count) noexcept {
    while (count > 0) {
        const int piece = count < 26 ? count : 26;
        count -= piece;
        const auto chunk =
            static_cast<std::uint32_t>((bits >> count) & ((std::uint64_t{1} << piece) - 1));
        const Limb top = multiply_limb(u.limb, u.limb, u.size, std::uint32_t{1} << piece, chunk);
        if (top != 0) u.limb[u.size++] = top;
    }
}

// The words of a generator G, as described at the top.
template <typename G>
struct GeneratorWords {
    using Result = typename G::result_type;
    static_assert(std::is_unsigned_v<Result> && sizeof(Result) <= sizeof(std::uint64_t),
                  "a uniform random bit generator of an unsigned type of at most 64 bits");
    static constexpr std::uint64_t span =
        static_cast<std::uint64_t>(G::max()) - static_cast<std::uint64_t>(G::min());
    static_assert(span > 0, "a generator of more than one value");
    static constexpr bool whole = span == ~std::uint64_t{0} || ((span + 1) & span) == 0;
    static constexpr int width = whole ? bit_length(span) : bit_length(span) - 1;
    // 2^w where some values are thrown away (w < 64 there).
    static constexpr std::uint64_t words = whole ? 0 : std::uint64_t{1} << (width % 64);

    static constexpr std::uint64_t next(G& g) {
        for (;;) {
            const std::uint64_t v =
                static_cast<std::uint64_t>(g()) - static_cast<std::uint64_t>(G::min());
            if (whole || v < words) return v;
        }
    }
};

}  // namespace detail

template <typename Generator>
constexpr HugeInt uniform_below(const HugeInt& bound, Generator& g) {
    using Words = detail::GeneratorWords<Generator>;
    if (detail::Access::count(bound) == 0 || detail::Access::sign_flag(bound)) {
        detail::raise<std::domain_error>("HugeInt: uniform_below with a bound not above 0");
    }
    const detail::Limbs limit = detail::limbs_of(bound);
    detail::Limbs largest = limit;  // bound - 1
    detail::decrease(largest, 1);
    const int bits = detail::bit_length(largest);
    for (;;) {
        detail::Limbs candidate;
        for (int left = bits; left > 0; left -= Words::width) {
            const int taken = left < Words::width ? left : Words::width;
            detail::append_bits(candidate, Words::next(g) >> (Words::width - taken), taken);
        }
        if (detail::compare(candidate.limb, candidate.size, limit.limb, limit.size) < 0) {
            return detail::value_of(candidate, false);
        }
    }
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_RANDOM_H
