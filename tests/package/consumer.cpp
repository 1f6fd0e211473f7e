// Uses the installed library: 2^100 through the public header, an overflow past 127 digits, and
// division, remainder and to_string.
#include <hugeint.h>

#include <iostream>
#include <sstream>
#include <stdexcept>

int main() {
    HugeInt power(1);
    for (int i = 0; i < 100; ++i) power *= 2;
    std::ostringstream text;
    text << power;
    if (text.str() != "1267650600228229401496703205376") {
        std::cerr << "2^100 came out as " << text.str() << "\n";
        return 1;
    }
    try {
        for (int i = 0; i < 400; ++i) power *= 2;
        std::cerr << "no overflow error\n";
        return 1;
    } catch (const std::overflow_error&) {
    }
    const HugeInt exact = pow(HugeInt(2), 100U);
    const HugeIntDiv parts = div(exact, HugeInt(1000000007));
    if (to_string(exact / HugeInt(3)) != "422550200076076467165567735125" ||
        to_string(exact % 1000) != "376" || !(parts.quot * 1000000007 + parts.rem == exact)) {
        std::cerr << "division came out wrong: " << to_string(exact / HugeInt(3)) << "\n";
        return 1;
    }
    std::cout << "2^100 = " << text.str() << "\n";
    return 0;
}
