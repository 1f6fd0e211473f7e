// A tour of the library's interface that instantiates every operation once, for the check that
// the headers, included by -I like a project's own, compile without a warning under strict flags
// (-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Wold-style-cast
// -Wcast-qual -Wdeprecated -Werror; see quiet_headers_check.cmake). It is compiled, not linked
// or run: the values are arbitrary, and some operations here would throw. fmt is left out where it
// is not found.

#include <hugeint.h>
#include <hugeint/format.h>
#include <hugeint/hugeint.h>

#if __has_include(<fmt/format.h>)
#include <hugeint/fmt.h>

#include <fmt/format.h>
#define QUIET_WITH_FMT 1
#endif

#include <charconv>
#include <cstddef>
#include <functional>
#include <iterator>
#include <limits>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

using namespace hugeint::literals;

namespace {

// The operators, in-place forms and functions with HugeInt operands.
HugeInt arithmetic(HugeInt a, const HugeInt& b) {
    HugeInt r = a + b - a * b / b % a + (-a) + (+b);
    r += a;
    r -= b;
    r *= a;
    r /= b;
    r %= a;
    ++r;
    --r;
    const HugeInt up = r++;
    const HugeInt down = r--;
    r += up - down;
    const hugeint::HugeIntDiv qr = div(a, b);
    r = qr.quot + qr.rem + abs(a) + gcd(a, b) + lcm(a, b) + isqrt(a);
    r += div_floor(a, b).quot + div_ceil(a, b).rem + div_euclid(a, b).quot + mod(a, b);
    const auto [root, rem] = isqrtrem(a);
    r += root + rem + irootrem(a, 3).rem + (is_perfect_square(a) ? 1 : 0) + sgn(a);
    r += is_even(b) || is_odd(b) ? 1 : 0;
    return r + pow(a, 5);
}

int comparisons(const HugeInt& a, const HugeInt& b) {
    BOOL n = (a == b) + (a != b) + (a < b) + (a <= b) + (a > b) + (a >= b);
#if defined(__cpp_impl_three_way_comparison)
    if (std::is_lt(a <=> b)) ++n;
#endif
    return n + (a ? 1 : 0) + a[0] + a.length();
}

// Every operation that takes a built-in integer, with the integer on either side.
template <typename I>
int with_integer(const HugeInt& h, I i) {
    HugeInt r = HugeInt(i) + (h + i) + (i + h) + (h - i) + (i - h) + (h * i) + (i * h);
    r += (h / i) + (i / h) + (h % i) + (i % h);
    r += i;
    r -= i;
    r *= i;
    r /= i;
    r %= i;
    r += pow(h, i) + gcd(h, i) + gcd(i, h) + lcm(h, i) + lcm(i, h);
    r += hugeint::factorial(i) + binomial(h, i) + iroot(h, i) + irootrem(h, i).root;
    r += hugeint::div_floor(i, i).quot + hugeint::mod(i, h) + hugeint::sgn(i);
    HugeInt c;
    const bool overflow = ckd_add(&c, h, i) || ckd_add(&c, i, h) || ckd_add(&c, i, i) ||
                          ckd_sub(&c, h, i) || ckd_sub(&c, i, h) || ckd_sub(&c, i, i) ||
                          ckd_mul(&c, h, i) || ckd_mul(&c, i, h) || ckd_mul(&c, i, i);
    BOOL n = (h == i) + (h != i) + (h < i) + (h <= i) + (h > i) + (h >= i);
    n += (i == h) + (i != h) + (i < h) + (i <= h) + (i > h) + (i >= h);
#if defined(__cpp_impl_three_way_comparison)
    if (std::is_lt(h <=> i) || std::is_gt(i <=> h)) ++n;
#endif
    r += (h & i) + (i & h) + (h | i) + (i | h) + (h ^ i) + (i ^ h) + (h << i) + (h >> i);
    r <<= i;
    r >>= i;
    const auto back = static_cast<I>(r);
    return n + (overflow ? 1 : 0) + (back == i ? 1 : 0) + (test_bit(h, i) ? 1 : 0);
}

template <typename... I>
int with_integers(const HugeInt& h) {
    return (with_integer(h, static_cast<I>(7)) + ...);
}

// Text: the constructor, to_string, from_chars, to_chars and the streams.
int text_forms(const HugeInt& h) {
    const HugeInt from_view(std::string_view("-12345"));
    const HugeInt from_string{std::string("678")};
    char buffer[130] = {};
    const std::to_chars_result written = to_chars(buffer, buffer + sizeof buffer, h);
    HugeInt back;
    const std::from_chars_result read = from_chars(buffer, written.ptr, back);
    const char digits[] = {'4', '2'};  // shorter than the eight characters of a word
    (void)from_chars(digits, digits + sizeof digits, back);

    std::ostringstream out;
    out << h << ' ' << from_view << ' ' << from_string;
    std::istringstream in(out.str() + " 1 +2");
    HugeInt x;
    HugeInt y;
    in >> hugeint::strict >> x >> y >> hugeint::lenient >> x >> y;
    return static_cast<int>(to_string(x).size()) + (read.ptr == written.ptr ? 1 : 0) + (y == back);
}

// The binary view: text in other bases, bytes, the bitwise operators and the bit functions.
int binary_forms(HugeInt h) {
    char text[1 + 422] = {};
    const std::to_chars_result written = to_chars(text, text + sizeof text, h, 36);
    HugeInt back;
    const std::from_chars_result read = from_chars(text, written.ptr, back, 36);
    unsigned char bytes[53] = {};
    const std::errc out = to_bytes(bytes, bytes + sizeof bytes, h, hugeint::byte_order::big_endian,
                                   hugeint::byte_sign::twos_complement);
    const std::errc in =
        from_bytes(bytes, bytes + sizeof bytes, back, hugeint::byte_order::little_endian,
                   hugeint::byte_sign::unsigned_magnitude);
    h = (h & back) | (h ^ ~back);
    h &= back;
    h |= back;
    h ^= back;
    return static_cast<int>(to_string(h, 2).size()) + (read.ptr == written.ptr ? 1 : 0) +
           (out == in ? 1 : 0) + byte_length(h, hugeint::byte_sign::twos_complement) +
           bit_width(h) + popcount(h) + countr_zero(h);
}

// The conversions to floating point and to bool, the hash and the limits.
double conversions(const HugeInt& h) {
    const auto f = static_cast<float>(h);
    const auto d = static_cast<double>(h);
    const auto ld = static_cast<long double>(h);
    // Every member but the two that C++23 deprecates (has_denorm, has_denorm_loss).
    using Limits = std::numeric_limits<HugeInt>;
    constexpr bool flags[] = {
        Limits::is_specialized,    Limits::is_signed,    Limits::is_integer,
        Limits::is_exact,          Limits::has_infinity, Limits::has_quiet_NaN,
        Limits::has_signaling_NaN, Limits::is_iec559,    Limits::is_bounded,
        Limits::is_modulo,         Limits::traps,        Limits::tinyness_before};
    constexpr int numbers[] = {Limits::digits,       Limits::digits10,      Limits::max_digits10,
                               Limits::radix,        Limits::min_exponent,  Limits::min_exponent10,
                               Limits::max_exponent, Limits::max_exponent10};
    constexpr std::float_round_style round_style = Limits::round_style;
    const HugeInt all = Limits::max() + Limits::min() + Limits::lowest() + Limits::epsilon() +
                        Limits::round_error() + Limits::infinity() + Limits::quiet_NaN() +
                        Limits::signaling_NaN() + Limits::denorm_min();
    const auto hashed = static_cast<double>(std::hash<HugeInt>{}(h + all) % 2);
    const auto members = static_cast<double>(sizeof flags + sizeof numbers + sizeof round_style);
    return static_cast<double>(f) + d + static_cast<double>(ld) + hashed + members;
}

// The formatters, with widths from the format string and from arguments (their visit covers
// every argument type), in every presentation, with a locale's digit grouping. Where there is
// neither fmt nor std::format, `h` goes unused.
std::size_t formatted([[maybe_unused]] const HugeInt& h) {
    std::string text;
#if defined(QUIET_WITH_FMT)
    char buffer[16];
    text += fmt::format("{} {:*^+12d} {:08} {:{}} {:<{}}", h, h, h, h, 20, h, 9LL);
    text +=
        fmt::format("{:#x} {:X} {:+#010b} {:B} {:o} {:c} {:L} {:é^#12Lx}", h, h, h, h, h, h, h, h);
    text += fmt::format(std::locale(), "{:08L}", h);
    text += fmt::format(FMT_STRING("{:>10}"), h);
    text += fmt::format(fmt::runtime("{:{w}}"), h, fmt::arg("w", 5));
    fmt::format_to(std::back_inserter(text), "{: }", h);
    fmt::format_to_n(buffer, sizeof buffer, "{:-^30}", h);
#endif
#if defined(__cpp_lib_format)
    char characters[16];
    text += std::format("{} {:*^+12d} {:#08} {:{}}", h, h, h, h, 9LL);
    text += std::format("{0:{1}}", h, 12);
    text +=
        std::format("{:#x} {:X} {:+#010b} {:B} {:o} {:c} {:L} {:é^#12Lx}", h, h, h, h, h, h, h, h);
    text += std::format(std::locale(), "{:08L}", h);
    std::format_to(std::back_inserter(text), "{:<{}}", h, 7U);
    std::format_to_n(characters, sizeof characters, "{:-^30}", h);
    const std::size_t width = text.size();
    text += std::vformat("{:>{}}", std::make_format_args(h, width));
#endif
    return text.size();
}

// The modular functions and the primes, with HugeInt operands and with built-in integers alone.
int modular(const HugeInt& a, const HugeInt& b, const HugeInt& m) {
    const hugeint::HugeIntGcdext e = gcdext(a, b);
    const auto [g, s, t] = gcdext(a, 5);
    HugeInt r = mulmod(a, b, m) + powm(a, b, m) + invert(a, m) + e.g + g + s + t;
    r += next_prime(a) + prev_prime(b);
    int n = jacobi(a, m) + kronecker(a, b) + (is_prime(a) ? 1 : 0);
    {
        using namespace hugeint;
        r += mulmod(3, 4, 5) + powm(3, -1, 7) + invert(3, 7) + gcdext(4, 6).s + next_prime(10) +
             prev_prime(10);
        n += jacobi(2, 7) + kronecker(-1, -1) + (is_prime(7U) ? 1 : 0);
    }
    return n + r.length();
}

}  // namespace

// Uniform random values from generators of 64-bit words, of 32-bit words, and of a range that is
// not a power of two.
HugeInt random_values(const HugeInt& bound) {
    std::mt19937_64 wide(1);
    std::mt19937 narrow(2);
    std::minstd_rand odd(3);
    return uniform_below(bound, wide) + uniform_below(bound, narrow) + uniform_below(bound, odd);
}

// All of it, from one function of external linkage, so that nothing above goes unused.
int tour() {
    constexpr HugeInt k = 123456789012345678901234567890_hi * 3 - 4;
    static_assert(k > 0);
    const HugeInt a = k;
    const HugeInt b = -7_hi;
    int n = comparisons(arithmetic(a, b), b) + text_forms(a) + modular(a, b, k) + binary_forms(a);
    n += with_integers<char, signed char, unsigned char, wchar_t, char16_t, char32_t, short,
                       unsigned short, int, unsigned, long, unsigned long, long long,
                       unsigned long long>(a);
#if defined(__cpp_char8_t)
    n += with_integer(a, static_cast<char8_t>(7));
#endif
#if defined(__SIZEOF_INT128__)
    __extension__ using Int128 = __int128;
    __extension__ using UInt128 = unsigned __int128;
    n += with_integers<Int128, UInt128>(a);
#if defined(QUIET_WITH_FMT)
    n += fmt::format("{:{}}", a, static_cast<Int128>(9)).empty() ? 0 : 1;
#endif
#endif
    n += random_values(a).length();
    return n + static_cast<int>(formatted(a)) + (conversions(a) > 0.0 ? 1 : 0);
}
