// Terminal support: POSIX signals and isatty, or the Windows console's control handler and
// _isatty; the progress line, drawn the same way on both but cleared with ANSI escapes on POSIX
// terminals and with spaces on a Windows console; and the newline of a text file, LF or CR LF.
// The program's only platform-specific code is here.

#include "terminal.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <io.h>
#include <windows.h>

#include <cstdio>
#else
#include <signal.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <iostream>
#include <string>

namespace terminal {

namespace detail {
std::atomic<bool> interrupt_received{false};
}  // namespace detail

#ifdef _WIN32

bool stdout_is_terminal() { return _isatty(_fileno(stdout)) != 0; }

long long text_newline_bytes() { return 2; }

namespace {

// Runs on a thread of its own that the console starts for Ctrl-C. Other events (Ctrl-Break, the
// console closing) go on to the handlers after it, the default one ending the program.
BOOL WINAPI note_ctrl_c(DWORD event) {
    if (event != CTRL_C_EVENT) return FALSE;
    detail::interrupt_received.store(true);
    return TRUE;
}

}  // namespace

// A process started with Ctrl-C ignored is not given it, whatever handlers it has; so an ignored
// Ctrl-C stays ignored.
InterruptCatcher::InterruptCatcher() {
    detail::interrupt_received.store(false);
    installed_ = SetConsoleCtrlHandler(note_ctrl_c, TRUE) != 0;
}

InterruptCatcher::~InterruptCatcher() {
    if (installed_) SetConsoleCtrlHandler(note_ctrl_c, FALSE);
}

#else

bool stdout_is_terminal() { return isatty(STDOUT_FILENO) == 1; }

long long text_newline_bytes() { return 1; }

namespace {

// The disposition of SIGINT that the catcher found, restored when it ends.
struct sigaction previous_action {};

extern "C" void note_sigint(int /*signal*/) { detail::interrupt_received.store(true); }

}  // namespace

InterruptCatcher::InterruptCatcher() {
    detail::interrupt_received.store(false);
    if (sigaction(SIGINT, nullptr, &previous_action) != 0 || previous_action.sa_handler == SIG_IGN)
        return;
    struct sigaction action {};
    action.sa_handler = note_sigint;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    installed_ = sigaction(SIGINT, &action, nullptr) == 0;
}

InterruptCatcher::~InterruptCatcher() {
    if (installed_) sigaction(SIGINT, &previous_action, nullptr);
}

#endif

namespace {

// A size in bytes as a person reads it: "512 kB", "37.4 MB", "25.1 GB".
std::string readable_size(long long bytes) {
    if (bytes < 1000000) return std::to_string(bytes / 1000) + " kB";
    const bool giga = bytes >= 1000000000;
    const long long tenths = bytes / (giga ? 100000000 : 100000);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + (giga ? " GB" : " MB");
}

}  // namespace

Progress::Progress(const char* caption, long long total)
    : caption_(caption),
      total_(total),
      on_terminal_(stdout_is_terminal()),
      due_(Clock::now() + std::chrono::seconds(1)) {}

void Progress::redraw(long long line, long long bytes, Clock::time_point now) {
    due_ = now + std::chrono::milliseconds(250);
    shown_ = true;
    const long long permille = line * 1000 / total_;
    const std::string text = std::string(caption_) + ": " + std::to_string(line) + " of " +
                             std::to_string(total_) + " lines (" + std::to_string(permille / 10) +
                             "." + std::to_string(permille % 10) + "%), " + readable_size(bytes) +
                             "; Ctrl-C to stop";
#ifdef _WIN32
    // Spaces over what is left of a longer line drawn before.
    std::cout << '\r' << text << std::string(width_ - std::min(width_, text.size()), ' ')
              << std::flush;
#else
    std::cout << '\r' << text << "\033[K" << std::flush;
#endif
    width_ = text.size();
}

void Progress::clear() {
    if (shown_ || (on_terminal_ && InterruptCatcher::interrupted())) {
#ifdef _WIN32
        std::cout << '\r' << std::string(std::max<std::size_t>(width_, 2), ' ') << '\r';
#else
        std::cout << "\r\033[K";
#endif
    }
    shown_ = false;
}

}  // namespace terminal
