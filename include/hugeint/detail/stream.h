// Decimal text on streams: the output operator, the input operator and its two reading modes.

#include "../hugeint.h"  // the class; it includes this header after its definition

#ifndef HUGEINT_DETAIL_STREAM_H
#define HUGEINT_DETAIL_STREAM_H

#include <algorithm>
#include <atomic>
#include <ios>
#include <istream>
#include <ostream>

#include "access.h"
#include "text.h"

namespace hugeint {

#if HUGEINT_EXCEPTIONS
namespace detail {

// After the stream buffer threw: sets badbit on `stream` without throwing, and answers whether
// the buffer's exception is to be rethrown, which is when exceptions() includes badbit. So the
// standard inserters and extractors treat it: the buffer's own exception, not the stream's.
inline bool record_buffer_exception(std::ios& stream) {
    try {
        stream.setstate(std::ios_base::badbit);
    } catch (const std::ios_base::failure&) {
        // the buffer's exception is rethrown instead
    }
    return (stream.exceptions() & std::ios_base::badbit) != 0;
}

}  // namespace detail
#endif

namespace detail {

// Reads from the buffer of `is` with `read`, which answers the state that the reading leaves,
// and sets that state (which may throw, as exceptions() asks). An exception from the buffer sets
// badbit instead, and is rethrown when exceptions() includes badbit.
template <typename Read>
std::istream& read_from_buffer(std::istream& is, Read read) {
#if HUGEINT_EXCEPTIONS
    std::ios_base::iostate state;  // set by `read`, or not needed: the handler returns
    try {
        state = read(*is.rdbuf());
    } catch (...) {
        if (record_buffer_exception(is)) throw;
        return is;
    }
#else
    const std::ios_base::iostate state = read(*is.rdbuf());
#endif
    is.setstate(state);  // outside the handler: what setstate() throws is the stream's own
    return is;
}

}  // namespace detail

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
        if (detail::record_buffer_exception(os)) throw;
    }
#endif
    return os;
}

namespace detail {

// The characters of a stream buffer, taken out of its get area in blocks: one sgetn() copies a
// block, where one sbumpc() per character stores the buffer's read position again for each. The
// reader looks at a character to decide whether it consumes it, so a block may hold more than it
// consumes; what it leaves of the last one goes back with sputbackc(), last character first,
// into the places of the get area it came from. The buffer then holds exactly the characters the
// reader did not consume, as if it had taken them one at a time.
//
// A block is taken only out of a get area: once sgetc() has made the next character available,
// in_avail() counts the characters of the get area from there. A buffer without a get area
// (in_avail() is 0 or -1 then, as for std::cin synchronised with C's stdio) is read one character
// at a time: each is looked at with sgetc() and taken with sbumpc() once the reader consumes it,
// so none has to go back.
//
// Each character given back costs about what one taken singly does, so blocks start short and
// grow: 8 characters, then 16, then 32 at a time, and never more than the reader can use.
class InputBlocks {
public:
    // The longest block.
    static constexpr int longest = 32;

    explicit InputBlocks(std::streambuf& buffer) noexcept : buffer_(buffer) {}
    InputBlocks(const InputBlocks&) = delete;
    InputBlocks& operator=(const InputBlocks&) = delete;
    ~InputBlocks() = default;

    // The characters at hand: taken and not yet consumed.
    [[nodiscard]] const char* next() const noexcept { return next_; }
    [[nodiscard]] const char* end() const noexcept { return end_; }

    // When no character is at hand, takes a block of 1 to `wanted` characters (at most
    // `longest`) into `into`, which then holds the characters at hand. True when there are
    // some; false at the end of input, after which the buffer is not asked again.
    bool fill(char* into, int wanted) {
        if (next_ != end_) return true;
        if (ended_) return false;
        using Traits = std::streambuf::traits_type;
        const Traits::int_type first = buffer_.sgetc();
        if (Traits::eq_int_type(first, Traits::eof())) {
            ended_ = true;
            return false;
        }
        std::streamsize taken = 0;
        if (!unbuffered_) {
            const std::streamsize available = buffer_.in_avail();
            if (available > 0) {
                taken = buffer_.sgetn(
                    into, std::min<std::streamsize>(available, std::min(wanted, block_length_)));
                block_length_ = std::min(2 * block_length_, longest);
            }
            unbuffered_ = taken <= 0;
        }
        if (taken <= 0) {
            into[0] = Traits::to_char_type(first);  // looked at, not yet taken
            taken = 1;
            looked_at_ = true;
        }
        next_ = into;
        end_ = into + taken;
        return true;
    }

    // The characters at hand before `p` are consumed.
    void consume(const char* p) {
        if (looked_at_ && p != next_) {
            buffer_.sbumpc();
            looked_at_ = false;
        }
        next_ = p;
    }

    // Gives the characters at hand back to the buffer: false if it does not take one of them.
    [[nodiscard]] bool give_back() {
        if (looked_at_) return true;  // never taken
        using Traits = std::streambuf::traits_type;
        std::streambuf& buffer = buffer_;  // a local: the loop keeps no member up to date
        for (const char* p = end_; p != next_;) {
            if (Traits::eq_int_type(buffer.sputbackc(*--p), Traits::eof())) return false;
        }
        return true;
    }

private:
    std::streambuf& buffer_;
    const char* next_ = nullptr;
    const char* end_ = nullptr;
    int block_length_ = 8;     // of the next block
    bool ended_ = false;       // the buffer has answered end of input
    bool unbuffered_ = false;  // it has no get area
    bool looked_at_ = false;   // the one character at hand is still in the buffer
};

// The digits of one number as they are read: the significant ones, in the order typed. Blocks
// are taken straight into the place after the digits so far, where the digits among them stay.
class TypedDigits {
public:
    // The digit characters a reader takes one at a time, straight from the stream buffer, before
    // it goes on in blocks: a short number is read without a block, so nothing goes back.
    static constexpr int head = 12;

    // Adds the first digits of a number: from the character `ch` on, each next character as
    // `next()` gives it, up to the first non-digit or `head` digits. Returns the character that
    // stopped it.
    template <typename Next>
    int read_head(int ch, Next next) {
        int count = 0;  // locals, as in read()
        bool any_digit = false;
        for (int n = 0; is_digit(ch) && n < head; ++n) {
            any_digit = true;
            if (count != 0 || ch != '0') text_[count++] = static_cast<char>(ch);  // not a leading 0
            ch = next();
        }
        count_ = count;
        any_ = any_digit;
        return ch;
    }

    // Adds the digit character `ch`: one of the first few, after read_head().
    void add(int ch) noexcept {
        any_ = true;
        if (count_ == 0 && ch == '0') return;  // leading zeros do not count
        text_[count_++] = static_cast<char>(ch);
    }

    // Reads digits in blocks up to the first other character, which is then the first at hand:
    // true; or up to the end of input: false. Eight at a time are checked as one word.
    bool read(InputBlocks& in) {
        int count = count_;  // locals: the characters stored cannot change them
        bool any_digit = any_;
        bool more = true;
        for (;;) {
            // Past the leading zeros, the digits that still fit and one character after them, in
            // the place after the digits; leading zeros and the digits of a number refused go
            // to the start, where they are not kept.
            const bool kept = count != 0 && count <= max;
            char* const into = kept ? text_ + first_ + count : text_;
            if (!in.fill(into, kept ? max - count + 1 : InputBlocks::longest)) {
                more = false;
                break;
            }
            const char* p = in.next();
            const char* const end = in.end();
            if (count == 0) {
                const char* const zeros_end = skip_zeros(p, end);
                any_digit = any_digit || zeros_end != p;
                p = zeros_end;
                first_ = static_cast<int>(p - text_);  // where the significant digits start
            }
            const char* const digits_end = skip_digits(p, end);
            any_digit = any_digit || digits_end != p;
            count = std::min(count + static_cast<int>(digits_end - p), max + 1);
            in.consume(digits_end);
            if (digits_end != end) break;
        }
        count_ = count;
        any_ = any_digit;
        return more;
    }

    // Whether a digit was read, a leading zero included.
    [[nodiscard]] bool any() const noexcept { return any_; }
    // Whether there were more than HugeInt::max_digits significant digits.
    [[nodiscard]] bool too_long() const noexcept { return count_ > max; }

    // Stores the number, with the sign flag `negative`, in `hi`; not when too_long().
    void store(HugeInt& hi, bool negative) const noexcept {
        cells_of_text(text_ + first_, count_, Access::cells(hi));
        Access::set(hi, count_, negative);
    }

private:
    static constexpr int max = HugeInt::max_digits;
    // The significant digits from text_[first_] on; first_ is at most a block's length. Left
    // uninitialised: only what has been read into it is looked at.
    // cppcheck-suppress uninitMemberVarPrivate
    char text_[InputBlocks::longest + max + 1];
    int first_ = 0;
    int count_ = 0;  // max + 1 once there are too many
    bool any_ = false;
};

// The index of each stream's word (std::ios_base::iword) that holds its reading mode: 0, the
// start of every stream, for lenient, 1 for strict.
inline int reading_mode_index() {
    static const int index = std::ios_base::xalloc();
    return index;
}

// Whether strict() has been applied to any stream. Until then every stream reads leniently and
// the reader does not look up the stream's word, which takes several dependent loads (through
// the stream's virtual base) and would make reading a short number noticeably slower.
inline std::atomic<bool> strict_reading_used{false};

// Whether `is` reads strictly.
inline bool reads_strictly(std::istream& is) {
    return strict_reading_used.load(std::memory_order_relaxed) &&
           is.iword(reading_mode_index()) != 0;
}

// operator>> on a stream that strict() has switched.
inline std::istream& read_strictly(std::istream& is, HugeInt& hi) {
    // The whitespace before the number is skipped by the sentry, as for the built-in types: with
    // skipws, every character the stream's locale classifies as space.
    const std::istream::sentry ready(is);
    if (!ready) return is;
    return read_from_buffer(is, [&hi](std::streambuf& buffer) {
        std::ios_base::iostate state = std::ios_base::goodbit;
        constexpr int end = std::char_traits<char>::eof();
        // Each character is looked at with sgetc() and consumed only when it belongs to the
        // number, as the standard extractors do.
        int ch = buffer.sgetc();
        bool negative = false;
        if (ch == '-' || ch == '+') {
            negative = ch == '-';
            ch = buffer.snextc();
        }
        TypedDigits typed;
        ch = typed.read_head(ch, [&buffer] { return buffer.snextc(); });
        bool ended = ch == end;
        if (is_digit(ch)) {  // more, in blocks from `ch` on
            InputBlocks in(buffer);
            ended = !typed.read(in);
            if (!in.give_back()) state |= std::ios_base::badbit;
        }
        if (typed.any() && !typed.too_long()) {
            typed.store(hi, negative);
        } else {
            state |= std::ios_base::failbit;  // no number, or one too long: `hi` is unchanged
        }
        if (ended) state |= std::ios_base::eofbit;
        return state;
    });
}

}  // namespace detail

inline std::ios_base& strict(std::ios_base& stream) {
    detail::strict_reading_used.store(true, std::memory_order_relaxed);
    stream.iword(detail::reading_mode_index()) = 1;
    return stream;
}

inline std::ios_base& lenient(std::ios_base& stream) {
    stream.iword(detail::reading_mode_index()) = 0;
    return stream;
}

inline std::istream& operator>>(std::istream& is, HugeInt& hi) {
    if (detail::reads_strictly(is)) return detail::read_strictly(is, hi);
    if (!is.good()) {  // a stream that is not good reads zero
        hi = HugeInt();
        is.setstate(std::ios_base::failbit);
        return is;
    }
    // One sentry for the whole number (it flushes a tied output stream, so a prompt is shown
    // first); it skips nothing.
    const std::istream::sentry ready(is, true);
    if (!ready) {
        hi = HugeInt();
        return is;
    }
    return detail::read_from_buffer(is, [&hi](std::streambuf& buffer) {
        std::ios_base::iostate state = std::ios_base::goodbit;
        // Every character looked at is consumed: one at a time with sbumpc() up to the first
        // non-digit or past TypedDigits::head digits, then in blocks.
        constexpr int end = std::char_traits<char>::eof();
        int ch = buffer.sbumpc();
        while (ch == ' ' || ch == '\n') ch = buffer.sbumpc();
        const bool negative = ch == '-';
        detail::TypedDigits typed;
        bool ended = ch == end;  // nothing is read past the end of input
        if (!ended) {
            // The first character is taken as a digit if it is one; if it is not (the '-', a
            // '+', anything else) it is passed over, and the number goes on only if a digit
            // follows. The first character after the digits is consumed too.
            if (!detail::is_digit(ch)) ch = buffer.sbumpc();
            ch = typed.read_head(ch, [&buffer] { return buffer.sbumpc(); });
            ended = ch == end;
            if (detail::is_digit(ch)) {  // more, in blocks after `ch`
                typed.add(ch);
                detail::InputBlocks in(buffer);
                ended = !typed.read(in);
                if (!ended) in.consume(in.next() + 1);
                if (!in.give_back()) state |= std::ios_base::badbit;
            }
        }
        if (typed.too_long()) {
            state |= std::ios_base::failbit;  // the whole number is refused
        } else {
            typed.store(hi, negative);
        }
        if (ended) {
            state |= std::ios_base::eofbit;
            if (!typed.any()) state |= std::ios_base::failbit;  // no number was there
        }
        return state;
    });
}

}  // namespace hugeint

#endif  // HUGEINT_DETAIL_STREAM_H
