#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/synth/tone.h"

namespace fh::synth {

struct Instrument {
    std::string name;
    Tone tone;
    double gate = 1;  // share of each note's length held before the release
};

struct Note {
    int instrument = 0;
    int step = 0;  // from the start of its pattern
    int steps = 1;
    double freq = 0;  // 0: the instrument's own freq ("x")
};

struct Pattern {
    std::string name;
    int steps = 0;
    std::vector<Note> notes;
};

// One place in a track: patterns played together, repeated.
struct TrackEntry {
    struct Part {
        int pattern = 0;
        int transpose = 0;  // semitones
    };
    std::vector<Part> parts;
    int repeats = 1;
};

// An order list of patterns. Tracks play together; shorter ones repeat to fill the longest.
struct Track {
    std::vector<TrackEntry> entries;
    int line = 0;
};

struct Score {
    double tempo = 120;
    int beats = 4;  // per bar
    int steps = 4;  // per beat
    double peak = 0.9;
    std::uint64_t seed = 1;
    std::vector<Instrument> instruments;
    std::vector<Pattern> patterns;
    std::vector<Track> tracks;
};

struct Music {
    std::vector<float> samples;  // one seamless loop
    int bars = 0;
    std::size_t samplesPerBar = 0;
};

// Throws SourceError naming `file` and the line at fault.
Score parseScore(std::string_view text, const std::string& file);

// Steps are a whole number of samples (the tempo rounds by well under 0.1%), so the
// loop is exactly `bars` bars long. Release tails past the end wrap to the start.
Music renderScore(const Score& score);

std::size_t samplesPerStep(const Score& score);

}  // namespace fh::synth
