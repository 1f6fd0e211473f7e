// HugeInt beside the compiler's 128-bit integers, __int128 and unsigned __int128: exact
// construction, checked conversion back, the integer on either side of every operator, the
// checked arithmetic, gcd, lcm and pow, against GMP. Built as C++17, C++20, GNU++17 and GNU++20:
// in the strict modes the standard library's traits do not count these types as integers, and
// nothing here may depend on them. Where the compiler has no 128-bit integers nothing is built.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>
#if __cplusplus >= 202002L
#include <compare>
#include <concepts>
#endif

#include <hugeint.h>
#include "gmp_oracle.h"
#include "hugeint_access.h"
#include "number_generator.h"

#if defined(__SIZEOF_INT128__)

namespace {

using I = HugeIntAccess;

__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;

constexpr UInt128 uint128_max = ~UInt128{0};                         // 2^128 - 1
constexpr auto int128_max = static_cast<Int128>(uint128_max >> 1U);  // 2^127 - 1
constexpr Int128 int128_min = -int128_max - 1;                       // -2^127
constexpr UInt128 two_to_64 = UInt128{1} << 64U;

// ---------------------------------------------------------------------------------------------
// What compiles: for the 128-bit types all that compiles for long long

template <typename T, typename = void>
struct Arithmetic : std::false_type {};
template <typename T>
struct Arithmetic<T, std::void_t<decltype(std::declval<const HugeInt&>() + std::declval<T>()),
                                 decltype(std::declval<T>() + std::declval<const HugeInt&>()),
                                 decltype(std::declval<const HugeInt&>() - std::declval<T>()),
                                 decltype(std::declval<T>() - std::declval<const HugeInt&>()),
                                 decltype(std::declval<const HugeInt&>() * std::declval<T>()),
                                 decltype(std::declval<T>() * std::declval<const HugeInt&>()),
                                 decltype(std::declval<const HugeInt&>() / std::declval<T>()),
                                 decltype(std::declval<T>() / std::declval<const HugeInt&>()),
                                 decltype(std::declval<const HugeInt&>() % std::declval<T>()),
                                 decltype(std::declval<T>() % std::declval<const HugeInt&>()),
                                 decltype(std::declval<HugeInt&>() += std::declval<T>()),
                                 decltype(std::declval<HugeInt&>() -= std::declval<T>()),
                                 decltype(std::declval<HugeInt&>() *= std::declval<T>()),
                                 decltype(std::declval<HugeInt&>() /= std::declval<T>()),
                                 decltype(std::declval<HugeInt&>() %= std::declval<T>()),
                                 decltype(std::declval<HugeInt&>() = std::declval<T>())>>
    : std::true_type {};

template <typename T, typename = void>
struct Comparisons : std::false_type {};
template <typename T>
struct Comparisons<T, std::void_t<decltype(std::declval<const HugeInt&>() == std::declval<T>()),
                                  decltype(std::declval<T>() == std::declval<const HugeInt&>()),
                                  decltype(std::declval<const HugeInt&>() != std::declval<T>()),
                                  decltype(std::declval<T>() != std::declval<const HugeInt&>()),
                                  decltype(std::declval<const HugeInt&>() < std::declval<T>()),
                                  decltype(std::declval<T>() < std::declval<const HugeInt&>()),
                                  decltype(std::declval<const HugeInt&>() <= std::declval<T>()),
                                  decltype(std::declval<T>() <= std::declval<const HugeInt&>()),
                                  decltype(std::declval<const HugeInt&>() > std::declval<T>()),
                                  decltype(std::declval<T>() > std::declval<const HugeInt&>()),
                                  decltype(std::declval<const HugeInt&>() >= std::declval<T>()),
                                  decltype(std::declval<T>() >= std::declval<const HugeInt&>())>>
    : std::true_type {};

template <typename T, typename = void>
struct Functions : std::false_type {};
template <typename T>
struct Functions<
    T,
    std::void_t<decltype(ckd_add(std::declval<HugeInt*>(), std::declval<const HugeInt&>(),
                                 std::declval<T>())),
                decltype(ckd_sub(std::declval<HugeInt*>(), std::declval<T>(),
                                 std::declval<const HugeInt&>())),
                decltype(ckd_mul(std::declval<HugeInt*>(), std::declval<T>(), std::declval<T>())),
                decltype(gcd(std::declval<const HugeInt&>(), std::declval<T>())),
                decltype(gcd(std::declval<T>(), std::declval<const HugeInt&>())),
                decltype(lcm(std::declval<const HugeInt&>(), std::declval<T>())),
                decltype(lcm(std::declval<T>(), std::declval<const HugeInt&>())),
                decltype(pow(std::declval<const HugeInt&>(), std::declval<T>()))>>
    : std::true_type {};

template <typename T>
constexpr bool like_long_long =
    std::conjunction_v<std::is_convertible<T, HugeInt>, std::is_nothrow_constructible<HugeInt, T>,
                       std::is_constructible<T, HugeInt>,
                       std::negation<std::is_convertible<HugeInt, T>>, Arithmetic<T>,
                       Comparisons<T>, Functions<T>>;
static_assert(like_long_long<long long> && like_long_long<unsigned long long>);
static_assert(like_long_long<Int128> && like_long_long<UInt128>);
static_assert(std::is_same_v<decltype(std::declval<const HugeInt&>() < Int128{}), hugeint::BOOL>);

// Construction and comparison in constant expressions, as for the other types.
static_assert(HugeInt(int128_min) == int128_min);
static_assert(int128_min == HugeInt(int128_min));
static_assert(HugeInt(uint128_max) > int128_max);
static_assert(HugeInt(uint128_max) - HugeInt(uint128_max - 1) == 1);
static_assert(HugeInt(int128_min) + HugeInt(int128_max) == -1);

#if __cplusplus >= 202002L
static_assert(std::three_way_comparable_with<HugeInt, Int128, std::strong_ordering>);
static_assert(std::three_way_comparable_with<HugeInt, UInt128, std::strong_ordering>);
static_assert(static_cast<Int128>(HugeInt(int128_min)) == int128_min);
static_assert(static_cast<UInt128>(HugeInt(uint128_max)) == uint128_max);
#endif

// ---------------------------------------------------------------------------------------------
// GMP's value of a 128-bit integer, built from its two 64-bit halves (GMP has no 128-bit API)

mpz_class to_mpz(UInt128 v) {
    const std::uint64_t halves[2] = {static_cast<std::uint64_t>(v),
                                     static_cast<std::uint64_t>(v >> 64U)};
    mpz_class z;
    mpz_import(z.get_mpz_t(), 2, -1, sizeof halves[0], 0, 0, halves);
    return z;
}

mpz_class to_mpz(Int128 v) {
    if (v >= 0) return to_mpz(static_cast<UInt128>(v));
    return mpz_class(-to_mpz(UInt128{0} - static_cast<UInt128>(v)));
}

template <typename T>
std::string decimal(T v) {
    return to_mpz(v).get_str();
}

template <typename T>
constexpr T lowest() {
    if constexpr (std::is_same_v<T, Int128>) {
        return int128_min;
    } else {
        return 0;
    }
}
template <typename T>
constexpr T highest() {
    if constexpr (std::is_same_v<T, Int128>) {
        return int128_max;
    } else {
        return uint128_max;
    }
}

// The values where a 128-bit magnitude, the split at 64 bits and the short multiplication by a
// factor in the range of int decide something.
const std::vector<Int128>& signed_edges() {
    static const std::vector<Int128> values = {int128_min,
                                               int128_min + 1,
                                               -static_cast<Int128>(two_to_64) - 5,
                                               -static_cast<Int128>(two_to_64),
                                               -static_cast<Int128>(two_to_64) + 1,
                                               Int128{LLONG_MIN} - 1,
                                               Int128{INT_MIN} - 1,
                                               INT_MIN,
                                               -1,
                                               0,
                                               1,
                                               INT_MAX,
                                               Int128{INT_MAX} + 1,
                                               static_cast<Int128>(two_to_64) - 1,
                                               static_cast<Int128>(two_to_64),
                                               static_cast<Int128>(two_to_64) + 3,
                                               int128_max - 1,
                                               int128_max};
    return values;
}
const std::vector<UInt128>& unsigned_edges() {
    static const std::vector<UInt128> values = {0,
                                                1,
                                                INT_MAX,
                                                UInt128{INT_MAX} + 1,
                                                UInt128{1} << 32U,
                                                two_to_64 - 1,
                                                two_to_64,
                                                two_to_64 + 3,
                                                UInt128{1} << 127U,
                                                uint128_max - 1,
                                                uint128_max};
    return values;
}

// ---------------------------------------------------------------------------------------------
// Construction and conversion back

TEST(Int128, TextOfTheExtremes) {
    const std::string min_text = "-170141183460469231731687303715884105728";
    const std::string max_text = "170141183460469231731687303715884105727";
    const std::string umax_text = "340282366920938463463374607431768211455";
    EXPECT_EQ(str(HugeInt(int128_min)), min_text);
    EXPECT_EQ(str(HugeInt(int128_max)), max_text);
    EXPECT_EQ(str(HugeInt(uint128_max)), umax_text);
    // The oracle agrees, so that the tests below can trust it.
    EXPECT_EQ(decimal(int128_min), min_text);
    EXPECT_EQ(decimal(int128_max), max_text);
    EXPECT_EQ(decimal(uint128_max), umax_text);
}

// Each value survives the round trip, with the sign flag of the rule for every integer type:
// set for i <= 0 of a signed type, clear for an unsigned one.
template <typename T>
void check_round_trip(const std::vector<T>& values) {
    for (const T v : values) {
        SCOPED_TRACE(decimal(v));
        const HugeInt h = v;  // copy-initialisation, as a user writes it
        EXPECT_EQ(str(h), decimal(v));
        EXPECT_TRUE(I::is_normal(h));
        const bool flag = std::is_same_v<T, Int128> && v <= 0;
        EXPECT_EQ(I::sign_flag(h), flag);
        EXPECT_TRUE(static_cast<T>(h) == v);
        EXPECT_TRUE(h == v);
        EXPECT_TRUE(v == h);
        HugeInt assigned(7);
        assigned = v;
        EXPECT_EQ(str(assigned), decimal(v));
    }
}

TEST(Int128, EdgesRoundTrip) {
    check_round_trip(signed_edges());
    check_round_trip(unsigned_edges());
}

// Past the type's range, by one and by far, the conversion throws; it neither wraps nor cuts
// to 64 bits.
template <typename T>
void check_conversion_limits() {
    const auto refuses = [](const HugeInt& h) {
        SCOPED_TRACE(str(h));
        EXPECT_THROW(static_cast<void>(static_cast<T>(h)), std::overflow_error);
    };
    refuses(HugeInt(highest<T>()) + 1);
    refuses(HugeInt(lowest<T>()) - 1);
    refuses(HugeInt(highest<T>()) * 10);
    refuses(parse(digits('9', 127)));
    refuses(parse("-" + digits('9', 127)));
    refuses(parse("1" + digits('0', 39)));
    // Text one past each end, where the last digit decides.
    refuses(parse(mpz_class(to_mpz(highest<T>()) + 1).get_str()));
    refuses(parse(mpz_class(to_mpz(lowest<T>()) - 1).get_str()));
    EXPECT_TRUE(static_cast<T>(parse(decimal(highest<T>()))) == highest<T>());
    EXPECT_TRUE(static_cast<T>(parse(decimal(lowest<T>()))) == lowest<T>());
    EXPECT_TRUE(static_cast<T>(parse("-0")) == 0);  // a zero with its sign flag set is zero
}

TEST(Int128, ConversionThrowsPastTheRange) {
    check_conversion_limits<Int128>();
    check_conversion_limits<UInt128>();
    EXPECT_THROW(static_cast<void>(static_cast<UInt128>(HugeInt(-1))), std::overflow_error);
    EXPECT_THROW(static_cast<void>(static_cast<Int128>(HugeInt(uint128_max))), std::overflow_error);
    EXPECT_THROW(static_cast<void>(static_cast<UInt128>(HugeInt(int128_min))), std::overflow_error);
    EXPECT_TRUE(static_cast<UInt128>(HugeInt(int128_max) + 1) == UInt128{1} << 127U);
    // The 64-bit types still stop at 64 bits.
    EXPECT_THROW(static_cast<void>(static_cast<unsigned long long>(HugeInt(two_to_64))),
                 std::overflow_error);
    EXPECT_THROW(static_cast<void>(static_cast<long long>(HugeInt(int128_min))),
                 std::overflow_error);
}

// ---------------------------------------------------------------------------------------------
// Every operator, against GMP and against HugeInt of the integer in its place

// A result as the tests compare it: its text and sign flag, or the error it threw.
struct Outcome {
    std::string text;
    bool flag = false;
    bool operator==(const Outcome& o) const { return text == o.text && flag == o.flag; }
};
std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    return os << o.text << (o.flag ? " (flag set)" : "");
}

const char* const overflow = "overflow";
const char* const zero_divisor = "zero divisor";

template <typename Compute>
Outcome outcome(Compute compute) {
    try {
        const HugeInt r = compute();
        EXPECT_TRUE(I::is_normal(r));
        return {str(r), I::sign_flag(r)};
    } catch (const std::overflow_error&) {
        return {overflow};
    } catch (const std::domain_error&) {
        return {zero_divisor};
    }
}

// GMP's text of an exact result, or "overflow" past 127 digits.
std::string expected(const mpz_class& exact) {
    return within_capacity(exact) ? exact.get_str() : overflow;
}

// GMP's text of a / b and a % b (truncated, the remainder with a's sign), or "zero divisor".
std::pair<std::string, std::string> expected_division(const mpz_class& a, const mpz_class& b) {
    if (b == 0) return {zero_divisor, zero_divisor};
    mpz_class quotient;
    mpz_class remainder;
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    return {quotient.get_str(), remainder.get_str()};
}

// The six comparisons in the order == != < <= > >=: their BOOL values.
template <typename A, typename B>
std::vector<hugeint::BOOL> answers(const A& a, const B& b) {
    return {a == b, a != b, a<b, a <= b, a> b, a >= b};
}

// An operation with an integer operand, `mixed`: GMP's value `exact`, and the very result (text
// and sign flag, or the error) of `whole`, the same with HugeInt of the integer in its place.
template <typename Mixed, typename Whole>
void expect_as_whole(const char* what, Mixed mixed, Whole whole, const std::string& exact) {
    SCOPED_TRACE(what);
    const Outcome m = outcome(mixed);
    EXPECT_EQ(m.text, exact);
    EXPECT_EQ(m, outcome(whole));
}

template <typename T>
void check_operators(const HugeInt& h, T v) {
    SCOPED_TRACE(str(h) + " and " + decimal(v));
    const HugeInt w(v);
    const mpz_class gh(str(h));
    const mpz_class gv = to_mpz(v);
    const auto [h_by_v, h_mod_v] = expected_division(gh, gv);
    const auto [v_by_h, v_mod_h] = expected_division(gv, gh);

    expect_as_whole(
        "h + v", [&] { return h + v; }, [&] { return h + w; }, expected(gh + gv));
    expect_as_whole(
        "v + h", [&] { return v + h; }, [&] { return w + h; }, expected(gv + gh));
    expect_as_whole(
        "h - v", [&] { return h - v; }, [&] { return h - w; }, expected(gh - gv));
    expect_as_whole(
        "v - h", [&] { return v - h; }, [&] { return w - h; }, expected(gv - gh));
    expect_as_whole(
        "h * v", [&] { return h * v; }, [&] { return h * w; }, expected(gh * gv));
    expect_as_whole(
        "v * h", [&] { return v * h; }, [&] { return w * h; }, expected(gv * gh));
    expect_as_whole(
        "h / v", [&] { return h / v; }, [&] { return h / w; }, h_by_v);
    expect_as_whole(
        "h % v", [&] { return h % v; }, [&] { return h % w; }, h_mod_v);
    expect_as_whole(
        "v / h", [&] { return v / h; }, [&] { return w / h; }, v_by_h);
    expect_as_whole(
        "v % h", [&] { return v % h; }, [&] { return w % h; }, v_mod_h);

    // The compound forms give the same results, and leave their target unchanged on an error.
    const auto in_place = [&](auto operation) {
        return [&h, v, operation] {
            HugeInt target = h;
            try {
                operation(target, v);
            } catch (...) {
                EXPECT_EQ(I::cells(target), I::cells(h));
                EXPECT_EQ(I::sign_flag(target), I::sign_flag(h));
                throw;
            }
            return target;
        };
    };
    const auto sum = outcome([&] { return h + w; });
    const auto difference = outcome([&] { return h - w; });
    const auto product = outcome([&] { return h * w; });
    const auto quot = outcome([&] { return h / w; });
    const auto rem = outcome([&] { return h % w; });
    EXPECT_EQ(outcome(in_place([](HugeInt& t, T x) { t += x; })), sum);
    EXPECT_EQ(outcome(in_place([](HugeInt& t, T x) { t -= x; })), difference);
    EXPECT_EQ(outcome(in_place([](HugeInt& t, T x) { t *= x; })), product);
    EXPECT_EQ(outcome(in_place([](HugeInt& t, T x) { t /= x; })), quot);
    EXPECT_EQ(outcome(in_place([](HugeInt& t, T x) { t %= x; })), rem);

    // The checked forms, with the integer on either side: the same result, or true and the
    // target unchanged.
    const auto checked = [](auto operation, const auto& a, const auto& b) {
        return [operation, &a, &b] {
            HugeInt r(-31337);
            if (operation(&r, a, b)) {
                EXPECT_EQ(str(r), "-31337");
                throw std::overflow_error("ckd");
            }
            return r;
        };
    };
    const auto add = [](HugeInt* r, const auto& a, const auto& b) { return ckd_add(r, a, b); };
    const auto sub = [](HugeInt* r, const auto& a, const auto& b) { return ckd_sub(r, a, b); };
    const auto mul = [](HugeInt* r, const auto& a, const auto& b) { return ckd_mul(r, a, b); };
    EXPECT_EQ(outcome(checked(add, h, v)), sum);
    EXPECT_EQ(outcome(checked(add, v, h)), outcome([&] { return w + h; }));
    EXPECT_EQ(outcome(checked(sub, h, v)), difference);
    EXPECT_EQ(outcome(checked(sub, v, h)), outcome([&] { return w - h; }));
    EXPECT_EQ(outcome(checked(mul, h, v)), product);
    EXPECT_EQ(outcome(checked(mul, v, h)), outcome([&] { return w * h; }));
    // Both operands built in: at most 77 digits, so it always fits.
    expect_value("ckd_mul(v, v)", checked(mul, v, v)(), gv * gv);
    EXPECT_EQ(outcome(checked(sub, v, v)), outcome([&] { return w - w; }));

    // The comparisons: the same BOOL values as with HugeInt(v), and GMP's order.
    const int order = cmp(gh, gv);
    const std::vector<bool> truth = {order == 0, order != 0, order<0, order <= 0, order> 0,
                                     order >= 0};
    const std::vector<hugeint::BOOL> members = answers(h, w);
    EXPECT_EQ(answers(h, v), members);
    EXPECT_EQ(answers(v, h), answers(w, h));
    for (std::size_t k = 0; k < truth.size(); ++k) EXPECT_EQ(members[k] != 0, truth[k]) << k;
#if __cplusplus >= 202002L
    EXPECT_EQ(h <=> v, order <=> 0);
    EXPECT_EQ(v <=> h, 0 <=> order);
#endif

    // gcd and lcm with the integer on either side.
    mpz_class g;
    mpz_class l;
    mpz_gcd(g.get_mpz_t(), gh.get_mpz_t(), gv.get_mpz_t());
    mpz_lcm(l.get_mpz_t(), gh.get_mpz_t(), gv.get_mpz_t());
    expect_value("gcd(h, v)", gcd(h, v), g);
    expect_value("gcd(v, h)", gcd(v, h), g);
    expect_same(
        "lcm(h, v)", [&] { return lcm(h, v); }, l);
    expect_same(
        "lcm(v, h)", [&] { return lcm(v, h); }, l);

    // h as T: exact within T's range, an overflow_error outside it.
    if (gh >= to_mpz(lowest<T>()) && gh <= to_mpz(highest<T>())) {
        EXPECT_EQ(to_mpz(static_cast<T>(h)).get_str(),
                  gh.get_str());  // as text: on libc++, gmpxx has no <<
    } else {
        EXPECT_THROW(static_cast<void>(static_cast<T>(h)), std::overflow_error);
    }
}

// Random 128-bit values of every bit length, and now and then an edge.
class Random128 {
public:
    explicit Random128(std::uint64_t seed) : rng_(seed) {}

    template <typename T>
    T next(const std::vector<T>& edges) {
        if (uniform(0, 7) == 0)
            return edges[static_cast<std::size_t>(uniform(0, static_cast<int>(edges.size()) - 1))];
        const UInt128 bits =
            (UInt128{rng_()} << 64U | rng_()) >> static_cast<unsigned>(uniform(0, 127));
        if constexpr (std::is_same_v<T, UInt128>) {
            return bits;
        } else {
            const auto magnitude = static_cast<Int128>(bits >> 1U);
            return uniform(0, 1) != 0 ? -magnitude : magnitude;
        }
    }

    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

private:
    std::mt19937_64 rng_;
};

template <typename T>
void check_random_operands(std::uint64_t seed, const std::vector<T>& edges) {
    Random128 random(seed);
    NumberGenerator gen(seed);
    for (int n = 0; n < 1500; ++n) {
        const T v = random.next(edges);
        // Mostly values near the 128-bit range, some of every length, some next to v itself.
        HugeInt h;
        const int kind = random.uniform(0, 7);
        if (kind == 0) {
            h = HugeInt(v) + HugeInt(random.uniform(-2, 2));
        } else if (kind == 1) {
            h = parse(gen.number());
        } else {
            h = parse(gen.number(random.uniform(0, 45)));
        }
        check_operators(h, v);
    }
}

TEST(Int128, SignedOperandsAgainstGmp) { check_random_operands<Int128>(128, signed_edges()); }

TEST(Int128, UnsignedOperandsAgainstGmp) { check_random_operands<UInt128>(129, unsigned_edges()); }

// Every edge against values whose products reach the capacity: `*=` by a factor past 64 bits
// is no short multiplication by its low bits.
TEST(Int128, EdgesOnEitherSide) {
    const std::vector<HugeInt> values = {HugeInt(),
                                         HugeInt(0),
                                         HugeInt(1),
                                         HugeInt(-7),
                                         HugeInt(int128_min),
                                         HugeInt(uint128_max),
                                         parse(digits('9', 88)),
                                         parse("-" + digits('9', 89)),
                                         parse(digits('9', 127))};
    for (const HugeInt& h : values) {
        for (const Int128 v : signed_edges()) check_operators(h, v);
        for (const UInt128 v : unsigned_edges()) check_operators(h, v);
    }
}

// ---------------------------------------------------------------------------------------------
// pow with a 128-bit exponent

TEST(Int128, PowTakesA128BitExponent) {
    for (const int base : {-3, 2, 7, 10}) {
        for (const int e : {0, 1, 5, 40, 127, 300}) {
            SCOPED_TRACE(std::to_string(base) + "^" + std::to_string(e));
            expect_same(
                "pow(base, Int128)", [&] { return pow(HugeInt(base), Int128{e}); },
                gmp_pow(mpz_class(base), static_cast<unsigned long>(e)));
            const Outcome signed_power = outcome([&] { return pow(HugeInt(base), Int128{e}); });
            EXPECT_EQ(signed_power, outcome([&] { return pow(HugeInt(base), e); }));
            EXPECT_EQ(outcome([&] { return pow(HugeInt(base), UInt128(e)); }), signed_power);
        }
    }
    EXPECT_THROW(static_cast<void>(pow(HugeInt(2), Int128{-1})), std::domain_error);
    EXPECT_THROW(static_cast<void>(pow(HugeInt(1), int128_min)), std::domain_error);
}

// An exponent past 64 bits: 0, 1 and -1 have powers there (the parity gives the sign, and for a
// zero the flag, as at a small exponent of that parity); every other base overflows.
TEST(Int128, PowPast64Bits) {
    const std::vector<UInt128> exponents = {two_to_64, two_to_64 + 1, UInt128{1} << 100U,
                                            (UInt128{1} << 100U) + 3, uint128_max};
    for (const HugeInt& base : {HugeInt(0), HugeInt(), HugeInt(1), HugeInt(-1)}) {
        for (const UInt128 e : exponents) {
            SCOPED_TRACE(str(base) + "^" + decimal(e));
            const int small = (e & 1U) != 0 ? 3 : 2;
            EXPECT_EQ(outcome([&] { return pow(base, e); }),
                      outcome([&] { return pow(base, small); }));
            if (e <= static_cast<UInt128>(int128_max)) {
                EXPECT_EQ(outcome([&] { return pow(base, static_cast<Int128>(e)); }),
                          outcome([&] { return pow(base, small); }));
            }
        }
    }
    for (const HugeInt& base : {HugeInt(2), HugeInt(-2), HugeInt(uint128_max)}) {
        for (const UInt128 e : exponents) {
            SCOPED_TRACE(str(base) + "^" + decimal(e));
            EXPECT_THROW(static_cast<void>(pow(base, e)), std::overflow_error);
        }
    }
    EXPECT_THROW(static_cast<void>(pow(HugeInt(-2), int128_max)), std::overflow_error);
}

}  // namespace

#endif  // __SIZEOF_INT128__
