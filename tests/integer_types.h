// The built-in integer types of at most 64 bits, the character types included, for the tests
// that go through them all. Not bool, which HugeInt does not take for an integer, nor the 128-bit
// integers, which int128_test.cpp tests in every mode.

#ifndef INTEGER_TYPES_H
#define INTEGER_TYPES_H

// Calls check(T{}) once for each of these types T (char8_t where the standard has it).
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
    check(static_cast<wchar_t>(0));
    check(static_cast<char16_t>(0));
    check(static_cast<char32_t>(0));
#if defined(__cpp_char8_t)
    check(static_cast<char8_t>(0));
#endif
}

#endif  // INTEGER_TYPES_H
