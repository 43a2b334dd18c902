/*
 * Sample-by-sample building blocks for sound: random numbers, waveforms, an envelope, a filter and
 * peak scaling. The generator, oscillator and filter carry state from one call to the next, so
 * their calls must follow the order of the samples. The envelope depends only on the time it is
 * given.
 */
#include "tools/synth/dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fh::synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Correction around a step of height 2 at phase 0, t in [0, 1), dt = step per sample.
double polyBlep(double t, double dt) {
    // The correction is -1 right after the step and fades to 0 one sample later; before the step
    // it climbs from 0 to 1. With dt 0 neither branch is taken, so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// floor also brings negative phases into range: -0.25 becomes 0.75.
double wrap(double phase) {
    return phase - std::floor(phase);
}

}  // namespace

std::uint64_t Rng::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::bipolar() {
    // The top 53 bits scaled by 2^-52 lie in [0, 2), so the result is in [-1, 1).
    return static_cast<double>(next() >> 11) * 0x1.0p-52 - 1.0;
}

double Oscillator::next(double dt, bool pitchedNoise) {
    // Up to half a cycle per sample, the two correction ranges of polyBlep do not overlap.
    dt = std::clamp(dt, 0.0, 0.5);
    const double p = phase_;
    double out = 0;
    switch (wave_) {
        case Wave::Sine:
            out = std::sin(kTwoPi * p);
            break;
        case Wave::Triangle:
            out = p < 0.25 ? 4 * p : (p < 0.75 ? 2 - 4 * p : 4 * p - 4);
            break;
        case Wave::Saw: {
            // Shifted half a cycle so it starts at zero.
            const double q = wrap(p + 0.5);
            out = 2 * q - 1 - polyBlep(q, dt);
            break;
        }
        case Wave::Square:
            // The wave rises at phase 0 and falls at duty_, so the corrections have opposite
            // signs. The 1 is a whole cycle and vanishes in wrap.
            out = (p < duty_ ? 1.0 : -1.0) + polyBlep(p, dt) - polyBlep(wrap(p - duty_ + 1), dt);
            // At duty 0.25 the mean is -0.5; taking it off gives levels 1.5 and -0.5, which
            // average 0.
            out -= 2 * duty_ - 1;  // no DC for narrow pulses
            break;
        case Wave::Noise:
            if (!pitchedNoise) return rng_.bipolar();
            // A new value is drawn once per cycle and held, so dt sets the pitch. Plain noise has
            // already returned without moving the phase.
            if (fresh_ || p + dt >= 1) held_ = rng_.bipolar();
            fresh_ = false;
            out = held_;
            break;
    }
    phase_ = wrap(p + dt);
    return out;
}

double Envelope::level(double t, double gate) const {
    const auto held = [this](double time) {
        // With attack 0 this is false from time 0 on, so the division is skipped.
        if (time < attack) return time / attack;
        const double x = decay > 0 ? std::min((time - attack) / decay, 1.0) : 1.0;
        return sustain + (1 - sustain) * (1 - x) * (1 - x);
    };
    if (t < gate) return held(t);
    if (t >= gate + release) return 0;
    const double x = (t - gate) / release;
    // Release starts from the level reached at the gate, even in mid-attack: attack 0.1 and gate
    // 0.05 start it at 0.5, and halfway through it is 0.125.
    return held(gate) * (1 - x) * (1 - x);
}

void Filter::setCutoff(double hz, double q) {
    // The cutoff is held below half the sample rate, where tan would grow without bound.
    const double g = std::tan(std::numbers::pi * std::min(hz, 0.45 * kSampleRate) / kSampleRate);
    k_ = 1 / q;
    a1_ = 1 / (1 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

// Each call advances the filter by one sample. lowpass and highpass both go through here, so
// calling both for one sample would step it twice.
void Filter::process(double in, double& low, double& high) {
    const double v3 = in - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    low = v2;
    high = in - k_ * v1 - v2;
}

double Filter::lowpass(double in) {
    double low = 0, high = 0;
    process(in, low, high);
    return low;
}

double Filter::highpass(double in) {
    double low = 0, high = 0;
    process(in, low, high);
    return high;
}

double peakOf(std::span<const float> samples) {
    double peak = 0;
    for (const float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

void normalise(std::span<float> samples, double peak) {
    const double loudest = peakOf(samples);
    // Silence is left as it is, since it has no peak to scale by.
    if (loudest <= 0) return;
    const double gain = peak / loudest;
    for (float& s : samples) s = static_cast<float>(s * gain);
}

}  // namespace fh::synth
