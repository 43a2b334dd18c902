#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "tools/synth/dsp.h"
#include "tools/synth/source.h"

namespace fh::synth {

// What makes a sound: an effect's layer or a score's instrument.
struct Tone {
    Wave wave = Wave::Sine;
    double duty = 0.5;
    double freqStart = 0;  // 0: not given
    double freqEnd = 0;
    double slide = 0;  // seconds for the pitch slide; 0: the whole sound
    Envelope env;
    double vibratoRate = 0;
    double vibratoDepth = 0;  // semitones
    double lowpassStart = 0;  // 0: off; cutoff sweeps start -> end over the sound
    double lowpassEnd = 0;
    double highpassStart = 0;
    double highpassEnd = 0;
    double resonance = 0.707;
    double volume = 1;
};

// Reads a key every layer and instrument understands; false if the key is not one of them.
bool readToneKey(const LineReader& in, Tone& tone);

// One playing of a tone: held for `gate` seconds, then released.
struct Sounding {
    double gate = 0;
    double freqStart = 0;
    double freqEnd = 0;
    double gain = 1;
    std::uint64_t seed = 1;
};

std::size_t soundingSamples(const Tone& tone, double gate);

// Adds the sounding into `out` from its first sample, stopping at whichever ends first.
void renderTone(const Tone& tone, const Sounding& sounding, std::span<float> out);

}  // namespace fh::synth
