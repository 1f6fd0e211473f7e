// The program on a pseudo-terminal, typed at as a person would: every prompt must be on the
// screen before the program waits for its answer, and Ctrl-D at the menu must end it.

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
            if (chdir(dir_.c_str()) != 0) _exit(127);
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

TEST_F(Terminal, QuitFromTheMenu) {
    expect_shown(menu);
    type("4\r");
    const int status = wait_for_exit();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
