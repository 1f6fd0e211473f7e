// Formats a HugeInt with fmt, through the package's HugeInt::fmt target.
#include <hugeint/fmt.h>

#include <fmt/core.h>

int main() {
    using namespace hugeint::literals;
    return fmt::format("{:*^+9}", 12345_hi) == "*+12345**" ? 0 : 1;
}
