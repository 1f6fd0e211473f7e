// Stream buffers for the reader's tests: one text behind get areas of any length, and behind
// none at all.

#ifndef STREAM_BUFFERS_H
#define STREAM_BUFFERS_H

#include <algorithm>
#include <cstddef>
#include <ios>
#include <streambuf>
#include <string>
#include <utility>

// Hands out `text` in get areas of `length` characters, one after the other as underflow() is
// called, as a file's buffer does: a character goes back only into the get area it came from.
class PieceBuffer : public std::streambuf {
public:
    PieceBuffer(std::string text, std::size_t length) : text_(std::move(text)), length_(length) {}

protected:
    int_type underflow() override {
        if (next_ == text_.size()) return traits_type::eof();
        char* const piece = &text_[next_];
        const std::size_t size = std::min(length_, text_.size() - next_);
        setg(piece, piece, piece + size);
        next_ += size;
        return traits_type::to_int_type(*piece);
    }

private:
    std::string text_;
    std::size_t length_;
    std::size_t next_ = 0;  // where the next get area starts
};

// Hands out `text` with no get area, as a buffer over C's stdio does: underflow() looks at the
// next character and uflow() takes it; none goes back. Its in_avail() is 0, or with `counted`
// the number of characters left, as showmanyc() may tell of a buffer without a get area.
class NoGetArea : public std::streambuf {
public:
    explicit NoGetArea(std::string text, bool counted = false)
        : text_(std::move(text)), counted_(counted) {}

protected:
    int_type underflow() override {
        return next_ == text_.size() ? traits_type::eof() : traits_type::to_int_type(text_[next_]);
    }
    int_type uflow() override {
        const int_type ch = underflow();
        if (!traits_type::eq_int_type(ch, traits_type::eof())) ++next_;
        return ch;
    }
    std::streamsize showmanyc() override {
        return counted_ ? static_cast<std::streamsize>(text_.size() - next_) : 0;
    }

private:
    std::string text_;
    bool counted_;
    std::size_t next_ = 0;
};

#endif  // STREAM_BUFFERS_H
