// The power calculator's table: the powers computed one after the other, their lines formed in a
// buffer and handed to the file in blocks, with the progress line and Ctrl-C around them.

#include "table.h"

#include <hugeint.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "terminal.h"

namespace table {

namespace {

// The lines of the table, formed in a buffer of 64 KiB and handed to the file in blocks: when the
// buffer is full, when write() is called, and at least every quarter of a second while a long
// table runs, so that a reader following the file sees it grow. Blocks hold complete lines only,
// so the file ends with a complete line wherever the table stops, unless a write fails.
class TableLines {
public:
    explicit TableLines(std::ostream& file) : file_(file), buffer_(new char[size]) {}

    // Adds the heading, "Powers of x" and an empty line: the first text of the table.
    void add_heading(int x) {
        const std::string heading = "Powers of " + std::to_string(x) + "\n\n";
        std::memcpy(buffer_.get() + used_, heading.data(), heading.size());
        used_ += heading.size();
        newlines_ += 2;
    }

    // Adds the line "j:\tpower", where j is one more than in the line before, 1 in the first.
    void add(const HugeInt& power) {
        if (size - used_ < longest_line) write();
        exponent_.count();
        char* p = buffer_.get() + used_;
        p = exponent_.copy_to(p);
        *p++ = ':';
        *p++ = '\t';
        p = to_chars(p, buffer_.get() + size, power).ptr;
        *p++ = '\n';
        used_ = static_cast<std::size_t>(p - buffer_.get());
        ++newlines_;
    }

    // Hands the lines formed so far to the file when a quarter of a second has passed since this
    // last did. Called every 256 lines, with the time now: 256 lines take well under a
    // millisecond.
    void write_when_due(terminal::Clock::time_point now) {
        if (now < due_) return;
        write();
        due_ = now + interval;
    }

    // Hands the lines formed so far to the file, and the file to the system. Through the stream,
    // so that a text-mode file gets the platform's line endings.
    void write() {
        file_.write(buffer_.get(), static_cast<std::streamsize>(used_));
        file_.flush();
        good_ = static_cast<bool>(file_);
        file_bytes_ +=
            static_cast<long long>(used_) + newlines_ * (terminal::text_newline_bytes() - 1);
        used_ = 0;
        newlines_ = 0;
    }

    // The bytes of the table so far: those handed to the file, counted as the file holds them,
    // and those formed in the buffer since.
    long long bytes() const { return file_bytes_ + static_cast<long long>(used_); }

    // False once a write to the file has failed (or the file could not be opened).
    bool good() const { return good_; }

private:
    // The exponent's decimal text, counted up by one as by hand: the last digit goes up, and a 9
    // becomes 0 and carries one to the digit before it. It starts as 0 and counts to INT_MAX at
    // most, the largest exponent that can be asked for.
    class Exponent {
    public:
        Exponent() { std::memset(digits_, '0', sizeof digits_); }

        void count() {
            char* p = digits_ + max_length - 1;
            while (*p == '9') *p-- = '0';
            ++*p;
            if (p < first_) first_ = p;
        }
        // Copies the digits to `p`, which has room for max_length characters: always that many,
        // a fixed size that compilers copy in two moves, of which the digits are the first.
        char* copy_to(char* p) const {
            const auto length = static_cast<std::size_t>(digits_ + max_length - first_);
            std::memcpy(p, first_, max_length);
            return p + length;
        }

        static constexpr std::size_t max_length = std::numeric_limits<int>::digits10 + 1;

    private:
        // The digits, right-aligned in the first max_length cells with zeros before them; the
        // cells after them are there for copy_to() to read past the last digit.
        char digits_[2 * max_length];
        const char* first_ = digits_ + max_length - 1;
    };

    static constexpr std::size_t size = std::size_t{1} << 16;
    // The exponent, ":\t", the sign and the digits of the power, the newline.
    static constexpr std::size_t longest_line =
        Exponent::max_length + 2 + 1 + HugeInt::max_digits + 1;
    static constexpr std::chrono::milliseconds interval{250};

    std::ostream& file_;
    std::unique_ptr<char[]> buffer_;  // not cleared: only what was added is ever read
    Exponent exponent_;
    std::size_t used_ = 0;
    long long newlines_ = 0;    // in the buffer's used part
    long long file_bytes_ = 0;  // handed to the file so far
    terminal::Clock::time_point due_ = terminal::Clock::now() + interval;
    // The file's state as write() left it, which only write() changes: asked after every line,
    // it is a flag rather than a look into the stream.
    bool good_ = static_cast<bool>(file_);
};

// Adds the lines x^1 .. x^y to `lines` until y, the first power past the capacity, a failed write
// or a SIGINT, and hands them all to the file. A SIGINT stops the table between lines.
Outcome write_lines(TableLines& lines, const char* caption, int x, int y) {
    const terminal::InterruptCatcher catcher;
    terminal::Progress progress(caption, y);
    HugeInt b = HugeInt(1);
    Outcome outcome{End::complete, 0};
    // A long long, so that j can pass INT_MAX.
    for (long long j = 1; j <= y && lines.good(); ++j) {
        try {
            b *= x;
        } catch (const std::overflow_error&) {
            outcome.end = End::capacity;
            break;
        }
        lines.add(b);
        outcome.last = j;
        if (terminal::InterruptCatcher::interrupted() && j < y) {
            outcome.end = End::interrupted;
            break;
        }
        if (j % 256 == 0) {  // the clock is looked at only now and then, to keep the table fast
            const terminal::Clock::time_point now = terminal::Clock::now();
            lines.write_when_due(now);
            progress.update(j, lines.bytes(), now);
        }
    }
    lines.write();
    progress.clear();
    return outcome;
}

}  // namespace

Outcome write_powers(const char* path, int x, int y) {
    std::ofstream file(path);
    TableLines lines(file);
    lines.add_heading(x);
    lines.write();  // the heading at once, before the first power is computed
    Outcome outcome = write_lines(lines, path, x, y);
    file.close();
    if (file.fail()) outcome.end = End::failed;
    return outcome;
}

}  // namespace table
