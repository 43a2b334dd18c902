/*
 * Turns score text into one loop of mixed samples. The parser reads line by line into a Score,
 * resolving names to vector indices at once, so an instrument must be defined before the pattern
 * lines that use it, and a pattern before the tracks that list it. Lengths are checked as patterns
 * and entries are completed, and the tracks are compared once the whole text is read. Rendering
 * relies on those checks: it walks each track until the longest is filled, adds every note into a
 * circular buffer and scales the finished mix.
 */
#include "tools/synth/score.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace fh::synth {

namespace {

// Checked by the parser, before renderScore allocates anything: at 44100 samples a second this
// allows 13,230,000 samples.
constexpr double kMaxLoopSeconds = 300;

// Leaving out + - & * keeps track entries unambiguous, since readEntry cuts a word at those
// characters.
bool isName(const std::string& word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

// Lines starting with these are never pattern lines or track entries.
bool isKeyword(std::string_view word) {
    for (const std::string_view key :
         {"tempo", "beats", "steps", "peak", "seed", "instrument", "pattern", "track"}) {
        if (word == key) return true;
    }
    return false;
}

// Gives an index, not a pointer, because the vectors still grow while parsing and the index
// survives reallocation. Returns -1 when nothing matches.
template <typename T>
int findNamed(const std::vector<T>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Whole number with nothing else around it.
bool readInt(std::string_view text, int& value) {
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), last, value);
    // from_chars stops at the first character it can't use, so "4x" is caught by ptr falling short
    // of the end. It accepts a leading minus but not a plus.
    return ec == std::errc{} && ptr == last && !text.empty();
}

// While parsing, call this only for closed patterns: steps is -1 until a pattern's first line has
// been read.
int patternSteps(const Score& score, const TrackEntry::Part& part) {
    return score.patterns[static_cast<std::size_t>(part.pattern)].steps;
}

// Joined patterns last as long as the longest; shorter ones repeat to fill it.
int entrySteps(const Score& score, const TrackEntry& entry) {
    int steps = 0;
    for (const TrackEntry::Part& part : entry.parts) {
        steps = std::max(steps, patternSteps(score, part));
    }
    return steps;
}

// Length of one pass through the track. A 32-step pattern played twice and then a 16-step one give
// 32 * 2 + 16 = 80; a track without entries gives 0.
std::size_t trackSteps(const Score& score, const Track& track) {
    std::size_t steps = 0;
    for (const TrackEntry& entry : track.entries) {
        steps += static_cast<std::size_t>(entrySteps(score, entry)) *
                 static_cast<std::size_t>(entry.repeats);
    }
    return steps;
}

std::size_t loopSteps(const Score& score) {
    std::size_t steps = 0;
    for (const Track& track : score.tracks) steps = std::max(steps, trackSteps(score, track));
    return steps;
}

// A state machine for a single run: block_ decides how a line that starts with no keyword is read,
// and such lines add to the last instrument, pattern or track. The text and file name are only
// referenced, so both must outlive the parser.
class Parser {
public:
    Parser(std::string_view text, const std::string& file) : text_(text), file_(file) {}

    Score run() {
        for (const Line& line : splitLines(text_)) readLine(LineReader(file_, line), line);
        // A pattern is otherwise closed by the next header, which the last one in the text may not
        // have.
        closePattern();
        if (score_.tracks.empty()) {
            throw SourceError(file_, lastLineNumber(text_),
                              "no track: list patterns after \"track\"");
        }
        const std::size_t loop = loopSteps(score_);
        for (const Track& track : score_.tracks) {
            // Must come before the modulo below, which would divide by zero for an empty track.
            if (trackSteps(score_, track) == 0) {
                throw SourceError(file_, track.line, "track lists no patterns");
            }
            // With a longest track of 64 steps, one of 32 fits twice and passes, while one of 48
            // would be cut off partway and is rejected.
            if (loop % trackSteps(score_, track) != 0) {
                throw SourceError(file_, track.line,
                                  "track doesn't fit the longest a whole number of times");
            }
        }
        if (static_cast<double>(loop * samplesPerStep(score_)) > kMaxLoopSeconds * kSampleRate) {
            throw SourceError(file_, score_.tracks.front().line, "music lasts over 300 seconds");
        }
        return score_;
    }

private:
    // Set by the header lines. Settings such as peak and seed leave it alone, so they can stand
    // inside a pattern without ending it.
    enum class Block { None, Instrument, Pattern, Track };

    void readLine(const LineReader& in, const Line& line) {
        const std::string& key = in.key();
        if (key == "tempo" || key == "beats" || key == "steps") {
            // beats and steps define the bar that pattern lines are checked against as they are
            // read. Changing them later would invalidate patterns already accepted.
            if (!score_.patterns.empty()) in.fail(key + " must come before the first pattern");
            in.expectCount(1, 1);
            if (key == "tempo") score_.tempo = in.number(0, 30, 300);
            if (key == "beats") score_.beats = in.integer(0, 1, 16);
            if (key == "steps") score_.steps = in.integer(0, 1, 8);
        } else if (key == "peak") {
            in.expectCount(1, 1);
            score_.peak = in.number(0, 0.01, 1);
        } else if (key == "seed") {
            in.expectCount(1, 1);
            score_.seed = static_cast<std::uint64_t>(in.integer(0, 0, 1'000'000'000));
        } else if (key == "instrument" || key == "pattern") {
            // Runs before anything is added, because closePattern looks at the last pattern. It
            // also reports a fault in the previous pattern ahead of one in this line.
            closePattern();
            in.expectCount(1, 1);
            const std::string& name = in.word(0);
            if (!isName(name)) in.fail("bad name \"" + name + "\" (letters, digits, _)");
            if (isKeyword(name)) in.fail("\"" + name + "\" is a keyword, not a name");
            // Separate names: lines name instruments, tracks name patterns.
            if (key == "instrument" ? findNamed(score_.instruments, name) >= 0
                                    : findNamed(score_.patterns, name) >= 0) {
                in.fail(key + " \"" + name + "\" is already defined");
            }
            if (key == "instrument") {
                score_.instruments.push_back({name, {}, 1});
                block_ = Block::Instrument;
            } else {
                // The -1 marks a pattern with no lines yet; its first line sets the length.
                score_.patterns.push_back({name, -1, {}});
                block_ = Block::Pattern;
                // Kept because an empty pattern or a wrong length is only noticed at a later
                // header or at the end of the text.
                patternLine_ = line.number;
            }
        } else if (key == "track") {
            closePattern();
            block_ = Block::Track;
            // Added before its words are read, since readTrackWords appends to the last track.
            score_.tracks.push_back({{}, line.number});
            readTrackWords(in, 0);
        } else if (block_ == Block::Instrument) {
            readInstrumentKey(in);
        } else if (block_ == Block::Pattern) {
            readPatternLine(in);
        } else if (block_ == Block::Track) {
            readTrackWords(in, -1);
        } else {
            in.fail("unknown key \"" + key + "\"");
        }
    }

    void readInstrumentKey(const LineReader& in) {
        Instrument& instrument = score_.instruments.back();
        if (readToneKey(in, instrument.tone)) return;
        if (in.key() != "gate") in.fail("unknown key \"" + in.key() + "\" in instrument");
        in.expectCount(1, 1);
        instrument.gate = in.number(0, 0.05, 1);
    }

    // Both factors are at least 1, by default or by range check, so this can be used as a divisor.
    // The defaults give 4 * 4 = 16.
    int barSteps() const { return score_.beats * score_.steps; }

    // Reads one voice of the pattern. Every line starts again at step 0, so several lines sound
    // together. For "lead C4:4 - . x", C4 starts at 0 and is stretched to 5 steps, the rest takes
    // step 5, x starts at 6 and the line ends at 7.
    void readPatternLine(const LineReader& in) {
        const int instrument = findNamed(score_.instruments, in.key());
        if (instrument < 0) in.fail("unknown instrument \"" + in.key() + "\"");
        const Tone& tone = score_.instruments[static_cast<std::size_t>(instrument)].tone;
        Pattern& pattern = score_.patterns.back();
        int pos = 0;
        int held = -1;  // note that "-" extends; none after a rest
        bool any = false;
        for (std::size_t i = 0; i < in.count(); ++i) {
            const std::string& token = in.word(i);
            if (token == "|") {
                // A bar line takes no time and only checks the count: with 16 steps a bar it may
                // stand at 0, 16, 32 and so on.
                if (pos % barSteps() != 0) {
                    in.fail("bar line after step " + std::to_string(pos) +
                            " is not on a bar boundary (" + std::to_string(barSteps()) +
                            " steps a bar)");
                }
                continue;
            }
            if (token == "-") {
                if (!any) in.fail("\"-\" has nothing before it to hold");
                // After a rest, held is -1, so the hold lengthens the rest and only the position
                // moves.
                if (held >= 0) ++pattern.notes[static_cast<std::size_t>(held)].steps;
                ++pos;
                continue;
            }
            const std::size_t colon = token.find(':');
            const std::string head = token.substr(0, colon);
            int steps = 1;
            // The length is optional and works for rests too, so ".:4" is four silent steps. "C4:"
            // fails because readInt rejects empty text.
            if (colon != std::string::npos &&
                (!readInt(std::string_view(token).substr(colon + 1), steps) || steps < 1 ||
                 steps > 256)) {
                in.fail("bad length in \"" + token + "\" (expected e.g. C4:2, 1 to 256 steps)");
            }
            any = true;
            if (head == ".") {
                held = -1;
            } else {
                Note note{instrument, pos, steps, 0};
                if (head == "x") {
                    // Caught here because the note would otherwise reach the renderer with a
                    // frequency of 0. The instrument is final by now: its block has ended and its
                    // name can't be defined twice.
                    if (tone.freqStart == 0 && tone.wave != Wave::Noise) {
                        in.fail("\"x\" needs a freq in instrument \"" + in.key() + "\"");
                    }
                } else {
                    // noteFrequency knows nothing of files or lines, so its message is thrown
                    // again through fail, which adds them.
                    try {
                        note.freq = noteFrequency(head);
                    } catch (const std::invalid_argument& e) {
                        in.fail(e.what());
                    }
                }
                pattern.notes.push_back(note);
                held = static_cast<int>(pattern.notes.size()) - 1;
            }
            pos += steps;
        }
        if (pos == 0) in.fail("pattern line has no steps");
        if (pattern.steps < 0) pattern.steps = pos;
        if (pos != pattern.steps) {
            in.fail("line is " + std::to_string(pos) + " steps but pattern \"" + pattern.name +
                    "\" is " + std::to_string(pattern.steps) + " (lines must match)");
        }
    }

    // Does nothing unless a pattern is open, so each header can call it unconditionally.
    void closePattern() {
        if (block_ != Block::Pattern) return;
        block_ = Block::None;
        const Pattern& pattern = score_.patterns.back();
        if (pattern.steps < 0) {
            throw SourceError(file_, patternLine_, "pattern \"" + pattern.name + "\" is empty");
        }
        // Whole-bar patterns make every entry and track a whole number of bars, which lets
        // renderScore divide by the bar length without a remainder.
        if (pattern.steps % barSteps() != 0) {
            throw SourceError(file_, patternLine_,
                              "pattern \"" + pattern.name + "\" is " +
                                  std::to_string(pattern.steps) +
                                  " steps, not a whole number of bars (" +
                                  std::to_string(barSteps()) + " steps a bar)");
        }
    }

    // Words are entries: NAME[+N|-N][&NAME...][*N]. `first` skips the key on "track" lines.
    void readTrackWords(const LineReader& in, int first) {
        // A signed index, because -1 stands for the key. On a continuation line the first word is
        // itself an entry.
        for (int i = first; i < static_cast<int>(in.count()); ++i) {
            const std::string& word = i < 0 ? in.key() : in.word(static_cast<std::size_t>(i));
            score_.tracks.back().entries.push_back(readEntry(in, word));
        }
    }

    // Cuts from the outside in: repeat, then joined parts, then each part's shift.
    // "bass+5&lead-12*2" gives repeats 2, then bass up 5 and lead down 12, so the repeat covers
    // the whole group.
    TrackEntry readEntry(const LineReader& in, const std::string& word) {
        TrackEntry entry;
        std::string_view rest = word;
        const std::size_t star = rest.find('*');
        if (star != std::string_view::npos) {
            if (!readInt(rest.substr(star + 1), entry.repeats) || entry.repeats < 1 ||
                entry.repeats > 64) {
                in.fail("bad repeat in \"" + word + "\" (expected e.g. verse*2, up to 64)");
            }
            rest = rest.substr(0, star);
        }
        while (true) {
            const std::size_t amp = rest.find('&');
            std::string_view part = rest.substr(0, amp);
            TrackEntry::Part p;
            const std::size_t sign = part.find_first_of("+-");
            if (sign != std::string_view::npos) {
                // Drops a plus, which readInt would refuse, but keeps a minus so the number is
                // read as negative.
                std::string_view shift = part.substr(sign + (part[sign] == '+' ? 1 : 0));
                if (!readInt(shift, p.transpose) || p.transpose < -48 || p.transpose > 48) {
                    in.fail("bad transpose in \"" + word + "\" (expected e.g. verse+5, -48..48)");
                }
                part = part.substr(0, sign);
            }
            p.pattern = findNamed(score_.patterns, part);
            if (p.pattern < 0) in.fail("unknown pattern \"" + std::string(part) + "\"");
            entry.parts.push_back(p);
            if (amp == std::string_view::npos) break;
            rest = rest.substr(amp + 1);
        }
        const int longest = entrySteps(score_, entry);
        for (const TrackEntry::Part& p : entry.parts) {
            // The divisor is at least one bar, because entries are read only after the patterns
            // are closed. Parts of 32 and 16 steps fit; 48 and 32 don't.
            if (longest % patternSteps(score_, p) != 0) {
                in.fail("patterns joined in \"" + word +
                        "\" don't fit: the longest must be a whole number of each");
            }
        }
        return entry;
    }

    std::string_view text_;
    const std::string& file_;
    Score score_;
    Block block_ = Block::None;
    int patternLine_ = 0;
};

// Carries an instrument's sweep over to any note: a tone going from 400 to 200 Hz has ratio 0.5,
// so a note at 440 Hz ends at 220. Without a start frequency the pitch stays level.
double noteRatio(const Tone& tone) {
    return tone.freqStart > 0 ? tone.freqEnd / tone.freqStart : 1.0;
}

}  // namespace

Score parseScore(std::string_view text, const std::string& file) {
    return Parser(text, file).run();
}

// At tempo 120 with 4 steps a beat this is 44100 * 60 / 480 = 5512.5, rounded to 5513. Both the
// parser's length limit and the renderer use this rounded value, so they agree on the loop length.
std::size_t samplesPerStep(const Score& score) {
    return static_cast<std::size_t>(std::lround(kSampleRate * 60.0 / (score.tempo * score.steps)));
}

Music renderScore(const Score& score) {
    const std::size_t stepSamples = samplesPerStep(score);
    const std::size_t totalSteps = loopSteps(score);
    Music music;
    const auto barSteps = static_cast<std::size_t>(score.beats * score.steps);
    music.samplesPerBar = barSteps * stepSamples;
    music.bars = static_cast<int>(totalSteps / barSteps);
    music.samples.assign(totalSteps * stepSamples, 0.0f);
    const std::size_t loop = music.samples.size();
    // Also keeps the modulo in play from dividing by zero.
    if (loop == 0) return music;

    std::vector<float> voice;
    // Counts notes across all tracks, so each played note gets its own seed and a repeated noise
    // hit differs from the last. The playing order is fixed, so the result is the same on every
    // run.
    std::uint64_t noteIndex = 0;
    const auto play = [&](const Note& note, std::size_t step, int transpose) {
        const Instrument& inst = score.instruments[static_cast<std::size_t>(note.instrument)];
        Sounding s;
        // Four steps of 5513 samples at gate 0.5 are held for about 0.25 s; the release comes
        // after that.
        s.gate = inst.gate * static_cast<double>(note.steps * stepSamples) / kSampleRate;
        // Transposing moves only notes with a written pitch: +12 doubles 440 Hz to 880. An "x"
        // note keeps the instrument's own frequencies, so a drum line is unaffected.
        s.freqStart = note.freq > 0 ? note.freq * std::exp2(transpose / 12.0) : inst.tone.freqStart;
        s.freqEnd = note.freq > 0 ? s.freqStart * noteRatio(inst.tone) : inst.tone.freqEnd;
        s.seed = score.seed * 1'000'003u + noteIndex++;
        // Reuses the buffer between notes; assign also clears what the previous note left in it.
        voice.assign(soundingSamples(inst.tone, s.gate), 0.0f);
        renderTone(inst.tone, s, voice);
        std::size_t pos = (step * stepSamples) % loop;
        for (const float v : voice) {
            music.samples[pos] += v;
            // Wrapping sample by sample lets a tail cross the loop point, even more than once if
            // the sound outlasts the loop.
            if (++pos == loop) pos = 0;
        }
    };
    // A part shorter than its entry repeats to fill it.
    const auto playPart = [&](const TrackEntry::Part& part, std::size_t at, std::size_t length) {
        const Pattern& pattern = score.patterns[static_cast<std::size_t>(part.pattern)];
        const auto steps = static_cast<std::size_t>(pattern.steps);
        if (steps == 0) return;  // parsed scores never have these
        for (std::size_t from = 0; from < length; from += steps) {
            for (const Note& note : pattern.notes) {
                play(note, at + from + static_cast<std::size_t>(note.step), part.transpose);
            }
        }
    };

    for (const Track& track : score.tracks) {
        std::size_t at = 0;  // step where the current entry starts
        // Tests the length as well because a track of no steps would not advance and would loop
        // forever. In a parsed score the last pass ends exactly at totalSteps.
        while (at < totalSteps && trackSteps(score, track) > 0) {
            for (const TrackEntry& entry : track.entries) {
                const auto length = static_cast<std::size_t>(entrySteps(score, entry));
                for (int r = 0; r < entry.repeats; ++r, at += length) {
                    for (const TrackEntry::Part& part : entry.parts) {
                        playPart(part, at, length);
                    }
                }
            }
        }
    }
    // Done once on the full mix, where overlapping notes may add up to more than 1. Scaling each
    // note instead would lose the balance between instruments.
    normalise(music.samples, score.peak);
    return music;
}

}  // namespace fh::synth
