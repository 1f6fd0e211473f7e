// The power calculator's table: a file of x^1 .. x^y, one power a line, written in blocks of
// complete lines. On a terminal a long table shows its progress; Ctrl-C stops it between lines
// and keeps what it wrote.

#ifndef DEMO_TABLE_H
#define DEMO_TABLE_H

namespace table {

// How a table ended.
enum class End {
    complete,     // every line up to x^y
    capacity,     // the next power has more than 127 digits
    interrupted,  // Ctrl-C (SIGINT) came before the last line
    failed,       // the file could not be opened or written
};

struct Outcome {
    End end;
    long long last;  // the last exponent written, 0 when none was
};

// Writes the file `path`: the line "Powers of x", an empty line, then the lines "j:\tx^j" for
// j = 1 .. y, or fewer as `end` tells. The progress line names the file by `path`.
Outcome write_powers(const char* path, int x, int y);

}  // namespace table

#endif  // DEMO_TABLE_H
