// What differs between compilers and machines: constant evaluation, byte order, error reports.
//
// Everything the library does differently on one platform is chosen here, in one place; the
// arithmetic above it is standard C++17.

#ifndef HUGEINT_DETAIL_PLATFORM_H
#define HUGEINT_DETAIL_PLATFORM_H

#include <cstdint>
#include <cstdio>   // std::fputs, for builds without exceptions
#include <cstdlib>  // std::abort, likewise
#include <cstring>  // std::memcpy
#include <stdexcept>
#include <type_traits>
#if __has_include(<bit>)
#include <bit>  // std::endian, in C++20
#endif

namespace hugeint::detail {

// True while a constant expression is being evaluated, false at run time. The word-at-a-time
// paths read cells through memcpy, which a constant expression cannot, so each operation takes a
// digit-at-a-time path then, with the same results. Where the compiler offers no way to tell, the
// digit-at-a-time path serves at run time too.
constexpr bool in_constant_evaluation() noexcept {
#if defined(__cpp_lib_is_constant_evaluated)
    return std::is_constant_evaluated();
#elif defined(__GNUC__) || defined(__clang__) || defined(_MSC_VER)
    return __builtin_is_constant_evaluated();
#else
    return true;
#endif
}

// The order of a word's bytes in memory.
enum class ByteOrder { little, big, unknown };

#if defined(__cpp_lib_endian)
constexpr ByteOrder byte_order = std::endian::native == std::endian::little ? ByteOrder::little
                                 : std::endian::native == std::endian::big  ? ByteOrder::big
                                                                            : ByteOrder::unknown;
#elif defined(__BYTE_ORDER__) && defined(__ORDER_LITTLE_ENDIAN__) && defined(__ORDER_BIG_ENDIAN__)
constexpr ByteOrder byte_order = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ByteOrder::little
                                 : __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? ByteOrder::big
                                                                          : ByteOrder::unknown;
#elif defined(_WIN32)
constexpr ByteOrder byte_order = ByteOrder::little;  // every Windows machine
#else
constexpr ByteOrder byte_order = ByteOrder::unknown;
#endif

// Eight cells taken as one word.
using Word = std::uint64_t;
constexpr int word_cells = 8;

// The word with its eight bytes in the opposite order (compilers make this one instruction).
constexpr Word reversed_bytes(Word w) noexcept {
    w = w >> 32 | w << 32;
    w = (w & 0xFFFF0000FFFF0000) >> 16 | (w & 0x0000FFFF0000FFFF) << 16;
    return (w & 0xFF00FF00FF00FF00) >> 8 | (w & 0x00FF00FF00FF00FF) << 8;
}

// Eight cells as a word whose byte k, counted from the least significant, is cell k: so a carry
// out of one byte goes into the next cell up, as on paper, and words compare as their cells do
// from the top down. One load on a little-endian machine, a load and a byte swap on a big-endian
// one, and byte by byte where the order is unknown.
inline Word load_word(const signed char* cells) noexcept {
    Word w = 0;
    if constexpr (byte_order == ByteOrder::unknown) {
        for (int k = word_cells - 1; k >= 0; --k) {
            w = w << 8 | static_cast<unsigned char>(cells[k]);
        }
    } else {
        std::memcpy(&w, cells, sizeof w);  // the cells are bytes: no aliasing of them as a word
        if constexpr (byte_order == ByteOrder::big) w = reversed_bytes(w);
    }
    return w;
}

// Stores a word made by load_word() back into eight cells.
inline void store_word(signed char* cells, Word w) noexcept {
    if constexpr (byte_order == ByteOrder::unknown) {
        for (int k = 0; k < word_cells; ++k, w >>= 8) {
            cells[k] = static_cast<signed char>(static_cast<unsigned char>(w & 0xFF));
        }
    } else {
        if constexpr (byte_order == ByteOrder::big) w = reversed_bytes(w);
        std::memcpy(cells, &w, sizeof w);
    }
}

// Whether the library is built with exceptions; builds without them (-fno-exceptions) have none.
#if defined(__cpp_exceptions) || defined(__EXCEPTIONS) || defined(_CPPUNWIND)
#define HUGEINT_EXCEPTIONS 1
#else
#define HUGEINT_EXCEPTIONS 0
#endif

// The errors. With exceptions, each throws; built without them (-fno-exceptions), each writes
// one line to standard error and aborts. None is a constant expression, so an error met while
// evaluating one makes the program ill-formed: it never yields a wrong value.
template <typename Error>
[[noreturn]] inline void raise(const char* what) {
#if HUGEINT_EXCEPTIONS
    throw Error(what);
#else
    static_cast<void>(std::fputs(what, stderr));
    static_cast<void>(std::fputs("\n", stderr));
    std::abort();
#endif
}

[[noreturn]] inline void raise_overflow() {
    raise<std::overflow_error>("HugeInt: result has more than 127 digits");
}
[[noreturn]] inline void raise_division_by_zero() {
    raise<std::domain_error>("HugeInt: division by zero");
}

}  // namespace hugeint::detail

#endif  // HUGEINT_DETAIL_PLATFORM_H
