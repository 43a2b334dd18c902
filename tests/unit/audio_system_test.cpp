// Sound through SDL_mixer on the dummy device: plays, mutes, stops, the
// lifecycle pause, and what happens without clips or without a device.
#include "platform/sdl/audio_system.h"

#include <SDL_mixer.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine_fixture.h"
#include "platform/audio/sound_source.h"
#include "store_temp_dir.h"

namespace fh::test {
namespace {

// A quarter second of a quiet tone, 16-bit mono.
void writeTone(const std::filesystem::path& path) {
    // An ofstream does not create missing folders, and a failed open would make the writes below
    // do nothing without an error.
    std::filesystem::create_directories(path.parent_path());
    // A quarter of 44100 is 11025 samples, and at two bytes each the data takes 22050 bytes.
    const uint32_t rate = 44100, samples = rate / 4, bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the number's bytes in host order, which is the order RIFF wants on a
    // little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size counts what follows this field: 4 bytes of WAVE, 24 of the fmt chunk, 8 of the
    // data header, then the samples, so 36 + 22050 = 22086.
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second, then bytes per sample frame, then bits per sample; the three must agree
    // with one 16-bit channel.
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(bytes);
    // A step of 0.06 radians per sample gives about 421 Hz at this rate.
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(1000 * std::sin(i * 0.06))));
}

// Music and Coin loop because the clip lasts only 0.25 s and could otherwise end while a test
// still looks at its channel. Two ghosts name the same absent clip, which shows whether reports
// are counted per clip or per source.
const char* kSounds = R"({"objects": [
  {"name": "Music", "components": [{"class": "SoundSource", "clip": "theme", "loop": true,
                                     "playOnStart": true}]},
  {"name": "Coin", "components": [{"class": "SoundSource", "clip": "coin", "loop": true}]},
  {"name": "Ghost", "components": [{"class": "SoundSource", "clip": "nothing"}]},
  {"name": "Ghost2", "components": [{"class": "SoundSource", "clip": "nothing"}]}
]})";

class AudioSystemTest : public EngineTest {
protected:
    StoreTempDir dir;
    std::vector<std::string> reports;
    std::unique_ptr<AudioSystem> audio;

    // Audio is not started here, since each test picks its driver through startAudio().
    AudioSystemTest() {
        writeTone(dir.path() / "music" / "theme.wav");
        writeTone(dir.path() / "sounds" / "coin.wav");
        addScene("S", kSounds);
        addScene("Empty", R"({"objects": []})");
    }
    // The base class still holds the engine at this point, so the system can be taken out of it
    // before its memory goes.
    ~AudioSystemTest() override { stopAudio(); }

    void startAudio(const char* driver = "dummy") {
        // SDL reads this variable when audio is initialised, so it must be set before the system
        // is made.
        setenv("SDL_AUDIODRIVER", driver, 1);
        AudioSettings s;
        s.soundDir = (dir.path() / "sounds").string();
        s.musicDir = (dir.path() / "music").string();
        s.report = [this](const std::string& m) { reports.push_back(m); };
        audio = makeAudioSystem(s);
        engine->addSystem(audio.get());
        // Puts the dummy driver back, so a bad driver name does not stay in the process
        // environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // Does nothing if audio never started. The engine was given a raw pointer, so removal has to
    // come before the reset.
    void stopAudio() {
        if (!audio) return;
        engine->removeSystem(audio.get());
        audio.reset();
    }
    // Both lookups are dereferenced unchecked: the loaded scene must have the object, with a
    // SoundSource on it.
    SoundSource& source(const std::string& name) {
        return *engine->scene()->findObject(name)->get<SoundSource>();
    }
    int channel(const std::string& name) { return audio->channelOf(source(name)); }
};

TEST_F(AudioSystemTest, PlayStartsAChannelAndMuteSilencesItAtOnce) {
    startAudio();
    ASSERT_FALSE(audio->silent());
    load("S");
    frames(1);
    int music = channel("Music");  // played on start, found in the music folder
    ASSERT_GE(music, 0);
    EXPECT_TRUE(Mix_Playing(music));
    EXPECT_EQ(channel("Coin"), -1);

    source("Coin").play();
    frames(1);
    int coin = channel("Coin");
    ASSERT_GE(coin, 0);
    EXPECT_NE(coin, music);
    // A volume of -1 asks SDL_mixer for the current value without changing it.
    EXPECT_EQ(Mix_Volume(coin, -1), MIX_MAX_VOLUME);

    source("Coin").mute();
    frames(1);
    EXPECT_EQ(Mix_Volume(coin, -1), 0);
    source("Coin").unmute();
    source("Coin").volume = 0.5f;
    frames(1);
    EXPECT_EQ(channel("Coin"), coin);  // the same sound, heard again
    EXPECT_EQ(Mix_Volume(coin, -1), MIX_MAX_VOLUME / 2);

    source("Coin").stop();
    frames(1);
    EXPECT_EQ(channel("Coin"), -1);
    EXPECT_FALSE(Mix_Playing(coin));
    EXPECT_TRUE(Mix_Playing(music));
    EXPECT_TRUE(reports.empty());
}

TEST_F(AudioSystemTest, AMutedSourceStartsSilent) {
    startAudio();
    load("S");
    source("Coin").mute();
    source("Coin").play();
    frames(1);
    ASSERT_GE(channel("Coin"), 0);
    EXPECT_EQ(Mix_Volume(channel("Coin"), -1), 0);
}

TEST_F(AudioSystemTest, AMissingClipIsReportedOnceAndTheGameGoesOn) {
    startAudio();
    load("S");
    // Six play() calls on one absent clip, spread over two sources and three frames, must leave a
    // single report.
    for (int i = 0; i < 3; ++i) {
        source("Ghost").play();
        source("Ghost2").play();
        frames(1);
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("nothing.wav"), std::string::npos) << reports[0];
    EXPECT_EQ(channel("Ghost"), -1);
    EXPECT_GE(channel("Music"), 0);
}

TEST_F(AudioSystemTest, LoopsStopWithTheirObjectAndEverythingWithTheScene) {
    startAudio();
    load("S");
    source("Coin").play();
    frames(1);
    int coin = channel("Coin"), music = channel("Music");
    ASSERT_GE(coin, 0);
    source("Coin").object().hide();
    frames(1);
    EXPECT_FALSE(Mix_Playing(coin));
    EXPECT_TRUE(Mix_Playing(music));
    // No frame runs between the load and the check, so the scene change itself has to stop the
    // music.
    load("Empty");
    EXPECT_FALSE(Mix_Playing(music));
}

TEST_F(AudioSystemTest, PauseHoldsEverythingIncludingSoundsStartedMeanwhile) {
    startAudio();
    load("S");
    frames(1);
    int music = channel("Music");
    audio->pauseAll();
    EXPECT_TRUE(Mix_Paused(music));
    // A sound started during the pause still gets a channel, but must be held on it until
    // resumeAll().
    source("Coin").play();
    frames(1);
    int coin = channel("Coin");
    ASSERT_GE(coin, 0);
    EXPECT_TRUE(Mix_Paused(coin));
    audio->resumeAll();
    EXPECT_FALSE(Mix_Paused(music));
    EXPECT_FALSE(Mix_Paused(coin));
}

TEST_F(AudioSystemTest, WithoutADeviceItRunsSilentAndSaysSoOnce) {
    startAudio("no-such-driver");
    EXPECT_TRUE(audio->silent());
    // This report comes from starting up, before any scene is loaded.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("no sound"), std::string::npos) << reports[0];
    load("S");
    source("Coin").play();
    source("Ghost").play();
    frames(2);
    EXPECT_EQ(channel("Music"), -1);
    // Missing clips still show, so a silent test run catches them.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[1].find("nothing.wav"), std::string::npos) << reports[1];
}

}  // namespace
}  // namespace fh::test
