#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fh::synth {

// A problem in a source file, worded like a compiler's: "file:line: message".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& file, int line, const std::string& message);
    int line() const { return line_; }

private:
    int line_;
};

// One non-blank line of a source: comment stripped, split on whitespace.
struct Line {
    int number = 0;
    std::vector<std::string> words;  // never empty
};

std::vector<Line> splitLines(std::string_view text);

// Line number to blame for something missing from the whole file.
int lastLineNumber(std::string_view text);

// Note name ("C4", "D#5", "Bb3") to frequency in Hz. Throws std::invalid_argument
// with a readable message for malformed names and notes outside C0..B8.
double noteFrequency(std::string_view name);

// Reads the values after a line's key; every error names the file and line.
class LineReader {
public:
    LineReader(const std::string& file, const Line& line) : file_(file), line_(line) {}

    const std::string& key() const { return line_.words.front(); }
    std::size_t count() const { return line_.words.size() - 1; }
    const std::string& word(std::size_t i) const { return line_.words.at(i + 1); }

    void expectCount(std::size_t min, std::size_t max) const;
    double number(std::size_t i, double lo, double hi) const;
    int integer(std::size_t i, int lo, int hi) const;
    // A frequency in Hz or a note name.
    double frequency(std::size_t i) const;

    [[noreturn]] void fail(const std::string& message) const;

private:
    const std::string& file_;
    const Line& line_;
};

}  // namespace fh::synth
