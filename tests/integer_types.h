// Every built-in integer type, for the tests that go through them all.

#ifndef INTEGER_TYPES_H
#define INTEGER_TYPES_H

// Calls check(T{}) once for every built-in integer type T.
template <typename Check>
void for_each_integer_type(Check check) {
    check(static_cast<signed char>(0));
    check(static_cast<unsigned char>(0));
    check(static_cast<char>(0));
    check(static_cast<short>(0));
    check(static_cast<unsigned short>(0));
    check(0);
    check(0U);
    check(0L);
    check(0UL);
    check(0LL);
    check(0ULL);
    check(static_cast<char32_t>(0));
}

#endif  // INTEGER_TYPES_H
