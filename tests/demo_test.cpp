// End-to-end tests: the built program, run with piped standard input in a fresh directory; its
// whole standard output and "powers.dat" are compared byte for byte.

#include <fcntl.h>
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "hugeint_access.h"
#include "screens.h"

namespace {

namespace fs = std::filesystem;

const std::string arith_screen =
    "\nArithmetic Operators Demonstration\nEnter value of a: Enter value of b: ";
const std::string relation_screen =
    "\nRelationship Operators Demonstration\nEnter value of a: Enter value of b: ";
const std::string powers_screen =
    "\nPower Calculator\nCalculate x^y with complete accuracy!\n\nEnter x: Enter y: ";
const std::string saved = "Powers were saved to file 'powers.dat'\n\n";
const std::string not_saved = "Could not write file 'powers.dat'\n\n";
const std::string bad_int =
    "x and y must be whole numbers from -2147483648 to 2147483647; no table was written.\n\n";

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The table the power calculator writes for x^1 .. x^last.
std::string table(int x, int last) {
    std::string text = "Powers of " + std::to_string(x) + "\n\n";
    mpz_class power = 1;
    for (int j = 1; j <= last; ++j) {
        power *= x;
        text += std::to_string(j) + ":\t" + power.get_str() + "\n";
    }
    return text;
}

class Demo : public ::testing::Test {
protected:
    // A program that quits early must not stop the test that writes to it.
    static void SetUpTestSuite() { ASSERT_NE(signal(SIGPIPE, SIG_IGN), SIG_ERR); }

    void SetUp() override {
        char name[] = "/tmp/tallomer-test-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root_ = name;
        fs::create_directory(work());
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // The directory the program runs in.
    fs::path work() const { return root_ / "work"; }
    std::string powers_file() const { return read_file(work() / "powers.dat"); }

    // How the program is started, beside its input.
    struct Launch {
        std::vector<std::string> args;
        fs::path out;                          // standard output; by default a file of the test
        rlim_t file_limit = RLIM_INFINITY;     // the largest file it may write, in bytes
        std::function<void(pid_t)> meanwhile;  // called once it runs; it still ends by itself
        std::chrono::seconds time_limit{60};
    };
    struct Finished {
        int status = -1;  // as waitpid gives it
        std::string out;  // empty where standard output was not a file of the test
        std::string err;
    };

    // Runs the program with `input` piped to its standard input.
    Finished launch(const std::string& input, const Launch& how) {
        const fs::path out = how.out.empty() ? root_ / "stdout" : how.out;
        std::vector<char*> argv(how.args.size() + 2, nullptr);  // the path, the args, a null
        argv[0] = const_cast<char*>(TALLOMER_PATH);
        std::transform(how.args.begin(), how.args.end(), argv.begin() + 1,
                       [](const std::string& arg) { return const_cast<char*>(arg.c_str()); });
        int pipe_fds[2];
        if (pipe(pipe_fds) != 0) {
            ADD_FAILURE() << "no pipe";
            return {};
        }
        const pid_t pid = fork();
        if (pid == 0) {
            const int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int err = open((root_ / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (out_fd < 0 || err < 0 || dup2(pipe_fds[0], 0) < 0 || dup2(out_fd, 1) < 0 ||
                dup2(err, 2) < 0 || chdir(work().c_str()) != 0) {
                _exit(127);
            }
            close(pipe_fds[0]);
            close(pipe_fds[1]);
            // SIGINT as a shell gives it, even where the tests run with it ignored; a write past
            // the file limit fails instead of raising SIGXFSZ.
            const rlimit limit{how.file_limit, how.file_limit};
            if (signal(SIGINT, SIG_DFL) == SIG_ERR || signal(SIGXFSZ, SIG_IGN) == SIG_ERR ||
                setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                _exit(127);
            }
            execv(TALLOMER_PATH, argv.data());
            _exit(127);
        }
        close(pipe_fds[0]);

        // The program may quit before it has read everything; what it leaves unread is dropped.
        std::thread writer([fd = pipe_fds[1], &input] {
            std::size_t done = 0;
            while (done < input.size()) {
                const ssize_t n = write(fd, input.data() + done, input.size() - done);
                if (n <= 0) break;
                done += static_cast<std::size_t>(n);
            }
            close(fd);
        });
        if (how.meanwhile) how.meanwhile(pid);

        Finished finished;
        const auto deadline = std::chrono::steady_clock::now() + how.time_limit;
        while (waitpid(pid, &finished.status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &finished.status, 0);
                ADD_FAILURE() << "the program did not end";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        writer.join();
        if (how.out.empty()) finished.out = read_file(out);
        finished.err = read_file(root_ / "stderr");
        return finished;
    }

    // Runs the program with `input` piped to its standard input; returns its standard output and
    // checks that it ended by itself, within the time limit, with status 0 and nothing on its
    // standard error (where a sanitizer would report).
    std::string run(const std::string& input) {
        const Finished finished = launch(input, {});
        EXPECT_TRUE(WIFEXITED(finished.status) && WEXITSTATUS(finished.status) == 0)
            << "status " << finished.status;
        EXPECT_EQ(finished.err, "") << "standard error of the program";
        return finished.out;
    }

    fs::path root_;
};

TEST_F(Demo, QuitAtOnce) { EXPECT_EQ(run("4\n"), menu); }

TEST_F(Demo, OtherNumbersShowTheMenuAgain) {
    EXPECT_EQ(run("7\n0\n-1\n 5 \n4\n"), menu + menu + menu + menu + menu);
}

TEST_F(Demo, TextThatIsNoNumberIsDroppedWithItsLine) {
    EXPECT_EQ(run("abc 4\n99999999999\n-99999999999 4\n4\n"), menu + menu + menu + menu);
}

TEST_F(Demo, EndOfInputEndsTheProgram) {
    EXPECT_EQ(run(""), menu);
    EXPECT_EQ(run("7"), menu + menu);
    EXPECT_EQ(run("abc"), menu);
    EXPECT_EQ(run(" \n \n"), menu);
}

TEST_F(Demo, RelationalScreen) {
    struct Case {
        const char* a;
        const char* b;
        const char* labels;
    };
    const Case cases[] = {
        {"12", "-5", "a>b\na>=b\n"},
        {"-", "0", "a==b\na>=b\na<=b\n"},
        {"-13", "-12", "a<b\na<=b\n"},
        {"007", "7", "a==b\na>=b\na<=b\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b);
        const std::string input = std::string("3\n") + c.a + "\n" + c.b + "\n4\n";
        EXPECT_EQ(run(input), menu + relation_screen + c.labels + menu);
    }
}

TEST_F(Demo, ArithmeticScreen) {
    struct Case {
        std::string a;
        std::string b;
        std::string results;
    };
    const std::vector<Case> cases = {
        {"12", "-5", "a+b=7\na-b=17\nb-a=-17\na*b=-60\n"},
        {"999", "1", "a+b=1000\na-b=998\nb-a=-998\na*b=999\n"},
        {"0", "123", "a+b=123\na-b=-123\nb-a=123\na*b=0\n"},
        {"5", "5", "a+b=10\na-b=0\nb-a=0\na*b=25\n"},
        {"  -00123", "-", "a+b=-123\na-b=-123\nb-a=123\na*b=0\n"},
        {digits('0', 400) + "12", "3", "a+b=15\na-b=9\nb-a=-9\na*b=36\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.substr(0, 20) + " " + c.b);
        EXPECT_EQ(run("2\n" + c.a + "\n" + c.b + "\n4\n"),
                  menu + arith_screen + c.results + "\n" + menu);
    }
}

// Every result that fits is printed exactly; one that does not says so on its line.
TEST_F(Demo, ArithmeticResultsPastTheCapacity) {
    const std::string nines = digits('9', 127);
    EXPECT_EQ(run("2\n" + nines + "\n1\n4\n"),
              menu + arith_screen + "a+b=(more than 127 digits)\na-b=" + digits('9', 126) +
                  "8\nb-a=-" + digits('9', 126) + "8\na*b=" + nines + "\n\n" + menu);

    const std::string big = "1" + digits('0', 100);
    EXPECT_EQ(run("2\n" + big + "\n-" + big + "\n4\n"),
              menu + arith_screen + "a+b=0\na-b=2" + digits('0', 100) + "\nb-a=-2" +
                  digits('0', 100) + "\na*b=(more than 127 digits)\n\n" + menu);
}

TEST_F(Demo, NumberOfMoreThan127DigitsIsRefused) {
    const std::string refused = "That number has more than 127 digits.\n\n";
    const std::string too_long = digits('4', 128);
    EXPECT_EQ(run("2\n" + too_long + "\n4\n"),
              menu + "\nArithmetic Operators Demonstration\nEnter value of a: " + refused + menu);
    EXPECT_EQ(run("3\n1\n-" + too_long + "\n4\n"), menu + relation_screen + refused + menu);
    // Refused at the very end of the input, with no newline after it.
    EXPECT_EQ(run("3\n1\n" + too_long), menu + relation_screen + refused + menu);
}

// At end of input a number reads as zero, and the menu then ends the program.
TEST_F(Demo, EndOfInputInsideAScreen) {
    EXPECT_EQ(run("2\n"), menu + arith_screen + "a+b=0\na-b=0\nb-a=0\na*b=0\n\n" + menu);
    EXPECT_EQ(run("2\n12\n-5"), menu + arith_screen + "a+b=7\na-b=17\nb-a=-17\na*b=-60\n\n" + menu);
    EXPECT_EQ(run("3\n5"), menu + relation_screen + "a>b\na>=b\n" + menu);
}

TEST_F(Demo, PowerTables) {
    struct Case {
        int x;
        int y;
        int lines;
    };
    const Case cases[] = {{2, 5, 5},    {0, 3, 3}, {-2, 3, 3}, {1, 4, 4},
                          {10, 40, 40}, {2, 0, 0}, {2, -3, 0}, {-2147483647 - 1, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "^" + std::to_string(c.y));
        const std::string input =
            "1\n" + std::to_string(c.x) + "\n" + std::to_string(c.y) + "\n4\n";
        EXPECT_EQ(run(input), menu + powers_screen + saved + menu);
        EXPECT_EQ(powers_file(), table(c.x, c.lines));
    }
    EXPECT_EQ(table(2, 5), "Powers of 2\n\n1:\t2\n2:\t4\n3:\t8\n4:\t16\n5:\t32\n");
}

TEST_F(Demo, SecondRunReplacesTheTable) {
    run("1\n3\n4\n1\n2\n2\n4\n");
    EXPECT_EQ(powers_file(), "Powers of 2\n\n1:\t2\n2:\t4\n");
}

// The table stops at the last power of at most 127 digits and keeps every line up to it.
TEST_F(Demo, TableStopsAtTheCapacity) {
    struct Case {
        int x;
        const char* y;
        int last;
        const char* note;
    };
    const Case cases[] = {
        {2, "500", 421, "The table stops at 2^421"},
        {2, "2147483647", 421, "The table stops at 2^421"},
        {-2, "422", 421, "The table stops at (-2)^421"},
        {10, "127", 126, "The table stops at 10^126"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        const std::string input = "1\n" + std::to_string(c.x) + "\n" + c.y + "\n4\n";
        EXPECT_EQ(run(input), menu + powers_screen + c.note +
                                  ": the next power has more than 127 digits.\n" + saved + menu);
        EXPECT_EQ(powers_file(), table(c.x, c.last));
    }
    EXPECT_EQ(run("1\n2\n421\n4\n"), menu + powers_screen + saved + menu);
    EXPECT_EQ(powers_file(), table(2, 421));
}

// When x or y cannot be read, an old table is left as it was.
TEST_F(Demo, UnreadableBaseOrExponentLeavesTheFileAlone) {
    const std::string old = "Powers of 3\n\n1:\t3\n";
    const std::string x_only =
        "\nPower Calculator\nCalculate x^y with complete accuracy!\n\nEnter x: ";
    struct Case {
        const char* input;
        std::string screen;
    };
    const Case cases[] = {
        {"1\nabc\n4\n", x_only},
        {"1\n2147483648\n4\n", x_only},
        {"1\n2\nxyz\n4\n", powers_screen},
        {"1\n2\n-2147483649\n4\n", powers_screen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        write_file(work() / "powers.dat", old);
        EXPECT_EQ(run(c.input), menu + c.screen + bad_int + menu);
        EXPECT_EQ(powers_file(), old);
    }
    // End of input at either prompt: the program ends and no file is made.
    fs::remove(work() / "powers.dat");
    EXPECT_EQ(run("1\n"), menu + x_only + bad_int + menu);
    EXPECT_EQ(run("1\n5\n"), menu + powers_screen + bad_int + menu);
    EXPECT_FALSE(fs::exists(work() / "powers.dat"));
}

TEST_F(Demo, UnwritableFileIsReported) {
    fs::create_directory(work() / "powers.dat");
    EXPECT_EQ(run("1\n2\n5\n4\n"), menu + powers_screen + not_saved + menu);
    fs::remove(work() / "powers.dat");

    if (fs::exists("/dev/full")) {  // a full disk
        fs::create_symlink("/dev/full", work() / "powers.dat");
        EXPECT_EQ(run("1\n2\n5\n4\n"), menu + powers_screen + not_saved + menu);
        EXPECT_EQ(run("1\n1\n2147483647\n4\n"), menu + powers_screen + not_saved + menu);
    }
}

// Whether the file at `path` is the table of x = 1 up to `last`: every line complete and right,
// and nothing after the last. Read line by line, and the powers of 1 need no arithmetic, so that
// even a table of millions of lines is checked in about the time it takes to read it.
::testing::AssertionResult is_ones_table(const fs::path& path, long long last) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (!std::getline(in, line) || line != "Powers of 1" || !std::getline(in, line) ||
        !line.empty()) {
        return ::testing::AssertionFailure() << "the heading is wrong";
    }
    for (long long j = 1; j <= last; ++j) {
        if (!std::getline(in, line)) {
            return ::testing::AssertionFailure() << "the file ends before power line " << j;
        }
        if (in.eof() || line != std::to_string(j) + ":\t1") {
            return ::testing::AssertionFailure() << "power line " << j << " is [" << line << "]"
                                                 << (in.eof() ? " without a newline" : "");
        }
    }
    if (std::getline(in, line)) {
        return ::testing::AssertionFailure()
               << "after power line " << last << " comes [" << line << "]";
    }
    return ::testing::AssertionSuccess();
}

// Whether the console `out` shows a table of x = 1 stopped by an interrupt: the menu, the
// powers screen, "The table stops at 1^N: it was interrupted.", the confirmation and the menu,
// then `rest`; N, the last power written, goes into `last`.
::testing::AssertionResult shows_interrupted_table(const std::string& out, const std::string& rest,
                                                   long long& last) {
    const std::string before = menu + powers_screen + "The table stops at 1^";
    const std::string after = ": it was interrupted.\n" + saved + menu + rest;
    if (out.size() <= before.size() + after.size() || out.compare(0, before.size(), before) != 0 ||
        out.compare(out.size() - after.size(), after.size(), after) != 0) {
        return ::testing::AssertionFailure() << "the console shows [" << out << "]";
    }
    const std::string power = out.substr(before.size(), out.size() - before.size() - after.size());
    if (power.find_first_not_of("0123456789") != std::string::npos) {
        return ::testing::AssertionFailure() << "the power named is [" << power << "]";
    }
    last = std::stoll(power);
    return ::testing::AssertionSuccess();
}

// SIGINT stops a long table after a complete line, the console names that line's power, and the
// dialogue goes on.
TEST_F(Demo, InterruptStopsALongTable) {
    Launch how;
    how.meanwhile = [&](pid_t pid) {
        // Once the file holds a power line, the table is being written and SIGINT is caught.
        // Sent at once, while the file is still small, so that it is checked in no time.
        // (A file not made yet has no size: file_size() then gives -1 and sets `error`.)
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            std::error_code error;
            const std::uintmax_t size = fs::file_size(work() / "powers.dat", error);
            if ((!error && size >= 20) || std::chrono::steady_clock::now() > deadline) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        kill(pid, SIGINT);
    };
    how.time_limit = std::chrono::seconds(10);  // an hour where SIGINT would not stop the table
    const Finished finished = launch("1\n1\n2147483647\n2\n12\n-5\n4\n", how);
    EXPECT_TRUE(WIFEXITED(finished.status) && WEXITSTATUS(finished.status) == 0)
        << "status " << finished.status;
    EXPECT_EQ(finished.err, "");

    long long last = 0;
    ASSERT_TRUE(shows_interrupted_table(
        finished.out, arith_screen + "a+b=7\na-b=17\nb-a=-17\na*b=-60\n\n" + menu, last));
    EXPECT_TRUE(is_ones_table(work() / "powers.dat", last));
}

// Where standard output is no terminal (a file here, as through a pipe), a long table runs
// silently, also past the second after which a terminal shows its progress. "powers.dat" is a
// FIFO that the test drains, so that it sees how far the table has got without filling the disk.
TEST_F(Demo, LongTableShowsNoProgressOffATerminal) {
    const fs::path fifo = work() / "powers.dat";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    bool ran_past_a_second = false;
    Launch how;
    how.meanwhile = [&](pid_t pid) {
        using Clock = std::chrono::steady_clock;
        // Not waiting for the program, which opens the FIFO for writing when the table starts.
        const int fd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd < 0) {
            ADD_FAILURE() << "cannot open the FIFO";
            return;
        }
        const std::uintmax_t heading = std::string("Powers of 1\n\n").size();
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        std::uintmax_t received = 0;
        Clock::time_point first_line{};  // when the first power line came: the table had begun
        std::uintmax_t received_at_a_second = 0;  // a second after that; 0 before
        std::vector<char> buffer(1 << 16);
        while (Clock::now() < deadline) {
            pollfd ready{fd, POLLIN, 0};
            poll(&ready, 1, 100);
            const ssize_t n = read(fd, buffer.data(), buffer.size());
            if (n == 0 && received > 0) break;  // the program has closed the file
            if (n > 0) received += static_cast<std::uintmax_t>(n);
            const Clock::time_point now = Clock::now();
            if (received > heading && first_line == Clock::time_point{}) first_line = now;
            if (received > heading && received_at_a_second == 0 &&
                now - first_line >= std::chrono::seconds(1)) {
                received_at_a_second = received;
            }
            // Then the program's buffer held 64 KiB at most and the FIFO a MiB at most (64 KiB
            // with 4 KiB pages), so what comes 4 MiB later was formed after that second: a
            // hundred thousand lines and more, across which the program has looked at its clock,
            // and so at its progress line, hundreds of times.
            if (!ran_past_a_second && received_at_a_second > 0 &&
                received >= received_at_a_second + (std::uintmax_t{4} << 20)) {
                ran_past_a_second = true;
                kill(pid, SIGINT);
            }
        }
        close(fd);
    };
    how.time_limit = std::chrono::seconds(30);
    const Finished finished = launch("1\n1\n2147483647\n4\n", how);
    EXPECT_TRUE(ran_past_a_second);
    EXPECT_TRUE(WIFEXITED(finished.status) && WEXITSTATUS(finished.status) == 0)
        << "status " << finished.status;
    EXPECT_EQ(finished.err, "");

    // Nothing between the prompt for y and the stop but the power it names.
    long long last = 0;
    EXPECT_TRUE(shows_interrupted_table(finished.out, "", last));
}

// A file-size limit stops the writes part-way, in the middle of a long table or at the last block
// of a short one: the file keeps what fitted, and the failure is reported instead of "saved".
TEST_F(Demo, FileSizeLimitPartWay) {
    struct Case {
        int x;
        const char* y;
        rlim_t limit;
        int lines;  // a table at least `limit` bytes long
    };
    const Case cases[] = {{1, "2147483647", 1000000, 200000}, {2, "421", 10000, 421}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "^" + c.y);
        Launch how;
        how.file_limit = c.limit;
        const Finished finished = launch("1\n" + std::to_string(c.x) + "\n" + c.y + "\n4\n", how);
        EXPECT_TRUE(WIFEXITED(finished.status) && WEXITSTATUS(finished.status) == 0)
            << "status " << finished.status;
        EXPECT_EQ(finished.out, menu + powers_screen + not_saved + menu);
        EXPECT_EQ(finished.err, "");
        EXPECT_EQ(powers_file(), table(c.x, c.lines).substr(0, c.limit));
    }
}

// A reader following the file (tail -f) sees a long table grow while it is written, not only when
// it ends; SIGINT then stops it after the complete line that the console names.
TEST_F(Demo, ReaderSeesALongTableGrow) {
    std::vector<std::uintmax_t> sizes;  // each size the file was seen to have, in order
    bool ran_throughout = false;
    Launch how;
    how.meanwhile = [&](pid_t pid) {
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(1)) {
            std::error_code error;
            const std::uintmax_t size = fs::file_size(work() / "powers.dat", error);
            if (!error && (sizes.empty() || size != sizes.back())) sizes.push_back(size);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        siginfo_t info{};  // left as it is by a program that still runs
        ran_throughout =
            waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == 0;
        kill(pid, SIGINT);
    };
    how.time_limit = std::chrono::seconds(10);
    const Finished finished = launch("1\n1\n2147483647\n4\n", how);
    EXPECT_TRUE(ran_throughout);
    EXPECT_GE(sizes.size(), 4U) << "the file grew in too few steps";
    EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end()));

    long long last = 0;
    ASSERT_TRUE(shows_interrupted_table(finished.out, "", last));
    ASSERT_GT(last, 1);
    // The file ends with the line named and the one before it, both complete.
    const std::string end =
        "\n" + std::to_string(last - 1) + ":\t1\n" + std::to_string(last) + ":\t1\n";
    std::ifstream file(work() / "powers.dat", std::ios::binary | std::ios::ate);
    ASSERT_GE(file.tellg(), static_cast<std::streamoff>(end.size()));
    file.seekg(-static_cast<std::streamoff>(end.size()), std::ios::end);
    std::string tail(end.size(), '\0');
    file.read(&tail[0], static_cast<std::streamsize>(tail.size()));
    EXPECT_EQ(tail, end);
}

TEST_F(Demo, CommandLineOptions) {
    const std::string version = std::string("tallomer (HugeInt) ") + TALLOMER_VERSION + "\n";
    Launch how;
    how.args = {"--version"};
    Finished finished = launch("4\n", how);
    EXPECT_TRUE(WIFEXITED(finished.status) && WEXITSTATUS(finished.status) == 0);
    EXPECT_EQ(finished.out, version);
    EXPECT_EQ(finished.err, "");

    how.args = {"--help"};
    finished = launch("4\n", how);
    EXPECT_TRUE(WIFEXITED(finished.status) && WEXITSTATUS(finished.status) == 0);
    EXPECT_EQ(finished.err, "");
    const std::string usage = finished.out;
    EXPECT_EQ(usage.rfind("Usage: tallomer [-h | --help | --version]\n", 0), 0U) << usage;
    for (const char* topic : {"powers.dat", "current directory", "standard input", "pipe",
                              "\n  -h, --help     show this help and exit\n",
                              "\n      --version  show the program's version and exit\n"}) {
        EXPECT_NE(usage.find(topic), std::string::npos) << topic;
    }

    // -h is --help.
    how.args = {"-h"};
    finished = launch("4\n", how);
    EXPECT_TRUE(WIFEXITED(finished.status) && WEXITSTATUS(finished.status) == 0);
    EXPECT_EQ(finished.err, "");
    EXPECT_EQ(finished.out, usage);

    // Anything else: one line that names the fault and one that points to --help, on the error
    // stream only; the dialogue does not start.
    const std::string try_help = "Try 'tallomer --help' for more information.\n";
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--bogus"}, "tallomer: unrecognized option '--bogus'\n"},
        {{"-help"}, "tallomer: unrecognized option '-help'\n"},
        {{"--version=2"}, "tallomer: unrecognized option '--version=2'\n"},
        {{"powers.dat"}, "tallomer: unexpected argument 'powers.dat'\n"},
        {{""}, "tallomer: unexpected argument ''\n"},
        {{"--help", "-x"}, "tallomer: unrecognized option '-x'\n"},
        {{"--help", "--version"}, "tallomer: too many arguments\n"},
        {{"-h", "--help"}, "tallomer: too many arguments\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        how.args = c.args;
        finished = launch("4\n", how);
        EXPECT_TRUE(WIFEXITED(finished.status) && WEXITSTATUS(finished.status) == 2)
            << "status " << finished.status;
        EXPECT_EQ(finished.out, "");
        EXPECT_EQ(finished.err, c.error + try_help);
    }
}

// What cannot be shown is reported once on the error stream, with status 1, and the program
// stops there instead of going on unseen.
TEST_F(Demo, OutputThatCannotBeWritten) {
    const std::string failed = "tallomer: could not write to standard output\n";
    if (fs::exists("/dev/full")) {
        struct Case {
            std::vector<std::string> args;
            const char* input;
        };
        const Case cases[] = {{{}, "4\n"},      {{}, ""},     {{}, "1\n2\n5\n4\n"},
                              {{"--help"}, ""}, {{"-h"}, ""}, {{"--version"}, ""}};
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.input) + (c.args.empty() ? "" : c.args[0]));
            Launch how;
            how.args = c.args;
            how.out = "/dev/full";
            const Finished finished = launch(c.input, how);
            EXPECT_TRUE(WIFEXITED(finished.status) && WEXITSTATUS(finished.status) == 1)
                << "status " << finished.status;
            EXPECT_EQ(finished.err, failed);
            EXPECT_FALSE(fs::exists(work() / "powers.dat"));
        }
    }

    // Output that stops arriving in mid-dialogue: the menu fits in the file, the next screen not.
    Launch how;
    how.file_limit = menu.size() + 10;
    const Finished finished = launch("2\n12\n-5\n2\n1\n1\n4\n", how);
    EXPECT_TRUE(WIFEXITED(finished.status) && WEXITSTATUS(finished.status) == 1)
        << "status " << finished.status;
    EXPECT_EQ(finished.err, failed);
    EXPECT_EQ(finished.out, (menu + arith_screen).substr(0, how.file_limit));
}

// ---------------------------------------------------------------------------------------------
// Arbitrary input: whatever arrives, the program must end by itself, with status 0, after
// showing the menu (the only place it ends). In the sanitizer builds this also runs the program
// under AddressSanitizer and UndefinedBehaviorSanitizer, whose reports go to standard error.

bool ends_with_menu(const std::string& out) {
    return out.size() >= menu.size() &&
           out.compare(out.size() - menu.size(), menu.size(), menu) == 0;
}

// Random input: raw bytes mixed with pieces the dialogue reacts to. Runs of digits are kept short
// so that no run asks for a table of millions of lines of x = 1.
std::string random_input(std::mt19937& rng) {
    const std::vector<std::string> pieces = {
        "1", "2", "3", "4", "\n", " ", "-", "\t", "\r", "+", "x", "\x04", std::string(1, '\0')};
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    std::string input;
    bool after_digit = false;
    const int length = pick(400);
    for (int i = 0; i < length; ++i) {
        std::string piece;
        if (pick(3) == 0) {
            piece = std::string(1, static_cast<char>(pick(256)));
        } else {
            piece = pieces[static_cast<std::size_t>(pick(static_cast<int>(pieces.size())))];
        }
        const bool digit = piece[0] >= '0' && piece[0] <= '9';
        if (digit && after_digit) continue;  // at most two digits in a row
        after_digit = digit && !input.empty() && input.back() >= '0' && input.back() <= '9';
        input += piece;
    }
    return input;
}

TEST_F(Demo, RandomInput) {
    std::mt19937 rng(20261222);
    for (int round = 0; round < 40; ++round) {
        const std::string input = random_input(rng);
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_TRUE(ends_with_menu(run(input)));
    }
}

// The input ends after each of its characters in turn: at every prompt and inside every answer.
TEST_F(Demo, EndOfInputAnywhere) {
    const std::string script = "7\n1\n-3\n4\n2\n -12\n-\n3\n007\n7\nabc\n1\n2\nx\n4\n";
    for (std::size_t cut = 0; cut < script.size(); ++cut) {
        SCOPED_TRACE("input ends after " + std::to_string(cut) + " characters");
        EXPECT_TRUE(ends_with_menu(run(script.substr(0, cut))));
    }
}

// Lines of a megabyte, and lines of only blanks, at every prompt.
TEST_F(Demo, LongAndBlankLines) {
    const std::size_t mb = 1 << 20;
    const std::string long_lines[] = {std::string(mb, '7'), std::string(mb, 'a'),
                                      std::string(mb, ' '), "-" + std::string(mb, '0') + "5"};
    for (const std::string& line : long_lines) {
        SCOPED_TRACE(line.substr(0, 3) + "... of " + std::to_string(line.size()) + " characters");
        for (const char* prefix : {"", "1\n", "1\n2\n", "2\n", "2\n5\n", "3\n", "3\n5\n"}) {
            EXPECT_TRUE(ends_with_menu(run(prefix + line + "\n4\n")));
        }
    }
    // Blank lines are skipped by the number reader and by the int reads alike.
    const std::string blanks = "   \n\n \n";
    EXPECT_EQ(run(blanks + "3\n" + blanks + "5" + blanks + "5\n" + blanks + "4\n"),
              menu + relation_screen + "a==b\na>=b\na<=b\n" + menu);
    EXPECT_EQ(run("1\n" + blanks + "2\n" + blanks + "3\n" + blanks + "4\n"),
              menu + powers_screen + saved + menu);
    EXPECT_EQ(powers_file(), table(2, 3));
    EXPECT_EQ(run(std::string(mb, ' ') + "4\n"), menu);
    EXPECT_EQ(run("2\n" + std::string(mb, ' ') + "-" + std::string(mb, '0') + "5\n3\n4\n"),
              menu + arith_screen + "a+b=-2\na-b=-8\nb-a=8\na*b=-15\n\n" + menu);
}

}  // namespace
