// <hugeint/hugeint.h> adds no global name, and its functions never take the place of the
// standard ones: a program with names of its own, and one that uses both namespaces at once.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <type_traits>

// Global names of a program's own, as platform headers define them.
typedef unsigned char BOOL;  // NOLINT(modernize-use-using): as such headers write it
struct HugeInt {
    int value;
};
[[maybe_unused]] static int abs(const HugeInt& h) { return h.value < 0 ? -h.value : h.value; }

#include <hugeint/hugeint.h>

namespace {

static_assert(std::is_same_v<BOOL, unsigned char>, "the program's own BOOL");
static_assert(std::is_same_v<hugeint::BOOL, int>, "the library's BOOL");

TEST(Namespace, NamesOfTheProgramStayItsOwn) {
    const HugeInt own{-3};
    EXPECT_EQ(abs(own), 3);
    const hugeint::HugeInt h(-3);
    EXPECT_TRUE(abs(h) == 3);  // found by argument-dependent lookup
    EXPECT_EQ(to_string(abs(h)), "3");
}

namespace both {
using namespace std;      // NOLINT(google-build-using-namespace)
using namespace hugeint;  // NOLINT(google-build-using-namespace)

TEST(Namespace, StandardFunctionsStayStandardBesideUsingNamespaces) {
    static_assert(std::is_same_v<decltype(abs(-5)), int>);
    static_assert(std::is_same_v<decltype(div(7, 2)), std::div_t>);
    static_assert(std::is_same_v<decltype(pow(2.0, 3)), double>);
    static_assert(std::is_same_v<decltype(gcd(4, 6)), int>);
    EXPECT_EQ(abs(-5), 5);
    EXPECT_EQ(div(7, 2).quot, 3);
    EXPECT_EQ(pow(2.0, 3), 8.0);
    EXPECT_EQ(gcd(4, 6), 2);

    const hugeint::HugeInt h(-12);
    static_assert(std::is_same_v<decltype(abs(h)), hugeint::HugeInt>);
    static_assert(std::is_same_v<decltype(div(h, h)), hugeint::HugeIntDiv>);
    static_assert(std::is_same_v<decltype(pow(h, 3)), hugeint::HugeInt>);
    static_assert(std::is_same_v<decltype(gcd(h, h)), hugeint::HugeInt>);
    EXPECT_EQ(to_string(abs(h)), "12");
    EXPECT_EQ(to_string(div(h, hugeint::HugeInt(5)).quot), "-2");
    EXPECT_EQ(to_string(pow(h, 3)), "-1728");
    EXPECT_EQ(to_string(gcd(h, hugeint::HugeInt(18))), "6");
}
}  // namespace both

}  // namespace
