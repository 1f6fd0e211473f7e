// HugeInt beside GMP: each operation is measured on the same values for both, in the same run,
// and every HugeInt row carries its time as a multiple of GMP's ("x_GMP").
//
// Rows come in pairs named <operation>/<case>/GMP and <operation>/<case>/HugeInt; the GMP row
// runs first. Each operation assigns its result to an object that outlives the loop, as user code
// does. The table job is measured twice: as the loop that writes x = 2, y = 418 to a file, and as
// the whole console program driven through a pipe, beside the same program built on GMP. The
// growth/ rows measure each operation from 1 to 127 digits; run with
// --benchmark_filter=growth/ --benchmark_out=FILE --benchmark_out_format=json and give FILE to
// bench/plot_growth.sh for the plot.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <gmpxx.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <hugeint.h>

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

// The two libraries, as the benchmarks use them.
struct Gmp {
    using Number = mpz_class;
    static Number from(const std::string& text) { return Number(text); }
};
struct Huge {
    using Number = HugeInt;
    static Number from(const std::string& text) { return to_hugeint(text); }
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

// Text in memory to a number: GMP's mpz_set_str beside from_chars.
template <typename Lib>
// cppcheck-suppress constParameter
void parse_text(benchmark::State& state, int length) {
    const std::string text = random_digits(length, 1);
    typename Lib::Number v;
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        if constexpr (std::is_same_v<Lib, Gmp>) {
            mpz_set_str(v.get_mpz_t(), text.c_str(), 10);
        } else {
            from_chars(text.data(), text.data() + text.size(), v);
        }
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
// GMP's mpz_class then reuses its limbs; HugeInt builds the result and copies it into c.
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

// Registers the GMP row and then the HugeInt row of one measurement.
template <typename Fn>
void pair(const std::string& name, Fn fn) {
    benchmark::RegisterBenchmark((name + "/GMP").c_str(),
                                 [fn](benchmark::State& s) { fn(s, Gmp()); });
    benchmark::RegisterBenchmark((name + "/HugeInt").c_str(),
                                 [fn](benchmark::State& s) { fn(s, Huge()); });
}

// The operations.
const auto copy = [](auto& c, const auto& x, const auto&) { c = x; };
const auto plus = [](auto& c, const auto& x, const auto& y) { c = x + y; };
const auto minus = [](auto& c, const auto& x, const auto& y) { c = x - y; };
const auto times = [](auto& c, const auto& x, const auto& y) { c = x * y; };
const auto quotient = [](auto& c, const auto& x, const auto& y) { c = x / y; };
const auto remainder = [](auto& c, const auto& x, const auto& y) { c = x % y; };
const auto less = [](const auto& x, const auto& y) { return x < y ? 1 : 0; };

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

// The rows of the table: each HugeInt row beside its GMP row, 126 digits unless named.
void register_table() {
    const std::string a = random_digits(126, 3);
    const std::string b = last_digit_changed(a);
    const std::string c = random_digits(126, 4);
    const std::string a63 = random_digits(63, 5);
    const std::string b63 = random_digits(63, 6);
    const std::string a126 = random_digits(126, 7);

    pair("read/126 digits",
         [](benchmark::State& s, auto lib) { read_text<decltype(lib)>(s, 126); });
    pair("from_chars/126 digits",
         [](benchmark::State& s, auto lib) { parse_text<decltype(lib)>(s, 126); });
    pair("write/126 digits",
         [](benchmark::State& s, auto lib) { write_text<decltype(lib)>(s, 126); });
    // What every row that makes a HugeInt pays at least: copying a whole value into c.
    pair("c=a/126 digits",
         [a](benchmark::State& s, auto lib) { arithmetic<decltype(lib)>(s, a, a, copy); });
    pair("a+b/same signs/126 digits",
         [a, c](benchmark::State& s, auto lib) { arithmetic<decltype(lib)>(s, a, c, plus); });
    // Signs mixed: a - (-c) adds magnitudes; a - c borrows through the cells.
    pair("a-b/signs mixed/126 digits", [a, c](benchmark::State& s, auto lib) {
        arithmetic<decltype(lib)>(s, a, "-" + c, minus);
    });
    pair("a-b/both positive, borrowing/126 digits",
         [a, c](benchmark::State& s, auto lib) { arithmetic<decltype(lib)>(s, a, c, minus); });
    pair("a<b/differing in the last digit/126 digits",
         [a, b](benchmark::State& s, auto lib) { comparison<decltype(lib)>(s, a, b, less); });
    pair("a*b/63 by 63 digits", [a63, b63](benchmark::State& s, auto lib) {
        arithmetic<decltype(lib)>(s, a63, b63, times);
    });
    pair("a*b/126 by 1 digit",
         [a126](benchmark::State& s, auto lib) { arithmetic<decltype(lib)>(s, a126, "7", times); });
    // Division truncates toward zero in both libraries (mpz_class's / and % are tdiv).
    const std::string d10 = random_digits(10, 8);
    for (const auto& [divisor, name] : {std::pair<std::string, std::string>{"7", "1 digit"},
                                        {d10, "10 digits"},
                                        {a63, "63 digits"}}) {
        pair("a/b/126 by " + name, [a126, divisor = divisor](benchmark::State& s, auto lib) {
            arithmetic<decltype(lib)>(s, a126, divisor, quotient);
        });
        pair("a%b/126 by " + name, [a126, divisor = divisor](benchmark::State& s, auto lib) {
            arithmetic<decltype(lib)>(s, a126, divisor, remainder);
        });
    }
    pair("table x=2 y=418/loop to a file",
         [](benchmark::State& s, auto lib) { table_loop<decltype(lib)>(s); });
    benchmark::RegisterBenchmark("table x=2 y=418/whole program/GMP", table_process,
                                 TALLOMER_GMP_PATH)
        ->UseRealTime();
    benchmark::RegisterBenchmark("table x=2 y=418/whole program/HugeInt", table_process,
                                 TALLOMER_PATH)
        ->UseRealTime();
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
        pair("growth/add" + n,
             [a, b](benchmark::State& s, auto lib) { arithmetic<decltype(lib)>(s, a, b, plus); });
        pair("growth/subtract" + n, [larger, smaller](benchmark::State& s, auto lib) {
            arithmetic<decltype(lib)>(s, larger, smaller, minus);
        });
        pair("growth/compare" + n, [a](benchmark::State& s, auto lib) {
            comparison<decltype(lib)>(s, a, last_digit_changed(a), less);
        });
        if (2 * length <= 127) {
            pair("growth/multiply" + n, [a, b](benchmark::State& s, auto lib) {
                arithmetic<decltype(lib)>(s, a, b, times);
            });
        }
        // Division of `length` digits by half as many (at least one).
        const std::string half = random_digits(std::max(1, length / 2), 13);
        pair("growth/divide" + n, [a, half](benchmark::State& s, auto lib) {
            arithmetic<decltype(lib)>(s, a, half, quotient);
        });
        pair("growth/read" + n,
             [length](benchmark::State& s, auto lib) { read_text<decltype(lib)>(s, length); });
        pair("growth/write" + n,
             [length](benchmark::State& s, auto lib) { write_text<decltype(lib)>(s, length); });
    }
}

// The console report, with each HugeInt row's time as a multiple of its GMP row's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> with_ratio = runs;
        for (Run& run : with_ratio) {
            // With --benchmark_repetitions, a ratio of spreads would mean nothing.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean" &&
                run.aggregate_name != "median") {
                continue;
            }
            const std::string name = run.benchmark_name();
            const double time = run.GetAdjustedRealTime();
            const auto gmp_at = name.find("/GMP");
            const auto huge_at = name.find("/HugeInt");
            if (gmp_at != std::string::npos) {
                gmp_time_[name.substr(0, gmp_at) + name.substr(gmp_at + 4)] = time;
                run.counters["x_GMP"] = benchmark::Counter(1);
            } else if (huge_at != std::string::npos) {
                const auto gmp = gmp_time_.find(name.substr(0, huge_at) + name.substr(huge_at + 8));
                if (gmp != gmp_time_.end() && gmp->second > 0) {
                    run.counters["x_GMP"] = benchmark::Counter(time / gmp->second);
                }
            }
        }
        ConsoleReporter::ReportRuns(with_ratio);
    }

private:
    std::map<std::string, double> gmp_time_;  // by name without "/GMP"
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
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return rmdir(dir) == 0 ? 0 : 1;
}
