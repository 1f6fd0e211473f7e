// Uses HugeInt through its public headers only: 2^100, an overflow past 127 digits, the operators
// with a built-in integer on either side (which C++20 also looks up swapped), division, remainder
// and to_string, the text conversions, gcd, std::hash, std::numeric_limits and a constant; and
// std::format where the standard library has it (<hugeint/format.h> declares nothing elsewhere).
#include <hugeint/format.h>
#include <hugeint/hugeint.h>

#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

using hugeint::HugeInt;

namespace {

// Counts the failed checks instead of stopping at the first, so one run reports them all; main
// turns a nonzero count into exit status 1.
int failures = 0;

void check(bool ok, const char* what) {
    if (!ok) {
        std::cerr << "failed: " << what << "\n";
        ++failures;
    }
}

// Goes through operator<<, so the checks that use it cover the stream writer, while later ones
// call to_string.
std::string text(const HugeInt& h) {
    std::ostringstream os;
    os << h;
    return os.str();
}

}  // namespace

int main() {
    HugeInt power(1);
    for (int i = 0; i < 100; ++i) power *= 2;
    check(text(power) == "1267650600228229401496703205376", "2^100");
    try {
        // Starts from 2^100. 2^421 still has 127 digits and 2^422 has 128, so the 322nd doubling
        // throws and the loop never completes.
        for (int i = 0; i < 400; ++i) power *= 2;
        check(false, "overflow past 127 digits");
    } catch (const std::overflow_error&) {
    }

    const HugeInt five(5);
    const HugeInt six = 1 + five;
    check(5 == five, "5 == h");
    check(five == 5, "h == 5");
    check(6 != five, "6 != h");
    check(five != 6, "h != 6");
    check(five != six, "h != h");
    check(4 < five, "4 < h");
    check(6 > five, "6 > h");
    check(5 >= five, "5 >= h");
    check(text(7 - six) == "1" && text(2 * six) == "12", "arithmetic with an integer first");
    check(static_cast<long long>(HugeInt(1LL << 40)) == (1LL << 40), "long long round trip");

    std::istringstream numbers("1 2 3\n");
    std::string read;
    // The fourth read finds only the newline and the end of the text, so it fails and ends the
    // loop.
    for (HugeInt h; numbers >> h;) read += text(h);
    check(read == "123", "read loop");

    const HugeInt exact = pow(HugeInt(2), 100U);
    const hugeint::HugeIntDiv parts = div(exact, HugeInt(1000000007));
    check(to_string(exact / 3) == "422550200076076467165567735125", "2^100 / 3");
    check(to_string(exact % 1000) == "376", "2^100 % 1000");
    check(parts.quot * 1000000007 + parts.rem == exact, "div");
    // Division truncates toward zero and the remainder takes the dividend's sign: -1000 = -142 * 7
    // - 6.
    check(to_string(1000 / HugeInt(7)) == "142" && to_string(-1000 % HugeInt(7)) == "-6",
          "division with an integer first");

    check(to_string(gcd(HugeInt(84), -36)) == "12", "gcd");
    check(HugeInt(std::string_view("-0012")) == -12, "string constructor");
    char buffer[8];
    // to_chars writes no terminating null, so written.ptr is the only mark of where the five
    // characters end.
    const std::to_chars_result written = to_chars(buffer, buffer + sizeof buffer, HugeInt(-4321));
    HugeInt parsed;
    const std::from_chars_result read_back = from_chars(buffer, written.ptr, parsed);
    check(written.ec == std::errc() && read_back.ec == std::errc() && parsed == -4321,
          "to_chars and from_chars");
    std::unordered_map<HugeInt, int> counts;
    // Keys that compare equal must hash equally, or the two zeros would land in separate entries.
    ++counts[HugeInt(0)];
    ++counts[HugeInt()];  // the same zero
    check(counts.size() == 1 && counts[0] == 2, "std::hash");
    check(to_string(std::numeric_limits<HugeInt>::max()) == std::string(127, '9') &&
              std::numeric_limits<HugeInt>::lowest() == -std::numeric_limits<HugeInt>::max(),
          "std::numeric_limits");

#if defined(__cpp_lib_format)
    // "+12345" is six characters in a width of nine; of the three fill characters the odd one goes
    // right. The 0 flag pads between sign and digits.
    check(std::format("{:*^+9}|{:06}", HugeInt(12345), HugeInt(-42)) == "*+12345**|-00042",
          "std::format");
#endif

    constexpr HugeInt squared = HugeInt(1000000007) * HugeInt(1000000007);
    static_assert(squared == 1000000014000000049LL, "a constant expression");

    if (failures != 0) return 1;
    // Takes the two year digits: 202002 / 100 is 2020, and 2020 % 100 is 20.
    std::cout << "2^100 and the operators work, in C++" << __cplusplus / 100 % 100 << "\n";
    return 0;
}
