// The README's 80! example (its first under "Examples"), as it stands there: code written
// against the global names.
#include <hugeint.h>

#include <iostream>

int main() {
    HugeInt factorial(1);
    for (int i = 2; i <= 80; ++i) factorial *= i;

    int digit_sum = 0;
    for (HugeInt rest = factorial; rest.length() != 0; rest /= 10) digit_sum += (rest % 10)[0];

    std::cout << "80! = " << factorial << "\ndigit sum " << digit_sum << "\n";
}
