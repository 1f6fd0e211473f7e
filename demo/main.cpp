// Tallomer: a console demonstration of exact arithmetic with HugeInt.
//
// A numbered menu leads to three screens: a power calculator that writes x^1 .. x^y to
// "powers.dat", the sum, differences and product of two typed numbers, and the comparisons that
// hold between them. Prompts are shown before input is read because std::cin is tied to std::cout.
// On a terminal a long table shows its progress; Ctrl-C stops a table and keeps what it wrote
// (terminal.h: the one part of the program that differs between POSIX systems and Windows).

#include <hugeint.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "terminal.h"

using std::cin;
using std::cout;
using std::endl;

namespace {

const char* const too_many_digits = "(more than 127 digits)";

// Drops what is left of the current input line.
void discard_line() {
    cin.clear();
    cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

// Reads an int typed at a prompt. On text that is not an int (letters, a number past the int
// range) the rest of the line is dropped and false returned; at end of input false as well.
bool read_int(int& value) {
    if (cin >> value) return true;
    if (!cin.eof()) discard_line();
    return false;
}

// Reads a number typed at a prompt; false, with a message, when it has more than 127 digits.
// End of input reads as zero; then the menu sees the end and the program ends.
bool read_number(HugeInt& value) {
    // A refused number leaves its target unchanged and end of input stores zero, so a target
    // that starts as 1 tells the two apart; both set failbit.
    HugeInt read(1);
    cin >> read;
    value = read;
    if (!cin.fail() || read == 0) return true;
    cin.clear(cin.rdstate() & ~std::ios_base::failbit);
    cout << "That number has more than 127 digits." << endl << endl;
    return false;
}

// Shows a screen's title and reads its two numbers; false when one of them was refused.
bool read_operands(const char* title, HugeInt& a, HugeInt& b) {
    cout << endl << title << endl << "Enter value of a: ";
    if (!read_number(a)) return false;
    cout << "Enter value of b: ";
    return read_number(b);
}

// Writes one result line: the label and the value, or a note where the value does not fit.
template <typename Compute>
void show(const char* label, Compute compute) {
    cout << label;
    try {
        cout << compute();
    } catch (const std::overflow_error&) {
        cout << too_many_digits;
    }
    cout << endl;
}

// The lines of the table, formed in a buffer of 64 KiB and handed to the file in blocks: when the
// buffer is full, when write() is called, and at least every quarter of a second while a long
// table runs, so that a reader following the file sees it grow. Blocks hold complete lines only,
// so the file ends with a complete line wherever the table stops, unless a write fails.
class TableLines {
public:
    explicit TableLines(std::ofstream& file) : file_(file), buffer_(new char[size]) {}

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
        used_ = 0;
    }

    // The bytes formed but not yet handed to the file.
    std::size_t pending() const { return used_; }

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

    std::ofstream& file_;
    std::unique_ptr<char[]> buffer_;  // not cleared: only what add() wrote is ever read
    Exponent exponent_;
    std::size_t used_ = 0;
    terminal::Clock::time_point due_ = terminal::Clock::now() + interval;
};

enum class TableEnd { complete, capacity, interrupted };

// Writes the lines x^1 .. x^y to `file` until y, the first power past the capacity, a failed
// write or a SIGINT; `last` is the last exponent written. A SIGINT stops the table between lines.
TableEnd write_table(std::ofstream& file, int x, int y, long long& last) {
    const terminal::InterruptCatcher catcher;
    terminal::Progress progress(y);
    TableLines lines(file);
    HugeInt b = HugeInt(1);
    TableEnd end = TableEnd::complete;
    for (long long j = 1; j <= y && file; ++j) {
        try {
            b *= x;
        } catch (const std::overflow_error&) {
            end = TableEnd::capacity;
            break;
        }
        lines.add(b);
        last = j;
        if (terminal::InterruptCatcher::interrupted() && j < y) {
            end = TableEnd::interrupted;
            break;
        }
        if (j % 256 == 0) {  // the clock is looked at only now and then, to keep the table fast
            const terminal::Clock::time_point now = terminal::Clock::now();
            lines.write_when_due(now);
            progress.update(j, file, lines.pending(), now);
        }
    }
    lines.write();
    progress.clear();
    return end;
}

void powers() {
    std::ofstream file;

    cout << endl
         << "Power Calculator" << endl
         << "Calculate x^y with complete accuracy!" << endl
         << endl
         << "Enter x: ";
    int x = 0;
    int y = 0;
    bool read = read_int(x);
    if (read) {
        cout << "Enter y: ";
        read = read_int(y);
    }
    if (!read) {
        // An old table is never lost to a typing mistake: the file is left alone.
        cout << "x and y must be whole numbers from " << std::numeric_limits<int>::min() << " to "
             << std::numeric_limits<int>::max() << "; no table was written." << endl
             << endl;
        return;
    }

    file.open("powers.dat");
    file << "Powers of " << x << endl << endl;
    long long last = 0;  // the last exponent written; a long long so that j can pass INT_MAX
    const TableEnd end = write_table(file, x, y, last);
    file.close();

    if (file.fail()) {
        cout << "Could not write file 'powers.dat'" << endl << endl;
        return;
    }
    if (end != TableEnd::complete) {
        cout << "The table stops at ";
        if (x < 0) {
            cout << "(" << x << ")";
        } else {
            cout << x;
        }
        cout << "^" << last << ": ";
        if (end == TableEnd::capacity) {
            cout << "the next power has more than " << HugeInt::max_digits << " digits.";
        } else {
            cout << "it was interrupted.";
        }
        cout << endl;
    }
    cout << "Powers were saved to file 'powers.dat'" << endl << endl;
}

void arith() {
    HugeInt a;
    HugeInt b;
    if (!read_operands("Arithmetic Operators Demonstration", a, b)) return;

    show("a+b=", [&] { return a + b; });
    show("a-b=", [&] { return a - b; });
    show("b-a=", [&] { return b - a; });
    show("a*b=", [&] { return a * b; });
    cout << endl;
}

void relation() {
    HugeInt a;
    HugeInt b;
    if (!read_operands("Relationship Operators Demonstration", a, b)) return;

    if (a == b) cout << "a==b" << endl;
    if (a > b) cout << "a>b" << endl;
    if (a < b) cout << "a<b" << endl;
    if (a >= b) cout << "a>=b" << endl;
    if (a <= b) cout << "a<=b" << endl;
}

const char* const program = "tallomer";

const char* const usage =
    "Usage: tallomer [-h | --help | --version]\n"
    "\n"
    "A console demonstration of exact arithmetic on integers of up to 127 digits. Its menu leads\n"
    "to a power calculator, which writes x^1 .. x^y to \"powers.dat\" in the current directory,\n"
    "and to screens that add, subtract, multiply and compare two typed numbers.\n"
    "\n"
    "It reads the choices and numbers from standard input, so it can be scripted through a pipe:\n"
    "  printf '1\\n2\\n100\\n4\\n' | tallomer     writes 2^1 .. 2^100 to powers.dat\n"
    "On a terminal a long table shows its progress, and Ctrl-C stops it, keeping the lines\n"
    "written so far.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the program's version and exit\n"
    "\n"
    "Exit status: 0 after Quit or at the end of the input, 1 when standard output could not be\n"
    "written, 2 for a wrong argument.\n";

// Status 1, with a message on the error stream: standard output could not be written.
int output_failure() {
    std::cerr << program << ": could not write to standard output" << endl;
    return 1;
}

// `status` for a program that ends now, or output_failure() when standard output could not be
// written: a write or flush that failed left badbit set.
int exit_status(int status) { return cout.flush() ? status : output_failure(); }

// Whether `arg` asks for the usage: -h or --help.
bool is_help(const std::string& arg) { return arg == "-h" || arg == "--help"; }

// What is wrong with the arguments, when they are not just -h, --help or --version.
std::string argument_error(int argc, const char* const argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (is_help(arg) || arg == "--version") continue;
        return (arg.size() > 1 && arg[0] == '-' ? "unrecognized option '"
                                                : "unexpected argument '") +
               arg + "'";
    }
    return "too many arguments";
}

// Any argument ends the program before the dialogue: -h, --help and --version with status 0 (or 1
// when they could not be written), anything else with status 2 and two lines on the error
// stream, what is wrong and where the usage is.
int answer_arguments(int argc, const char* const argv[]) {
    const std::string arg = argv[1];
    if (argc == 2 && is_help(arg)) {
        cout << usage;
        return exit_status(0);
    }
    if (argc == 2 && arg == "--version") {
        cout << program << " (HugeInt) " << HUGEINT_VERSION << '\n';
        return exit_status(0);
    }
    std::cerr << program << ": " << argument_error(argc, argv) << '\n'
              << "Try '" << program << " --help' for more information.\n";
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1) return answer_arguments(argc, argv);
    for (;;) {
        cout << "Tallomer Demonstration Program" << endl
             << "By Orvendal" << endl
             << endl
             << "Select a number and press Enter:" << endl
             << endl
             << "1. Calculation of Powers" << endl
             << "2. Arithmetic Operators" << endl
             << "3. Relational Operators" << endl
             << "4. Quit" << endl;
        if (!cout) return output_failure();  // what the program shows no longer arrives

        int ch = 0;
        if (!read_int(ch)) {
            if (cin.eof()) return exit_status(0);  // input has ended: nothing more will be chosen
            continue;                              // not a number: show the menu again
        }
        switch (ch) {
            case 1:
                powers();
                break;
            case 2:
                arith();
                break;
            case 3:
                relation();
                break;
            case 4:
                return exit_status(0);
            default:
                break;
        }
    }
}
