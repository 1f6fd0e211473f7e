// Stand-in for to_chars in bases 2 to 36 until the binary conversion lands; to be deleted
// together with its one #include, in format_field.h.
//
// to_chars(first, last, value, base) writes `value` in `base` as std::to_chars writes an
// integer: lower-case letters for the digits past 9, a '-' before a negative value (not before a
// zero), `ptr` past the text; errc::value_too_large with ptr == last where it does not fit. By
// short division with the public operators, a power of the base at a time: correct, not fast.

#ifndef HUGEINT_DETAIL_BASE_TEXT_STAND_IN_H
#define HUGEINT_DETAIL_BASE_TEXT_STAND_IN_H

#include <charconv>
#include <system_error>

#include "../hugeint.h"

namespace hugeint {

// `base` is 2 to 36.
constexpr std::to_chars_result to_chars(char* first, char* last, const HugeInt& value, int base) {
    // The largest power of the base within eight decimal digits, which HugeInt divides by short
    // division, and the digits it holds.
    long long chunk = base;
    int chunk_digits = 1;
    while (chunk * base < 100'000'000) {
        chunk *= base;
        ++chunk_digits;
    }
    // The digits, least significant first: 10^127 has 422 binary digits.
    char reversed[422] = {};
    int count = 0;
    HugeInt rest = abs(value);
    do {
        const HugeIntDiv split = div(rest, HugeInt(chunk));
        rest = split.quot;
        // Every digit of a lower part, its zeros too; of the top part only the significant ones.
        const bool top = !static_cast<bool>(rest);
        auto part = static_cast<long long>(split.rem);
        for (int k = 0; k < chunk_digits && (!top || part > 0); ++k) {
            const auto digit = static_cast<int>(part % base);
            reversed[count++] = static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
            part /= base;
        }
    } while (static_cast<bool>(rest));
    if (count == 0) reversed[count++] = '0';

    const bool minus = value < 0;
    if (last - first < count + (minus ? 1 : 0)) return {last, std::errc::value_too_large};
    char* p = first;
    if (minus) *p++ = '-';
    while (count > 0) *p++ = reversed[--count];
    return {p, std::errc()};
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_BASE_TEXT_STAND_IN_H
