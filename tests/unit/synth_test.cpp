/*
 * Runs the sound synthesiser from source text to WAV bytes. Effects go through parseEffect and
 * renderEffect, scores through parseScore and renderScore, and encodeWav turns the samples into a
 * 16-bit file. A table of malformed sources checks the error messages, while the other tests
 * measure rendered samples for length, peak, a seamless loop and repeatability. The embedded
 * sources are shared between tests, and their numbers are tied to the expectations below.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tools/synth/dsp.h"
#include "tools/synth/score.h"
#include "tools/synth/sfx.h"
#include "tools/synth/source.h"
#include "tools/synth/wav.h"

namespace fh::synth {
namespace {

// The ending of file picks the parser. line counts from 1 in the full text, which for scores
// includes kScoreHead.
struct BadSource {
    const char* file;
    const char* text;
    int line;
    const char* message;
};

constexpr char kScoreHead[] =
    "beats 4\nsteps 2\ninstrument lead\nosc square\ninstrument kick\nosc sine\n";  // 6 lines

class MalformedSource : public testing::TestWithParam<BadSource> {};

TEST_P(MalformedSource, NamesFileAndLine) {
    const BadSource& c = GetParam();
    const std::string file = c.file;
    const std::string text = file.ends_with(".score") ? kScoreHead + std::string(c.text) : c.text;
    try {
        if (file.ends_with(".sfx")) {
            parseEffect(text, file);
        } else {
            parseScore(text, file);
        }
        // Reached only if parsing succeeds. An exception of another type is not caught here, and
        // GoogleTest reports it as a failure.
        FAIL() << "accepted: " << text;
    } catch (const SourceError& e) {
        const std::string where = file + ":" + std::to_string(c.line) + ": ";
        EXPECT_EQ(std::string(e.what()).substr(0, where.size()), where) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

constexpr char kSfx[] = "content/sounds/jump.sfx";
constexpr char kScore[] = "content/music/level.score";

INSTANTIATE_TEST_SUITE_P(
    Synth, MalformedSource,
    testing::Values(
        BadSource{kSfx, "", 1, "no layer"}, BadSource{kSfx, "# only a comment\n\n", 2, "no layer"},
        BadSource{kSfx, "peak 0.5\nosc sine\n", 2, "\"osc\" must come after \"layer\""},
        BadSource{kSfx, "layer\nfreq 440\n\nosc sqare\n", 4, "unknown oscillator \"sqare\""},
        BadSource{kSfx, "layer\nosc sine\nfrq 440\n", 3, "unknown key \"frq\""},
        BadSource{kSfx, "layer\nfreq 44o\n", 2, "bad number \"44o\" for freq"},
        BadSource{kSfx, "layer\nfreq nan\n", 2, "bad number \"nan\""},
        BadSource{kSfx, "layer\nfreq 440\nenv 0.1 0.2\n", 3, "env needs 4 values, got 2"},
        BadSource{kSfx, "layer\nfreq 440\nvolume\n", 3, "volume needs 1 value, got 0"},
        BadSource{kSfx, "layer\nfreq 440\nlowpass 30000\n", 3, "out of range 20..20000"},
        BadSource{kSfx, "layer\nfreq C9\n", 2, "note \"C9\" out of range"},
        BadSource{kSfx, "layer\nfreq H4\n", 2, "bad number \"H4\""},
        BadSource{kSfx, "layer\nfreq 440\nosc sine 0.3\n", 3, "only square takes a duty"},
        BadSource{kSfx, "layer\nfreq 440\nrepeat 2.5 0.1\n", 3, "whole number"},
        BadSource{kSfx, "peak 0.5\nlayer\nosc square\nlayer\nfreq 440\n", 2, "needs a freq"},
        BadSource{kSfx, "layer\nfreq 440\nlength 9\nrepeat 3 1\n", 1, "over 10 seconds"},
        BadSource{kScore, "", 6, "no track"},
        BadSource{kScore, "tempo fast\n", 7, "bad number \"fast\" for tempo"},
        BadSource{kScore, "pattern a\nlead C4 D4\n", 7, "not a whole number of bars"},
        BadSource{kScore, "pattern a\nflute C4:8\n", 8, "unknown instrument \"flute\""},
        BadSource{kScore, "pattern a\nlead C4:7 C9\n", 8, "note \"C9\" out of range"},
        BadSource{kScore, "pattern a\nlead C4:7 Q4\n", 8, "bad note \"Q4\""},
        BadSource{kScore, "pattern a\nlead C4:0 .:7\n", 8, "bad length in \"C4:0\""},
        BadSource{kScore, "pattern a\nlead - C4:7\n", 8, "nothing before it to hold"},
        BadSource{kScore, "pattern a\nlead C4 | .:7\n", 8, "not on a bar boundary"},
        BadSource{kScore, "pattern a\nlead C4:8\nlead C4:4\n", 9, "lines must match"},
        BadSource{kScore, "pattern a\nkick x:8\n", 8, "\"x\" needs a freq"},
        BadSource{kScore, "pattern a\nlead C4:8\ntrack a b\n", 9, "unknown pattern \"b\""},
        BadSource{kScore, "pattern a\nlead C4:8\ntrack a*0\n", 9, "bad repeat"},
        BadSource{kScore, "pattern a\nlead C4:16\npattern b\nlead C4:24\ntrack a&b\n", 11,
                  "don't fit"},
        BadSource{kScore, "pattern a\nlead C4:16\npattern b\nlead C4:24\ntrack a\ntrack b\n", 11,
                  "whole number of times"},
        BadSource{kScore, "pattern a\nlead C4:8\ntrack\n", 9, "no patterns"},
        BadSource{kScore, "pattern a\nlead C4:8\nsteps 4\n", 9, "before the first pattern"},
        BadSource{kScore, "instrument lead\n", 7, "already defined"},
        BadSource{kScore, "instrument peak\n", 7, "is a keyword"},
        BadSource{kScore, "instrument flute\ngate 0.5\nwobble 1\n", 9, "unknown key"}));

TEST(SynthNotes, NamesMapToEqualTemperament) {
    EXPECT_NEAR(noteFrequency("A4"), 440.0, 1e-9);
    EXPECT_NEAR(noteFrequency("C4"), 261.626, 1e-3);
    EXPECT_NEAR(noteFrequency("A5"), 880.0, 1e-9);
    EXPECT_DOUBLE_EQ(noteFrequency("D#5"), noteFrequency("Eb5"));
    EXPECT_NEAR(noteFrequency("C0"), 16.352, 1e-3);
    EXPECT_NO_THROW(noteFrequency("B8"));
    // The range applies after the accidental: B#8 would be C9, above the top note B8, and Cb0
    // would fall just below C0.
    EXPECT_THROW(noteFrequency("B#8"), std::invalid_argument);
    EXPECT_THROW(noteFrequency("Cb0"), std::invalid_argument);
}

// Both layers are far louder than full scale, so the peak of 1 is only met if the mix is levelled.
// IsDeterministicAndFollowsTheSeed searches for the text "seed 4", so keep that line as it is.
constexpr char kLoudEffect[] = R"(
peak 1
seed 4
layer            # long enough to set the length: 0.1 + 0.2 + 0.05
osc noise
delay 0.1
length 0.2
env 0 0 1 0.05
volume 4
layer
osc square 0.2
freq G#3 D#7     # sharps are not comments
vibrato 8 1
lowpass 300 8000
resonance 8
repeat 3 0.05 12 0.7
length 0.05
env 0.001 0.02 0.5 0.1
volume 4
)";

TEST(SynthEffect, RendersItsLengthWithinFullScaleAndEndsSilent) {
    const Effect effect = parseEffect(kLoudEffect, "loud.sfx");
    const std::vector<float> samples = renderEffect(effect);
    // The first layer ends last and sets the length of 0.35 s, rounded up to a whole sample.
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(std::ceil(0.35 * kSampleRate)));
    EXPECT_NEAR(peakOf(samples), 1.0, 1e-6);
    // Ending close to zero avoids a click when the sound stops.
    EXPECT_LT(std::fabs(samples.back()), 1e-3);

    const std::vector<std::uint8_t> wav = encodeWav(samples);
    // Samples start after the 44-byte header as little-endian byte pairs.
    for (std::size_t i = 44; i + 1 < wav.size(); i += 2) {
        const auto pcm = static_cast<std::int16_t>(wav[i] | (wav[i + 1] << 8));
        // Full scale is symmetric, so -32768 must not occur.
        ASSERT_GE(pcm, -32767);
    }
}

TEST(SynthEffect, PeakSetsTheLoudestSample) {
    const std::vector<float> samples =
        renderEffect(parseEffect("peak 0.5\nlayer\nfreq 440\nlength 0.2\n", "quiet.sfx"));
    EXPECT_NEAR(peakOf(samples), 0.5, 1e-6);
}

// A bar is 3 x 4 = 12 steps. a has two bars and plays three times, b has 24 steps or two bars, so
// the first track lasts 3 x 2 + 2 = 8 bars, and the one-bar tick repeats eight times to fill it.
constexpr char kWaltz[] = R"(
tempo 130        # 1.385 s a bar: not a whole number of samples
beats 3
steps 4
seed 9
instrument pad
osc sine
env 0.01 0 1 0.4
instrument hat
osc noise
highpass 6000
env 0 0.03 0 0.02
instrument kick
freq 150 45
env 0 0.1 0 0.05
pattern a
pad  C4:6 E4:6 | G4:12
hat  . x x x x x x x x x x x | x:12   # no hit on the loop point itself
kick x:12 | .:12
pattern b
pad  .:23 A4     # released on the last step: its tail crosses the loop point
pattern tick     # one bar, so it plays twice under b
kick . . . x . . . . . x . .
track a*3 b&tick
track tick       # a second track, repeating to fill the loop
)";

TEST(SynthScore, LoopIsWholeBarsAndSeamless) {
    const Music music = renderScore(parseScore(kWaltz, "waltz.score"));
    EXPECT_EQ(music.bars, 8);
    // At 44100 samples a second a bar is about 61061.5 samples, so it has to be rounded; the
    // tolerance of 0.1% allows about 61 samples either way.
    EXPECT_NEAR(static_cast<double>(music.samplesPerBar), kSampleRate * 60.0 / 130 * 3,
                kSampleRate * 60.0 / 130 * 3 * 1e-3);
    // Exactly eight rounded bars: a tail past the end must not lengthen the loop.
    ASSERT_EQ(music.samples.size(), music.samplesPerBar * 8);
    // The score has no peak line, so this is the level expected without one.
    EXPECT_NEAR(peakOf(music.samples), 0.9, 1e-6);

    // The last note still sounds at the loop point, yet the wave runs on across it as
    // smoothly as a sine does (small second difference): its tail continues at the start.
    const std::vector<float>& s = music.samples;
    const std::size_t n = s.size();
    double tail = 0;
    // Makes sure there is sound at the end, because silence would pass the smoothness checks
    // without proving anything.
    for (std::size_t i = n - 200; i < n; ++i) tail = std::max(tail, std::fabs(double{s[i]}));
    EXPECT_GT(tail, 0.1);
    // For a 440 Hz sine at 44100 the second difference is at most about 0.004 of its amplitude, so
    // 0.01 leaves room for the held A4 but not for a clear jump. The next check moves the three
    // samples one place on, so both sides of the join are covered.
    EXPECT_LT(std::fabs(s[0] - 2 * s[n - 1] + s[n - 2]), 0.01);
    EXPECT_LT(std::fabs(s[1] - 2 * s[0] + s[n - 1]), 0.01);
}

TEST(SynthOutput, IsDeterministicAndFollowsTheSeed) {
    const auto effect = [](const std::string& text) {
        return encodeWav(renderEffect(parseEffect(text, "noise.sfx")));
    };
    EXPECT_EQ(effect(kLoudEffect), effect(kLoudEffect));
    std::string reseeded = kLoudEffect;
    // If the text were missing, find would return npos and replace would throw, so the test cannot
    // go on with an unchanged seed.
    reseeded.replace(reseeded.find("seed 4"), 6, "seed 5");
    EXPECT_NE(effect(kLoudEffect), effect(reseeded));

    const auto music = [] { return renderScore(parseScore(kWaltz, "waltz.score")).samples; };
    // Compares the floats exactly, before any rounding to 16 bits could hide a difference.
    EXPECT_EQ(music(), music());
}

TEST(SynthWav, WritesPcm16MonoHeaderAndClampedSamples) {
    // The last two lie outside -1..1 to exercise clamping.
    const std::vector<float> samples = {0.0f, 0.5f, -1.5f, 2.0f};
    const std::vector<std::uint8_t> wav = encodeWav(samples);
    ASSERT_EQ(wav.size(), 44u + 8u);
    const auto u32 = [&](std::size_t at) {
        return wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | wav[at + 3] << 24;
    };
    const auto i16 = [&](std::size_t at) {
        return static_cast<std::int16_t>(wav[at] | wav[at + 1] << 8);
    };
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 of header, plus 4 samples of 2
    // bytes.
    EXPECT_EQ(u32(4), 36 + 8);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(i16(20), 1);  // PCM
    EXPECT_EQ(i16(22), 1);  // mono
    EXPECT_EQ(u32(24), 44100);
    EXPECT_EQ(i16(34), 16);
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    EXPECT_EQ(u32(40), 8);
    EXPECT_EQ(i16(44), 0);
    // 0.5 x 32767 = 16383.5, which is rounded up here; cutting it off would give 16383.
    EXPECT_EQ(i16(46), 16384);
    EXPECT_EQ(i16(48), -32767);
    EXPECT_EQ(i16(50), 32767);
}

}  // namespace
}  // namespace fh::synth
