// fh-synth: renders a sound effect (.sfx) or a music loop (.score) to a WAV file.
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/synth/dsp.h"
#include "tools/synth/score.h"
#include "tools/synth/sfx.h"
#include "tools/synth/wav.h"

namespace {

using namespace fh::synth;

// The caller returns this value as the exit status, so bad arguments exit with 2 while a failed
// read, parse or render exits with 1.
int usage() {
    std::fputs("usage: fh-synth [-v] INPUT.sfx|INPUT.score OUTPUT.wav\n", stderr);
    return 2;
}

bool endsWith(const std::string& text, const std::string& end) {
    // The size test comes first because the subtraction is unsigned and would wrap for text
    // shorter than the ending.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // "-v" counts only as the first argument; anywhere else it is taken as a path.
    const bool verbose = !args.empty() && args.front() == "-v";
    if (verbose) args.erase(args.begin());
    if (args.size() != 2) return usage();
    const std::string& input = args[0];
    const std::string& output = args[1];
    try {
        std::ifstream file(input, std::ios::binary);
        if (!file) throw std::runtime_error(input + ": cannot read");
        std::ostringstream text;
        text << file.rdbuf();
        std::vector<float> samples;
        std::string extra;
        if (endsWith(input, ".sfx")) {
            samples = renderEffect(parseEffect(text.str(), input));
        } else if (endsWith(input, ".score")) {
            Music music = renderScore(parseScore(text.str(), input));
            samples = std::move(music.samples);
            extra = ", " + std::to_string(music.bars) + " bars";
        } else {
            throw std::runtime_error(input + ": expected a .sfx or .score file");
        }
        // Parsing and rendering are done by now, so an error in the source leaves an existing
        // output file untouched.
        writeWav(output, samples);
        if (verbose) {
            const double peak = peakOf(samples);
            // A peak of 0.9 prints as -0.9 dBFS. Silence has no logarithm, so it prints as -120.0.
            std::printf("%s: %.3f s, peak %.1f dBFS%s\n", output.c_str(),
                        static_cast<double>(samples.size()) / kSampleRate,
                        peak > 0 ? 20 * std::log10(peak) : -120.0, extra.c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
