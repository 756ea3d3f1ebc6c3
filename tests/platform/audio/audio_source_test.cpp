/*
 * Checks how clips are loaded, how a source plays, loops and mixes volumes, and which calls reach
 * the audio backend. The fixture writes a few sound files to a temporary folder and starts an
 * engine on it. The tests then play through sources of that engine and read the recorder's list,
 * the playing state or the log. Taking the log lines also empties the log, so tests do it before a
 * step whose messages they compare. The last test replaces the recorder with a backend that notes
 * its calls in order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/recorder_backend.h"
#include "platform/audio/wav_bytes.h"
#include "platform/engine/engine.h"
#include "support/recorder.h"

namespace vexo {
namespace {

using test::runFrames;

// A resources folder of its own with a few clips.
class AudioFixture : public testing::Test {
protected:
    void SetUp() override {
        // The folder carries the test's name, so tests of this fixture that run side by side do
        // not share files.
        m_folder = std::filesystem::temp_directory_path() /
                   ("vexo-audio-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(m_folder / "sounds");
        // The lengths follow from 22050 frames a second: 11025 / 22050 is 0.5 s and 44100 / 22050
        // is 2 s.
        writeFile("sounds/beep.wav", test::wavBytesWith([](test::WavShape& s) { s.frames = 11025; }));     // 0.5 s
        writeFile("sounds/long.wav", test::wavBytesWith([](test::WavShape& s) { s.frames = 44100; }));     // 2 s
        // Has the outer marks of a wav file but no format chunk, so it is found and then refused.
        writeFile("sounds/broken.wav", "RIFF....WAVEjunk");
        EngineOptions options;
        options.resourcesFolder = m_folder;
        // The resources folder must be set before the options are moved into the engine. The two
        // raw pointers below belong to the engine and are valid only while it lives.
        engine = std::make_unique<Engine>(std::move(options));
        audio = &engine->service<Audio>();
        recorder = audio->recorder();
    }
    void TearDown() override {
        // The engine goes first, so nothing of it is left when its resources folder is deleted.
        engine.reset();
        std::filesystem::remove_all(m_folder);
    }
    void writeFile(const std::string& path, const std::string& bytes) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the engine is made.
        std::ofstream(m_folder / path, std::ios::binary) << bytes;
    }
    AudioSource& makeSource(const char* name) { return engine->createObject(name).addComponent<AudioSource>(); }

    std::unique_ptr<Engine> engine;
    Audio* audio = nullptr;
    RecorderBackend* recorder = nullptr;

private:
    std::filesystem::path m_folder;
};

TEST_F(AudioFixture, ClipsLoadByNameOnceAndMissingOrBrokenOnesAreNull) {
    ASSERT_NE(recorder, nullptr);
    ClipRef beep = audio->clip("beep");
    ASSERT_TRUE(beep);
    EXPECT_EQ(beep->name, "beep");
    EXPECT_FLOAT_EQ(beep->length, 0.5f);
    // Asking again returns an equal reference, so the clip is not loaded as a second object.
    EXPECT_EQ(audio->clip("beep"), beep);
    engine->log().takeLines();

    EXPECT_FALSE(audio->clip("missing"));
    EXPECT_FALSE(audio->clip("missing"));
    EXPECT_FALSE(audio->clip("broken"));
    EXPECT_FALSE(audio->clip("../sounds/beep"));
    const auto lines = engine->log().takeLines();
    ASSERT_EQ(lines.size(), 4u) << "one line per bad name, not per call";
    EXPECT_EQ(lines[0], "Audio clip \"missing\" not found: no resource sounds/missing.wav");
    EXPECT_NE(lines[1].find("Audio clip \"broken\" refused: "), std::string::npos);
    EXPECT_NE(lines[1].find(": no fmt chunk"), std::string::npos);
}

TEST_F(AudioFixture, PlayIsRecordedAndLastsTheClipsLengthUnlessItLoops) {
    AudioSource& source = makeSource("Music");
    source.clip = audio->clip("beep");
    source.setVolume(0.6f);
    source.play();
    ASSERT_EQ(recorder->plays().size(), 1u);
    // A reference into the recorder's list, used only before the next play adds to that list.
    const PlayRecord& p = recorder->plays()[0];
    EXPECT_EQ(p.clip, "beep");
    EXPECT_EQ(p.source, "Music");
    EXPECT_FLOAT_EQ(p.volume, 0.6f);
    EXPECT_FALSE(p.oneShot);
    EXPECT_EQ(RecorderBackend::describe(p), "sound: beep 0.60");
    EXPECT_TRUE(source.isPlaying());
    // Fourteen frames fall just short of the half second. Two more make 16 / 30, or 0.53 s, and
    // the source has stopped by itself.
    runFrames(*engine, 14, 1.0 / 30); // 0.47 s
    EXPECT_TRUE(source.isPlaying());
    runFrames(*engine, 2, 1.0 / 30);
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.play();
    // Two seconds are four times the clip's length, so a looping source does not end with its clip
    // and has to be stopped.
    runFrames(*engine, 60, 1.0 / 30);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(recorder->plays().back().loop);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioFixture, OneShotsScaleTheSourceVolumeAndLeaveTheClipAlone) {
    AudioSource& source = makeSource("Ui");
    source.setVolume(0.5f);
    // The scale multiplies the source's volume: 0.5 * 0.35 = 0.175. The next call gives no scale
    // and plays at the full 0.5.
    source.playOneShot(audio->clip("beep"), 0.35f);
    source.playOneShot(audio->clip("long"));
    ASSERT_EQ(recorder->plays().size(), 2u);
    EXPECT_FLOAT_EQ(recorder->plays()[0].volume, 0.175f);
    EXPECT_TRUE(recorder->plays()[0].oneShot);
    EXPECT_FLOAT_EQ(recorder->plays()[1].volume, 0.5f);
    // One-shots do not count as playing. The state follows only the source's own clip.
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(recorder->countOf("beep"), 1);
}

TEST_F(AudioFixture, RefusedPlaysLogAndRecordNothing) {
    AudioSource& source = makeSource("Ui");
    engine->log().takeLines();
    source.playOneShot(nullptr);
    source.play(); // no clip: nothing to play, no complaint
    // The object is inactive before the clip is set, so this play is refused for that reason and
    // not for a missing clip. Three refused calls leave two log lines, since the one without a
    // clip is silent.
    source.gameObject().setActive(false);
    source.clip = audio->clip("beep");
    source.play();
    EXPECT_TRUE(recorder->plays().empty());
    const auto lines = engine->log().takeLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "AudioSource on \"Ui\": playOneShot was called without a clip");
    EXPECT_EQ(lines[1], "AudioSource on \"Ui\": cannot play while it is disabled or its object inactive");
}

TEST_F(AudioFixture, TakeNewPlaysReturnsOnlyWhatCameSinceTheLastCall) {
    AudioSource& source = makeSource("Ui");
    source.playOneShot(audio->clip("beep"));
    EXPECT_EQ(recorder->takeNewPlays().size(), 1u);
    // Each call moves a mark forward, so a second call with nothing played in between is empty.
    // The full list keeps everything and still holds both plays at the end.
    EXPECT_TRUE(recorder->takeNewPlays().empty());
    source.playOneShot(audio->clip("long"));
    const auto fresh = recorder->takeNewPlays();
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh[0].clip, "long");
    EXPECT_EQ(recorder->plays().size(), 2u);
}

// A backend that notes what the sources ask of it.
class NotingBackend : public AudioBackend {
public:
    // Keeps a reference to the test's own vector, which must be alive whenever the backend is
    // called.
    explicit NotingBackend(std::vector<std::string>& notes) : m_notes(notes) {}
    bool prepare(const AudioClip& clip) override {
        m_notes.push_back("prepare " + clip.name);
        // Refuses one clip by name, to show what the audio service does when a backend cannot play
        // something.
        return clip.name != "long";
    }
    VoiceId play(const AudioPlay& p) override {
        m_notes.push_back("play " + p.clip->name + " " + std::to_string(m_next));
        // Voices are numbered from 1 in the order they start, so the notes show which voice a
        // later stop or volume call means.
        return m_next++;
    }
    void stop(VoiceId v) override { m_notes.push_back("stop " + std::to_string(v)); }
    void setVolume(VoiceId v, float volume) override {
        // Volumes are noted as whole percentages, rounded by the added half, so small float errors
        // do not change the text.
        m_notes.push_back("volume " + std::to_string(v) + " " + std::to_string(int(volume * 100 + 0.5f)));
    }

private:
    std::vector<std::string>& m_notes;
    VoiceId m_next = 1;
};

TEST_F(AudioFixture, ABackendPreparesClipsAndFollowsVolumeAndStops) {
    // Loaded before the backend is replaced, yet "prepare beep" is the first note: a new backend
    // is given the clips that are already loaded.
    ClipRef beep = audio->clip("beep");
    std::vector<std::string> notes;
    audio->setBackend(std::make_unique<NotingBackend>(notes));
    EXPECT_EQ(audio->recorder(), nullptr);
    engine->log().takeLines();
    ClipRef longClip = audio->clip("long");
    EXPECT_TRUE(longClip) << "a clip the backend cannot play is still a clip";
    EXPECT_EQ(engine->log().takeLines(), (std::vector<std::string>{"Audio clip \"long\" cannot be played by this audio backend"}));

    AudioSource& source = makeSource("Music");
    source.clip = beep;
    // This play becomes voice 1 and the one-shot voice 2, which keeps its own scale of one half.
    source.play();
    source.playOneShot(beep, 0.5f);
    // The change reaches both running voices: voice 1 goes to 80, and voice 2 to 0.8 * 0.5, or 40.
    source.setVolume(0.8f);
    source.play(); // replaces the clip, keeps the one-shot
    // Destroying the object stops what is still sounding, the clip's voice 3 before the one-shot's
    // voice 2. The frame after it lets the destruction take place before the notes are compared.
    source.gameObject().destroy();
    runFrames(*engine, 1);
    const std::vector<std::string> expected = {
        "prepare beep", "prepare long", "play beep 1", "play beep 2", "volume 1 80", "volume 2 40",
        "stop 1",       "play beep 3",  "stop 3",      "stop 2",
    };
    EXPECT_EQ(notes, expected);
}

} // namespace
} // namespace vexo
