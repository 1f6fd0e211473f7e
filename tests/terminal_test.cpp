// The program on a pseudo-terminal, typed at as a person would: every prompt must be on the
// screen before the program waits for its answer, Ctrl-D at the menu must end it, and a long
// table must show its progress and stop at Ctrl-C.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "screens.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class Terminal : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/tallomer-tty-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir_ = name;
        pid_ = forkpty(&master_, nullptr, nullptr, nullptr);
        ASSERT_GE(pid_, 0) << "no pseudo-terminal";
        if (pid_ == 0) {
            // Ctrl-C is to reach the program even where the tests run with SIGINT ignored.
            if (chdir(dir_.c_str()) != 0 || signal(SIGINT, SIG_DFL) == SIG_ERR) _exit(127);
            execl(TALLOMER_PATH, TALLOMER_PATH, static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    void TearDown() override {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // Waits until the screen shows `text` after what it showed before, and nothing more for a
    // moment: the program is then waiting for input with `text` in view.
    void expect_shown(const std::string& text) {
        expected_ += text;
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        for (;;) {
            const bool shown = screen_ == expected_;
            if (!read_screen(shown ? 200 : 50) && shown) return;
            if (screen_.compare(0, expected_.size(), expected_, 0, screen_.size()) != 0 ||
                Clock::now() > deadline) {
                FAIL() << "expected the screen to end with [" << text << "]; it shows ["
                       << screen_.substr(std::min(screen_.size(), expected_.size() - text.size()))
                       << "]";
            }
        }
    }

    // Waits until what the screen shows after the expected text satisfies `done`, which is given
    // that part of the screen; returns it, and from then on it counts as expected.
    template <typename Done>
    std::string wait_for(Done done, std::chrono::seconds limit) {
        const auto deadline = Clock::now() + limit;
        while (!done(screen_.substr(expected_.size()))) {
            read_screen(50);
            if (Clock::now() > deadline) {
                ADD_FAILURE() << "waited in vain; the screen shows ["
                              << screen_.substr(expected_.size()) << "]";
                break;
            }
        }
        std::string shown = screen_.substr(expected_.size());
        expected_ = screen_;
        return shown;
    }

    // Types `keys` as on a keyboard: Enter is a carriage return, which the terminal turns into a
    // newline for the program.
    void type(const std::string& keys) const {
        ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    // Waits for the program to end; its exit status.
    int wait_for_exit() {
        int status = -1;
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            read_screen(20);
            if (Clock::now() > deadline) {
                ADD_FAILURE() << "the program did not end";
                return -1;
            }
        }
        exited_ = true;
        return status;
    }

    // The path of a file in the program's directory.
    fs::path in_dir(const std::string& name) const { return dir_ / name; }

    std::string file(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    // Adds what the terminal shows within `ms` milliseconds to the screen; false if nothing.
    bool read_screen(int ms) {
        pollfd p{master_, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0) return false;
        char buffer[4096];
        const ssize_t n = read(master_, buffer, sizeof buffer);
        if (n <= 0) return false;  // EIO once the program has ended
        std::copy_if(buffer, buffer + n, std::back_inserter(screen_),
                     [](char c) { return c != '\r'; });
        return true;
    }

    std::string screen_;    // all the program showed and the terminal echoed, without '\r'
    std::string expected_;  // what the screen should show by now
    fs::path dir_;
    int master_ = -1;
    pid_t pid_ = -1;
    bool exited_ = false;
};

TEST_F(Terminal, PersonAtTheKeyboard) {
    expect_shown(menu);
    type("3\r");
    expect_shown("3\n\nRelationship Operators Demonstration\nEnter value of a: ");
    type("12\r");
    expect_shown("12\nEnter value of b: ");
    type("-5\r");
    expect_shown("-5\na>b\na>=b\n" + menu);

    type("2\r");
    expect_shown("2\n\nArithmetic Operators Demonstration\nEnter value of a: ");
    type("999\r");
    expect_shown("999\nEnter value of b: ");
    type("1\r");
    expect_shown("1\na+b=1000\na-b=998\nb-a=-998\na*b=999\n\n" + menu);

    type("1\r");
    expect_shown("1\n\nPower Calculator\nCalculate x^y with complete accuracy!\n\nEnter x: ");
    type("2\r");
    expect_shown("2\nEnter y: ");
    type("5\r");
    expect_shown("5\nPowers were saved to file 'powers.dat'\n\n" + menu);
    EXPECT_EQ(file("powers.dat"), "Powers of 2\n\n1:\t2\n2:\t4\n3:\t8\n4:\t16\n5:\t32\n");

    type("\x04");  // Ctrl-D: end of input
    const int status = wait_for_exit();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// Ctrl-D once at a number prompt ends the input: the number reads as zero and the program ends
// at the menu without waiting for more.
TEST_F(Terminal, EndOfInputAtANumberPrompt) {
    expect_shown(menu);
    type("2\r");
    expect_shown("2\n\nArithmetic Operators Demonstration\nEnter value of a: ");
    type("\x04");
    expect_shown("Enter value of b: a+b=0\na-b=0\nb-a=0\na*b=0\n\n" + menu);
    const int status = wait_for_exit();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// Tables that end within a second show nothing but the usual dialogue.
TEST_F(Terminal, ShortTablesShowNoProgress) {
    struct Case {
        const char* x;
        const char* y;
        std::string result;
    };
    const Case cases[] = {
        {"2", "5", ""},
        {"2", "2147483647", "The table stops at 2^421: the next power has more than 127 digits.\n"},
        {"-1", "20000", ""},
    };
    expect_shown(menu);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.x) + "^" + c.y);
        type("1\r");
        expect_shown("1\n\nPower Calculator\nCalculate x^y with complete accuracy!\n\nEnter x: ");
        type(std::string(c.x) + "\r");
        expect_shown(std::string(c.x) + "\nEnter y: ");
        type(std::string(c.y) + "\r");
        expect_shown(c.y + ("\n" + c.result) + "Powers were saved to file 'powers.dat'\n\n" + menu);
    }
}

// The size of the table of x = 1 up to `last`: the header, then "j:\t1\n" for each j.
std::uintmax_t ones_table_size(long long last) {
    std::uintmax_t size = std::string("Powers of 1\n\n").size();
    for (long long from = 1, digits = 1; from <= last; from *= 10, ++digits) {
        const long long to = std::min(last, from * 10 - 1);
        size += static_cast<std::uintmax_t>((to - from + 1) * (digits + 4));
    }
    return size;
}

// Whether `bytes` is what a progress line that shows the size `number` `unit`B (kB, MB or GB)
// stands for: it cuts a size down to the last digit shown.
bool shows_size(const std::string& number, const std::string& unit, std::uintmax_t bytes) {
    std::uintmax_t step = unit == "k" ? 1000 : unit == "M" ? 1000000 : 1000000000;
    std::string digits = number;
    const std::size_t point = digits.find('.');
    if (point != std::string::npos) {
        digits.erase(point, 1);
        for (std::size_t i = point; i < digits.size(); ++i) step /= 10;
    }
    const std::uintmax_t low = std::stoull(digits) * step;
    return bytes >= low && bytes < low + step;
}

// x = 1 up to y = 2147483647 would take an hour. After a second the progress line is redrawn in
// place; Ctrl-C, before or after it shows, stops the table after a complete line, the line and
// the echoed ^C are cleared, and the console names that line's power. Then the menu returns,
// where Ctrl-C ends the program as before.
TEST_F(Terminal, CtrlCStopsALongTable) {
    // Each drawing starts with a carriage return, which the screen leaves out, and clears what
    // is left of the line after it. Its groups: the lines, the size and the size's unit.
    const std::string progress =
        R"(powers\.dat: (\d+) of 2147483647 lines \(\d+\.\d%\), (\d+(?:\.\d)?) ([kMG])B; Ctrl-C to stop\x1b\[K)";
    const std::regex drawn(progress);
    const std::regex stopped("2147483647\n(?:" + progress +
                             R"()*\x1b\[KThe table stops at 1\^(\d+): it was interrupted\.\n)");
    const std::string after = "Powers were saved to file 'powers.dat'\n\n" + menu;

    expect_shown(menu);
    for (const bool progress_first : {false, true}) {
        SCOPED_TRACE(progress_first ? "Ctrl-C after the progress shows" : "Ctrl-C at once");
        type("1\r");
        expect_shown("1\n\nPower Calculator\nCalculate x^y with complete accuracy!\n\nEnter x: ");
        type("1\r");
        expect_shown("1\nEnter y: ");
        fs::remove(in_dir("powers.dat"));
        type("2147483647\r");
        std::string shown;
        if (progress_first) {
            shown = wait_for([&](const std::string& s) { return std::regex_search(s, drawn); },
                             std::chrono::seconds(5));
            // The size is that of the table up to the line shown: the heading and those lines.
            std::smatch drawing;
            ASSERT_TRUE(std::regex_search(shown, drawing, drawn));
            const long long lines = std::stoll(drawing[1].str());
            EXPECT_TRUE(shows_size(drawing[2].str(), drawing[3].str(), ones_table_size(lines)))
                << drawing[0].str() << " for a table of " << ones_table_size(lines) << " bytes";
        } else {
            shown = wait_for(  // until the file holds a power line: the table is being written
                [&](const std::string&) {
                    std::error_code error;
                    return fs::file_size(in_dir("powers.dat"), error) > 20 && !error;
                },
                std::chrono::seconds(5));
        }

        type("\x03");  // Ctrl-C: the terminal sends SIGINT and echoes ^C
        shown += wait_for(
            [&](const std::string& s) {
                return s.size() >= after.size() &&
                       s.compare(s.size() - after.size(), after.size(), after) == 0;
            },
            std::chrono::seconds(5));
        shown.erase(shown.size() - std::min(shown.size(), after.size()));
        // The echo comes from the terminal, in the program's output where the terminal puts it.
        std::size_t at = 0;
        while ((at = shown.find("^C", at)) != std::string::npos) shown.erase(at, 2);
        std::smatch match;
        ASSERT_TRUE(std::regex_match(shown, match, stopped))
            << "the screen shows [" << shown << "]";
        const long long last = std::stoll(match[4].str());  // after the progress line's groups
        ASSERT_GT(last, 0);

        // Its beginning, its end and its size: the whole table may be a gigabyte.
        const std::string last_line = "\n" + std::to_string(last) + ":\t1\n";
        EXPECT_EQ(fs::file_size(in_dir("powers.dat")), ones_table_size(last))
            << "lines missing or incomplete";
        std::ifstream table(in_dir("powers.dat"), std::ios::binary);
        std::string head(16, '\0');
        table.read(&head[0], static_cast<std::streamsize>(head.size()));
        EXPECT_EQ(head, "Powers of 1\n\n1:\t");
        std::string tail(last_line.size(), '\0');
        table.seekg(-static_cast<std::streamoff>(tail.size()), std::ios::end);
        table.read(&tail[0], static_cast<std::streamsize>(tail.size()));
        EXPECT_EQ(tail, last_line);
    }

    type("\x03");
    const int status = wait_for_exit();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << "status " << status;
}

TEST_F(Terminal, QuitFromTheMenu) {
    expect_shown(menu);
    type("4\r");
    const int status = wait_for_exit();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
