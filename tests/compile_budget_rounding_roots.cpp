// The heaviest cases of the rounded divisions, factorial, binomial and the roots, each evaluated
// at compile time. The build compiles this file as it does compile_budget.cpp, with each
// compiler's constant-evaluation budget cut to a quarter of its default (clang:
// -fconstexpr-steps=262144; g++: -fconstexpr-ops-limit=8388608), so that each case is known to
// fit a user's default budget four times over. CASE picks one case (0: all), for measuring its
// cost alone (bench/compile_cost.sh c++20 rounding).

#include <hugeint/hugeint.h>

using hugeint::HugeInt;
using namespace hugeint::literals;

#ifndef CASE
#define CASE 0
#endif

#if CASE == 0 || CASE == 1
static_assert(
    hugeint::factorial(84) ==
    3314240134565353266999387579130131288000666286242049487118846032383059131291716864129885722968716753156177920000000000000000000_hi);
#endif
#if CASE == 0 || CASE == 2
// The binomial of 127 digits with the most factors.
static_assert(
    hugeint::binomial(426, 213) ==
    6695122803783909385657517178591968511969127727978467857056958031303601195691277827710029567606963734793731985524176034492444000_hi);
#endif
#if CASE == 0 || CASE == 3 || CASE == 4
constexpr HugeInt max = std::numeric_limits<HugeInt>::max();
#endif
#if CASE == 0 || CASE == 3
static_assert(hugeint::iroot(max, 3) == 2154434690031883721759293566519350495259344_hi);
#endif
#if CASE == 0 || CASE == 4
static_assert(hugeint::isqrtrem(max).root ==
                  3162277660168379331998893544432718533719555139325216826857504852_hi &&
              hugeint::isqrtrem(max).rem ==
                  5012807373765120697798327825589408109580666854770605924796458095_hi);
#endif
#if CASE == 0 || CASE >= 5
// 127 by 63 digits, each rounding moving the quotient away from zero.
constexpr HugeInt dividend =
    8086769567358353739110122410175120029995599016807636230884068513000656313867063494243831976962386304204896686941211221322004789_hi;
constexpr HugeInt divisor = 933212600702730888077519579116861015633320159156028415451175505_hi;
constexpr HugeInt quotient = 8665516905010527449802237542357184239137093591318768591922598974_hi;
constexpr HugeInt left = 53904264466586207059062401128682992146994135091452501684927081_hi;
#endif
#if CASE == 0 || CASE == 5
static_assert(hugeint::div_floor(-dividend, divisor).quot == -quotient &&
              hugeint::div_floor(-dividend, divisor).rem == left);
#endif
#if CASE == 0 || CASE == 6
static_assert(hugeint::div_ceil(dividend, divisor).quot == quotient &&
              hugeint::div_ceil(dividend, divisor).rem == -left);
#endif
#if CASE == 0 || CASE == 7
static_assert(hugeint::div_euclid(-dividend, -divisor).quot == quotient &&
              hugeint::div_euclid(-dividend, -divisor).rem == left);
#endif
#if CASE == 0 || CASE == 8
static_assert(hugeint::mod(-dividend, divisor) == left);
#endif

int main() { return 0; }
