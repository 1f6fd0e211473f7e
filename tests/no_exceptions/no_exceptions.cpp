// HugeInt in a program built without exceptions (-fno-exceptions): the checked operations,
// from_chars and the stream reader report errors by their results, and an operator that would
// throw writes one line to standard error and aborts.
//
// With no argument it checks the reporting forms and prints "reported by results"; with
// "overflow" or "divide" it makes that error happen.

#include <hugeint/hugeint.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>

using hugeint::HugeInt;

namespace {

int failures = 0;

void check(bool ok, const char* what) {
    if (!ok) {
        static_cast<void>(std::fprintf(stderr, "failed: %s\n", what));
        ++failures;
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const HugeInt max = std::numeric_limits<HugeInt>::max();
    if (argc == 2 && std::strcmp(argv[1], "overflow") == 0) {
        const HugeInt past = max + 1;
        std::printf("not reached: %d digits\n", past.length());
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "divide") == 0) {
        const HugeInt quotient = max / HugeInt(0);
        std::printf("not reached: %d digits\n", quotient.length());
        return 0;
    }

    HugeInt r = 7;
    check(ckd_add(&r, max, 1) && r == 7, "ckd_add reports the overflow");
    check(!ckd_mul(&r, HugeInt(123456789), 1000) && r == 123456789000LL, "ckd_mul");

    const std::string long_text(128, '9');
    HugeInt parsed = 1;
    const std::from_chars_result result =
        from_chars(long_text.data(), long_text.data() + long_text.size(), parsed);
    check(result.ec == std::errc::result_out_of_range && parsed == 1, "from_chars past 127");

    std::istringstream in(long_text + " 42");
    HugeInt read = 1;
    in >> read;
    check(in.fail() && read == 1, "the reader sets failbit past 127 digits");
    in.clear();
    in >> read;
    check(!in.fail() && read == 42, "the reader goes on");

    std::ostringstream out;
    out << pow(HugeInt(2), 100) / 3 << ' ' << gcd(HugeInt(84), -36);
    check(out.str() == "422550200076076467165567735125 12", "arithmetic and the writer");

    if (failures != 0) return 1;
    std::puts("reported by results");
    return 0;
}
