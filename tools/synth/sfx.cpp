/*
 * Builds a sound effect by adding up layers, each a tone that can repeat with a changing pitch and
 * gain. Parsing fills the latest layer key by key and checks it once the next layer or the end of
 * the text shows it is complete. Rendering sizes the buffer from the layer that ends last, places
 * every repeat at its own offset and normalises the sum.
 */
#include "tools/synth/sfx.h"

#include <algorithm>
#include <cmath>

namespace fh::synth {

namespace {

constexpr double kMaxSeconds = 10;

// The first repeat starts at the delay, so only repeats - 1 gaps count. Delay 0.1, three repeats
// every 0.2, length 0.1 and release 0.02 end at 0.1 + 0.4 + 0.1 + 0.02 = 0.62 s.
double layerEnd(const Layer& layer) {
    return layer.delay + (layer.repeats - 1) * layer.repeatEvery + layer.length +
           layer.tone.env.release;
}

void readLayerKey(const LineReader& in, Layer& layer) {
    const std::string& key = in.key();
    if (readToneKey(in, layer.tone)) return;
    if (key == "length") {
        in.expectCount(1, 1);
        layer.length = in.number(0, 0, kMaxSeconds);
    } else if (key == "delay") {
        in.expectCount(1, 1);
        layer.delay = in.number(0, 0, kMaxSeconds);
    } else if (key == "repeat") {
        in.expectCount(2, 4);
        layer.repeats = in.integer(0, 1, 64);
        layer.repeatEvery = in.number(1, 0, kMaxSeconds);
        // The last two values are optional; without them each repeat has the same pitch and level.
        layer.repeatSemitones = in.count() > 2 ? in.number(2, -48, 48) : 0;
        layer.repeatGain = in.count() > 3 ? in.number(3, 0, 2) : 1;
    } else {
        in.fail("unknown key \"" + key + "\"");
    }
}

// Needs the finished layer, since its keys come in any order and the end time depends on several
// of them. Errors point at the "layer" line.
void checkLayer(const std::string& file, int line, const Layer& layer) {
    if (layer.tone.wave != Wave::Noise && layer.tone.freqStart == 0) {
        throw SourceError(file, line, "layer needs a freq");
    }
    if (layerEnd(layer) > kMaxSeconds) {
        throw SourceError(file, line, "layer lasts over 10 seconds");
    }
}

}  // namespace

Effect parseEffect(std::string_view text, const std::string& file) {
    Effect effect;
    int layerLine = 0;
    for (const Line& line : splitLines(text)) {
        const LineReader in(file, line);
        const std::string& key = in.key();
        if (key == "layer") {
            in.expectCount(0, 0);
            if (layerLine > 0) checkLayer(file, layerLine, effect.layers.back());
            effect.layers.emplace_back();
            layerLine = line.number;
        } else if (key == "peak") {
            in.expectCount(1, 1);
            effect.peak = in.number(0, 0.01, 1);
        } else if (key == "seed") {
            in.expectCount(1, 1);
            effect.seed = static_cast<std::uint64_t>(in.integer(0, 0, 1'000'000'000));
        } else if (layerLine == 0) {
            Layer unused;
            readLayerKey(in, unused);  // unknown keys fail here with their own message
            in.fail("\"" + key + "\" must come after \"layer\"");
        } else {
            readLayerKey(in, effect.layers.back());
        }
    }
    if (layerLine == 0) {
        throw SourceError(file, lastLineNumber(text), "no layer: an effect needs at least one");
    }
    checkLayer(file, layerLine, effect.layers.back());
    return effect;
}

std::size_t effectSamples(const Effect& effect) {
    double end = 0;
    for (const Layer& layer : effect.layers) end = std::max(end, layerEnd(layer));
    // Rounding error can leave the product just above a whole number, and ceil would then add a
    // sample; the small subtraction prevents that.
    return static_cast<std::size_t>(std::ceil(end * kSampleRate - 1e-6));  // 0.35 s is 15435
}

std::vector<float> renderEffect(const Effect& effect) {
    std::vector<float> out(effectSamples(effect), 0.0f);
    for (std::size_t l = 0; l < effect.layers.size(); ++l) {
        const Layer& layer = effect.layers[l];
        for (int r = 0; r < layer.repeats; ++r) {
            const double shift = std::exp2(r * layer.repeatSemitones / 12);
            Sounding s;
            s.gate = layer.length;
            s.freqStart = layer.tone.freqStart * shift;
            s.freqEnd = layer.tone.freqEnd * shift;
            // Gain compounds: at 0.5 the third repeat plays at 0.25. The first has exponent 0 and
            // so plays at full level, even with a gain of 0.
            s.gain = std::pow(layer.repeatGain, r);
            // A parsed layer has at most 64 repeats, so r stays below 131 and no two layers share
            // a seed.
            s.seed = effect.seed * 1'000'003u + l * 131u + static_cast<std::uint64_t>(r);
            const auto start = static_cast<std::size_t>(
                std::lround((layer.delay + r * layer.repeatEvery) * kSampleRate));
            // A layer with no length or release can start right at the end of the buffer, where
            // there is nothing to fill; subspan must not be given an offset beyond it.
            if (start >= out.size()) continue;
            renderTone(layer.tone, s, std::span<float>(out).subspan(start));
        }
    }
    normalise(out, effect.peak);
    return out;
}

}  // namespace fh::synth
