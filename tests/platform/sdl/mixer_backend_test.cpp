// Only where the window is built: these test its SDL back end.
#if VEXO_HAS_WINDOW

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/audio/wav_bytes.h"
#include "platform/base/log.h"
#include "platform/sdl/mixer_backend.h"

namespace vexo {
namespace {

// Gives each test one clip with a readable wav behind it and one whose file only begins like a
// wav.
class SdlMixer : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two test programs running at once out of each other's folder, which
        // TearDown deletes whole.
        folder = std::filesystem::temp_directory_path() / ("vexo-sdl-mixer-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        test::WavShape shape;
        shape.frames = 22050 * 2; // two seconds: still playing when the test looks
        std::ofstream(folder / "beep.wav", std::ios::binary) << test::wavBytes(shape);
        std::ofstream(folder / "noise.wav", std::ios::binary) << "RIFF but not really";
        beep = {"beep", 2.0f, 22050, 1, folder / "beep.wav"};
        noise = {"noise", 1.0f, 22050, 1, folder / "noise.wav"};
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    AudioClip beep;
    AudioClip noise;
};

TEST_F(SdlMixer, WithoutASoundDeviceItFallsBackToTheDummyDriverAndStillPlays) {
    // A driver that does not exist stands for a machine without a sound card.
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied, because setenv may overwrite the text that getenv's pointer leads to.
    const std::string saved = before ? before : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-sound-driver", 1);
    Log log;
    std::unique_ptr<sdl::MixerBackend> mixer = sdl::MixerBackend::open();
    // Put back before the first ASSERT, which would leave the test early and hand the made-up
    // driver name to later tests. A variable that was not set is removed, not left empty.
    if (before)
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        ::unsetenv("SDL_AUDIODRIVER");

    ASSERT_TRUE(mixer->isOpen());
    EXPECT_EQ(mixer->driver(), "dummy");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("runs silently"), std::string::npos) << log.lines()[0];

    EXPECT_TRUE(mixer->prepare(beep));
    AudioPlay play;
    play.clip = &beep;
    play.volume = 0.5f;
    const VoiceId first = mixer->play(play);
    play.loop = true;
    const VoiceId second = mixer->play(play);
    // Zero is the id play gives when nothing plays, so the checks below need a first id other than
    // that.
    ASSERT_NE(first, 0u);
    EXPECT_NE(second, first);
    EXPECT_TRUE(mixer->isPlaying(first));
    mixer->setVolume(first, 2.0f); // clamped, not wrapped
    mixer->stop(first);
    EXPECT_FALSE(mixer->isPlaying(first));
    EXPECT_TRUE(mixer->isPlaying(second)) << "stopping one voice leaves the others";
    mixer->stop(first); // stopping again, or a voice never handed out, does nothing
    mixer->stop(12345);
}

TEST_F(SdlMixer, AFileTheMixerCannotReadIsRefusedOnceAndPlaysNothing) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<sdl::MixerBackend> mixer = sdl::MixerBackend::open();
    ASSERT_TRUE(mixer->isOpen());
    // Made after the mixer is open, so lines logged while opening do not count.
    Log log;
    EXPECT_FALSE(mixer->prepare(noise));
    AudioPlay play;
    play.clip = &noise;
    EXPECT_EQ(mixer->play(play), 0u);
    // prepare and play have both met the bad file by now, yet only one line is logged. The null
    // clip comes after this count.
    EXPECT_EQ(log.lines().size(), 1u);
    play.clip = nullptr;
    EXPECT_EQ(mixer->play(play), 0u);
}

} // namespace
} // namespace vexo

#endif // VEXO_HAS_WINDOW
