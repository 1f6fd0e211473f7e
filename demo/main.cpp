// Tallomer: a console demonstration of exact arithmetic with HugeInt.
//
// A numbered menu leads to three screens: a power calculator that writes x^1 .. x^y to
// "powers.dat", the sum, differences and product of two typed numbers, and the comparisons that
// hold between them. Prompts are shown before input is read because std::cin is tied to std::cout.
// The table itself is written by table.cpp: on a terminal a long table shows its progress, and
// Ctrl-C stops a table and keeps what it wrote (terminal.h: the one part of the program that
// differs between POSIX systems and Windows).

#include <hugeint.h>

#include <iostream>
#include <limits>
#include <stdexcept>
#include <string>

#include "table.h"

using std::cin;
using std::cout;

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
    cout << "That number has more than 127 digits.\n\n";
    return false;
}

// Shows a screen's title and reads its two numbers; false when one of them was refused.
bool read_operands(const char* title, HugeInt& a, HugeInt& b) {
    cout << '\n' << title << "\nEnter value of a: ";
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
    cout << '\n';
}

void powers() {
    cout << "\n"
            "Power Calculator\n"
            "Calculate x^y with complete accuracy!\n"
            "\n"
            "Enter x: ";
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
             << std::numeric_limits<int>::max() << "; no table was written.\n\n";
        return;
    }

    const table::Outcome written = table::write_powers("powers.dat", x, y);
    if (written.end == table::End::failed) {
        cout << "Could not write file 'powers.dat'\n\n";
        return;
    }
    if (written.end != table::End::complete) {
        cout << "The table stops at ";
        if (x < 0) {
            cout << "(" << x << ")";
        } else {
            cout << x;
        }
        cout << "^" << written.last << ": ";
        if (written.end == table::End::capacity) {
            cout << "the next power has more than " << HugeInt::max_digits << " digits.";
        } else {
            cout << "it was interrupted.";
        }
        cout << '\n';
    }
    cout << "Powers were saved to file 'powers.dat'\n\n";
}

void arith() {
    HugeInt a;
    HugeInt b;
    if (!read_operands("Arithmetic Operators Demonstration", a, b)) return;

    show("a+b=", [&] { return a + b; });
    show("a-b=", [&] { return a - b; });
    show("b-a=", [&] { return b - a; });
    show("a*b=", [&] { return a * b; });
    cout << '\n';
}

void relation() {
    HugeInt a;
    HugeInt b;
    if (!read_operands("Relationship Operators Demonstration", a, b)) return;

    if (a == b) cout << "a==b\n";
    if (a > b) cout << "a>b\n";
    if (a < b) cout << "a<b\n";
    if (a >= b) cout << "a>=b\n";
    if (a <= b) cout << "a<=b\n";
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
    std::cerr << program << ": could not write to standard output" << '\n';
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
        cout << "Tallomer Demonstration Program\n"
                "By Orvendal\n"
                "\n"
                "Select a number and press Enter:\n"
                "\n"
                "1. Calculation of Powers\n"
                "2. Arithmetic Operators\n"
                "3. Relational Operators\n"
                "4. Quit\n"
             << std::flush;  // each menu reaches its reader, or the program stops at once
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
