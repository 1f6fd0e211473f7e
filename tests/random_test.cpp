// uniform_below: the draw as documented in detail/random.h, call for call, against a model of
// it worked with GMP, for generators whose range is and is not a power of two; fixed outputs of
// seeded standard engines, which must be the same on every platform; rejection at the edges of
// the words; the uniformity of the values; the errors; and a constant expression. Built as C++17
// and C++20, and with GMP also in the portable form (HUGEINT_PORTABLE) and with the byte order
// taken as unknown.

#include <hugeint.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "hugeint_access.h"
#if HUGEINT_GMP_TESTS
#include "gmp_oracle.h"
#include "number_generator.h"
#endif

using namespace hugeint;

namespace {

// A generator that gives the words of a script, one a call, and counts the calls; past the
// script it gives its minimum and counts an overrun.
template <typename Word, Word Min, Word Max>
class Scripted {
public:
    using result_type = Word;  // NOLINT(readability-identifier-naming): the standard's name
    static constexpr Word min() { return Min; }
    static constexpr Word max() { return Max; }

    constexpr Scripted(const Word* words, std::size_t count) : words_(words), count_(count) {}

    constexpr Word operator()() {
        if (calls_ == count_) {
            ++overruns_;
            return Min;
        }
        return words_[calls_++];
    }

    [[nodiscard]] constexpr std::size_t calls() const { return calls_; }
    [[nodiscard]] constexpr std::size_t overruns() const { return overruns_; }

private:
    const Word* words_;
    std::size_t count_;
    std::size_t calls_ = 0;
    std::size_t overruns_ = 0;
};

using Scripted32 = Scripted<std::uint32_t, 0, 0xFFFFFFFF>;
using Scripted64 = Scripted<std::uint64_t, 0, ~std::uint64_t{0}>;
// A die: six values, 1 to 6, so two bits a word, and v = 4 or 5 (a roll of 5 or 6) thrown away.
using Die = Scripted<unsigned short, 1, 6>;

HugeInt two_to(int k) { return pow(HugeInt(2), k); }

// A candidate at or above the bound is thrown away whole, and the next words make the next one:
// bounds one above a power of the word size, where half the candidates are.
TEST(UniformBelow, RejectsCandidatesAtOrAboveTheBound) {
    {
        // 33 bits: the first word's 32 and the top bit of the second.
        const std::uint32_t words[] = {0x80000000, 0x80000000, 0x80000000, 0x7FFFFFFF};
        Scripted32 g(words, 4);
        EXPECT_EQ(str(uniform_below(two_to(32) + 1, g)), "4294967296");
        EXPECT_EQ(g.calls(), 4U);
    }
    {
        const std::uint64_t words[] = {std::uint64_t{1} << 63, std::uint64_t{1} << 63,
                                       std::uint64_t{1} << 63, 0x7FFFFFFFFFFFFFFF};
        Scripted64 g(words, 4);
        EXPECT_EQ(uniform_below(two_to(64) + 1, g), two_to(64));
        EXPECT_EQ(g.calls(), 4U);
    }
    {
        // The largest candidate of 2 words, 2^64 - 1, against a bound of 2^64 - 1: refused.
        const std::uint32_t words[] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFE};
        Scripted32 g(words, 4);
        EXPECT_EQ(uniform_below(two_to(64) - 1, g), two_to(64) - 2);
        EXPECT_EQ(g.calls(), 4U);
    }
    {
        // A power of two as the bound: every candidate is below it, the last word cut to its
        // top bits.
        const std::uint32_t words[] = {0xFFFFFFFF, 0xABCDEF12};
        Scripted32 g(words, 2);
        EXPECT_EQ(uniform_below(two_to(40), g), two_to(40) - two_to(8) + 0xAB);
        EXPECT_EQ(g.calls(), 2U);
    }
}

// A generator whose range is not a power of two: the words of 2^w or more are thrown away one by
// one, before a candidate is formed.
TEST(UniformBelow, ThrowsAwayWordsPastAPowerOfTwo) {
    const unsigned short rolls[] = {6, 5, 4, 2, 3, 1};
    Die die(rolls, 6);
    // 4 bits from two words of 2: the rolls 6 and 5 are thrown away, 4 and 2 give 3 and 1.
    EXPECT_EQ(str(uniform_below(16, die)), "13");
    EXPECT_EQ(die.calls(), 4U);
    // 3 bits: the top bit of the next word is the low bit of the candidate: (2 << 1) | 0 = 4.
    EXPECT_EQ(str(uniform_below(8, die)), "4");
    EXPECT_EQ(die.calls(), 6U);
    EXPECT_EQ(die.overruns(), 0U);
}

// A bound of 1 takes no word; a bound that is not above 0 none either, and throws.
TEST(UniformBelow, BoundOfOneAndErrors) {
    Scripted32 g(nullptr, 0);
    const HugeInt zero = uniform_below(1, g);
    EXPECT_EQ(str(zero), "0");
    EXPECT_FALSE(HugeIntAccess::sign_flag(zero));
    for (const HugeInt& bound : {HugeInt(), HugeInt(0), parse("-"), HugeInt(-1), -max_value()}) {
        EXPECT_THROW(static_cast<void>(uniform_below(bound, g)), std::domain_error);
    }
    EXPECT_EQ(g.calls() + g.overruns(), 0U);
}

// The values drawn from `engine` below each of the bounds, in order.
template <typename Engine>
std::vector<std::string> draws(Engine& engine, const std::vector<HugeInt>& bounds) {
    std::vector<std::string> drawn(bounds.size());
    std::transform(bounds.begin(), bounds.end(), drawn.begin(),
                   [&engine](const HugeInt& bound) { return str(uniform_below(bound, engine)); });
    return drawn;
}

// The values of seeded standard engines, which are the same on every platform: their words are,
// and so is the draw.
TEST(UniformBelow, FixedOutputsOfSeededEngines) {
    const std::vector<HugeInt> bounds = {HugeInt(1000), HugeInt(1000), two_to(64) + 1,
                                         HugeInt("1" + digits('0', 30)), max_value()};
    // The last value of each, below 10^127 - 1, in two pieces.
    const std::string wide_last =
        "8812233308517304086624918022526010213514948100327836466287673374364681290564262"
        "285428601689559301320942856406505304930071417372";
    const std::string narrow_last =
        "9282504875864115057272788148581458037548723253088301800529603146034273867649522"
        "94110905390726043132720540745862930704731242474";
    std::mt19937_64 wide(20260101);
    const std::vector<std::string> expected_wide = {"189", "344", "3612346305526682623",
                                                    "343342049875639065169944828571", wide_last};
    EXPECT_EQ(draws(wide, bounds), expected_wide);
    std::minstd_rand narrow(20260101);
    const std::vector<std::string> expected_narrow = {
        "829", "16", "11877799222504614720", "392640271397821987832310653906", narrow_last};
    EXPECT_EQ(draws(narrow, bounds), expected_narrow);
}

// Chi-square of 60,000 values below 6 and below 10 (5 and 9 degrees of freedom; the thresholds
// are passed by chance once in some 10^5 runs), from an engine of 64-bit words and one of 30-bit
// words. The seeds are fixed, so the test is deterministic.
TEST(UniformBelow, ValuesAreUniform) {
    const auto chi_square = [](auto& engine, int bound) {
        std::vector<int> counts(static_cast<std::size_t>(bound), 0);
        const int draws = 60000;
        for (int i = 0; i < draws; ++i) {
            ++counts[static_cast<std::size_t>(static_cast<int>(uniform_below(bound, engine)))];
        }
        const double expected = static_cast<double>(draws) / bound;
        return std::accumulate(counts.begin(), counts.end(), 0.0, [expected](double sum, int c) {
            return sum + (c - expected) * (c - expected) / expected;
        });
    };
    std::mt19937_64 wide(7);
    std::minstd_rand narrow(7);
    EXPECT_LT(chi_square(wide, 6), 28.0);
    EXPECT_LT(chi_square(narrow, 6), 28.0);
    EXPECT_LT(chi_square(wide, 10), 37.0);
    EXPECT_LT(chi_square(narrow, 10), 37.0);
}

// A generator whose operator() is constexpr draws in a constant expression.
struct ConstantLcg {
    using result_type = std::uint32_t;  // NOLINT(readability-identifier-naming)
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xFFFFFFFF; }
    std::uint32_t state = 1;
    constexpr result_type operator()() { return state = state * 1664525U + 1013904223U; }
};

constexpr HugeInt first_values() {
    ConstantLcg g;
    const HugeInt a = uniform_below(HugeInt(1000), g);  // 10 bits of 1015568748: 242
    const HugeInt b = uniform_below(HugeInt(1000), g);  // of 1586005467: 378
    return a * 1000 + b;
}
static_assert(first_values() == 242378, "uniform_below in a constant expression");

#if HUGEINT_GMP_TESTS
// A 64-bit word in GMP, where unsigned long may have 32 bits.
mpz_class from_word(std::uint64_t v) {
    mpz_class w(static_cast<unsigned long>(v >> 32U));
    w <<= 32;
    w += static_cast<unsigned long>(v & 0xFFFFFFFFU);
    return w;
}

// The draw of detail/random.h, worked with GMP from the same engine's words.
template <typename G>
mpz_class model_uniform_below(const mpz_class& bound, G& g) {
    const auto span = static_cast<std::uint64_t>(G::max() - G::min());
    const bool whole = span == ~std::uint64_t{0} || ((span + 1) & span) == 0;
    int width = 0;
    for (std::uint64_t s = span; s != 0; s >>= 1) ++width;
    if (!whole) --width;
    const auto word = [&] {
        for (;;) {
            const std::uint64_t v = static_cast<std::uint64_t>(g()) - G::min();
            if (whole || v < (std::uint64_t{1} << width)) return v;
        }
    };
    const mpz_class largest = bound - 1;
    const int bits = largest == 0 ? 0 : static_cast<int>(mpz_sizeinbase(largest.get_mpz_t(), 2));
    for (;;) {
        mpz_class candidate = 0;
        for (int left = bits; left > 0; left -= width) {
            const int taken = std::min(left, width);
            candidate <<= taken;
            candidate += from_word(word() >> (width - taken));
        }
        if (candidate < bound) return candidate;
    }
}

// The same values as the model and the same words taken (the engines' states compare equal
// after), for bounds of every length, and at the powers of two about the word sizes.
template <typename G>
void check_against_model(const char* name, std::uint64_t seed) {
    SCOPED_TRACE(name);
    std::vector<mpz_class> bounds;
    for (int k : {1, 2, 3, 25, 26, 27, 30, 31, 32, 33, 52, 63, 64, 65, 96, 128, 421}) {
        const mpz_class p = mpz_class(1) << k;
        for (int d = -1; d <= 1; ++d) bounds.push_back(p + d);
    }
    NumberGenerator gen(seed);
    for (int i = 0; i < 150; ++i) bounds.push_back(abs(mpz_class(gen.number(1 + i % 127))) + 1);
    bounds.emplace_back(str(max_value()));
    G engine(static_cast<typename G::result_type>(seed));
    G model(static_cast<typename G::result_type>(seed));
    for (const mpz_class& bound : bounds) {
        if (!within_capacity(bound)) continue;
        SCOPED_TRACE(bound.get_str());
        for (int draw = 0; draw < 3; ++draw) {
            const HugeInt v = uniform_below(HugeInt(bound.get_str()), engine);
            expect_value("uniform_below", v, model_uniform_below(bound, model));
            EXPECT_FALSE(HugeIntAccess::sign_flag(v));
        }
        EXPECT_TRUE(engine == model);
    }
}

TEST(UniformBelowAgainstModel, StandardEngines) {
    check_against_model<std::mt19937_64>("mt19937_64", 5489);
    check_against_model<std::mt19937>("mt19937", 42);
    check_against_model<std::minstd_rand>("minstd_rand", 16807);
    check_against_model<std::minstd_rand0>("minstd_rand0", 3);
    check_against_model<std::ranlux24_base>("ranlux24_base", 19780503);
    check_against_model<std::knuth_b>("knuth_b", 11);
}
#endif  // HUGEINT_GMP_TESTS

}  // namespace
