// The conversion of a magnitude between decimal limbs and binary words, both ways, against GMP:
// every length of 0 to 127 digits and 0 to 7 words, the edges of the limbs, the words and the
// capacity, and the division by a word that the way back rests on. Built as C++17 and C++20, and
// in the portable form (HUGEINT_PORTABLE), where run time takes the code of constant evaluation.

#include <hugeint.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "hugeint_access.h"
#if HUGEINT_GMP_TESTS
#include "gmp_oracle.h"
#include "number_generator.h"
#endif

namespace {

namespace detail = hugeint::detail;
using detail::Binary;
using detail::max_words;

// Known values at compile time: the same code as at run time, with the portable leaves.
constexpr HugeInt max_value = std::numeric_limits<HugeInt>::max();
constexpr Binary max_binary = detail::binary_of(max_value);
// 10^127 - 1 in words, as GMP gives it (mpz_export, least significant word first).
static_assert(max_binary.size == 7 && max_binary.word[6] == 0x3B174FEA33 &&
                  max_binary.word[0] == 0xFFFFFFFFFFFFFFFF,
              "10^127 - 1 takes 422 bits");
constexpr bool round_trip_of_max() {
    HugeInt h;
    return detail::assign_words(h, max_binary.word, max_binary.size, true) && h == -max_value;
}
static_assert(round_trip_of_max(), "10^127 - 1 back from its words");
constexpr bool refuses_ten_to_127() {
    Binary b = max_binary;
    int size = b.size;
    (void)detail::multiply_add(b.word, size, 1, 1, max_words);  // 10^127
    HugeInt h = 5;
    return !detail::assign_words(h, b.word, size, false) && h == 5;
}
static_assert(refuses_ten_to_127(), "10^127 has 128 digits");
static_assert(detail::binary_of(HugeInt(0)).size == 0 && detail::binary_of(HugeInt()).size == 0,
              "zero takes no words");
static_assert(detail::binary_of(-HugeInt(18446744073709551615ULL)).size == 1 &&
                  detail::binary_of(-HugeInt(18446744073709551615ULL)).word[0] == ~0ULL,
              "2^64 - 1: one word, the sign aside");

TEST(WordDivisor, QuotientAndRemainderOfTwoWords) {
#if defined(__SIZEOF_INT128__)
    __extension__ using U128 = unsigned __int128;
    std::mt19937_64 rng(27);
    // Small and large divisors, powers of two and their neighbours, and random ones of every
    // width, each with its own reciprocal.
    std::vector<std::uint64_t> divisors = {1,
                                           2,
                                           3,
                                           7,
                                           10,
                                           36,
                                           1ULL << 32,
                                           10000000000000000ULL,
                                           (1ULL << 63) - 1,
                                           1ULL << 63,
                                           (1ULL << 63) + 1,
                                           ~0ULL - 1,
                                           ~0ULL};
    for (int i = 0; i < 300; ++i) divisors.push_back((rng() >> (rng() % 64)) | 1);
    for (std::uint64_t d : divisors) {
        const detail::WordDivisor divisor(d);
        for (int i = 0; i < 500; ++i) {
            // Every kind of dividend: random, and the largest and smallest highs and lows.
            std::uint64_t high = rng() % d;
            std::uint64_t low = rng();
            if (i % 4 == 1) high = d - 1;
            if (i % 8 == 2) low = ~0ULL;
            if (i % 8 == 3) low = 0;
            if (i % 16 == 5) high = 0;
            const U128 u = static_cast<U128>(high) << 64 | low;
            const detail::WordDivisor::Division r = divisor.divide(high, low);
            ASSERT_EQ(r.quotient, static_cast<std::uint64_t>(u / d))
                << d << " " << high << ":" << low;
            ASSERT_EQ(r.remainder, static_cast<std::uint64_t>(u % d)) << d;
        }
    }
#else
    GTEST_SKIP() << "no 128-bit integer to check against";
#endif
}

// The bit counts of platform.h, at run time (the builtins, or the portable form in the portable
// build) and at compile time, against counting bit by bit.
static_assert(detail::leading_zeros(0) == 64 && detail::leading_zeros(1) == 63 &&
                  detail::leading_zeros(~0ULL) == 0 && detail::trailing_zeros(0) == 64 &&
                  detail::trailing_zeros(1ULL << 63) == 63 && detail::one_bits(~0ULL) == 64 &&
                  detail::one_bits(0x8000000000000001) == 2,
              "bit counts at compile time");
TEST(BitCounts, EveryWordShape) {
    std::mt19937_64 rng(2704);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t w = rng();
        if (i % 3 == 1) w >>= rng() % 64;
        if (i % 3 == 2) w <<= rng() % 64;
        if (i % 5 == 3) w = 1ULL << (rng() % 64);
        int leading = 0, trailing = 0, ones = 0;
        while (leading < 64 && (w >> (63 - leading) & 1) == 0) ++leading;
        while (trailing < 64 && (w >> trailing & 1) == 0) ++trailing;
        for (int b = 0; b < 64; ++b) ones += static_cast<int>(w >> b & 1);
        ASSERT_EQ(detail::leading_zeros(w), leading) << w;
        ASSERT_EQ(detail::trailing_zeros(w), trailing) << w;
        ASSERT_EQ(detail::one_bits(w), ones) << w;
    }
}

#if HUGEINT_GMP_TESTS

// The words of |h|, least significant first, as a vector.
std::vector<std::uint64_t> words_of(const HugeInt& h) {
    const Binary b = detail::binary_of(h);
    return std::vector<std::uint64_t>(b.word, b.word + b.size);
}

// The words of v >= 0 as GMP gives them, least significant first.
std::vector<std::uint64_t> gmp_words(const mpz_class& v) {
    std::vector<std::uint64_t> w((mpz_sizeinbase(v.get_mpz_t(), 2) + 63) / 64);
    std::size_t count = 0;
    mpz_export(w.data(), &count, -1, sizeof(std::uint64_t), 0, 0, v.get_mpz_t());
    w.resize(count);
    return w;
}

mpz_class gmp_of_words(const std::vector<std::uint64_t>& w) {
    mpz_class v;
    mpz_import(v.get_mpz_t(), w.size(), -1, sizeof(std::uint64_t), 0, 0, w.data());
    return v;
}

// Decimal to binary: every length, random digits and runs of 9s and 0s, both signs (the words
// are the magnitude's), and the values at the edges of limbs and words.
TEST(DecimalToBinary, SameWordsAsGmp) {
    NumberGenerator gen(2701);
    std::vector<std::string> texts = {"0",
                                      "1",
                                      "99999999",
                                      "100000000",
                                      "9999999999999999",
                                      "10000000000000000",
                                      "18446744073709551615",
                                      "18446744073709551616",
                                      "-340282366920938463463374607431768211455"};
    for (int length = 1; length <= HugeInt::max_digits; ++length) {
        for (int i = 0; i < 8; ++i) texts.push_back(gen.number(length));
        texts.push_back(digits('9', length));
        texts.push_back("1" + digits('0', length - 1));
    }
    for (int bits = 1; bits <= 421; ++bits) {  // 2^bits and 2^bits - 1
        mpz_class p;
        mpz_ui_pow_ui(p.get_mpz_t(), 2, static_cast<unsigned long>(bits));
        texts.push_back(p.get_str());
        texts.push_back(mpz_class(p - 1).get_str());
    }
    for (const std::string& text : texts) {
        const mpz_class v(text);
        ASSERT_EQ(words_of(HugeInt(text)), gmp_words(abs(v))) << text;
    }
}

// Binary to decimal: every number of words from 0 to 7, random and with all bits set or one bit
// alone, within the capacity and past it (up to 2^448 - 1, 135 digits, which the limbs hold but
// a HugeInt refuses, unchanged).
TEST(BinaryToDecimal, SameValueAsGmp) {
    std::mt19937_64 rng(2702);
    for (int n = 0; n <= max_words; ++n) {
        for (int i = 0; i < 400; ++i) {
            std::vector<std::uint64_t> w(static_cast<std::size_t>(n));
            for (auto& word : w) {
                word = rng();
                if (i % 5 == 1) word = ~0ULL;
                if (i % 5 == 2) word = 0;
                if (i % 7 == 3) word >>= rng() % 64;
            }
            if (i % 11 == 4 && n > 0) w[rng() % w.size()] = 1ULL << (rng() % 64);
            const mpz_class v = gmp_of_words(w);

            detail::Limb limbs[detail::max_limbs_of_words] = {};
            const int size = detail::limbs_of_words(w.data(), n, limbs);
            std::string text;
            for (int k = size - 1; k >= 0; --k) {
                const std::string limb = std::to_string(limbs[k]);
                text +=
                    k == size - 1 ? limb : digits('0', 8 - static_cast<int>(limb.size())) + limb;
            }
            ASSERT_EQ(text.empty() ? "0" : text, v.get_str()) << n << " words, case " << i;
            ASSERT_TRUE(size == 0 || limbs[size - 1] != 0);

            HugeInt h = -77;
            const bool negative = i % 2 == 0;
            const bool fits = detail::assign_words(h, w.data(), n, negative);
            ASSERT_EQ(fits, within_capacity(v));
            if (fits) {
                expect_value("assign_words", h, negative ? mpz_class(-v) : v);
                EXPECT_EQ(HugeIntAccess::sign_flag(h), negative && v != 0)
                    << "a zero's flag is clear";
            } else {
                EXPECT_EQ(h, -77);
                EXPECT_TRUE(HugeIntAccess::sign_flag(h));
            }
        }
    }
}

// The capacity exactly: 10^127 - 1 is taken, 10^127 is not.
TEST(BinaryToDecimal, CapacityEdge) {
    const mpz_class max = gmp_pow(10, 127) - 1;
    for (const mpz_class& v : {max, mpz_class(max + 1)}) {
        const std::vector<std::uint64_t> w = gmp_words(v);
        HugeInt h = 3;
        const bool fits = detail::assign_words(h, w.data(), static_cast<int>(w.size()), false);
        EXPECT_EQ(fits, v == max);
        EXPECT_EQ(str(h), fits ? max.get_str() : "3");
    }
}

TEST(BinaryToDecimal, RoundTripsEveryLength) {
    NumberGenerator gen(2703);
    for (int length = 0; length <= HugeInt::max_digits; ++length) {
        for (int i = 0; i < 20; ++i) {
            const HugeInt h(gen.number(length));
            const Binary b = detail::binary_of(h);
            HugeInt back;
            ASSERT_TRUE(detail::assign_words(back, b.word, b.size, h < 0));
            ASSERT_EQ(back, h);
            ASSERT_TRUE(HugeIntAccess::is_normal(back));
        }
    }
}

#endif  // HUGEINT_GMP_TESTS

}  // namespace
