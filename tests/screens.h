// What the program shows, for the tests that run it.

#ifndef TESTS_SCREENS_H
#define TESTS_SCREENS_H

#include <string>

// The banner and menu, shown before every choice.
inline const std::string menu =
    "Tallomer Demonstration Program\n"
    "By Orvendal\n"
    "\n"
    "Select a number and press Enter:\n"
    "\n"
    "1. Calculation of Powers\n"
    "2. Arithmetic Operators\n"
    "3. Relational Operators\n"
    "4. Quit\n";

#endif  // TESTS_SCREENS_H
