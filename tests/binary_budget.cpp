// The operations on bits of 127-digit operands, each evaluated at compile time. The build
// compiles this file with each compiler's constant-evaluation budget cut to a quarter of its
// default (clang: -fconstexpr-steps=262144; g++: -fconstexpr-ops-limit=8388608), as it does
// compile_budget.cpp, so that each case is known to fit a user's default budget four times over.
// CASE picks one case (0: all), for measuring its cost alone.

#include <hugeint/hugeint.h>

#include <limits>
#include <system_error>

using hugeint::HugeInt;
using namespace hugeint::literals;

#ifndef CASE
#define CASE 0
#endif

namespace {

constexpr HugeInt max_value = std::numeric_limits<HugeInt>::max();

// Into words and back.
constexpr bool round_trip(const HugeInt& h) {
    const hugeint::detail::Binary b = hugeint::detail::binary_of(h);
    HugeInt back;
    return hugeint::detail::assign_words(back, b.word, b.size, h < 0) && back == h;
}

// Written in a base and read back.
constexpr bool text_round_trip(const HugeInt& h, int base) {
    char text[1 + 422] = {};
    const auto written = to_chars(text, text + sizeof text, h, base);
    HugeInt back;
    const auto read = from_chars(text, written.ptr, back, base);
    return written.ec == std::errc() && read.ec == std::errc() && read.ptr == written.ptr &&
           back == h;
}

// Into bytes and back.
constexpr bool bytes_round_trip(const HugeInt& h, hugeint::byte_order order,
                                hugeint::byte_sign sign) {
    unsigned char bytes[53] = {};
    HugeInt back;
    return to_bytes(bytes, bytes + sizeof bytes, h, order, sign) == std::errc() &&
           from_bytes(bytes, bytes + sizeof bytes, back, order, sign) == std::errc() && back == h;
}

}  // namespace

#if CASE == 0 || CASE == 1
// 10^127 - 1 into words and back.
static_assert(round_trip(-max_value));
#endif

#if CASE == 0 || CASE == 2
// 10^127 - 1 in base 2, 3 (the most digits of a base that is no power of two) and 36.
static_assert(text_round_trip(-max_value, 2));
#endif
#if CASE == 0 || CASE == 3
static_assert(text_round_trip(-max_value, 3));
#endif
#if CASE == 0 || CASE == 4
static_assert(text_round_trip(max_value, 36));
#endif

#if CASE == 0 || CASE == 5
// 10^127 - 1 in 53 bytes, and its negation in two's complement.
static_assert(bytes_round_trip(max_value, hugeint::byte_order::big_endian,
                               hugeint::byte_sign::unsigned_magnitude));
static_assert(bytes_round_trip(-max_value, hugeint::byte_order::little_endian,
                               hugeint::byte_sign::twos_complement));
#endif

#if CASE == 0 || CASE == 6
// &, |, ^ of 127-digit operands of mixed signs, each two conversions in and one out.
constexpr HugeInt other =
    -8665516905010527449802237542357184239137093591318768591922598973879308336236144681018457177988178023486326024064575913766248424_hi;
static_assert((max_value & other) + (max_value | other) == max_value + other);
static_assert((max_value ^ other) == (max_value | other) - (max_value & other));
#endif
#if CASE == 0 || CASE == 7
// Shifts, ~ and the bit functions at the edge.
static_assert(((HugeInt(1) << 421) >> 421) == 1);
static_assert((-max_value >> 100) < 0);
static_assert(~(-max_value) > 0);
static_assert(bit_width(max_value) == 422 && popcount(max_value) > 0 &&
              countr_zero(max_value - 1) == 1 && !test_bit(-max_value, 421) &&
              test_bit(-max_value, 422));
#endif

int main() { return 0; }
