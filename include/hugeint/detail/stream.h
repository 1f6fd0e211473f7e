// Decimal text on streams: the output operator and the input operator.

#ifndef HUGEINT_DETAIL_STREAM_H
#define HUGEINT_DETAIL_STREAM_H

#include <algorithm>
#include <istream>
#include <ostream>

#include "text.h"

namespace hugeint {

#if HUGEINT_EXCEPTIONS
namespace detail {

// After the stream buffer threw: sets badbit on `stream` without throwing, and answers whether
// the buffer's exception is to be rethrown, which is when exceptions() includes badbit. So the
// standard inserters and extractors treat it: the buffer's own exception, not the stream's.
inline bool buffer_threw(std::ios& stream) {
    try {
        stream.setstate(std::ios_base::badbit);
    } catch (const std::ios_base::failure&) {
        // the buffer's exception is rethrown instead
    }
    return (stream.exceptions() & std::ios_base::badbit) != 0;
}

}  // namespace detail
#endif

inline std::ostream& operator<<(std::ostream& os, const HugeInt& hi) {
    // The text as to_chars writes it; the sign, if any, is its first character.
    char text[1 + HugeInt::max_digits];
    const std::streamsize length = to_chars(text, text + sizeof text, hi).ptr - text;
    const bool negative = text[0] == '-';

    const std::ostream::sentry ready(os);
    if (!ready) return os;
    // The fill goes before the text (right, the default), after it (left), or between the sign
    // and the digits (internal).
    const std::streamsize padding = os.width() > length ? os.width() - length : 0;
    const auto adjust = os.flags() & std::ios_base::adjustfield;
    const std::streamsize before_fill =
        adjust == std::ios_base::internal && negative ? 1 : 0;  // the sign
    os.width(0);
    std::streambuf& out = *os.rdbuf();
    const auto fill = [&out, padding, c = os.fill()] {
        for (std::streamsize i = 0; i < padding; ++i) {
            if (out.sputc(c) == std::char_traits<char>::eof()) return false;
        }
        return true;
    };
    // The buffer's exception is caught in the operator itself: a lambda given to a wrapper with
    // the try block made writing a third slower with g++ 12.
#if HUGEINT_EXCEPTIONS
    try {
#endif
        bool written = true;
        if (adjust == std::ios_base::left) {
            written = out.sputn(text, length) == length && fill();
        } else {
            written = out.sputn(text, before_fill) == before_fill && fill() &&
                      out.sputn(text + before_fill, length - before_fill) == length - before_fill;
        }
        if (!written) os.setstate(std::ios_base::badbit);
#if HUGEINT_EXCEPTIONS
    } catch (...) {
        if (detail::buffer_threw(os)) throw;
    }
#endif
    return os;
}

inline std::istream& operator>>(std::istream& is, HugeInt& hi) {
    if (!is.good()) {  // a stream that is not good reads zero
        hi = HugeInt();
        is.setstate(std::ios_base::failbit);
        return is;
    }
    // One sentry for the whole number (it flushes a tied output stream, so a prompt is shown
    // first), then one character at a time straight from the stream buffer.
    const std::istream::sentry ready(is, true);
    if (!ready) {
        hi = HugeInt();
        return is;
    }
    constexpr int end = std::char_traits<char>::eof();
    std::ios_base::iostate state = std::ios_base::goodbit;
#if HUGEINT_EXCEPTIONS
    try {
#endif
        std::streambuf& in = *is.rdbuf();
        int ch = in.sbumpc();
        while (ch == ' ' || ch == '\n') ch = in.sbumpc();
        const bool negative = ch == '-';

        // The significant digits in the order typed, most significant first.
        signed char typed[HugeInt::max_digits];
        int count = 0;
        bool any_digit = false;  // leading zeros included
        bool too_long = false;
        // The first character is taken as a digit if it is one; if it is not (the '-', a '+',
        // anything else) it is passed over, and the number goes on only if a digit follows.
        do {
            if (detail::is_digit(ch)) {
                any_digit = true;
                if (count > 0 || ch != '0') {
                    if (count < HugeInt::max_digits) {
                        typed[count++] = static_cast<signed char>(ch - '0');
                    } else {
                        too_long = true;  // keep consuming: the whole number is refused
                    }
                }
            }
            if (ch == end) break;  // nothing is read past the end of input
            ch = in.sbumpc();
        } while (detail::is_digit(ch));

        if (too_long) {
            state |= std::ios_base::failbit;
        } else {
            std::reverse_copy(typed, typed + count, detail::Access::cells(hi));  // lowest first
            detail::Access::set(hi, count, negative);
        }
        if (ch == end) {
            state |= std::ios_base::eofbit;
            if (!any_digit) state |= std::ios_base::failbit;  // no number was there
        }
#if HUGEINT_EXCEPTIONS
    } catch (...) {
        if (detail::buffer_threw(is)) throw;
        return is;
    }
#endif
    is.setstate(state);
    return is;
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_STREAM_H
