// A value as bytes and back: to_bytes, from_bytes and byte_length, in either byte order, as an
// unsigned magnitude or in two's complement.
//
// The bytes are those of the magnitude in binary words (binary.h), eight to a word, least
// significant first, and put in the order asked for as they are written. Two's complement of a
// negative value -m in n bytes is 2^(8n) - m: the bytes of m - 1, each inverted, and 0xFF above.

#include "../hugeint.h"  // the class; it includes this header after its definition

#ifndef HUGEINT_DETAIL_BYTES_H
#define HUGEINT_DETAIL_BYTES_H

#include <cstdint>
#include <system_error>

#include "access.h"
#include "binary.h"
#include "platform.h"

namespace hugeint {

// The order of the bytes of a value: the most significant first, or the least significant first.
enum class byte_order { big_endian, little_endian };

// What the bytes hold: the magnitude alone, for values that are not negative; or the value in
// two's complement, its top bit the sign (-1 in one byte is 0xFF, -128 is 0x80).
enum class byte_sign { unsigned_magnitude, twos_complement };

// The fewest bytes to_bytes needs for h: 0 for zero; -1 for a negative h as an unsigned
// magnitude, which no number of bytes holds. 10^127 - 1 takes 53 either way.
[[nodiscard]] constexpr int byte_length(const HugeInt& h, byte_sign sign) noexcept;

// Writes h into exactly the bytes [first, last): its value, extended to the whole range with zero
// bytes, or in two's complement with the bytes of its sign (0xFF for a negative value). A zero
// takes no bytes. errc::value_too_large when it does not fit (a negative value never fits an
// unsigned magnitude), and then nothing is written.
constexpr std::errc to_bytes(unsigned char* first, unsigned char* last, const HugeInt& h,
                             byte_order order, byte_sign sign) noexcept;

// h = the value of the bytes [first, last), of any length (an empty range is 0); in two's
// complement the top bit of the most significant byte is the sign. errc::result_out_of_range
// when the value has more than 127 digits, and then h is left unchanged. A zero gets its sign
// flag clear.
constexpr std::errc from_bytes(const unsigned char* first, const unsigned char* last, HugeInt& h,
                               byte_order order, byte_sign sign) noexcept;

namespace detail {

// Byte i of the words w, counted from the least significant; 0 past them.
constexpr unsigned char byte_of(const std::uint64_t* w, int size, int i) noexcept {
    return i / 8 < size ? static_cast<unsigned char>(w[i / 8] >> (8 * (i % 8))) : 0;
}

// The number of bytes of the magnitude b, up to its highest one bit.
constexpr int bytes_of(const Binary& b) noexcept { return (bit_width(b) + 7) / 8; }

// Whether the magnitude b, not zero, is a power of two.
constexpr bool is_power_of_two(const Binary& b) noexcept {
    const std::uint64_t top = b.word[b.size - 1];
    if ((top & (top - 1)) != 0) return false;
    for (int i = 0; i < b.size - 1; ++i) {
        if (b.word[i] != 0) return false;
    }
    return true;
}

// The bits h takes in two's complement, the sign bit included, for h not zero: one more than
// |h| has, except that -2^k takes k + 1 (the bits of |h| - 1, and the sign).
constexpr int twos_complement_bits(const Binary& b, bool negative) noexcept {
    return bit_width(b) + (negative && is_power_of_two(b) ? 0 : 1);
}

}  // namespace detail

constexpr int byte_length(const HugeInt& h, byte_sign sign) noexcept {
    if (h.length() == 0) return 0;
    const bool negative = detail::Access::is_negative(h);
    if (sign == byte_sign::unsigned_magnitude && negative) return -1;
    const detail::Binary b = detail::binary_of(h);
    if (sign == byte_sign::unsigned_magnitude) return detail::bytes_of(b);
    return (detail::twos_complement_bits(b, negative) + 7) / 8;
}

// cppcheck-suppress constParameter ; the range [first, last) is written
// NOLINTNEXTLINE(readability-non-const-parameter): `last` ends the range written, as in to_chars
constexpr std::errc to_bytes(unsigned char* first, unsigned char* last, const HugeInt& h,
                             byte_order order, byte_sign sign) noexcept {
    const bool negative = detail::Access::is_negative(h);
    if (negative && sign == byte_sign::unsigned_magnitude) return std::errc::value_too_large;
    const auto n = static_cast<int>(last - first);
    detail::Binary b = detail::binary_of(h);
    if (b.size != 0) {
        const int bits = sign == byte_sign::unsigned_magnitude
                             ? detail::bit_width(b)
                             : detail::twos_complement_bits(b, negative);
        if (last - first < (bits + 7) / 8) return std::errc::value_too_large;
    }
    // The bytes of |h| or, for a negative h, the inverted bytes of |h| - 1: eight at a time from
    // each word, then the bytes of the last part of one.
    const std::uint64_t flip = negative ? ~std::uint64_t{0} : 0;
    if (negative) detail::decrement(b.word, b.size);
    const bool little = order == byte_order::little_endian;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const std::uint64_t w = (i / 8 < b.size ? b.word[i / 8] : 0) ^ flip;
        if (little) {
            detail::store_bytes(first + i, w);
        } else {
            detail::store_bytes(first + (n - i - 8), detail::reversed_bytes(w));
        }
    }
    for (; i < n; ++i) {
        const auto byte = static_cast<unsigned char>(detail::byte_of(b.word, b.size, i) ^ flip);
        first[little ? i : n - 1 - i] = byte;
    }
    return std::errc();
}

constexpr std::errc from_bytes(const unsigned char* first, const unsigned char* last, HugeInt& h,
                               byte_order order, byte_sign sign) noexcept {
    const auto n = static_cast<int>(last - first);
    // Byte i from the least significant.
    const auto at = [first, n, order](int i) {
        return first[order == byte_order::little_endian ? i : n - 1 - i];
    };
    const bool negative = sign == byte_sign::twos_complement && n > 0 && (at(n - 1) & 0x80) != 0;
    // A negative value is 2^(8n) - m: its bytes inverted are those of m - 1.
    const unsigned char flip = negative ? 0xFF : 0;
    int significant = n;  // the bytes below the extension of the sign
    while (significant > 0 && at(significant - 1) == flip) --significant;
    // 54 bytes and more are at least 2^424 (m - 1 at least 2^(8 * 53)), past 10^127.
    if (significant > 53) return std::errc::result_out_of_range;
    const std::uint64_t invert_word = negative ? ~std::uint64_t{0} : 0;
    const bool little = order == byte_order::little_endian;
    detail::Binary b;
    int i = 0;
    for (; i + 8 <= significant; i += 8) {  // whole words, then the bytes of the last part of one
        const std::uint64_t w = little ? detail::load_bytes(first + i)
                                       : detail::reversed_bytes(detail::load_bytes(last - i - 8));
        b.word[i / 8] = w ^ invert_word;
    }
    for (; i < significant; ++i) {
        b.word[i / 8] |= std::uint64_t{static_cast<unsigned char>(at(i) ^ flip)} << (8 * (i % 8));
    }
    b.size = (significant + 7) / 8;
    while (b.size > 0 && b.word[b.size - 1] == 0) --b.size;
    if (negative) detail::increment(b.word, b.size);  // m, of at most 53 bytes: seven words
    if (!detail::assign_words(h, b.word, b.size, negative)) return std::errc::result_out_of_range;
    return std::errc();
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_BYTES_H
