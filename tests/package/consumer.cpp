// Uses the installed library: 2^100 through the public header, and an overflow past 127 digits.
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
    std::cout << "2^100 = " << text.str() << "\n";
    return 0;
}
