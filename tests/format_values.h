// What the fmt and std::format tests share: the values they format (every zero, with its sign
// flag set and clear, and values of one to nineteen digits, whose text is compared with a long
// long's; values past 64 bits, compared with an __int128's; values of every length to 127
// digits), the format options of an integer in every presentation, locales that group digits,
// and the reference for values past 128 bits: GMP's digits in the base, with the sign, prefix,
// zeros and grouping on which both libraries agree.

#ifndef FORMAT_VALUES_H
#define FORMAT_VALUES_H

#include <climits>
#include <locale>
#include <string>
#include <utility>
#include <vector>

#include "hugeint/hugeint.h"
#include "number_generator.h"

#if HUGEINT_GMP_TESTS
#include <gmpxx.h>
#endif

struct Value {
    hugeint::HugeInt huge;
    long long built_in;
};

inline const std::vector<Value>& values() {
    using hugeint::HugeInt;
    static const std::vector<Value> table = {
        {HugeInt(), 0},
        {HugeInt(0), 0},
        {-HugeInt(), 0},
        {HugeInt(1), 1},
        {HugeInt(-1), -1},
        {HugeInt(7), 7},
        {HugeInt(42), 42},
        {HugeInt(-42), -42},
        {HugeInt(127), 127},
        {HugeInt(-128), -128},
        {HugeInt(255), 255},
        {HugeInt(-255), -255},
        {HugeInt(12345), 12345},
        {HugeInt(-12345), -12345},
        {HugeInt(1000000), 1000000},
        {HugeInt(-123456789), -123456789},
        {HugeInt(0x7EDCBA9876543210), 0x7EDCBA9876543210},
        {HugeInt(LLONG_MAX), LLONG_MAX},
        {HugeInt(LLONG_MIN), LLONG_MIN},
    };
    return table;
}

#if defined(__SIZEOF_INT128__)
__extension__ typedef __int128 Int128;  // NOLINT(modernize-use-using): no `using` takes it

struct WideValue {
    hugeint::HugeInt huge;
    Int128 built_in;
};

// Values past 64 bits to the ends of __int128.
inline const std::vector<WideValue>& wide_values() {
    static const std::vector<WideValue> table = [] {
        const Int128 two_to_64 = Int128{1} << 64U;
        const Int128 max = (Int128{1} << 126U) - 1 + (Int128{1} << 126U);
        const Int128 min = -max - 1;
        const Int128 mixed = (Int128{0x0123456789ABCDEF} << 64U) | 0x0FEDCBA987654321;
        std::vector<WideValue> values;
        for (const Int128 v : {max, min, min + 1, two_to_64, -two_to_64, two_to_64 - 1,
                               Int128{LLONG_MAX} + 1, Int128{LLONG_MIN} - 1, mixed, -mixed}) {
            values.push_back({hugeint::HugeInt(v), v});
        }
        return values;
    }();
    return table;
}
#endif

// A random value of each length from 0 to 127 digits, with its text and its digits alone.
struct LongValue {
    std::string text;
    hugeint::HugeInt huge;
    bool negative;
    std::string digits;
};

inline std::vector<LongValue> long_values() {
    NumberGenerator gen(77);
    std::vector<LongValue> table;
    for (int length = 0; length <= hugeint::HugeInt::max_digits; ++length) {
        const std::string text = gen.number(length);
        const bool negative = text[0] == '-';
        table.push_back({text, hugeint::HugeInt(text), negative, negative ? text.substr(1) : text});
    }
    // The largest magnitude, with every binary digit of the top one to 422 set in turn.
    const std::string nines(hugeint::HugeInt::max_digits, '9');
    table.push_back({nines, hugeint::HugeInt(nines), false, nines});
    table.push_back({"-" + nines, -hugeint::HugeInt(nines), true, nines});
    return table;
}

// The format options of an integer in every presentation but `c`, each with every option
// beside it: `#`, signs, zeros (alone and beside an alignment), fill and alignment, widths from
// the text and from the second argument, `L` (which groups what the locale groups). Each library
// is compared with itself for a built-in integer, so the options it refuses are here too.
inline const std::vector<const char*>& integer_formats() {
    static const std::vector<const char*> table = {
        "{:d}",     "{:b}",        "{:B}",       "{:o}",        "{:x}",       "{:X}",
        "{:#b}",    "{:#B}",       "{:#o}",      "{:#x}",       "{:#X}",      "{:#d}",
        "{:#}",     "{:+x}",       "{: o}",      "{:-b}",       "{:+#X}",     "{: #b}",
        "{:010x}",  "{:#010x}",    "{:+#010b}",  "{:#06o}",     "{: #08X}",   "{:#01x}",
        "{:#0x}",   "{:<#10x}",    "{:>#10o}",   "{:^#12b}",    "{:*^#12X}",  "{:é>#9x}",
        "{:0<#8x}", "{:<#010x}",   "{:^#012b}",  "{:*>#010o}",  "{:#{}x}",    "{:#0{}b}",
        "{:^{}o}",  "{0:*<#{1}X}", "{:L}",       "{:Lx}",       "{:#Lb}",     "{:08L}",
        "{:<08L}",  "{:+010Ld}",   "{:*^14L}",   "{:#012Lx}",   "{:LX}",      "{:#Lo}",
        "{:5L}",    "{:{}L}",      "{:+#0{}LB}", "{:^+#70b}",   "{:#.2x}",    "{:x.}",
        "{:xd}",    "{:xL}",       "{:#L}",      "{:L#x}",      "{:#x}|{:x}", "{:0#x}",
        "{:#00x}",  "{:}<#8x}",    "{:<<8o}",    "{:\xff>#8x}",
    };
    return table;
}

// The options of `c`, alone and with every other.
inline const std::vector<const char*>& character_formats() {
    static const std::vector<const char*> table = {
        "{:c}",  "{:5c}", "{:<5c}", "{:^5c}",  "{:>5c}", "{:*^6c}", "{:+c}",  "{:-c}",
        "{: c}", "{:#c}", "{:05c}", "{:<05c}", "{:Lc}",  "{:{}c}",  "{:.1c}", "{:cd}",
    };
    return table;
}

// A locale whose std::numpunct groups digits by `sizes` with `separator`.
class DigitGrouping : public std::numpunct<char> {
public:
    DigitGrouping(std::string sizes, char separator)
        : sizes_(std::move(sizes)), separator_(separator) {}

protected:
    std::string do_grouping() const override { return sizes_; }
    char do_thousands_sep() const override { return separator_; }

private:
    std::string sizes_;
    char separator_;
};

inline std::locale grouping_locale(const std::string& sizes, char separator) {
    return std::locale(std::locale::classic(), new DigitGrouping(sizes, separator));
}

// Locales that group digits, in the ways where the libraries' rules part: by threes; by one,
// then twos; a size of 0 in the middle and one first; CHAR_MAX after a size and alone; and a
// separator '\0'. (libc++ never ends a grouping with a size of 0 last or a negative size: see
// the std::format test.)
inline const std::vector<std::locale>& grouping_locales() {
    static const std::vector<std::locale> table = {
        grouping_locale("\3", ','),
        grouping_locale("\1\2", '.'),
        grouping_locale(std::string("\2\0\3", 3), ' '),
        grouping_locale(std::string("\0\3", 2), ','),
        grouping_locale("\3\x7f", '\''),
        grouping_locale("\x7f", '_'),
        grouping_locale("\3", '\0'),
    };
    return table;
}

// The text of an integer as both libraries write it where they agree: the sign (of a negative
// value, or the option's '+' or ' ' before another), the prefix (octal's "0" not before a zero),
// zeros up to `zero_width` characters, and the digits in groups of three from the right with
// `separator` between them ('\0': none).
inline std::string reference_text(bool negative, char sign, std::string prefix,
                                  const std::string& digits, char separator, int zero_width) {
    std::string grouped;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        if (separator != '\0' && k != 0 && (digits.size() - k) % 3 == 0) grouped += separator;
        grouped += digits[k];
    }
    if (prefix == "0" && digits == "0") prefix.clear();
    std::string head = negative ? "-" : sign == '-' ? "" : std::string(1, sign);
    head += prefix;
    const auto size = static_cast<int>(head.size() + grouped.size());
    return head + std::string(zero_width > size ? zero_width - size : 0, '0') + grouped;
}

// A field of a long value, and its reference: reference_text() of the value's digits in `base`
// (upper-case where `upper`) with `sign`, `prefix`, `separator` and `zero_width`, then padded as
// a string by `padded`.
struct LongCase {
    const char* format;
    int base;
    bool upper;
    char sign;
    const char* prefix;
    char separator;
    int zero_width;
    const char* padded;
};

// Where fmt and std::format agree on values of every length; each test adds its library's own.
// Formatted with the locale grouping_locales()[0] (by threes, ',').
inline const std::vector<LongCase>& long_cases() {
    static const std::vector<LongCase> table = {
        {"{}", 10, false, '-', "", '\0', 0, "{}"},
        {"{:b}", 2, false, '-', "", '\0', 0, "{}"},
        {"{:#B}", 2, false, '-', "0B", '\0', 0, "{}"},
        {"{:+o}", 8, false, '+', "", '\0', 0, "{}"},
        {"{:#o}", 8, false, '-', "0", '\0', 0, "{}"},
        {"{: x}", 16, false, ' ', "", '\0', 0, "{}"},
        {"{:#X}", 16, true, '-', "0X", '\0', 0, "{}"},
        {"{:#0430b}", 2, false, '-', "0b", '\0', 430, "{}"},
        {"{:+0140X}", 16, true, '+', "", '\0', 140, "{}"},
        {"{:*<#440b}", 2, false, '-', "0b", '\0', 0, "{:*<440}"},
        {"{:é^+200x}", 16, false, '+', "", '\0', 0, "{:é^200}"},
        {"{:>#150o}", 8, false, '-', "0", '\0', 0, "{:>150}"},
        {"{:L}", 10, false, '-', "", ',', 0, "{}"},
        {"{:+L}", 10, false, '+', "", ',', 0, "{}"},
        {"{:_^180L}", 10, false, '-', "", ',', 0, "{:_^180}"},
    };
    return table;
}

#if HUGEINT_GMP_TESTS
// The digits of the decimal `text` (with or without a '-') in `base`, by GMP, without the sign.
inline std::string gmp_digits(const std::string& text, int base, bool upper) {
    const mpz_class value(text);
    std::string digits = mpz_class(abs(value)).get_str(upper ? -base : base);
    return digits;
}
#endif

#endif  // FORMAT_VALUES_H
