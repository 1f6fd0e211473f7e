// What <hugeint/fmt.h> and <hugeint/format.h> share: the one reader of the options after a
// replacement field's colon and the one writer of the field they describe (fill, sign, prefix,
// zeros, grouped digits), each taking the rules of its library, fmt 9 or std::format, where the
// two differ (Quirks below).
//
// A library's side is a class, given to parse_field() and format_field() as `Library`, with:
//   static constexpr Quirks quirks;
//   template <typename Context> static constexpr void fail(Context& ctx, const char* message);
//       reports an error as the library does, when the options are read or the field is
//       written; it does not come back (at compile time it is what makes the error)
//   template <typename ParseContext, typename It>
//   static constexpr It parse_width_argument(ParseContext& ctx, It it, It end, FieldFormat& f);
//       reads the argument that gives the width, `it` just past the '{'; returns past the '}'
//   template <typename FormatContext>
//   static int width(FormatContext& ctx, const FieldFormat& f);
//       the width that an argument gives
//   template <typename FormatContext> static std::locale locale(FormatContext& ctx);
//       the locale that `L` takes its digit grouping from
//   template <typename Out> static Out copy(const char* first, const char* last, Out out);
//       writes [first, last) to the library's output, at once where it can

#ifndef HUGEINT_DETAIL_FORMAT_FIELD_H
#define HUGEINT_DETAIL_FORMAT_FIELD_H

#include <climits>
#include <limits>
#include <locale>
#include <string>
#include <string_view>
#include <type_traits>

#include "../hugeint.h"
// to_chars in bases 2 to 36.
#include "radix.h"

namespace hugeint::detail {

// numeric: the sign and prefix, then zeros up to the width, then the digits.
enum class Align : unsigned char { none, left, right, center, numeric };
// none: no sign option given; minus: `-`, which std::format tells apart from none for `c`.
enum class Sign : unsigned char { none, minus, plus, space };
// The presentations of an integer: d (or none), b, B, o, x, X and c.
enum class Presentation : unsigned char {
    decimal,
    binary,
    binary_upper,
    octal,
    hex,
    hex_upper,
    character
};
// Where the width comes from: the format string, or an argument by index or by name.
enum class WidthFrom : unsigned char { text, index, name };

// A field's options as read.
struct FieldFormat {
    char fill[4] = {' ', '\0', '\0', '\0'};  // one UTF-8 code point
    int fill_size = 1;
    Align align = Align::none;
    Sign sign = Sign::none;
    bool alternate = false;  // `#`: the base's prefix
    bool localized = false;  // `L`: the locale's digit grouping
    Presentation type = Presentation::decimal;
    WidthFrom width_from = WidthFrom::text;
    int width = 0;                // the width, or the index of the argument that gives it
    std::string_view width_name;  // the name of that argument (fmt)
};

// How the locale's group sizes (std::numpunct::grouping, from the last digit on) are read. Both:
// each size in turn, the last one repeated. fmt9: a size of 0 or less, or CHAR_MAX, ends the
// grouping (the digits left form one group), and a '\0' separator means no grouping at all.
// libcxx19: the first size is taken as it is (a 0 there writes a separator after the last
// digit), a 0 after it is passed over, CHAR_MAX is a size like another, and a '\0' separator is
// written; where libc++ never ends (a last size of 0, a negative size), the digits left form one
// group.
enum class GroupRule : unsigned char { fmt9, libcxx19 };

// Where fmt 9 and std::format (libc++ 19's, which the tests compare with) read or write an
// integer's field apart.
struct Quirks {
    // Reading. fmt: '}' may be the fill; std::format: a field whose options begin with '}' has
    // none.
    bool brace_fill = false;
    // std::format: the options begin with a well-formed UTF-8 code point.
    bool checks_utf8 = false;
    // fmt: `0` makes the fill '0', so that beside an alignment it pads with zeros on that side;
    // std::format: beside an alignment it is ignored.
    bool zero_fills = false;
    // std::format: after `0` the width does not begin with 0 (`{:00}` is an error; fmt: width 0).
    bool width_without_leading_zero = false;
    // std::format: `c` takes no sign (not even `-`), `#` or `0`; fmt takes them, the sign and
    // `#` changing nothing there.
    bool plain_character = false;
    // Writing. fmt: `c` writes the character of the value's magnitude; std::format: the value's.
    bool character_of_magnitude = false;
    // fmt: `L` groups decimal digits only; std::format: the digits of every base.
    bool groups_decimal_only = false;
    // fmt: with `L`, `0` pads as a fill of zeros before the sign, grouped or not ({:08L} of -42
    // is "00000-42"); std::format: the zeros go after the sign and prefix, as without `L`.
    bool grouped_zeros_as_fill = false;
    GroupRule group_rule = GroupRule::libcxx19;
};

constexpr Quirks fmt9_quirks() noexcept {
    Quirks q;
    q.brace_fill = true;
    q.zero_fills = true;
    q.character_of_magnitude = true;
    q.groups_decimal_only = true;
    q.grouped_zeros_as_fill = true;
    q.group_rule = GroupRule::fmt9;
    return q;
}

constexpr Quirks std_format_quirks() noexcept {
    Quirks q;
    q.checks_utf8 = true;
    q.width_without_leading_zero = true;
    q.plain_character = true;
    q.group_rule = GroupRule::libcxx19;
    return q;
}

// ---- Reading the options --------------------------------------------------------------------

constexpr bool is_format_digit(char c) noexcept { return c >= '0' && c <= '9'; }

constexpr Align alignment_of(char c) noexcept {
    return c == '<'   ? Align::left
           : c == '>' ? Align::right
           : c == '^' ? Align::center
                      : Align::none;
}

// The sign option that `c` is, or false where it is none.
constexpr bool read_sign(char c, Sign& sign) noexcept {
    if (c != '+' && c != '-' && c != ' ') return false;
    sign = c == '+' ? Sign::plus : c == ' ' ? Sign::space : Sign::minus;
    return true;
}

// The presentation type that `c` is, or false where it is none.
constexpr bool read_type(char c, Presentation& type) noexcept {
    switch (c) {
        case 'd':
            type = Presentation::decimal;
            return true;
        case 'b':
            type = Presentation::binary;
            return true;
        case 'B':
            type = Presentation::binary_upper;
            return true;
        case 'o':
            type = Presentation::octal;
            return true;
        case 'x':
            type = Presentation::hex;
            return true;
        case 'X':
            type = Presentation::hex_upper;
            return true;
        case 'c':
            type = Presentation::character;
            return true;
        default:
            return false;
    }
}

// The fill at `it`, of `size` bytes, and the alignment after it.
template <typename It>
constexpr void read_fill(FieldFormat& field, It it, int size) noexcept {
    field.fill_size = size;
    for (int k = 0; k < size; ++k) field.fill[k] = it[k];
    field.align = alignment_of(it[size]);
}

// The decimal number at `it`, which is moved past it; -1 past int's range.
template <typename It>
constexpr int parse_format_number(It& it, It end) noexcept {
    long long n = 0;
    for (; it != end && is_format_digit(*it); ++it) {
        n = n * 10 + (*it - '0');
        if (n > std::numeric_limits<int>::max()) n = std::numeric_limits<int>::max() + 1LL;
    }
    return n > std::numeric_limits<int>::max() ? -1 : static_cast<int>(n);
}

// The bytes of the UTF-8 code point that starts with `lead`, as fmt counts them: 1 for a byte
// that starts none.
constexpr int lead_length(char lead) noexcept {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF0 && byte < 0xF8) return 4;
    if (byte >= 0xE0 && byte < 0xF0) return 3;
    if (byte >= 0xC0 && byte < 0xE0) return 2;
    return 1;
}

// The bytes of the UTF-8 code point at `it`, as std::format reads it: a Unicode scalar value in
// its shortest form, or 0 where the bytes there are not one.
template <typename It>
constexpr int code_point_length(It it, It end) noexcept {
    const auto lead = static_cast<unsigned char>(*it);
    if (lead < 0x80) return 1;
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF7 || end - it < length) return 0;
    unsigned value = lead & (0x7FU >> length);
    for (int k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(it[k]);
        if ((byte & 0xC0U) != 0x80U) return 0;
        value = value << 6U | (byte & 0x3FU);
    }
    constexpr unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    return value < least[length] || value > 0x10FFFF || surrogate ? 0 : length;
}

// Reads the options of a HugeInt's field from ctx.begin() on, as the library reads those of a
// built-in integer: [[fill]align][sign][#][0][width][L][type], the type one of d b B o x X c.
// A precision, which integers refuse too, and everything else is an error, reported through
// Library::fail. Returns where the options end: at the '}', or at the end.
template <typename Library, typename ParseContext>
constexpr auto parse_field(ParseContext& ctx, FieldFormat& field) -> decltype(ctx.begin()) {
    constexpr Quirks quirks = Library::quirks;
    auto it = ctx.begin();
    const auto end = ctx.end();
    if (it == end) return it;
    // No options (in fmt, unless the '}' is a fill).
    if (*it == '}' && (!quirks.brace_fill || end - it < 2 || alignment_of(it[1]) == Align::none)) {
        return it;
    }

    // A fill of one code point before an alignment, or an alignment alone. The character after
    // the first code point is tried first, so that (in fmt) even '}' can be the fill.
    const int length = quirks.checks_utf8 ? code_point_length(it, end) : lead_length(*it);
    if (length == 0) return Library::fail(ctx, "HugeInt: the format is not valid UTF-8"), it;
    if (end - it > length && alignment_of(it[length]) != Align::none) {
        if (*it == '{') return Library::fail(ctx, "HugeInt: '{' cannot be the fill"), it;
        read_fill(field, it, length);
        it += length + 1;
    } else if (alignment_of(*it) != Align::none) {
        field.align = alignment_of(*it);
        ++it;
    }
    if (it == end) return it;

    if (read_sign(*it, field.sign) && ++it == end) return it;
    if (*it == '#') {
        field.alternate = true;
        if (++it == end) return it;
    }
    // Zeros between the sign (and prefix) and the digits, where no alignment is given. fmt makes
    // the fill a zero too, which an alignment then pads with; for a fill of several bytes fmt 9
    // turns only the first byte into '0', leaving the others, where here the fill becomes "0".
    if (*it == '0') {
        if (field.align == Align::none) field.align = Align::numeric;
        if (quirks.zero_fills) {
            field.fill[0] = '0';
            field.fill_size = 1;
        }
        if (++it == end) return it;
        if (*it == '0' && quirks.width_without_leading_zero) {
            return Library::fail(ctx, "HugeInt: the width begins with 0"), it;
        }
    }

    if (is_format_digit(*it)) {
        field.width = parse_format_number(it, end);
        if (field.width < 0) return Library::fail(ctx, "HugeInt: the width is too large"), it;
    } else if (*it == '{') {
        it = Library::parse_width_argument(ctx, it + 1, end, field);
    }
    if (it == end || *it == '}') return it;

    if (*it == '.') return Library::fail(ctx, "HugeInt: an integer takes no precision"), it;
    if (*it == 'L') {
        field.localized = true;
        if (++it == end) return it;
    }
    if (read_type(*it, field.type)) ++it;
    if (it != end && *it != '}') {
        return Library::fail(ctx, "HugeInt: the format is not valid for an integer"), it;
    }
    if (quirks.plain_character && field.type == Presentation::character &&
        (field.sign != Sign::none || field.alternate || field.align == Align::numeric)) {
        return Library::fail(ctx, "HugeInt: the type c takes no sign, # or 0"), it;
    }
    return it;
}

// ---- Writing the field ----------------------------------------------------------------------

// The locale's digit grouping as `L` takes it: std::numpunct's grouping() and thousands_sep().
struct DigitGrouping {
    std::string_view sizes;
    char separator = '\0';
};

// The most digits an integer's field has: 10^127 - 1 has 422 binary digits.
constexpr int max_field_digits = 422;

// Whether the library groups the digits of this field by the locale: `L`, and for fmt decimal.
template <typename Library>
constexpr bool groups_digits(const FieldFormat& field) noexcept {
    return field.localized && field.type != Presentation::character &&
           (field.type == Presentation::decimal || !Library::quirks.groups_decimal_only);
}

// A group size as both libraries read it: the value of the char, which may be signed.
constexpr int group_size(char size) noexcept {
    return size;  // NOLINT(*-signed-char-misuse,cert-str34-c): the char's own value is meant
}

// The sizes of the groups that `count` digits fall into by `grouping`, from the last digits to
// the first, by the library's rule, into `groups`, which has room for count + 1; returns how
// many there are, a separator between each two.
constexpr int digit_groups(GroupRule rule, int count, const DigitGrouping& grouping,
                           int* groups) noexcept {
    const std::string_view sizes = grouping.sizes;
    int n = 0;
    int rest = count;
    if (rule == GroupRule::fmt9) {
        if (!sizes.empty() && grouping.separator != '\0') {
            for (std::size_t k = 0;; ++k) {
                const int size = group_size(sizes[k < sizes.size() ? k : sizes.size() - 1]);
                if (size <= 0 || size == CHAR_MAX || size >= rest) break;
                groups[n++] = size;
                rest -= size;
            }
        }
        groups[n++] = rest;
        return n;
    }
    if (sizes.empty() || count <= group_size(sizes[0])) {
        groups[n++] = count;
        return n;
    }
    const std::size_t last = sizes.size() - 1;
    for (std::size_t k = 0;;) {
        const int size = group_size(sizes[k]);
        if (size < 0 || (size == 0 && k == last)) break;
        if (size >= rest) {
            groups[n++] = rest;
            return n;
        }
        groups[n++] = size;
        rest -= size;
        if (k != last) {
            do ++k;
            while (sizes[k] == 0 && k != last);
        }
    }
    groups[n++] = rest;
    return n;
}

// `count` copies of the fill.
template <typename Out>
constexpr Out write_fill(Out out, const FieldFormat& field, int count) {
    if (field.fill_size == 1) {
        const char fill = field.fill[0];  // not read again after each write
        for (int k = 0; k < count; ++k) *out++ = fill;
        return out;
    }
    for (int k = 0; k < count; ++k) {
        for (int b = 0; b < field.fill_size; ++b) *out++ = field.fill[b];
    }
    return out;
}

// A few characters, one at a time.
template <typename Out>
constexpr Out write_chars(Out out, const char* first, const char* last) {
    for (; first != last; ++first) *out++ = *first;
    return out;
}

// The part of `padding` that goes before the text; numbers go right by default, characters
// left. Numeric alignment, where it pads with the fill (fmt's `c` and `L`), pads before.
constexpr int padding_before(Align align, int padding, Align by_default) noexcept {
    if (align == Align::none) align = by_default;
    return align == Align::left ? 0 : align == Align::center ? padding / 2 : padding;
}

// The field of `c`: the character of the value, which must be in char's range.
template <typename Library, typename FormatContext>
constexpr auto write_character(FormatContext& ctx, const HugeInt& value, const FieldFormat& field,
                               int width) -> decltype(ctx.out()) {
    if (value < CHAR_MIN || value > CHAR_MAX) {
        return Library::fail(ctx, "HugeInt: the value is outside the range of char"), ctx.out();
    }
    const auto code = static_cast<int>(value);
    const auto c =
        static_cast<char>(Library::quirks.character_of_magnitude && code < 0 ? -code : code);
    const int padding = width > 1 ? width - 1 : 0;
    const int before = padding_before(field.align, padding, Align::left);
    auto out = write_fill(ctx.out(), field, before);
    *out++ = c;
    return write_fill(out, field, padding - before);
}

// The field of an integer grouped by `grouping`: [fill][prefix][zeros]digits and separators
// [fill].
template <typename Library, typename Out>
constexpr Out write_grouped(Out out, const char* prefix, int prefix_size, const char* digits,
                            int count, const FieldFormat& field, int width,
                            const DigitGrouping& grouping) {
    int groups[max_field_digits + 1] = {};
    const int n = digit_groups(Library::quirks.group_rule, count, grouping, groups);
    const int size = prefix_size + count + (n - 1);
    const int padding = width > size ? width - size : 0;
    int after = 0;
    if (field.align == Align::numeric && !Library::quirks.grouped_zeros_as_fill) {
        out = write_chars(out, prefix, prefix + prefix_size);
        for (int k = 0; k < padding; ++k) *out++ = '0';
    } else {
        const int before = padding_before(field.align, padding, Align::right);
        after = padding - before;
        out = write_fill(out, field, before);
        out = write_chars(out, prefix, prefix + prefix_size);
    }
    for (int k = n - 1; k >= 0; --k) {
        out = Library::copy(digits, digits + groups[k], out);
        digits += groups[k];
        if (k != 0) *out++ = grouping.separator;
    }
    return write_fill(out, field, after);
}

// The same with the grouping of the context's locale.
template <typename Library, typename FormatContext>
auto write_grouped_by_locale(FormatContext& ctx, const char* prefix, int prefix_size,
                             const char* digits, int count, const FieldFormat& field, int width)
    -> decltype(ctx.out()) {
    const std::locale locale = Library::locale(ctx);
    const auto& punctuation = std::use_facet<std::numpunct<char>>(locale);
    const std::string sizes = punctuation.grouping();
    return write_grouped<Library>(ctx.out(), prefix, prefix_size, digits, count, field, width,
                                  DigitGrouping{sizes, punctuation.thousands_sep()});
}

// The prefix that `#` puts before the digits of `type`: none in decimal, nor in octal before a
// zero.
constexpr const char* base_prefix(Presentation type, bool zero) noexcept {
    switch (type) {
        case Presentation::binary:
            return "0b";
        case Presentation::binary_upper:
            return "0B";
        case Presentation::octal:
            return zero ? "" : "0";
        case Presentation::hex:
            return "0x";
        case Presentation::hex_upper:
            return "0X";
        default:
            return "";
    }
}

// The field of an integer whose text, as to_chars writes it in the field's base, is [text,
// last): [fill][sign][prefix][zeros]digits[fill].
template <typename Library, typename FormatContext>
constexpr auto write_integer(FormatContext& ctx, const char* text, const char* last,
                             const FieldFormat& field, int width) -> decltype(ctx.out()) {
    const bool negative = *text == '-';
    const char* const digits = negative ? text + 1 : text;
    const auto count = static_cast<int>(last - digits);

    char prefix[3] = {};  // the sign, then the base's prefix
    int prefix_size = 0;
    if (negative) {
        prefix[prefix_size++] = '-';
    } else if (field.sign == Sign::plus || field.sign == Sign::space) {
        prefix[prefix_size++] = field.sign == Sign::plus ? '+' : ' ';
    }
    if (field.alternate) {
        for (const char* p = base_prefix(field.type, count == 1 && *digits == '0'); *p != '\0';) {
            prefix[prefix_size++] = *p++;
        }
    }
    if (groups_digits<Library>(field)) {
        return write_grouped_by_locale<Library>(ctx, prefix, prefix_size, digits, count, field,
                                                width);
    }

    auto out = ctx.out();
    const int size = prefix_size + count;
    if (width <= size) {
        out = write_chars(out, prefix, prefix + prefix_size);
        return Library::copy(digits, last, out);
    }
    const int padding = width - size;
    if (field.align == Align::numeric) {
        out = write_chars(out, prefix, prefix + prefix_size);
        for (int k = 0; k < padding; ++k) *out++ = '0';
        return Library::copy(digits, last, out);
    }
    const int before = padding_before(field.align, padding, Align::right);
    out = write_fill(out, field, before);
    out = write_chars(out, prefix, prefix + prefix_size);
    out = Library::copy(digits, last, out);
    return write_fill(out, field, padding - before);
}

constexpr int base_of(Presentation type) noexcept {
    switch (type) {
        case Presentation::binary:
        case Presentation::binary_upper:
            return 2;
        case Presentation::octal:
            return 8;
        case Presentation::hex:
        case Presentation::hex_upper:
            return 16;
        default:
            return 10;
    }
}

// The formatters' format(): writes `value` as the field to ctx.out().
template <typename Library, typename FormatContext>
constexpr auto format_field(const HugeInt& value, const FieldFormat& field, FormatContext& ctx)
    -> decltype(ctx.out()) {
    const int width =
        field.width_from == WidthFrom::text ? field.width : Library::width(ctx, field);
    if (field.type == Presentation::decimal) {
        char text[HugeInt::max_digits + 1] = {};  // a '-' and the digits
        const char* const last = to_chars(text, text + sizeof text, value).ptr;
        // The field of `{}`: the text alone.
        if (width == 0 && field.sign != Sign::plus && field.sign != Sign::space &&
            !field.localized) {
            return Library::copy(text, last, ctx.out());
        }
        return write_integer<Library>(ctx, text, last, field, width);
    }
    if (field.type == Presentation::character) {
        return write_character<Library>(ctx, value, field, width);
    }
    char text[max_field_digits + 1] = {};
    char* const last = to_chars(text, text + sizeof text, value, base_of(field.type)).ptr;
    if (field.type == Presentation::hex_upper) {
        for (char* p = text; p != last; ++p) {
            if (*p >= 'a' && *p <= 'f') *p = static_cast<char>(*p - 'a' + 'A');
        }
    }
    return write_integer<Library>(ctx, text, last, field, width);
}

// ---- Widths from arguments ------------------------------------------------------------------

// Whether a format argument of type T may give a width: an integer, not bool and not a character
// (the extended 128-bit integers count; std::format's rules leave them out themselves).
template <typename T>
constexpr bool is_width_type = is_integer<T> && !std::is_same_v<T, char>;

// The width an integer argument gives: its value, or -1 where it is negative and -2 past int's
// range, which are errors.
template <typename T>
constexpr int width_from_integer(T value) noexcept {
    if constexpr (is_signed_integer<T>) {
        if (value < 0) return -1;
    }
    if (static_cast<Magnitude<T>>(value) >
        static_cast<Magnitude<T>>(std::numeric_limits<int>::max())) {
        return -2;
    }
    return static_cast<int>(value);
}

}  // namespace hugeint::detail

#endif  // HUGEINT_DETAIL_FORMAT_FIELD_H
