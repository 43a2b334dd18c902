#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/synth/tone.h"

namespace fh::synth {

struct Layer {
    Tone tone;
    double delay = 0;     // seconds from the start of the effect
    double length = 0.1;  // held time; the release follows
    int repeats = 1;
    double repeatEvery = 0;
    double repeatSemitones = 0;
    double repeatGain = 1;
};

struct Effect {
    double peak = 0.9;
    std::uint64_t seed = 1;
    std::vector<Layer> layers;
};

// Throws SourceError naming `file` and the line at fault.
Effect parseEffect(std::string_view text, const std::string& file);

// Samples at kSampleRate, peak-normalised to effect.peak.
std::vector<float> renderEffect(const Effect& effect);

// Length in samples renderEffect produces.
std::size_t effectSamples(const Effect& effect);

}  // namespace fh::synth
