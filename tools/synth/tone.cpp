/*
 * Turns text settings into a Tone and mixes playings of that tone into a float buffer. readToneKey
 * handles one key per call, so a Tone builds up over several calls and keeps its defaults for keys
 * not given. renderTone then runs each sample through the oscillator, the optional low-pass, the
 * optional high-pass and the envelope. Pitch comes from the Sounding, while the tone's own
 * freqStart only decides whether noise is pitched.
 */
#include "tools/synth/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace fh::synth {

namespace {

Wave readWave(const LineReader& in) {
    const std::string& name = in.word(0);
    if (name == "sine") return Wave::Sine;
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "saw") return Wave::Saw;
    if (name == "noise") return Wave::Noise;
    // Nothing is returned after this call, so it relies on fail not coming back.
    in.fail("unknown oscillator \"" + name + "\" (sine, square, triangle, saw, noise)");
}

// A single value gives a constant cutoff. The minimum of 20 keeps a given cutoff apart from 0,
// which means off.
void readSweep(const LineReader& in, double& start, double& end) {
    in.expectCount(1, 2);
    start = in.number(0, 20, 20000);
    end = in.count() > 1 ? in.number(1, 20, 20000) : start;
}

// Exponential sweep from a to b, x in [0, 1].
double sweep(double a, double b, double x) {
    // Equal ends return early, which also avoids 0/0 when both are 0. From 200 to 800, x = 0.5
    // gives 200 * 4^0.5 = 400.
    return a == b ? a : a * std::pow(b / a, x);
}

}  // namespace

bool readToneKey(const LineReader& in, Tone& tone) {
    const std::string& key = in.key();
    if (key == "osc") {
        in.expectCount(1, 2);
        tone.wave = readWave(in);
        // The wave has to be read first, since only it tells whether a second word is allowed.
        if (in.count() == 2 && tone.wave != Wave::Square) in.fail("only square takes a duty");
        if (in.count() == 2) tone.duty = in.number(1, 0.01, 0.99);
    } else if (key == "freq") {
        in.expectCount(1, 2);
        tone.freqStart = in.frequency(0);
        tone.freqEnd = in.count() > 1 ? in.frequency(1) : tone.freqStart;
    } else if (key == "slide") {
        in.expectCount(1, 1);
        tone.slide = in.number(0, 0.001, 10);
    } else if (key == "env") {
        in.expectCount(4, 4);
        tone.env = {in.number(0, 0, 10), in.number(1, 0, 10), in.number(2, 0, 1),
                    in.number(3, 0.001, 10)};
    } else if (key == "vibrato") {
        in.expectCount(2, 2);
        tone.vibratoRate = in.number(0, 0, 50);
        tone.vibratoDepth = in.number(1, 0, 12);
    } else if (key == "lowpass") {
        readSweep(in, tone.lowpassStart, tone.lowpassEnd);
    } else if (key == "highpass") {
        readSweep(in, tone.highpassStart, tone.highpassEnd);
    } else if (key == "resonance") {
        in.expectCount(1, 1);
        tone.resonance = in.number(0, 0.5, 20);
    } else if (key == "volume") {
        in.expectCount(1, 1);
        tone.volume = in.number(0, 0, 4);
    } else {
        // The tone is untouched here, so the caller can try the key as one of its own.
        return false;
    }
    return true;
}

std::size_t soundingSamples(const Tone& tone, double gate) {
    // The small subtraction stops rounding error from adding a sample: 4800.0000001 gives 4800,
    // not 4801.
    return static_cast<std::size_t>(std::ceil((gate + tone.env.release) * kSampleRate - 1e-6));
}

void renderTone(const Tone& tone, const Sounding& s, std::span<float> out) {
    const std::size_t total = soundingSamples(tone, s.gate);
    // A short buffer cuts the sound off, but length still comes from total, so sweeps keep their
    // pace.
    const std::size_t n = std::min(out.size(), total);
    const double length = static_cast<double>(total) / kSampleRate;
    const double slideTime = tone.slide > 0 ? tone.slide : length;
    const bool pitchedNoise = tone.wave != Wave::Noise || tone.freqStart > 0;
    const bool lowSweeps = tone.lowpassStart != tone.lowpassEnd;
    const bool highSweeps = tone.highpassStart != tone.highpassEnd;
    Oscillator osc(tone.wave, tone.duty, s.seed);
    Filter low, high;
    low.setCutoff(tone.lowpassStart > 0 ? tone.lowpassStart : 20000, tone.resonance);
    high.setCutoff(tone.highpassStart > 0 ? tone.highpassStart : 20, tone.resonance);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // A slide may end before the sound does, so its position is held at 1 and the pitch stays
        // at freqEnd.
        double freq = sweep(s.freqStart, s.freqEnd, std::min(t / slideTime, 1.0));
        if (tone.vibratoDepth > 0) {
            const double wobble = std::sin(2 * std::numbers::pi * tone.vibratoRate * t);
            // Depth is in semitones: at 12, the pitch swings between half and double.
            freq *= std::exp2(tone.vibratoDepth * wobble / 12);
        }
        double v = osc.next(freq / kSampleRate, pitchedNoise);
        if (tone.lowpassStart > 0) {
            if (lowSweeps) {
                // No clamp is needed, as i stays below total and t / length below 1.
                low.setCutoff(sweep(tone.lowpassStart, tone.lowpassEnd, t / length),
                              tone.resonance);
            }
            v = low.lowpass(v);
        }
        if (tone.highpassStart > 0) {
            if (highSweeps) {
                high.setCutoff(sweep(tone.highpassStart, tone.highpassEnd, t / length),
                               tone.resonance);
            }
            v = high.highpass(v);
        }
        // Adding rather than assigning lets several soundings overlap in one buffer.
        out[i] += static_cast<float>(v * tone.env.level(t, s.gate) * tone.volume * s.gain);
    }
}

}  // namespace fh::synth
