// HugeInt beside GMP: each operation is measured on the same values for both, in the same run,
// and every HugeInt row carries its time as a multiple of GMP's ("x_GMP").
//
// Rows come in pairs named <operation>/<case>/GMP and <operation>/<case>/HugeInt; the GMP row
// runs first. The table job is measured twice: as the loop that writes x = 2, y = 418 to a file,
// and as the whole console program driven through a pipe, beside the same program built on GMP.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <gmpxx.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "hugeint.h"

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

// a op b for a, b of the given lengths and signs.
template <typename Lib, typename Op>
void binary(benchmark::State& state, const std::string& a_text, const std::string& b_text, Op op) {
    const typename Lib::Number a = Lib::from(a_text);
    const typename Lib::Number b = Lib::from(b_text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(op(a, b));
    }
}

// The powers table for x = 2, y = 418 written to a file, as the power calculator writes it.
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

// The operations, each giving a value of its operands' type (a GMP expression is evaluated).
const auto plus = [](const auto& x, const auto& y) { return std::decay_t<decltype(x)>(x + y); };
const auto minus = [](const auto& x, const auto& y) { return std::decay_t<decltype(x)>(x - y); };
const auto times = [](const auto& x, const auto& y) { return std::decay_t<decltype(x)>(x * y); };
const auto less = [](const auto& x, const auto& y) { return x < y; };

void register_all() {
    for (const int length : {10, 63, 126}) {
        const std::string digits = std::to_string(length) + " digits";
        const std::string a = random_digits(length, 3);
        std::string b = a;  // differs from a in the last digit only
        b.back() = b.back() == '9' ? '8' : static_cast<char>(b.back() + 1);
        const std::string c = random_digits(length, 4);

        pair("read/" + digits,
             [length](benchmark::State& s, auto lib) { read_text<decltype(lib)>(s, length); });
        pair("write/" + digits,
             [length](benchmark::State& s, auto lib) { write_text<decltype(lib)>(s, length); });
        pair("a+b/" + digits,
             [a, c](benchmark::State& s, auto lib) { binary<decltype(lib)>(s, a, c, plus); });
        // Signs mixed: a - (-c) adds magnitudes; a - c borrows through the cells.
        pair("a-b mixed signs/" + digits, [a, c](benchmark::State& s, auto lib) {
            binary<decltype(lib)>(s, a, "-" + c, minus);
        });
        pair("a-b borrowing/" + digits,
             [a, c](benchmark::State& s, auto lib) { binary<decltype(lib)>(s, a, c, minus); });
        pair("a<b last digit/" + digits,
             [a, b](benchmark::State& s, auto lib) { binary<decltype(lib)>(s, a, b, less); });
    }
    const std::string a63 = random_digits(63, 5);
    const std::string b63 = random_digits(63, 6);
    const std::string a126 = random_digits(126, 7);
    pair("a*b/63 by 63 digits",
         [a63, b63](benchmark::State& s, auto lib) { binary<decltype(lib)>(s, a63, b63, times); });
    pair("a*b/126 by 1 digit",
         [a126](benchmark::State& s, auto lib) { binary<decltype(lib)>(s, a126, "7", times); });
    pair("table x=2 y=418/loop to a file",
         [](benchmark::State& s, auto lib) { table_loop<decltype(lib)>(s); });
    benchmark::RegisterBenchmark("table x=2 y=418/whole program/GMP", table_process,
                                 TALLOMER_GMP_PATH)
        ->UseRealTime();
    benchmark::RegisterBenchmark("table x=2 y=418/whole program/HugeInt", table_process,
                                 TALLOMER_PATH)
        ->UseRealTime();
}

// The console report, with each HugeInt row's time as a multiple of its GMP row's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> with_ratio = runs;
        for (Run& run : with_ratio) {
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
    register_all();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return rmdir(dir) == 0 ? 0 : 1;
}
