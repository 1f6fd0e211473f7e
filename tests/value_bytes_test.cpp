// The bytes of a value: every byte of every value is set (the cells above the digits to 0, the
// bits beside the count and the sign too), so that equal representations are equal bytes and a
// hash of the whole object is defined. The test compares values made by every way of making one
// with the same value made fresh from its text, byte for byte; run under valgrind (the test
// ValueBytes.UnderValgrind), it also shows that no byte it reads is indeterminate.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <hugeint.h>
#include "hugeint_access.h"

namespace {

// The value with the digits and the sign flag of v, made fresh from its text.
HugeInt fresh_copy(const HugeInt& v) {
    HugeInt copy(to_string(abs(v)));
    return HugeIntAccess::sign_flag(v) ? -copy : copy;
}

// The object representations of a and b, byte for byte: what the test is about, so the bytes are
// copied out and compared as bytes rather than through memcmp of the objects.
bool same_bytes(const HugeInt& a, const HugeInt& b) {
    unsigned char x[sizeof a];
    unsigned char y[sizeof b];
    std::memcpy(x, &a, sizeof a);
    std::memcpy(y, &b, sizeof b);
    return std::equal(std::begin(x), std::end(x), std::begin(y));
}

// A byte-wise hash of the whole object, as a user might write for a trivially copyable type.
unsigned long long bytes_hash(const HugeInt& v) {
    unsigned char bytes[sizeof v];
    std::memcpy(bytes, &v, sizeof v);
    unsigned long long h = 1469598103934665603ULL;
    for (const unsigned char b : bytes)
        h = (h ^ b) * 1099511628211ULL;  // cppcheck-suppress useStlAlgorithm
    return h;
}

TEST(ValueBytes, EqualRepresentationsAreEqualBytes) {
    const HugeInt a(
        "98765432109876543210987654321098765432109876543210987654321098765432109876543210");
    const HugeInt b("-123456789012345678901234567");
    std::vector<HugeInt> made = {HugeInt(),
                                 HugeInt(0),
                                 HugeInt(0u),
                                 HugeInt(-7),
                                 HugeInt(12345678901LL),
                                 a + b,
                                 a - b,
                                 b - a,
                                 a * b,
                                 a / b,
                                 a % b,
                                 -a,
                                 abs(b),
                                 pow(b, 4),
                                 gcd(a, b),
                                 lcm(HugeInt(12), b),
                                 isqrt(a),
                                 std::numeric_limits<HugeInt>::max()};
    // Operations in place, whose targets held longer values before.
    HugeInt shrunk = a;
    shrunk /= b;
    made.push_back(shrunk);
    HugeInt rest = a;
    rest %= b;
    made.push_back(rest);
    HugeInt zeroed = a;
    zeroed *= 0;
    made.push_back(zeroed);
    HugeInt times_zero = a;
    times_zero *= HugeInt();
    made.push_back(times_zero);
    HugeInt cancelled = a;
    cancelled -= a;
    made.push_back(cancelled);
    HugeInt borrowed = a;
    borrowed += -(a - 1);
    made.push_back(borrowed);
    // Text read into a value that held a longer one.
    HugeInt read = a;
    std::istringstream is("-4321");
    is >> read;
    made.push_back(read);
    HugeInt strict_read = a;
    std::istringstream strict_is("987");
    strict_is >> hugeint::strict >> strict_read;
    made.push_back(strict_read);
    HugeInt chars = a;
    const std::string text = "55";
    static_cast<void>(from_chars(text.data(), text.data() + text.size(), chars));
    made.push_back(chars);
    HugeInt checked = a;
    static_cast<void>(ckd_sub(&checked, 3, 1));
    made.push_back(checked);

    for (const HugeInt& v : made) {
        SCOPED_TRACE(to_string(v));
        EXPECT_TRUE(same_bytes(v, fresh_copy(v)));
        EXPECT_EQ(bytes_hash(v), bytes_hash(fresh_copy(v)));
    }
}

}  // namespace
