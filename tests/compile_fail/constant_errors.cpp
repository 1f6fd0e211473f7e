// Errors met in a constant expression make the program ill-formed, and so do a literal of 128
// digits and one not in decimal: each CASE but 0 must fail to compile.

#include <hugeint/hugeint.h>

#include <limits>

using hugeint::HugeInt;

constexpr HugeInt max = std::numeric_limits<HugeInt>::max();

#if CASE == 0
constexpr HugeInt fine = max - 1;  // compiles: the check that the others fail for their error
#elif CASE == 1
constexpr HugeInt sum = max + 1;
#elif CASE == 2
constexpr HugeInt product = max * 2;
#elif CASE == 3
constexpr HugeInt quotient = HugeInt(5) / HugeInt(0);
#elif CASE == 4
constexpr HugeInt remainder = HugeInt(5) % 0;
#elif CASE == 5
constexpr HugeInt text = HugeInt(std::string_view("12a"));
#elif CASE == 6
constexpr long long narrowed = static_cast<long long>(max);
#elif CASE == 7
using namespace hugeint::literals;
constexpr HugeInt too_long =
    10000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000_hi;
#elif CASE == 8
using namespace hugeint::literals;
constexpr HugeInt hexadecimal = 0x10_hi;
#endif

int main() {}
