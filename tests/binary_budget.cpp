// The operations on bits of 127-digit operands, each evaluated at compile time. The build
// compiles this file with each compiler's constant-evaluation budget cut to a quarter of its
// default (clang: -fconstexpr-steps=262144; g++: -fconstexpr-ops-limit=8388608), as it does
// compile_budget.cpp, so that each case is known to fit a user's default budget four times over.
// CASE picks one case (0: all), for measuring its cost alone.

#include <hugeint/hugeint.h>

#include <limits>

using hugeint::HugeInt;
using namespace hugeint::literals;

#ifndef CASE
#define CASE 0
#endif

namespace {

constexpr HugeInt max_value = std::numeric_limits<HugeInt>::max();

}  // namespace

#if CASE == 0 || CASE == 1
// 10^127 - 1 into words and back.
constexpr bool round_trip(const HugeInt& h) {
    const hugeint::detail::Binary b = hugeint::detail::binary_of(h);
    HugeInt back;
    return hugeint::detail::assign_words(back, b.word, b.size, h < 0) && back == h;
}
static_assert(round_trip(-max_value));
#endif

int main() { return 0; }
