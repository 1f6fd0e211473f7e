// Uses HugeInt through its public header only: 2^100, an overflow past 127 digits, the operators
// with a built-in integer on either side (which C++20 also looks up swapped), division, remainder
// and to_string.
#include <hugeint.h>

#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

int failures = 0;

void check(bool ok, const char* what) {
    if (!ok) {
        std::cerr << "failed: " << what << "\n";
        ++failures;
    }
}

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
    for (HugeInt h; numbers >> h;) read += text(h);
    check(read == "123", "read loop");

    const HugeInt exact = pow(HugeInt(2), 100U);
    const HugeIntDiv parts = div(exact, HugeInt(1000000007));
    check(to_string(exact / 3) == "422550200076076467165567735125", "2^100 / 3");
    check(to_string(exact % 1000) == "376", "2^100 % 1000");
    check(parts.quot * 1000000007 + parts.rem == exact, "div");
    check(to_string(1000 / HugeInt(7)) == "142" && to_string(-1000 % HugeInt(7)) == "-6",
          "division with an integer first");

    if (failures != 0) return 1;
    std::cout << "2^100 and the operators work, in C++" << __cplusplus / 100 % 100 << "\n";
    return 0;
}
