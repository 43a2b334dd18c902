/*
 * Breaks source text into numbered lines of words and converts those words to checked values.
 * splitLines drops comments and blank lines, and a LineReader then treats the first word of a line
 * as its key and the rest as values. Failed checks go through fail, which attaches the file and
 * line, while noteFrequency throws a plain invalid_argument for its caller to translate. A
 * LineReader only refers to its file name and Line, so both must outlive it.
 */
#include "tools/synth/source.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace fh::synth {

namespace {

std::string rangeText(double lo, double hi) {
    std::ostringstream out;
    out << lo << ".." << hi;
    return out.str();
}

}  // namespace

SourceError::SourceError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), line_(line) {}

std::vector<Line> splitLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    while (!text.empty()) {
        // Counted before blank lines are dropped, so reported numbers match the text.
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // '#' opens a comment only at the start of a word, so sharps like D#5 survive.
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) {
                raw = raw.substr(0, i);
                break;
            }
        }
        Line line{number, {}};
        std::istringstream words{std::string(raw)};
        // Splitting on whitespace also removes the carriage return of a Windows line ending.
        for (std::string word; words >> word;) line.words.push_back(word);
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

int lastLineNumber(std::string_view text) {
    int lines = 1;
    // Skips the last character, so a final newline doesn't count as starting another line:
    // "a\nb\n" gives 2.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) lines += text[i] == '\n' ? 1 : 0;
    return lines;
}

double noteFrequency(std::string_view name) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const std::string quoted = "\"" + std::string(name) + "\"";
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        throw std::invalid_argument("bad note " + quoted + " (expected e.g. C4, F#3, Bb5)");
    }
    int semitone = kSemitone[name[0] - 'A'];
    std::size_t pos = 1;
    // Reads the sign and steps past it in one go. The length check above guarantees a second
    // character.
    if (name[pos] == '#' || name[pos] == 'b') semitone += name[pos++] == '#' ? 1 : -1;
    int octave = 0;
    const char* first = name.data() + pos;
    const char* last = name.data() + name.size();
    const auto [ptr, ec] = std::from_chars(first, last, octave);
    if (ec != std::errc{} || ptr != last || first == last) {
        throw std::invalid_argument("bad note " + quoted + " (expected e.g. C4, F#3, Bb5)");
    }
    // Octaves start at C, so A4 is (4 + 1) * 12 + 9 = 69, which yields 440 Hz, and C4 is 60.
    const int midi = (octave + 1) * 12 + semitone;
    // The octave alone isn't enough: Cb0 comes to 11 and B#8 to 120, both just outside the range.
    if (octave < 0 || octave > 8 || midi < 12 || midi > 119) {
        throw std::invalid_argument("note " + quoted + " out of range C0..B8");
    }
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

void LineReader::fail(const std::string& message) const {
    throw SourceError(file_, line_.number, message);
}

void LineReader::expectCount(std::size_t min, std::size_t max) const {
    if (count() >= min && count() <= max) return;
    if (max == 0) fail(key() + " takes no values, got " + std::to_string(count()));
    std::string wanted = std::to_string(min);
    if (max != min) wanted += max > 16 ? " or more" : " to " + std::to_string(max);
    fail(key() + " needs " + wanted + (max == 1 ? " value" : " values") + ", got " +
         std::to_string(count()));
}

double LineReader::number(std::size_t i, double lo, double hi) const {
    if (i >= count()) fail(key() + ": missing value");
    const std::string& text = word(i);
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), last, value);
    // from_chars also accepts "inf" and "nan". A NaN would slip through the range check below, as
    // both comparisons are false for it.
    if (ec != std::errc{} || ptr != last || !std::isfinite(value)) {
        fail("bad number \"" + text + "\" for " + key());
    }
    if (value < lo || value > hi) {
        fail(key() + " " + text + " out of range " + rangeText(lo, hi));
    }
    return value;
}

int LineReader::integer(std::size_t i, int lo, int hi) const {
    const double value = number(i, lo, hi);
    // Reading through number means "4.0" and "1e2" pass as whole numbers. The range check has
    // already run, so the cast fits an int.
    if (value != std::floor(value)) fail(key() + " needs a whole number, got \"" + word(i) + "\"");
    return static_cast<int>(value);
}

double LineReader::frequency(std::size_t i) const {
    // No number starts with a capital A to G, so the first character settles which form it is. The
    // 10 to 20000 limit applies only to plain numbers.
    if (i < count() && !word(i).empty() && word(i)[0] >= 'A' && word(i)[0] <= 'G') {
        try {
            return noteFrequency(word(i));
        } catch (const std::invalid_argument& e) {
            fail(e.what());
        }
    }
    return number(i, 10, 20000);
}

}  // namespace fh::synth
