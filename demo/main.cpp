// Tallomer: a console demonstration of exact arithmetic with HugeInt.
//
// A numbered menu leads to three screens: a power calculator that writes x^1 .. x^y to
// "powers.dat", the sum, differences and product of two typed numbers, and the comparisons that
// hold between them. Prompts are shown before input is read because std::cin is tied to std::cout.

#include <fstream>
#include <iostream>
#include <limits>
#include <stdexcept>

#include "../hugeint.h"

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

void powers() {
    HugeInt b = HugeInt(1);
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
    bool stopped = false;
    for (long long j = 1; j <= y && file; ++j) {
        try {
            b *= x;
        } catch (const std::overflow_error&) {
            stopped = true;
            break;
        }
        file << j << ":\t" << b << endl;
        last = j;
    }
    file.close();

    if (file.fail()) {
        cout << "Could not write file 'powers.dat'" << endl << endl;
        return;
    }
    if (stopped) {
        cout << "The table stops at ";
        if (x < 0) {
            cout << "(" << x << ")";
        } else {
            cout << x;
        }
        cout << "^" << last << ": the next power has more than " << HugeInt::max_digits
             << " digits." << endl;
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

}  // namespace

int main() {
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

        int ch = 0;
        if (!read_int(ch)) {
            if (cin.eof()) return 0;  // input has ended: nothing more will be chosen
            continue;                 // not a number: show the menu again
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
                return 0;
            default:
                break;
        }
    }
}
