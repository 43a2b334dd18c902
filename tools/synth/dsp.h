#pragma once

#include <cstdint>
#include <span>

namespace fh::synth {

inline constexpr int kSampleRate = 44100;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Seeded so every build renders the same noise (splitmix64).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double bipolar();  // uniform in [-1, 1)

private:
    std::uint64_t state_;
};

// One oscillator voice. Square and saw are band-limited (polyBLEP) so high notes don't alias.
class Oscillator {
public:
    Oscillator(Wave wave, double duty, std::uint64_t seed) : wave_(wave), duty_(duty), rng_(seed) {}
    // Next sample for a frequency given in cycles per sample. Noise ignores it when
    // `pitchedNoise` is false; otherwise it holds each random value for one cycle.
    double next(double cyclesPerSample, bool pitchedNoise);

private:
    Wave wave_;
    double duty_;
    Rng rng_;
    double phase_ = 0;
    double held_ = 0;
    bool fresh_ = true;
};

struct Envelope {
    double attack = 0.002;
    double decay = 0;
    double sustain = 1;
    double release = 0.02;

    // Level at time t of a sound held for `gate` seconds; reaches 0 at gate + release.
    double level(double t, double gate) const;
};

// Two-pole state-variable filter (topology-preserving), stable under fast cutoff sweeps.
class Filter {
public:
    void setCutoff(double hz, double q);
    double lowpass(double in);
    double highpass(double in);

private:
    void process(double in, double& low, double& high);
    double a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1.4;
    double ic1_ = 0, ic2_ = 0;
};

// Scales so the loudest sample sits at `peak`; silence stays silence.
void normalise(std::span<float> samples, double peak);
double peakOf(std::span<const float> samples);

}  // namespace fh::synth
