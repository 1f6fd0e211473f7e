// Text in bases 2 to 36: to_chars, from_chars and to_string with a base, by <charconv>'s rules.
//
// Every base but 10 goes through the magnitude in binary words (binary.h). In a base 2^k the
// digits are the words' bits, k at a time. In any other base the words are divided by the
// largest power of the base that a word holds, over and over, and each remainder is a chunk of
// that many digits; reading is the way back, Horner's rule a chunk at a time. Base 10 is the
// decimal text of text.h, whatever way it is asked for.

#include "../hugeint.h"  // the class; it includes this header after its definition

#ifndef HUGEINT_DETAIL_RADIX_H
#define HUGEINT_DETAIL_RADIX_H

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <system_error>

#include "access.h"
#include "binary.h"
#include "platform.h"
#include "text.h"

namespace hugeint {

// As std::to_chars for a signed integer in base `base`, 2 to 36: a '-' before a negative value,
// then the digits of the magnitude, lower-case letters for 10 to 35, no prefix and no leading
// zeros ("0" for zero); `ptr` is past the text. When it does not fit in [first, last),
// errc::value_too_large with ptr == last; for a base outside 2 to 36, errc::invalid_argument
// with ptr == first. Nothing is written on an error. Base 10 writes what to_chars(first, last,
// value) writes, as fast.
constexpr std::to_chars_result to_chars(char* first, char* last, const HugeInt& value,
                                        int base) noexcept;

// As std::from_chars for a signed integer in base `base`, 2 to 36: an optional '-', then digits
// of the base, letters in either case, read up to the first character that is not one; `ptr` is
// past them. No '+', blanks or prefix ("0x1f" in base 16 reads 0 and stops at the 'x'). The sign
// flag follows the '-', as in base 10. Leading zeros do not count. Errors, with `value` left
// unchanged: no digit, errc::invalid_argument with ptr == first; a value of more than 127
// decimal digits, errc::result_out_of_range with ptr past the digits; a base outside 2 to 36,
// errc::invalid_argument with ptr == first, before anything else is looked at.
constexpr std::from_chars_result from_chars(const char* first, const char* last, HugeInt& value,
                                            int base) noexcept;

// The text to_chars writes in base `base`. Throws std::invalid_argument for a base outside 2 to
// 36.
[[nodiscard]] std::string to_string(const HugeInt& value, int base);

namespace detail {

// The most digits of a magnitude in any base: 10^127 - 1 has 422 in base 2.
constexpr int max_radix_digits = 422;

// The digit characters, and each character's value as a digit: 36 for one that is no digit in
// any base.
constexpr char digit_chars[] = "0123456789abcdefghijklmnopqrstuvwxyz";
struct DigitValues {
    unsigned char of[256] = {};
};
constexpr DigitValues make_digit_values() noexcept {
    DigitValues t;
    for (int c = 0; c < 256; ++c) {
        int v = 36;
        if (c >= '0' && c <= '9') v = c - '0';
        if (c >= 'a' && c <= 'z') v = c - 'a' + 10;
        if (c >= 'A' && c <= 'Z') v = c - 'A' + 10;
        t.of[c] = static_cast<unsigned char>(v);
    }
    return t;
}
constexpr DigitValues digit_values = make_digit_values();
constexpr int digit_value(char c) noexcept {
    return digit_values.of[static_cast<unsigned char>(c)];
}

// What the conversions need to know of a base: its bits per digit where it is a power of two;
// otherwise the number of digits of a chunk, the largest power of the base below 2^64, and
// division by that power and by the base itself.
struct Radix {
    std::uint64_t base = 0;
    int bits = 0;  // k for the base 2^k, 0 for the other bases
    int chunk_digits = 0;
    std::uint64_t chunk = 1;  // base^chunk_digits
    WordDivisor chunk_divisor;
    WordDivisor digit_divisor;
};
constexpr Radix radix_of(int base) noexcept {
    Radix r;
    const auto b = static_cast<std::uint64_t>(base);
    r.base = b;
    if ((b & (b - 1)) == 0) r.bits = trailing_zeros(b);
    while (r.chunk <= ~std::uint64_t{0} / b) {
        r.chunk *= b;
        ++r.chunk_digits;
    }
    if (r.bits != 0) return r;
    r.chunk_divisor = WordDivisor(r.chunk);
    r.digit_divisor = WordDivisor(b);
    return r;
}
struct Radixes {
    Radix of[37];
};
constexpr Radixes make_radixes() noexcept {
    Radixes t;
    for (int base = 2; base <= 36; ++base) t.of[base] = radix_of(base);
    return t;
}
// Made once, when the library is compiled.
constexpr Radixes radixes = make_radixes();

// base^digits, for digits up to chunk_digits.
constexpr std::uint64_t power_of(const Radix& r, int digits) noexcept {
    std::uint64_t result = 1;
    for (int i = 0; i < digits; ++i) result *= r.base;
    return result;
}

// The value of the `count` digits at q, count <= chunk_digits, by Horner's rule two digits at a
// time: each step waits on one multiplication by base^2 (a shift in a base 2^k), the pair's own
// value being worked out beside it.
constexpr std::uint64_t chunk_value(const char* q, int count, const Radix& r) noexcept {
    const auto digit = [q](int i) { return static_cast<std::uint64_t>(digit_value(q[i])); };
    std::uint64_t v = count % 2 != 0 ? digit(0) : 0;
    if (r.bits != 0) {
        for (int i = count % 2; i < count; i += 2) {
            v = v << (2 * r.bits) | (digit(i) << r.bits | digit(i + 1));
        }
    } else {
        const std::uint64_t base_squared = r.base * r.base;
        for (int i = count % 2; i < count; i += 2) {
            v = v * base_squared + (digit(i) * r.base + digit(i + 1));
        }
    }
    return v;
}

// The most chunks of a magnitude: a chunk holds more than 58 bits (its power times the base
// passes 2^64, and the base is at most 36), and max_words words hold 448.
constexpr int max_chunks = 8;

// Writes the digits of the magnitude b, not zero, at p in the base 2^bits; `ptr` past them, or
// value_too_large when [p, last) is too short. From the lowest digit up: where the bits of a
// digit divide 64 (bases 2, 4 and 16), a word at a time; otherwise digit j is the bits from
// j * bits on, which may reach into the next word.
constexpr std::to_chars_result write_bits(char* p, char* last, const Binary& b, int bits) noexcept {
    const int count = (bit_width(b) + bits - 1) / bits;
    if (last - p < count) return {last, std::errc::value_too_large};
    const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
    char* out = p + count;
    if (64 % bits == 0) {
        for (int i = 0; out != p; ++i) {
            std::uint64_t v = b.word[i];
            for (int k = 64 / bits; k > 0 && out != p; --k, v >>= bits) {
                *--out = digit_chars[v & mask];
            }
        }
    } else {
        for (int j = 0; out != p; ++j) {
            const int at = j * bits;
            const int word = at / 64;
            const int offset = at % 64;
            std::uint64_t v = b.word[word] >> offset;
            if (offset + bits > 64 && word + 1 < max_words) v |= b.word[word + 1] << (64 - offset);
            *--out = digit_chars[v & mask];
        }
    }
    return {p + count, std::errc()};
}

// Writes the `count` digits of c, leading zeros included, at out[0 .. count - 1].
constexpr void write_chunk(char* out, std::uint64_t c, int count, const Radix& r) noexcept {
    for (int i = count - 1; i >= 0; --i) {
        const WordDivisor::Division step = r.digit_divisor.divide(0, c);
        out[i] = digit_chars[step.remainder];
        c = step.quotient;
    }
}

// Writes the digits of the magnitude b, not zero, at p in a base that is no power of two.
constexpr std::to_chars_result write_chunks(char* p, char* last, Binary b,
                                            const Radix& r) noexcept {
    std::uint64_t chunk[max_chunks] = {};
    int chunks = 0;
    while (b.size > 0) chunk[chunks++] = divide_words(b.word, b.size, r.chunk_divisor);
    // The top chunk has as many digits as it has; each below it has chunk_digits.
    char top[64] = {};
    int top_count = 0;
    for (std::uint64_t c = chunk[chunks - 1]; c != 0; ++top_count) {
        const WordDivisor::Division step = r.digit_divisor.divide(0, c);
        top[63 - top_count] = digit_chars[step.remainder];
        c = step.quotient;
    }
    const int count = top_count + (chunks - 1) * r.chunk_digits;
    if (last - p < count) return {last, std::errc::value_too_large};
    for (int i = 0; i < top_count; ++i) p[i] = top[64 - top_count + i];
    char* out = p + top_count;
    for (int k = chunks - 2; k >= 0; --k, out += r.chunk_digits) {
        write_chunk(out, chunk[k], r.chunk_digits, r);
    }
    return {out, std::errc()};
}

}  // namespace detail

constexpr std::to_chars_result to_chars(char* first, char* last, const HugeInt& value,
                                        int base) noexcept {
    if (base < 2 || base > 36) return {first, std::errc::invalid_argument};
    if (base == 10) return to_chars(first, last, value);
    if (value.length() == 0) {
        if (first == last) return {last, std::errc::value_too_large};
        *first = '0';
        return {first + 1, std::errc()};
    }
    const bool minus = detail::Access::is_negative(value);
    if (last - first < (minus ? 2 : 1)) return {last, std::errc::value_too_large};
    char* p = first;
    if (minus) ++p;  // the sign is written once the digits are known to fit
    const detail::Binary b = detail::binary_of(value);
    const detail::Radix& r = detail::radixes.of[base];
    const std::to_chars_result end =
        r.bits != 0 ? detail::write_bits(p, last, b, r.bits) : detail::write_chunks(p, last, b, r);
    if (end.ec == std::errc() && minus) *first = '-';
    return end;
}

constexpr std::from_chars_result from_chars(const char* first, const char* last, HugeInt& value,
                                            int base) noexcept {
    if (base < 2 || base > 36) return {first, std::errc::invalid_argument};
    if (base == 10) return from_chars(first, last, value);
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    const char* const number = p;
    while (p != last && *p == '0') ++p;  // leading zeros do not count
    const char* const significant = p;
    while (p != last && detail::digit_value(*p) < base) ++p;
    if (p == number) return {first, std::errc::invalid_argument};
    // More than 422 digits are at least 2^422 in every base, past 10^127.
    if (p - significant > detail::max_radix_digits) return {p, std::errc::result_out_of_range};

    // Horner's rule a chunk at a time, from the top: the words times base^(digits of the chunk),
    // plus the chunk. The words overflow only for a value past 2^448.
    const detail::Radix& r = detail::radixes.of[base];
    detail::Binary words;
    for (const char* q = significant; q != p;) {
        const int count =
            static_cast<int>(p - q) > r.chunk_digits ? r.chunk_digits : static_cast<int>(p - q);
        const std::uint64_t chunk = detail::chunk_value(q, count, r);
        q += count;
        const std::uint64_t power = count == r.chunk_digits ? r.chunk : detail::power_of(r, count);
        if (!detail::multiply_add(words.word, words.size, power, chunk, detail::max_words)) {
            return {p, std::errc::result_out_of_range};
        }
    }
    if (!detail::assign_words(value, words.word, words.size, negative)) {
        return {p, std::errc::result_out_of_range};
    }
    if (negative) detail::Access::set(value, value.length(), true);  // "-0" too, as in base 10
    return {p, std::errc()};
}

inline std::string to_string(const HugeInt& value, int base) {
    if (base < 2 || base > 36)
        detail::raise<std::invalid_argument>("HugeInt: base outside 2 to 36");
    char text[1 + detail::max_radix_digits];  // sign and digits
    const std::to_chars_result end = to_chars(text, text + sizeof text, value, base);
    return std::string(text, end.ptr);
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_RADIX_H
