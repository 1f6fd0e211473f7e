// HugeInt beside GMP and beside Boost.Multiprecision's fixed-size checked integer (boost_fixed.h):
// each operation is measured on the same values for all three, in the same run, and every row
// carries its time as a multiple of GMP's ("x_GMP") and of Boost's ("x_Boost").
//
// Rows come in threes named <operation>/<case>/GMP, <operation>/<case>/BoostFixed and
// <operation>/<case>/HugeInt, run in that order. Each operation assigns its result to an object
// that outlives the loop, as user code does. The table job is measured twice: as the loop that
// writes x = 2, y = 418 to a file, and as the whole console program driven through a pipe, beside
// the same program built on each peer. bench/ratios.sh prints the ratios of the rows that are not
// growth/ rows as a table. The growth/ rows measure each operation from 1 to 127 digits; run with
// --benchmark_filter=growth/ --benchmark_out=FILE --benchmark_out_format=json and give FILE to
// bench/plot_growth.sh for the plot.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <gmpxx.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <hugeint.h>

#include <boost/integer/extended_euclidean.hpp>
#include <boost/integer/mod_inverse.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <boost/multiprecision/miller_rabin.hpp>

#include "boost_fixed.h"

namespace {

// Decimal text of `length` random digits with a non-zero leading digit; the same for a seed.
std::string random_digits(int length, unsigned seed) {
    std::mt19937 rng(seed);
    std::string text;
    for (int i = 0; i < length; ++i) {
        const int low = i == 0 ? 1 : 0;
        text += static_cast<char>('0' + std::uniform_int_distribution<int>(low, 9)(rng));
    }
    return text;
}

HugeInt to_hugeint(const std::string& text) {
    std::istringstream is(text);
    HugeInt v;
    is >> v;
    return v;
}

// The three libraries, as the benchmarks use them: a value from its text outside the timed
// loops, and each library's fastest read of a NUL-terminated digit string into a value it has.
struct Gmp {
    using Number = mpz_class;
    static Number from(const std::string& text) { return Number(text); }
    static void read(Number& v, const std::string& text) {
        mpz_set_str(v.get_mpz_t(), text.c_str(), 10);
    }
};
struct Boost {
    using Number = BoostFixed;
    static Number from(const std::string& text) { return Number(text); }
    // The string constructor: as fast as assign() or assigning to the backend, within 2 %.
    static void read(Number& v, const std::string& text) { v = Number(text.c_str()); }
};
struct Huge {
    using Number = HugeInt;
    static Number from(const std::string& text) { return to_hugeint(text); }
    static void read(Number& v, const std::string& text) {
        from_chars(text.data(), text.data() + text.size(), v);
    }
};

// cppcheck takes `state` for a constant; the loop over it needs it modifiable.
template <typename Lib>
// cppcheck-suppress constParameter
void read_text(benchmark::State& state, int length) {
    const std::string text = random_digits(length, 1) + "\n";
    std::istringstream is(text);
    typename Lib::Number v;
    for (auto _ : state) {
        is.clear();
        is.seekg(0);
        is >> v;
        benchmark::DoNotOptimize(v);
    }
}

// The digits alone, as from_chars reads them; the result into the same object every time.
template <typename Lib>
// cppcheck-suppress constParameter
void read_chars(benchmark::State& state, int length) {
    const std::string text = random_digits(length, 1);
    typename Lib::Number v;
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        Lib::read(v, text);
        benchmark::DoNotOptimize(v);
    }
}

template <typename Lib>
// cppcheck-suppress constParameter
void write_text(benchmark::State& state, int length) {
    const typename Lib::Number v = Lib::from(random_digits(length, 2));
    std::ostringstream os;
    for (auto _ : state) {
        os.seekp(0);
        os << v;
        benchmark::ClobberMemory();
    }
}

// c = a op b, with c an object that lives outside the loop, as a user's loop assigns a result:
// GMP's mpz_class then reuses its limbs; Boost and HugeInt build the result and copy it into c.
template <typename Lib, typename Op>
void arithmetic(benchmark::State& state, const std::string& a_text, const std::string& b_text,
                Op op) {
    const typename Lib::Number a = Lib::from(a_text);
    const typename Lib::Number b = Lib::from(b_text);
    typename Lib::Number c;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        op(c, a, b);
        benchmark::DoNotOptimize(c);
    }
}

// A compound operator in place, c op= b and c op= -b in turn, so that c keeps its length: one
// iteration is both.
template <typename Lib, typename Op>
void compound(benchmark::State& state, const std::string& a_text, const std::string& b_text,
              Op op) {
    typename Lib::Number c = Lib::from(a_text);
    const typename Lib::Number b = Lib::from(b_text);
    const typename Lib::Number minus_b = -b;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b);
        op(c, b);
        benchmark::DoNotOptimize(c);
        op(c, minus_b);
        benchmark::DoNotOptimize(c);
    }
}

// a op b for a comparison: its answer is an int.
template <typename Lib, typename Op>
void comparison(benchmark::State& state, const std::string& a_text, const std::string& b_text,
                Op op) {
    const typename Lib::Number a = Lib::from(a_text);
    const typename Lib::Number b = Lib::from(b_text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        const int r = op(a, b);
        benchmark::DoNotOptimize(r);
    }
}

// The powers table for x = 2, y = 418 written to a file with a stream insertion and a flush per
// line, as the power calculator wrote it before it wrote in blocks.
template <typename Lib>
void table_loop(benchmark::State& state) {
    const char* path = "loop-powers.dat";
    for (auto _ : state) {
        typename Lib::Number b = Lib::from("1");
        std::ofstream file(path);
        file << "Powers of " << 2 << std::endl << std::endl;
        for (long long j = 1; j <= 418; ++j) {
            b *= 2;
            file << j << ":\t" << b << std::endl;
        }
    }
    static_cast<void>(std::remove(path));  // a file left behind makes main's rmdir fail
}

// The console program run as a process, with the table job piped to it in the current directory.
void table_process(benchmark::State& state, const char* program) {
    const std::string script = "1\n2\n418\n4\n";
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) state.SkipWithError("no pipe");
        const pid_t pid = fork();
        if (pid == 0) {
            const int null = open("/dev/null", O_WRONLY);
            if (null < 0 || dup2(fds[0], 0) < 0 || dup2(null, 1) < 0) _exit(127);
            close(fds[0]);
            close(fds[1]);
            execl(program, program, static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[0]);
        if (write(fds[1], script.data(), script.size()) != static_cast<ssize_t>(script.size())) {
            state.SkipWithError("could not write the script");
        }
        close(fds[1]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("program failed");
    }
    static_cast<void>(std::remove("powers.dat"));  // as above
}

// The libraries' names at the end of a row's name, in the order their rows run.
constexpr std::array<const char*, 3> libraries = {"GMP", "BoostFixed", "HugeInt"};

// Registers the GMP row, the Boost row and the HugeInt row of one measurement.
template <typename Fn>
void triple(const std::string& name, Fn fn) {
    benchmark::RegisterBenchmark((name + "/" + libraries[0]).c_str(),
                                 [fn](benchmark::State& s) { fn(s, Gmp()); });
    benchmark::RegisterBenchmark((name + "/" + libraries[1]).c_str(),
                                 [fn](benchmark::State& s) { fn(s, Boost()); });
    benchmark::RegisterBenchmark((name + "/" + libraries[2]).c_str(),
                                 [fn](benchmark::State& s) { fn(s, Huge()); });
}

// Registers the GMP row and the HugeInt row of a measurement that Boost's fixed-size integer has
// no operation for: text in bases but 8, 10 and 16, popcount, and bitwise operations on negative
// values, which its checked integer refuses.
template <typename Fn>
void gmp_and_hugeint(const std::string& name, Fn fn) {
    benchmark::RegisterBenchmark((name + "/" + libraries[0]).c_str(),
                                 [fn](benchmark::State& s) { fn(s, Gmp()); });
    benchmark::RegisterBenchmark((name + "/" + libraries[2]).c_str(),
                                 [fn](benchmark::State& s) { fn(s, Huge()); });
}

// The binary view. Text in another base, into a buffer (Boost writes hexadecimal into a string
// only); the value of 127 random digits. The values that these rows write are not const, and each
// iteration hands them to DoNotOptimize as modifiable, so that the conversion of a value that
// does not change cannot be taken out of the loop.
template <typename Lib>
// cppcheck-suppress constParameter
void write_in_base(benchmark::State& state, int base) {
    typename Lib::Number v = Lib::from(random_digits(127, 16));
    char buffer[2 + 422];
    for (auto _ : state) {
        benchmark::DoNotOptimize(v);
        if constexpr (std::is_same_v<Lib, Gmp>) {
            mpz_get_str(buffer, base, v.get_mpz_t());
        } else if constexpr (std::is_same_v<Lib, Boost>) {
            const std::string text = v.str(0, std::ios_base::hex);
            benchmark::DoNotOptimize(text.data());
        } else {
            to_chars(buffer, buffer + sizeof buffer, v, base);
        }
        benchmark::DoNotOptimize(buffer);  // the text is read, as far as the compiler knows
        benchmark::ClobberMemory();
    }
}

// The same text read back into one object (Boost: hexadecimal with its 0x prefix).
template <typename Lib>
// cppcheck-suppress constParameter
void read_in_base(benchmark::State& state, int base) {
    const mpz_class value(random_digits(127, 16));
    const std::string text = value.get_str(base);
    const std::string prefixed = "0x" + text;
    typename Lib::Number v;
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        if constexpr (std::is_same_v<Lib, Gmp>) {
            mpz_set_str(v.get_mpz_t(), text.c_str(), base);
        } else if constexpr (std::is_same_v<Lib, Boost>) {
            v = typename Lib::Number(prefixed.c_str());
        } else {
            from_chars(text.data(), text.data() + text.size(), v, base);
        }
        benchmark::DoNotOptimize(v);
    }
}

// The 53 bytes of a value of 127 digits, most significant first, unsigned.
template <typename Lib>
// cppcheck-suppress constParameter
void write_bytes(benchmark::State& state) {
    typename Lib::Number v = Lib::from(random_digits(127, 17));
    unsigned char bytes[53];
    for (auto _ : state) {
        benchmark::DoNotOptimize(v);
        if constexpr (std::is_same_v<Lib, Gmp>) {
            std::size_t count = 0;
            mpz_export(bytes, &count, 1, 1, 1, 0, v.get_mpz_t());
        } else if constexpr (std::is_same_v<Lib, Boost>) {
            boost::multiprecision::export_bits(v, bytes, 8);
        } else {
            to_bytes(bytes, bytes + sizeof bytes, v, hugeint::byte_order::big_endian,
                     hugeint::byte_sign::unsigned_magnitude);
        }
        benchmark::DoNotOptimize(bytes);  // the bytes are read, as far as the compiler knows
        benchmark::ClobberMemory();
    }
}

template <typename Lib>
// cppcheck-suppress constParameter
void read_bytes(benchmark::State& state) {
    const mpz_class value(random_digits(127, 17));
    unsigned char bytes[53];
    std::size_t count = 0;
    mpz_export(bytes, &count, 1, 1, 1, 0, value.get_mpz_t());
    typename Lib::Number v;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bytes);
        if constexpr (std::is_same_v<Lib, Gmp>) {
            mpz_import(v.get_mpz_t(), sizeof bytes, 1, 1, 1, 0, bytes);
        } else if constexpr (std::is_same_v<Lib, Boost>) {
            boost::multiprecision::import_bits(v, bytes, bytes + sizeof bytes, 8);
        } else {
            from_bytes(bytes, bytes + sizeof bytes, v, hugeint::byte_order::big_endian,
                       hugeint::byte_sign::unsigned_magnitude);
        }
        benchmark::DoNotOptimize(v);
    }
}

// count(a) for a count of bits, an int.
template <typename Lib, typename Count>
// cppcheck-suppress constParameter
void bit_count(benchmark::State& state, const std::string& text, Count count) {
    typename Lib::Number v = Lib::from(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(v);
        const int n = count(v);
        benchmark::DoNotOptimize(n);
    }
}

// The bits of |a|, and its one bits (GMP: of a value that is not negative).
template <typename Lib>
int width_of(const typename Lib::Number& v) {
    if constexpr (std::is_same_v<Lib, Gmp>) {
        return static_cast<int>(mpz_sizeinbase(v.get_mpz_t(), 2));
    } else if constexpr (std::is_same_v<Lib, Boost>) {
        return static_cast<int>(msb(abs(v))) + 1;
    } else {
        return bit_width(v);
    }
}
template <typename Lib>
int ones_of(const typename Lib::Number& v) {
    if constexpr (std::is_same_v<Lib, Gmp>) {
        return static_cast<int>(mpz_popcount(v.get_mpz_t()));  // |v|: the rows' value is positive
    } else {
        return popcount(v);
    }
}

// The operations.
const auto copy = [](auto& c, const auto& x, const auto&) { c = x; };
const auto plus = [](auto& c, const auto& x, const auto& y) { c = x + y; };
const auto minus = [](auto& c, const auto& x, const auto& y) { c = x - y; };
const auto times = [](auto& c, const auto& x, const auto& y) { c = x * y; };
const auto quotient = [](auto& c, const auto& x, const auto& y) { c = x / y; };
const auto remainder = [](auto& c, const auto& x, const auto& y) { c = x % y; };
const auto less = [](const auto& x, const auto& y) { return x < y ? 1 : 0; };
const auto plus_in_place = [](auto& c, const auto& y) { c += y; };
const auto minus_in_place = [](auto& c, const auto& y) { c -= y; };
// c = x, then c *= y: the copy is what a product in place starts from.
const auto times_in_place = [](auto& c, const auto& x, const auto& y) {
    c = x;
    c *= y;
};
const auto bit_and = [](auto& c, const auto& x, const auto& y) { c = x & y; };
const auto bit_or = [](auto& c, const auto& x, const auto& y) { c = x | y; };
const auto bit_xor = [](auto& c, const auto& x, const auto& y) { c = x ^ y; };
const auto shift_left = [](auto& c, const auto& x, const auto&) { c = x << 100; };
const auto shift_right = [](auto& c, const auto& x, const auto&) { c = x >> 100; };

// `text` with its last digit changed: a value that differs from it in the last digit only.
std::string last_digit_changed(std::string text) {
    text.back() = text.back() == '9' ? '8' : static_cast<char>(text.back() + 1);
    return text;
}

// `length` random digits whose leading digit is at most 4: two of them add without a carry out
// of the top, so that a sum of 127 digits still fits.
std::string no_final_carry(int length, unsigned seed) {
    std::string text = random_digits(length, seed);
    text[0] = static_cast<char>('1' + (text[0] - '1') % 4);
    return text;
}

// The rows of the table: each HugeInt row beside its GMP and Boost rows, 126 digits unless named.
void register_table() {
    const std::string a = random_digits(126, 3);
    const std::string b = last_digit_changed(a);
    const std::string c = random_digits(126, 4);
    const std::string a63 = random_digits(63, 5);
    const std::string b63 = random_digits(63, 6);
    const std::string a126 = random_digits(126, 7);

    triple("read/126 digits",
           [](benchmark::State& s, auto lib) { read_text<decltype(lib)>(s, 126); });
    triple("from_chars/126 digits",
           [](benchmark::State& s, auto lib) { read_chars<decltype(lib)>(s, 126); });
    triple("write/126 digits",
           [](benchmark::State& s, auto lib) { write_text<decltype(lib)>(s, 126); });
    // What every row that makes a HugeInt pays at least: copying a whole value into c.
    triple("c=a/126 digits",
           [a](benchmark::State& s, auto lib) { arithmetic<decltype(lib)>(s, a, a, copy); });
    triple("a+b/same signs/126 digits",
           [a, c](benchmark::State& s, auto lib) { arithmetic<decltype(lib)>(s, a, c, plus); });
    // Signs mixed: a - (-c) adds magnitudes; a - c borrows through the cells.
    triple("a-b/signs mixed/126 digits", [a, c](benchmark::State& s, auto lib) {
        arithmetic<decltype(lib)>(s, a, "-" + c, minus);
    });
    triple("a-b/both positive, borrowing/126 digits",
           [a, c](benchmark::State& s, auto lib) { arithmetic<decltype(lib)>(s, a, c, minus); });
    // The compound forms, in place: the sum's rows as += and -= of b and -b in turn, the
    // product's from a copy of the first factor.
    triple("a+=b/b and -b in turn/126 digits", [a, c](benchmark::State& s, auto lib) {
        compound<decltype(lib)>(s, a, c, plus_in_place);
    });
    triple("a-=b/b and -b in turn/126 digits", [a, c](benchmark::State& s, auto lib) {
        compound<decltype(lib)>(s, a, c, minus_in_place);
    });
    triple("a*=b/from a copy/63 by 63 digits", [a63, b63](benchmark::State& s, auto lib) {
        arithmetic<decltype(lib)>(s, a63, b63, times_in_place);
    });
    triple("a<b/differing in the last digit/126 digits",
           [a, b](benchmark::State& s, auto lib) { comparison<decltype(lib)>(s, a, b, less); });
    // Products of up to 127 digits: the square of a half, a long by a middling factor, a digit.
    const std::string a100 = random_digits(100, 9);
    const std::string b27 = random_digits(27, 10);
    for (const auto& [x, y, name] : {std::array<std::string, 3>{a63, b63, "63 by 63 digits"},
                                     std::array<std::string, 3>{a100, b27, "100 by 27 digits"},
                                     std::array<std::string, 3>{a126, "7", "126 by 1 digit"}}) {
        triple("a*b/" + name, [x = x, y = y](benchmark::State& s, auto lib) {
            arithmetic<decltype(lib)>(s, x, y, times);
        });
    }
    // Division truncates toward zero in all three libraries (mpz_class's / and % are tdiv). The
    // last pair has a quotient of a few digits from a long divisor: one estimate and correction.
    const std::string d10 = random_digits(10, 8);
    const std::string a127 = random_digits(127, 14);
    const std::string d120 = random_digits(120, 15);
    for (const auto& [x, y, name] : {std::array<std::string, 3>{a126, "7", "126 by 1 digit"},
                                     std::array<std::string, 3>{a126, d10, "126 by 10 digits"},
                                     std::array<std::string, 3>{a126, a63, "126 by 63 digits"},
                                     std::array<std::string, 3>{a127, d120, "127 by 120 digits"}}) {
        triple("a/b/" + name, [x = x, y = y](benchmark::State& s, auto lib) {
            arithmetic<decltype(lib)>(s, x, y, quotient);
        });
        triple("a%b/" + name, [x = x, y = y](benchmark::State& s, auto lib) {
            arithmetic<decltype(lib)>(s, x, y, remainder);
        });
    }
    // The binary view: text in bases 16, 2, 36 and 7 both ways (Boost: hexadecimal), the 53
    // bytes of a value of 127 digits, &, |, ^ of 127-digit values of mixed signs (Boost's checked
    // integer refuses negative operands), shifts of a 96-digit value, bit_width and popcount.
    triple("to_chars/base 16/127 digits",
           [](benchmark::State& s, auto lib) { write_in_base<decltype(lib)>(s, 16); });
    triple("from_chars/base 16/127 digits",
           [](benchmark::State& s, auto lib) { read_in_base<decltype(lib)>(s, 16); });
    for (const int base : {2, 36, 7}) {
        const std::string digits = "/base " + std::to_string(base) + "/127 digits";
        gmp_and_hugeint("to_chars" + digits, [base](benchmark::State& s, auto lib) {
            write_in_base<decltype(lib)>(s, base);
        });
        gmp_and_hugeint("from_chars" + digits, [base](benchmark::State& s, auto lib) {
            read_in_base<decltype(lib)>(s, base);
        });
    }
    triple("to_bytes/53 bytes",
           [](benchmark::State& s, auto lib) { write_bytes<decltype(lib)>(s); });
    triple("from_bytes/53 bytes",
           [](benchmark::State& s, auto lib) { read_bytes<decltype(lib)>(s); });
    const std::string x127 = random_digits(127, 18);
    const std::string y127 = "-" + random_digits(127, 19);
    gmp_and_hugeint("a&b/mixed signs/127 digits", [x127, y127](benchmark::State& s, auto lib) {
        arithmetic<decltype(lib)>(s, x127, y127, bit_and);
    });
    gmp_and_hugeint("a|b/mixed signs/127 digits", [x127, y127](benchmark::State& s, auto lib) {
        arithmetic<decltype(lib)>(s, x127, y127, bit_or);
    });
    gmp_and_hugeint("a^b/mixed signs/127 digits", [x127, y127](benchmark::State& s, auto lib) {
        arithmetic<decltype(lib)>(s, x127, y127, bit_xor);
    });
    const std::string a96 = random_digits(96, 20);
    triple("a<<100/96 digits", [a96](benchmark::State& s, auto lib) {
        arithmetic<decltype(lib)>(s, a96, a96, shift_left);
    });
    triple("a>>100/96 digits", [a96](benchmark::State& s, auto lib) {
        arithmetic<decltype(lib)>(s, a96, a96, shift_right);
    });
    triple("bit_width/127 digits", [x127](benchmark::State& s, auto lib) {
        using Lib = decltype(lib);
        bit_count<Lib>(s, x127, [](const auto& x) { return width_of<Lib>(x); });
    });
    gmp_and_hugeint("popcount/127 digits", [x127](benchmark::State& s, auto lib) {
        using Lib = decltype(lib);
        bit_count<Lib>(s, x127, [](const auto& x) { return ones_of<Lib>(x); });
    });
    triple("table x=2 y=418/loop to a file",
           [](benchmark::State& s, auto lib) { table_loop<decltype(lib)>(s); });
    // The whole program, where the build has it.
    if (std::string_view(TALLOMER_PATH).empty()) return;
    const std::array<const char*, 3> programs = {TALLOMER_GMP_PATH, TALLOMER_BOOST_PATH,
                                                 TALLOMER_PATH};
    for (std::size_t i = 0; i < programs.size(); ++i) {
        benchmark::RegisterBenchmark(
            (std::string("table x=2 y=418/whole program/") + libraries[i]).c_str(), table_process,
            programs[i])
            ->UseRealTime();
    }
}

// How each cost grows: rows growth/<operation>/<digits>/<library>, for bench/plot_growth.sh.
// Multiplication takes two factors of the given length, so it stops at 63 digits (a product of
// at most 126); division divides by a number of half the length; the sums have a leading digit
// of at most 4, so that 127 digits still fit.
void register_growth() {
    for (const int length : {1, 2, 4, 8, 16, 32, 63, 64, 96, 126, 127}) {
        const std::string n = "/" + std::to_string(length);
        const std::string a = no_final_carry(length, 11);
        const std::string b = no_final_carry(length, 12);
        const std::string larger = a > b ? a : b;  // same length: text order is value order
        const std::string smaller = a > b ? b : a;
        triple("growth/add" + n,
               [a, b](benchmark::State& s, auto lib) { arithmetic<decltype(lib)>(s, a, b, plus); });
        triple("growth/subtract" + n, [larger, smaller](benchmark::State& s, auto lib) {
            arithmetic<decltype(lib)>(s, larger, smaller, minus);
        });
        triple("growth/compare" + n, [a](benchmark::State& s, auto lib) {
            comparison<decltype(lib)>(s, a, last_digit_changed(a), less);
        });
        if (2 * length <= 127) {
            triple("growth/multiply" + n, [a, b](benchmark::State& s, auto lib) {
                arithmetic<decltype(lib)>(s, a, b, times);
            });
        }
        // Division of `length` digits by half as many (at least one).
        const std::string half = random_digits(std::max(1, length / 2), 13);
        triple("growth/divide" + n, [a, half](benchmark::State& s, auto lib) {
            arithmetic<decltype(lib)>(s, a, half, quotient);
        });
        triple("growth/read" + n,
               [length](benchmark::State& s, auto lib) { read_text<decltype(lib)>(s, length); });
        triple("growth/write" + n,
               [length](benchmark::State& s, auto lib) { write_text<decltype(lib)>(s, length); });
    }
}

// ---- Modular arithmetic and primes ----------------------------------------------------------
// Boost's fixed checked type has no powm, primality test, inverse or extended gcd; its rows here
// are Boost's arbitrary-precision cpp_int (powm and miller_rabin_test of Boost.Multiprecision,
// mod_inverse and extended_euclidean of Boost.Integer), as the row names say. Boost has no
// Jacobi symbol: that row is skipped.
using BoostInt = boost::multiprecision::cpp_int;

// The value of each library for decimal text: Boost's cpp_int for the Boost rows.
template <typename Lib>
auto modular_number(const std::string& text) {
    if constexpr (std::is_same_v<Lib, Boost>) {
        return BoostInt(text);
    } else {
        return Lib::from(text);
    }
}

// r = op(x, y, z) on each library's values, with r living outside the loop.
template <typename Lib, typename Op>
void modular(benchmark::State& state, const std::string& x_text, const std::string& y_text,
             const std::string& z_text, Op op) {
    const auto x = modular_number<Lib>(x_text);
    const auto y = modular_number<Lib>(y_text);
    const auto z = modular_number<Lib>(z_text);
    decltype(op(x, y, z)) r{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
        benchmark::DoNotOptimize(z);
        r = op(x, y, z);
        benchmark::DoNotOptimize(r);
    }
}

// The operations, each for the three kinds of value.
const auto power_mod = [](const auto& b, const auto& e, const auto& m) {
    using T = std::decay_t<decltype(b)>;
    if constexpr (std::is_same_v<T, mpz_class>) {
        mpz_class r;
        mpz_powm(r.get_mpz_t(), b.get_mpz_t(), e.get_mpz_t(), m.get_mpz_t());
        return r;
    } else if constexpr (std::is_same_v<T, BoostInt>) {
        return BoostInt(boost::multiprecision::powm(b, e, m));
    } else {
        return hugeint::powm(b, e, m);
    }
};
const auto product_mod = [](const auto& a, const auto& b, const auto& m) {
    using T = std::decay_t<decltype(a)>;
    if constexpr (std::is_same_v<T, HugeInt>) {
        return hugeint::mulmod(a, b, m);
    } else {
        return T(a * b % m);
    }
};
const auto probably_prime = [](const auto& n, const auto&, const auto&) {
    using T = std::decay_t<decltype(n)>;
    if constexpr (std::is_same_v<T, mpz_class>) {
        return mpz_probab_prime_p(n.get_mpz_t(), 25) != 0;
    } else if constexpr (std::is_same_v<T, BoostInt>) {
        return boost::multiprecision::miller_rabin_test(n, 25);
    } else {
        return hugeint::is_prime(n);
    }
};
const auto inverse_mod = [](const auto& a, const auto& m, const auto&) {
    using T = std::decay_t<decltype(a)>;
    if constexpr (std::is_same_v<T, mpz_class>) {
        mpz_class r;
        mpz_invert(r.get_mpz_t(), a.get_mpz_t(), m.get_mpz_t());
        return r;
    } else if constexpr (std::is_same_v<T, BoostInt>) {
        return boost::integer::mod_inverse(a, m);
    } else {
        return hugeint::invert(a, m);
    }
};
// The cofactor s of a alone, as GMP gives it for a null t; g, s and t for the others.
const auto cofactors = [](const auto& a, const auto& b, const auto&) {
    using T = std::decay_t<decltype(a)>;
    if constexpr (std::is_same_v<T, mpz_class>) {
        std::array<mpz_class, 3> r;
        mpz_gcdext(r[0].get_mpz_t(), r[1].get_mpz_t(), r[2].get_mpz_t(), a.get_mpz_t(),
                   b.get_mpz_t());
        return r;
    } else if constexpr (std::is_same_v<T, BoostInt>) {
        const auto r = boost::integer::extended_euclidean(a, b);
        return std::array<BoostInt, 3>{r.gcd, r.x, r.y};
    } else {
        const auto [g, s, t] = hugeint::gcdext(a, b);
        return std::array<HugeInt, 3>{g, s, t};
    }
};
const auto jacobi_symbol = [](const auto& a, const auto& n, const auto&) {
    using T = std::decay_t<decltype(a)>;
    if constexpr (std::is_same_v<T, mpz_class>) {
        return mpz_jacobi(a.get_mpz_t(), n.get_mpz_t());
    } else if constexpr (std::is_same_v<T, HugeInt>) {
        return hugeint::jacobi(a, n);
    } else {
        return 0;  // skipped
    }
};

// `length` random digits ending in 1, 3, 7 or 9: a number prime to 10.
std::string prime_to_ten(int length, unsigned seed) {
    std::string text = random_digits(length, seed);
    text.back() = "1379"[static_cast<unsigned char>(text.back()) % 4];
    return text;
}

// The rows: 127-digit operands unless named; the moduli odd and prime to 5 (Montgomery's form)
// but one even, and the products of two primes GMP's next primes after random numbers.
void register_number_theory_modular() {
    const std::string base = random_digits(127, 21);
    const std::string exponent = random_digits(127, 22);
    const std::string modulus = prime_to_ten(127, 23);
    std::string even = modulus;
    even.back() = '8';
    const std::string base63 = random_digits(63, 24);
    const std::string modulus63 = prime_to_ten(63, 25);
    const std::string largest_prime =
        mpz_class(mpz_class(to_string(std::numeric_limits<HugeInt>::max())) - 70).get_str();
    mpz_class p;
    mpz_class q;
    mpz_nextprime(p.get_mpz_t(), mpz_class(random_digits(63, 26)).get_mpz_t());
    mpz_nextprime(q.get_mpz_t(), mpz_class(random_digits(64, 27)).get_mpz_t());
    const std::string semiprime = mpz_class(p * q).get_str();
    const auto row = [](const std::string& name, std::string x, std::string y, std::string z,
                        auto op, bool boost_has_it = true) {
        triple(name, [=](benchmark::State& s, auto lib) {
            if (!boost_has_it && std::is_same_v<decltype(lib), Boost>) {
                s.SkipWithError("Boost has no such operation");
                return;
            }
            modular<decltype(lib)>(s, x, y, z, op);
        });
    };
    row("powm/127-digit base, exponent and modulus (Boost: cpp_int)", base, exponent, modulus,
        power_mod);
    row("powm/63-digit base and modulus, 127-digit exponent (Boost: cpp_int)", base63, exponent,
        modulus63, power_mod);
    row("powm/127 digits, even modulus (Boost: cpp_int)", base, exponent, even, power_mod);
    row("mulmod/127 digits (Boost: cpp_int)", base, exponent, modulus, product_mod);
    row("is_prime/10^127 - 71, GMP 25 reps (Boost: cpp_int miller_rabin_test 25)", largest_prime,
        "1", "1", probably_prime);
    row("is_prime/127-digit product of two primes (Boost: cpp_int miller_rabin_test 25)", semiprime,
        "1", "1", probably_prime);
    row("invert/127 digits (Boost: cpp_int mod_inverse)", base, modulus, "1", inverse_mod);
    row("gcdext/127 digits (Boost: cpp_int extended_euclidean)", base, modulus, "1", cofactors);
    row("jacobi/127 digits", base, modulus, "1", jacobi_symbol, false);
}

// ---- Rounded division, factorial and binomial, roots ----------------------------------------

// A library's results of one operation with two results: GMP's and Boost's into a pair of
// numbers, HugeInt's into a HugeIntDiv or HugeIntRoot, each an object outside the loop.
template <typename Lib, typename Both>
using Results = std::conditional_t<std::is_same_v<Lib, Huge>, Both,
                                   std::pair<typename Lib::Number, typename Lib::Number>>;

// out = op(a, b) for each library, with out an object that outlives the loop.
template <typename Lib, typename Out, typename Op>
void two_operands(benchmark::State& state, const std::string& a_text, const std::string& b_text,
                  Op op) {
    const typename Lib::Number a = Lib::from(a_text);
    const typename Lib::Number b = Lib::from(b_text);
    Out out;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        op(out, a, b);
        benchmark::DoNotOptimize(out);
    }
}

// Rounded division in each library. GMP has each rounding (the Euclidean one as floor or ceiling
// by the divisor's sign, as mpz_mod does it); Boost divides truncating, and the rows put its
// result right as a user would: one away from zero where the remainder is not 0 and its sign
// says so.
struct FloorDivision {
    void operator()(std::pair<mpz_class, mpz_class>& out, const mpz_class& a,
                    const mpz_class& b) const {
        mpz_fdiv_qr(out.first.get_mpz_t(), out.second.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    }
    void operator()(std::pair<BoostFixed, BoostFixed>& out, const BoostFixed& a,
                    const BoostFixed& b) const {
        divide_qr(a, b, out.first, out.second);
        if (out.second != 0 && (out.second < 0) != (b < 0)) {
            --out.first;
            out.second += b;
        }
    }
    void operator()(hugeint::HugeIntDiv& out, const HugeInt& a, const HugeInt& b) const {
        out = hugeint::div_floor(a, b);
    }
};
struct CeilingDivision {
    void operator()(std::pair<mpz_class, mpz_class>& out, const mpz_class& a,
                    const mpz_class& b) const {
        mpz_cdiv_qr(out.first.get_mpz_t(), out.second.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    }
    void operator()(std::pair<BoostFixed, BoostFixed>& out, const BoostFixed& a,
                    const BoostFixed& b) const {
        divide_qr(a, b, out.first, out.second);
        if (out.second != 0 && (out.second < 0) == (b < 0)) {
            ++out.first;
            out.second -= b;
        }
    }
    void operator()(hugeint::HugeIntDiv& out, const HugeInt& a, const HugeInt& b) const {
        out = hugeint::div_ceil(a, b);
    }
};
struct EuclideanDivision {
    void operator()(std::pair<mpz_class, mpz_class>& out, const mpz_class& a,
                    const mpz_class& b) const {
        if (sgn(b) > 0) {
            mpz_fdiv_qr(out.first.get_mpz_t(), out.second.get_mpz_t(), a.get_mpz_t(),
                        b.get_mpz_t());
        } else {
            mpz_cdiv_qr(out.first.get_mpz_t(), out.second.get_mpz_t(), a.get_mpz_t(),
                        b.get_mpz_t());
        }
    }
    void operator()(std::pair<BoostFixed, BoostFixed>& out, const BoostFixed& a,
                    const BoostFixed& b) const {
        divide_qr(a, b, out.first, out.second);
        if (out.second < 0) {
            out.first += b < 0 ? 1 : -1;
            out.second += abs(b);
        }
    }
    void operator()(hugeint::HugeIntDiv& out, const HugeInt& a, const HugeInt& b) const {
        out = hugeint::div_euclid(a, b);
    }
};
// The remainder alone, in [0, |m|).
const auto modulo = [](auto& c, const auto& a, const auto& m) {
    using Number = std::decay_t<decltype(c)>;
    if constexpr (std::is_same_v<Number, mpz_class>) {
        mpz_mod(c.get_mpz_t(), a.get_mpz_t(), m.get_mpz_t());
    } else if constexpr (std::is_same_v<Number, BoostFixed>) {
        c = a % m;
        if (c < 0) c += abs(m);
    } else {
        c = hugeint::mod(a, m);
    }
};

// c = op(x) for each library, c outside the loop; `what` names the operation a library lacks,
// whose row then skips with that message.
template <typename Lib, typename Op>
void one_operand(benchmark::State& state, const std::string& x_text, Op op) {
    const typename Lib::Number x = Lib::from(x_text);
    typename Lib::Number c;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        op(c, x);
        benchmark::DoNotOptimize(c);
    }
}

// The rows of the functions beside division and the roots. Boost.Multiprecision has no factorial
// or binomial of an integer type (boost::math's are for floating point) and no k-th root or test
// for squares, so those Boost rows skip; it has the integer square root, with and without the
// remainder. The factorial and binomial take their argument from a volatile, so that nothing is
// worked out at compile time.
void register_rounding_roots() {
    const std::string a = "-" + random_digits(127, 21);
    const std::string b = random_digits(63, 22);
    triple("div_floor/127 by 63 digits, negative dividend", [a, b](benchmark::State& s, auto lib) {
        using Lib = decltype(lib);
        two_operands<Lib, Results<Lib, hugeint::HugeIntDiv>>(s, a, b, FloorDivision());
    });
    triple("div_ceil/127 by 63 digits, positive", [a, b](benchmark::State& s, auto lib) {
        using Lib = decltype(lib);
        two_operands<Lib, Results<Lib, hugeint::HugeIntDiv>>(s, a.substr(1), b, CeilingDivision());
    });
    triple("div_euclid/127 by 63 digits, negative dividend", [a, b](benchmark::State& s, auto lib) {
        using Lib = decltype(lib);
        two_operands<Lib, Results<Lib, hugeint::HugeIntDiv>>(s, a, b, EuclideanDivision());
    });
    triple("mod/127 by 63 digits, negative dividend", [a, b](benchmark::State& s, auto lib) {
        using Lib = decltype(lib);
        two_operands<Lib, typename Lib::Number>(s, a, b, modulo);
    });

    static volatile unsigned long small_arguments[] = {84, 426, 213};
    triple("factorial/84", [](benchmark::State& s, auto lib) {
        using Lib = decltype(lib);
        if constexpr (std::is_same_v<Lib, Boost>) {
            s.SkipWithError("Boost.Multiprecision has no factorial of an integer");
        } else {
            one_operand<Lib>(s, "1", [](auto& c, const auto&) {
                if constexpr (std::is_same_v<Lib, Gmp>) {
                    mpz_fac_ui(c.get_mpz_t(), small_arguments[0]);
                } else {
                    c = hugeint::factorial(small_arguments[0]);
                }
            });
        }
    });
    triple("binomial/426 choose 213", [](benchmark::State& s, auto lib) {
        using Lib = decltype(lib);
        if constexpr (std::is_same_v<Lib, Boost>) {
            s.SkipWithError("Boost.Multiprecision has no binomial of an integer");
        } else {
            one_operand<Lib>(s, "1", [](auto& c, const auto&) {
                if constexpr (std::is_same_v<Lib, Gmp>) {
                    mpz_bin_uiui(c.get_mpz_t(), small_arguments[1], small_arguments[2]);
                } else {
                    c = hugeint::binomial(HugeInt(small_arguments[1]), small_arguments[2]);
                }
            });
        }
    });

    const std::string x = random_digits(127, 23);
    triple("isqrt/127 digits", [x](benchmark::State& s, auto lib) {
        using Lib = decltype(lib);
        one_operand<Lib>(s, x, [](auto& c, const auto& v) {
            if constexpr (std::is_same_v<Lib, Gmp>) {
                mpz_sqrt(c.get_mpz_t(), v.get_mpz_t());
            } else if constexpr (std::is_same_v<Lib, Boost>) {
                c = sqrt(v);  // Boost's integer square root
            } else {
                c = isqrt(v);
            }
        });
    });
    triple("isqrtrem/127 digits", [x](benchmark::State& s, auto lib) {
        using Lib = decltype(lib);
        two_operands<Lib, Results<Lib, hugeint::HugeIntRoot>>(
            s, x, "1", [](auto& out, const auto& v, const auto&) {
                if constexpr (std::is_same_v<Lib, Gmp>) {
                    mpz_sqrtrem(out.first.get_mpz_t(), out.second.get_mpz_t(), v.get_mpz_t());
                } else if constexpr (std::is_same_v<Lib, Boost>) {
                    out.first = sqrt(v, out.second);
                } else {
                    out = hugeint::isqrtrem(v);
                }
            });
    });
    triple("iroot/127 digits, cube root", [x](benchmark::State& s, auto lib) {
        using Lib = decltype(lib);
        if constexpr (std::is_same_v<Lib, Boost>) {
            s.SkipWithError("Boost.Multiprecision has no integer k-th root");
        } else {
            one_operand<Lib>(s, x, [](auto& c, const auto& v) {
                if constexpr (std::is_same_v<Lib, Gmp>) {
                    mpz_root(c.get_mpz_t(), v.get_mpz_t(), 3);
                } else {
                    c = hugeint::iroot(v, 3);
                }
            });
        }
    });
    // A square of 126 digits: past the residue tests, to the root and its square.
    const std::string half = random_digits(63, 24);
    const std::string square = mpz_class(mpz_class(half) * mpz_class(half)).get_str();
    triple("is_perfect_square/126 digits, a square", [square](benchmark::State& s, auto lib) {
        using Lib = decltype(lib);
        if constexpr (std::is_same_v<Lib, Boost>) {
            s.SkipWithError("Boost.Multiprecision has no test for squares");
        } else {
            const typename Lib::Number v = Lib::from(square);
            for (auto _ : s) {
                benchmark::DoNotOptimize(v);
                bool yes = false;
                if constexpr (std::is_same_v<Lib, Gmp>) {
                    yes = mpz_perfect_square_p(v.get_mpz_t()) != 0;
                } else {
                    yes = hugeint::is_perfect_square(v);
                }
                benchmark::DoNotOptimize(yes);
            }
        }
    });
}

// The console report, every row with its time as a multiple of its GMP row's ("x_GMP") and of
// its Boost row's ("x_Boost"). A row is held back until the other two of its measurement have
// run (or the run ends), so that each row can show both; with
// --benchmark_enable_random_interleaving the rows are reported in the order they complete.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const Tagged row = tagged(run.benchmark_name());
            if (row.library < libraries.size()) {
                times_[row.key][row.library] = run.GetAdjustedRealTime();
            }
        }
        held_.insert(held_.end(), runs.begin(), runs.end());
        report_held(false);
    }

    void Finalize() override {
        report_held(true);
        ConsoleReporter::Finalize();
    }

private:
    // A row's name without its library, and the library's index (libraries.size() for none).
    struct Tagged {
        std::string key;
        std::size_t library;
    };
    static Tagged tagged(const std::string& name) {
        for (std::size_t i = 0; i < libraries.size(); ++i) {
            const std::string tag = std::string("/") + libraries[i];
            for (auto at = name.find(tag); at != std::string::npos; at = name.find(tag, at + 1)) {
                const auto end = at + tag.size();
                // The tag is followed by the end, "/real_time" or an aggregate's "_median".
                if (end == name.size() || name[end] == '/' || name[end] == '_') {
                    return {name.substr(0, at) + name.substr(end), i};
                }
            }
        }
        return {name, libraries.size()};
    }

    // Reports the held rows whose measurement is complete, or all of them.
    void report_held(bool all) {
        // The two peers whose times the ratios are taken to, and the counters that show them.
        static const std::array<std::pair<std::size_t, const char*>, 2> peers = {
            {{0, "x_GMP"}, {1, "x_Boost"}}};
        std::vector<Run> ready;
        std::vector<Run> waiting;
        for (Run& run : held_) {
            const Tagged row = tagged(run.benchmark_name());
            const auto row_times = times_.find(row.key);
            const bool tagged_row = row.library < libraries.size() && row_times != times_.end();
            if (tagged_row && !all &&
                !std::all_of(row_times->second.begin(), row_times->second.end(),
                             [](double time) { return time > 0; })) {
                waiting.push_back(run);
                continue;
            }
            // With --benchmark_repetitions, a ratio of spreads would mean nothing.
            const bool spread = run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean" &&
                                run.aggregate_name != "median";
            for (const auto& [peer, counter] : peers) {
                const double peer_time = tagged_row ? row_times->second[peer] : 0;
                if (!spread && peer_time > 0) {
                    run.counters[counter] =
                        benchmark::Counter(run.GetAdjustedRealTime() / peer_time);
                }
            }
            ready.push_back(run);
        }
        if (!ready.empty()) ConsoleReporter::ReportRuns(ready);
        held_ = std::move(waiting);
    }

    std::vector<Run> held_;
    // Each library's time, by the name of the row without the library.
    std::map<std::string, std::array<double, libraries.size()>> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The table jobs write their files in a directory of their own.
    char dir[] = "/tmp/hugeint-bench-XXXXXX";
    if (mkdtemp(dir) == nullptr || chdir(dir) != 0) return 1;
    register_table();
    register_growth();
    register_number_theory_modular();
    register_rounding_roots();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return rmdir(dir) == 0 ? 0 : 1;
}
