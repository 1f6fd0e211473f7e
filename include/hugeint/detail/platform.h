// The leaves of the library: what differs between compilers and machines, and between run time
// and constant evaluation.
//
// Everything the library does differently on one platform, or at compile time, is chosen here:
// loading and storing a word of cells, clearing cells, the wide multiply, division by
// a reciprocal, the byte order and the error reports. The arithmetic above is standard C++17,
// written once for run time and compile time alike.

#ifndef HUGEINT_DETAIL_PLATFORM_H
#define HUGEINT_DETAIL_PLATFORM_H

#include <cstddef>
#include <cstdint>
#include <cstdio>   // std::fputs, for builds without exceptions
#include <cstdlib>  // std::abort, likewise
#include <cstring>  // std::memcpy
#include <stdexcept>
#include <type_traits>

#include "words.h"
#if __has_include(<bit>)
#include <bit>  // std::endian, in C++20
#endif
#if defined(__SSE2__) && !defined(HUGEINT_PORTABLE)
#include <emmintrin.h>  // the conversion of two words of cells to limbs and back
#endif

// Whether the compiler has 128-bit integers: then HugeInt converts from and to them too.
#if defined(__SIZEOF_INT128__)
#define HUGEINT_INT128 1
#else
#define HUGEINT_INT128 0
#endif

namespace hugeint::detail {

#if HUGEINT_INT128
// The compiler's 128-bit integers. (__extension__: -Wpedantic warns of the type's name
// otherwise.)
__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;
#endif

// True while a constant expression is being evaluated, false at run time. Where the compiler
// offers no way to tell, it answers true, and the portable leaves below serve at run time too.
constexpr bool in_constant_evaluation() noexcept {
#if defined(__cpp_lib_is_constant_evaluated)
    return std::is_constant_evaluated();
#elif defined(__GNUC__) || defined(__clang__) || defined(_MSC_VER)
    return __builtin_is_constant_evaluated();
#else
    return true;
#endif
}

// Whether the leaves below take their portable form: plain loops over cells, no word loads, no
// vector instructions, no compiler builtins. Always so in a constant expression, and at run time
// too where HUGEINT_PORTABLE is defined before the first include. Every algorithm of the library
// is written once, above these leaves, so the run-time and the compile-time results are those
// of the same code.
constexpr bool portable() noexcept {
#if defined(HUGEINT_PORTABLE)
    return true;
#else
    return in_constant_evaluation();
#endif
}

// The order of a word's bytes in memory. HUGEINT_TEST_UNKNOWN_BYTE_ORDER, defined by the tests
// only, takes it as unknown, so that the path of machines whose order cannot be told is tested.
enum class ByteOrder { little, big, unknown };

#if defined(HUGEINT_TEST_UNKNOWN_BYTE_ORDER)
constexpr ByteOrder byte_order = ByteOrder::unknown;
#elif defined(__cpp_lib_endian)
constexpr ByteOrder byte_order = std::endian::native == std::endian::little ? ByteOrder::little
                                 : std::endian::native == std::endian::big ? ByteOrder::big
                                                                           : ByteOrder::unknown;
#elif defined(__BYTE_ORDER__) && defined(__ORDER_LITTLE_ENDIAN__) && defined(__ORDER_BIG_ENDIAN__)
constexpr ByteOrder byte_order = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ByteOrder::little
                                 : __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? ByteOrder::big
                                                                          : ByteOrder::unknown;
#elif defined(_WIN32)
constexpr ByteOrder byte_order = ByteOrder::little;  // every Windows machine
#else
constexpr ByteOrder byte_order = ByteOrder::unknown;
#endif

// Eight bytes as a word whose byte k, counted from the least significant, is bytes[k]: so a
// carry out of one byte goes into the next cell up, as on paper, and words compare as their
// cells do from the top down. One load on a little-endian machine, a load and a byte swap on a
// big-endian one, byte by byte where the order is unknown and in the portable form.
// g++ 12 at -O3, inlining a word load into code on a buffer of fewer than eight bytes (the text
// of a short literal, say) warns (-Warray-bounds) of loads that a count rules out there: a false
// positive, silenced for the word loads alone.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif
template <typename Byte>
constexpr Word load_bytes(const Byte* bytes) noexcept {
    Word w = 0;
    if (portable() || byte_order == ByteOrder::unknown) {
        for (int k = word_cells - 1; k >= 0; --k) {
            w = w << 8 | static_cast<unsigned char>(bytes[k]);
        }
    } else {
        std::memcpy(&w, bytes, sizeof w);  // bytes, not aliased as a word
        if (byte_order == ByteOrder::big) w = reversed_bytes(w);
    }
    return w;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// Stores a word made as by load_bytes() back into eight bytes.
template <typename Byte>
constexpr void store_bytes(Byte* bytes, Word w) noexcept {
    if (portable() || byte_order == ByteOrder::unknown) {
        for (int k = 0; k < word_cells; ++k, w >>= 8) {
            bytes[k] = static_cast<Byte>(static_cast<unsigned char>(w & 0xFF));
        }
    } else {
        if (byte_order == ByteOrder::big) w = reversed_bytes(w);
        std::memcpy(bytes, &w, sizeof w);
    }
}

// Eight digit cells as one word, and back.
constexpr Word load_word(const signed char* cells) noexcept { return load_bytes(cells); }
constexpr void store_word(signed char* cells, Word w) noexcept { store_bytes(cells, w); }

// Two words of cells, cells[0 .. 15], as two limbs (numbers below 10^8, eight digits each):
// limbs[0] of the first word, limbs[1] of the second: limb_of_word() of each in the portable
// form. With SSE2, both words at once in the lanes
// of one register, as limb_of_word() does it in the lanes of a word: digits to pairs (0 to 99),
// pairs to fours (0 to 9,999), fours to limbs, each step one multiply-add of neighbouring
// 16-bit lanes (pmaddwd) and a pack of the 32-bit sums back into 16-bit lanes.
constexpr void limbs_of_two_words(const signed char* cells, std::uint32_t* limbs) noexcept {
#if defined(__SSE2__) && !defined(HUGEINT_PORTABLE)
    if (!portable()) {
        const __m128i digits = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells));
        const __m128i zero = _mm_setzero_si128();
        const __m128i pairs_low =
            _mm_madd_epi16(_mm_unpacklo_epi8(digits, zero), _mm_set1_epi32(10 << 16 | 1));
        const __m128i pairs_high =
            _mm_madd_epi16(_mm_unpackhi_epi8(digits, zero), _mm_set1_epi32(10 << 16 | 1));
        const __m128i fours =
            _mm_madd_epi16(_mm_packs_epi32(pairs_low, pairs_high), _mm_set1_epi32(100 << 16 | 1));
        const __m128i both =
            _mm_madd_epi16(_mm_packs_epi32(fours, fours), _mm_set1_epi32(10000 << 16 | 1));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(limbs), both);
        return;
    }
#endif
    limbs[0] = limb_of_word(load_word(cells));
    limbs[1] = limb_of_word(load_word(cells + word_cells));
}

// The way back: two limbs into two words of cells, cells[0 .. 15]: word_of_limb() of each in
// the portable form. With SSE2, both limbs at once, as
// word_of_limb() splits one: each limb v into v / 10^4 and v % 10^4 by a 32 by 32-bit multiply
// (pmuludq) by 109951163 = ceil(2^40 / 10^4), which gives floor(v / 10^4) for every v below
// 2^40 / 2224 (2224 = 109951163 * 10^4 - 2^40), so for every limb; then each four digits into
// two pairs by y / 100 = (y * 5243) >> 19 and each pair into two digits by z / 10 = (z * 103)
// >> 10, in 16-bit lanes.
constexpr void two_words_of_limbs(const std::uint32_t* limbs, signed char* cells) noexcept {
#if defined(__SSE2__) && !defined(HUGEINT_PORTABLE)
    if (!portable()) {
        const __m128i zero = _mm_setzero_si128();
        // The limbs in the 32-bit lanes 0 and 2, where pmuludq takes its factors.
        const __m128i v =
            _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(limbs)), zero);
        const __m128i high = _mm_srli_epi64(_mm_mul_epu32(v, _mm_set1_epi32(109951163)), 40);
        const __m128i low = _mm_sub_epi32(v, _mm_mul_epu32(high, _mm_set1_epi32(10000)));
        // 32-bit lanes: low, high of the first limb, low, high of the second: 0 to 9,999 each.
        const __m128i fours = _mm_or_si128(low, _mm_slli_epi64(high, 32));
        const __m128i hundreds = _mm_srli_epi16(_mm_mulhi_epu16(fours, _mm_set1_epi16(5243)), 3);
        const __m128i pairs =
            _mm_or_si128(_mm_sub_epi16(fours, _mm_mullo_epi16(hundreds, _mm_set1_epi16(100))),
                         _mm_slli_epi32(hundreds, 16));
        const __m128i tens = _mm_srli_epi16(_mm_mullo_epi16(pairs, _mm_set1_epi16(103)), 10);
        const __m128i digits =
            _mm_or_si128(_mm_sub_epi16(pairs, _mm_mullo_epi16(tens, _mm_set1_epi16(10))),
                         _mm_slli_epi16(tens, 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cells), digits);
        return;
    }
#endif
    store_word(cells, word_of_limb(limbs[0]));
    store_word(cells + word_cells, word_of_limb(limbs[1]));
}

// Sixteen cells, cells[0 .. 15], times a digit d of 3 to 9, as the columns of two words for
// the decimal carry: in each byte the units of its product and the tens of the product below,
// `tens_below` (0 to 8) in the first; tens_below becomes the tens of the sixteenth product.
// columns_of_word() of each word in the portable form. With SSE2, all
// sixteen products at once in 16-bit lanes: tens = (p * 103) >> 10, units = p - 10 * tens, both
// packed into bytes, and the tens shifted one byte up across the whole register.
constexpr void columns_of_two_words(const signed char* cells, Word d, Word* columns,
                                    Word& tens_below) noexcept {
#if defined(__SSE2__) && !defined(HUGEINT_PORTABLE)
    if (!portable()) {
        const __m128i digits = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells));
        const __m128i zero = _mm_setzero_si128();
        const __m128i times = _mm_set1_epi16(static_cast<short>(d));
        const __m128i products_low = _mm_mullo_epi16(_mm_unpacklo_epi8(digits, zero), times);
        const __m128i products_high = _mm_mullo_epi16(_mm_unpackhi_epi8(digits, zero), times);
        const __m128i tens_low =
            _mm_srli_epi16(_mm_mullo_epi16(products_low, _mm_set1_epi16(103)), 10);
        const __m128i tens_high =
            _mm_srli_epi16(_mm_mullo_epi16(products_high, _mm_set1_epi16(103)), 10);
        const __m128i ten = _mm_set1_epi16(10);
        const __m128i units =
            _mm_packus_epi16(_mm_sub_epi16(products_low, _mm_mullo_epi16(tens_low, ten)),
                             _mm_sub_epi16(products_high, _mm_mullo_epi16(tens_high, ten)));
        const __m128i tens = _mm_packus_epi16(tens_low, tens_high);
        const __m128i sums = _mm_add_epi8(_mm_add_epi8(units, _mm_slli_si128(tens, 1)),
                                          _mm_cvtsi32_si128(static_cast<int>(tens_below)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(columns), sums);
        tens_below = static_cast<Word>(_mm_extract_epi16(tens_high, 7));
        return;
    }
#endif
    columns[0] = columns_of_word(load_word(cells), d, tens_below);
    columns[1] = columns_of_word(load_word(cells + word_cells), d, tens_below);
}

// Clears a value of `size` bytes at `object` whose cells are cells[0 .. count - 1]. At run time
// every byte of it is set to 0, the bits beside its bit-fields too, so that no byte of a value
// is indeterminate: in pieces of 76 bytes, which compilers write with a few vector stores,
// where one fill of the whole becomes a string instruction several times slower. In constant
// evaluation, which has no such bits, the cells are set one by one.
constexpr void clear_value(void* object, std::size_t size, signed char* cells, int count) noexcept {
    if (in_constant_evaluation()) {
        for (int k = 0; k < count; ++k) cells[k] = 0;
        return;
    }
    constexpr std::size_t piece = 76;
    auto* const bytes = static_cast<unsigned char*>(object);
    std::size_t k = 0;
    for (; k + piece <= size; k += piece) std::memset(bytes + k, 0, piece);
    std::memset(bytes + k, 0, size - k);
}

// The full product of two 64-bit words: high and low halves.
struct WideProduct {
    std::uint64_t high;
    std::uint64_t low;
};
constexpr WideProduct multiply_wide(std::uint64_t a, std::uint64_t b) noexcept {
#if HUGEINT_INT128
    if (!portable()) {
        const UInt128 p = static_cast<UInt128>(a) * b;
        return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
    }
#endif
    // Four products of 32-bit halves, as long multiplication in base 2^32.
    constexpr std::uint64_t half = 0xFFFFFFFF;
    const std::uint64_t a0 = a & half, a1 = a >> 32, b0 = b & half, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & half) + (p10 & half);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & half)};
}

// floor((high * 2^64 + low) / d) for high < d, so that the quotient has 64 bits: one division
// instruction where the compiler has 128-bit integers, and in the portable form long division
// in base 2, a bit of the dividend brought down at a time.
constexpr std::uint64_t divide_wide(std::uint64_t high, std::uint64_t low,
                                    std::uint64_t d) noexcept {
#if HUGEINT_INT128
    if (!portable()) {
        return static_cast<std::uint64_t>((static_cast<UInt128>(high) << 64 | low) / d);
    }
#endif
    std::uint64_t quotient = 0;
    for (int k = 63; k >= 0; --k) {
        // The remainder `high` is below d; brought down beside the next bit it is below 2d,
        // which may pass 2^64: its top bit says so.
        const bool over = (high >> 63) != 0;
        high = high << 1 | (low >> k & 1U);
        const bool goes = over || high >= d;
        high -= goes ? d : 0;
        quotient = quotient << 1 | (goes ? 1U : 0U);
    }
    return quotient;
}

// The bit counts of a 64-bit word: one instruction each at run time where the compiler has it,
// and in the portable form a few masks and shifts (never a loop over the 64 bits).
//
// The number of zero bits above the highest one bit: 0 to 63, and 64 for 0. The portable form
// halves the part of the word still in question five times.
constexpr int leading_zeros(std::uint64_t w) noexcept {
#if defined(__GNUC__) || defined(__clang__)
    if (!portable()) return w == 0 ? 64 : __builtin_clzll(w);
#endif
    if (w == 0) return 64;
    int n = 0;
    for (int step = 32; step != 0; step /= 2) {
        if ((w >> (64 - step)) == 0) {
            n += step;
            w <<= step;
        }
    }
    return n;
}

// The number of zero bits below the lowest one bit: 0 to 63, and 64 for 0. The portable form
// counts the zeros above that bit alone.
constexpr int trailing_zeros(std::uint64_t w) noexcept {
#if defined(__GNUC__) || defined(__clang__)
    if (!portable()) return w == 0 ? 64 : __builtin_ctzll(w);
#endif
    if (w == 0) return 64;
    return 63 - leading_zeros(w & (~w + 1));
}

// The number of one bits. The builtin where the target has a population count instruction
// (elsewhere the compiler makes it a library call, slower than the sums below); otherwise the
// bits are added in pairs, fours and bytes, and the bytes by one multiplication.
constexpr int one_bits(std::uint64_t w) noexcept {
#if defined(__POPCNT__) || defined(__aarch64__)
    if (!portable()) return __builtin_popcountll(w);
#endif
    w -= (w >> 1) & 0x5555555555555555;
    w = (w & 0x3333333333333333) + ((w >> 2) & 0x3333333333333333);
    w = (w + (w >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<int>((w * 0x0101010101010101) >> 56);
}

// Division of numbers below 2^62 by one divisor d, 1 <= d < 2^32, many times over: by a
// multiplication with a reciprocal made once (the round-up method of Granlund and Montgomery),
// which is quicker than a division instruction. With l the least number such that d <= 2^l and
// k = 62 + l, the reciprocal is m = floor(2^k / d) + 1, so m * d = 2^k + e with 0 < e <= d <=
// 2^l, and then floor(x * m / 2^k) = floor(x / d) for every x < 2^62: x * m / 2^k exceeds x / d
// by x * e / (d * 2^k) < 2^62 * 2^l / (d * 2^(62 + l)) = 1 / d, too little to reach the next
// multiple of 1 / d. m < 2^63 + 1. The portable form divides.
class Divisor {
public:
    constexpr explicit Divisor(std::uint32_t d) noexcept : d_(d) {
        int l = 0;
        while ((std::uint64_t{1} << l) < d) ++l;
        shift_ = 62 + l;
        // 2^k / d in two steps of a long division, as 2^(l + 30) * 2^32: the first quotient
        // is below 2^31, since d > 2^(l - 1), and its remainder below 2^32.
        const std::uint64_t upper = std::uint64_t{1} << (l + 30);
        const std::uint64_t lower = (upper % d) << 32;
        reciprocal_ = (upper / d << 32) + lower / d + 1;
    }

    [[nodiscard]] constexpr std::uint32_t value() const noexcept { return d_; }

    // floor(x / d) for x < 2^62.
    [[nodiscard]] constexpr std::uint64_t quotient(std::uint64_t x) const noexcept {
        if (portable()) return x / d_;
        const WideProduct p = multiply_wide(x, reciprocal_);
        return shift_ >= 64 ? p.high >> (shift_ - 64)
                            : (p.high << (64 - shift_)) | (p.low >> shift_);
    }

private:
    std::uint32_t d_;
    int shift_ = 0;
    std::uint64_t reciprocal_ = 0;
};

// a^(1/k) for 1 <= a < 10^130 and 2 <= k <= 422, within a few units of 2^-52 relative: the
// estimate the integer roots start from. At run time the C library's sqrt, cbrt or pow, by the
// compiler's builtins (<cmath> is not included: it would bring `remainder`, `round` and the
// like into the global namespace of every user); in the portable form, and where there are no
// such builtins, Newton's method in doubles, from a power of two above the root (2^ceil((e + 1)
// / k) for 2^e <= a < 2^(e + 1)), until a step no longer goes down. Every power it forms stays
// below 2^(k - 1) times a, so nothing overflows.
constexpr double floating_root(double a, int k) noexcept {
#if defined(__GNUC__) || defined(__clang__)
    if (!portable()) {
        if (k == 2) return __builtin_sqrt(a);
        if (k == 3) return __builtin_cbrt(a);
        return __builtin_pow(a, 1.0 / k);
    }
#endif
    int e = 0;
    double m = a;
    while (m >= 4294967296.0) {
        m /= 4294967296.0;
        e += 32;
    }
    while (m >= 2) {
        m /= 2;
        ++e;
    }
    double y = 1;
    for (int i = 0; i < (e + k) / k; ++i) y *= 2;
    for (int step = 0; step < 4000; ++step) {
        double raised = 1;  // y^(k - 1), by repeated squaring
        double factor = y;
        for (int n = k - 1; n > 0; n >>= 1) {
            if ((n & 1) != 0) raised *= factor;
            if (n > 1) factor *= factor;
        }
        const double next = ((k - 1) * y + a / raised) / k;
        if (!(next < y)) break;
        y = next;
    }
    return y;
}

// Whether the library is built with exceptions; builds without them (-fno-exceptions) have none.
#if defined(__cpp_exceptions) || defined(__EXCEPTIONS) || defined(_CPPUNWIND)
#define HUGEINT_EXCEPTIONS 1
#else
#define HUGEINT_EXCEPTIONS 0
#endif

// The errors. With exceptions, each throws; built without them (-fno-exceptions), each writes
// one line to standard error and aborts. None is a constant expression, so an error met while
// evaluating one makes the program ill-formed: it never yields a wrong value.
template <typename Error>
[[noreturn]] inline void raise(const char* what) {
#if HUGEINT_EXCEPTIONS
    throw Error(what);
#else
    static_cast<void>(std::fputs(what, stderr));
    static_cast<void>(std::fputs("\n", stderr));
    std::abort();
#endif
}

[[noreturn]] inline void raise_overflow() {
    raise<std::overflow_error>("HugeInt: result has more than 127 digits");
}
[[noreturn]] inline void raise_division_by_zero() {
    raise<std::domain_error>("HugeInt: division by zero");
}

}  // namespace hugeint::detail

#endif  // HUGEINT_DETAIL_PLATFORM_H
