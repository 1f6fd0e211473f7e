// Terminal support of the program: whether standard output is a terminal, Ctrl-C (SIGINT) while
// a table is written, the progress line of a long table, and the size of a newline in a text
// file. One POSIX implementation and one Windows implementation, in terminal.cpp; the rest of the
// program is the same everywhere.

#ifndef DEMO_TERMINAL_H
#define DEMO_TERMINAL_H

#include <atomic>
#include <chrono>
#include <cstddef>

namespace terminal {

using Clock = std::chrono::steady_clock;

// True when standard output is a terminal (a console on Windows).
bool stdout_is_terminal();

// The bytes that a newline written to a text stream takes in the file: 2 on Windows (CR LF), 1
// elsewhere.
long long text_newline_bytes();

namespace detail {
// Set by the Ctrl-C handler while an InterruptCatcher lives.
extern std::atomic<bool> interrupt_received;
static_assert(std::atomic<bool>::is_always_lock_free, "the flag is set from a signal handler");
}  // namespace detail

// While it lives, Ctrl-C (SIGINT) sets a flag instead of ending the program; then what it found
// is restored. A SIGINT that was ignored when the program started stays ignored. One at a time.
class InterruptCatcher {
public:
    InterruptCatcher();
    ~InterruptCatcher();
    InterruptCatcher(const InterruptCatcher&) = delete;
    InterruptCatcher& operator=(const InterruptCatcher&) = delete;

    // Whether Ctrl-C came since this catcher was made.
    static bool interrupted() { return detail::interrupt_received.load(std::memory_order_relaxed); }

private:
    bool installed_ = false;
};

// The progress line of a long table, shown only when standard output is a terminal: first after
// a second of writing, then redrawn in place four times a second until cleared. It reads
// "<caption>: <line> of <total> lines (<percent>%), <size>; Ctrl-C to stop".
class Progress {
public:
    // `caption` names what is written, the file say, and lives as long as the progress line.
    Progress(const char* caption, long long total);

    // Called after line `line` of the table was formed, with the bytes of the table so far and
    // the time now. The caller looks at the clock only every few hundred lines, so that the table
    // is not slowed down.
    void update(long long line, long long bytes, Clock::time_point now) {
        if (on_terminal_ && now >= due_) redraw(line, bytes, now);
    }

    // Removes the progress line, if one was shown, and the ^C that the terminal echoed, so that
    // the next line starts where they stood.
    void clear();

private:
    void redraw(long long line, long long bytes, Clock::time_point now);

    const char* const caption_;
    const long long total_;
    const bool on_terminal_;
    Clock::time_point due_;  // when the line is next drawn
    bool shown_ = false;
    std::size_t width_ = 0;  // the characters of the line last drawn
};

}  // namespace terminal

#endif  // DEMO_TERMINAL_H
