/*
 * Drives the game's sound code on a real engine with the recording audio backend, so what would
 * have been heard is checked as a list of plays with source, clip, volume and position. Each test
 * makes its calls, steps frames of 1/30 s where time matters, and then reads the recorder and the
 * engine's log. Both keep what they collected until it is taken, so setup and loops drain them
 * first to leave only the lines and plays under test. Volumes are checked as products of item and
 * settings volumes. The later tests cover parsing of the settings that supply those volumes, and
 * how clips read as fields.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/game_controller.h"
#include "platform/audio/audio.h"
#include "platform/audio/recorder_backend.h"
#include "platform/engine/engine.h"
#include "support/recorder.h"
#include "ui/audio_player.h"
#include "ui/game_settings.h"
#include "ui/global_audio_player.h"
#include "ui/sound_controller.h"

namespace vexo {
namespace {

using test::runFrames;

// Turns plays into text such as "sound: punch 0.45". Volumes carry two decimals there, so whole
// lists compare exactly without a float tolerance, and a failure prints readable lines.
std::vector<std::string> described(const std::vector<PlayRecord>& plays) {
    std::vector<std::string> out;
    for (const PlayRecord& p : plays)
        out.push_back(RecorderBackend::describe(p));
    return out;
}

// --- SoundController ----------------------------------------------------------------------

class SoundControllerTest : public testing::Test {
protected:
    // The AudioSource goes on before the SoundController, so it is there whenever the controller
    // looks for it. The clips are set only after the controller is added, then one frame runs so
    // that the test bodies start on a controller past its first step. The third voice is left null
    // on purpose: it is the unset slot that playVoice(2) asks for and that the field test counts.
    SoundControllerTest() {
        GameObject& object = engine.createObject("SoundController");
        object.addComponent<AudioSource>();
        Audio& audio = engine.service<Audio>();
        sc = &object.addComponent<SoundController>();
        sc->buttonClickClip = audio.clip("click");
        sc->mainMenuBg = audio.clip("menu_music");
        sc->IntroBg = audio.clip("intro_music");
        sc->inGameBgMusic = audio.clip("game_music");
        sc->gameOverClip = audio.clip("game_over");
        sc->consumeStoreProduct = audio.clip("store_buy");
        sc->claimProduct = audio.clip("claim");
        sc->giftPopUp = audio.clip("gift");
        sc->gameOverVoice = audio.clip("game_over_voice");
        sc->collectStar = audio.clip("star");
        sc->alertAnimalClip = audio.clip("alert");
        sc->blastClip = audio.clip("blast");
        sc->typeWriterTick = audio.clip("type_tick");
        sc->gunCollectSound = audio.clip("gun_collect");
        sc->voices = {audio.clip("voice_1"), audio.clip("voice_2"), nullptr};
        recorder = audio.recorder();
        runFrames(engine, 1);
    }
    // The engine holds the objects that the two raw pointers below refer to, so they are good for
    // as long as the fixture lives.
    Engine engine;
    SoundController* sc = nullptr;
    RecorderBackend* recorder = nullptr;
};

// Runs each operation twice, with its own switch on and then off, while the other switch stays on.
// An operation that looked at the wrong switch would therefore still play in the second pass and
// fail.
TEST_F(SoundControllerTest, EveryOperationPlaysItsClipOnlyWhenItsSwitchIsOn) {
    enum Switch { Sound, Music };
    struct Case {
        const char* name;
        std::function<void(SoundController&)> call;
        Switch guard;
        std::vector<std::string> heard; // with the switch on
    };
    // The voice rows cover the edges of a list of three: index 1 plays, 2 is a null entry, 3 is
    // one past the end and -1 lies below it. The last three play nothing even with sound on.
    const std::vector<Case> cases = {
        {"PlayButtonClick", [](SoundController& s) { s.PlayButtonClick(); }, Sound, {"sound: click 1.00"}},
        {"PlayGiftPopUp", [](SoundController& s) { s.PlayGiftPopUp(); }, Sound, {"sound: gift 1.00"}},
        {"PlayGameOver", [](SoundController& s) { s.PlayGameOver(); }, Sound, {"sound: game_over 1.00"}},
        {"PlayGameOverVoice", [](SoundController& s) { s.PlayGameOverVoice(); }, Sound, {"sound: game_over_voice 1.00"}},
        {"PlayStoreProduct", [](SoundController& s) { s.PlayStoreProduct(); }, Sound, {"sound: store_buy 1.00"}},
        {"PlayClaimSound", [](SoundController& s) { s.PlayClaimSound(); }, Sound, {"sound: claim 1.00"}},
        {"PlayCollectStar", [](SoundController& s) { s.PlayCollectStar(); }, Sound, {"sound: star 1.00"}},
        {"PlayAnimalAlert", [](SoundController& s) { s.PlayAnimalAlert(); }, Sound, {"sound: alert 0.35"}},
        {"PlayBlastSound", [](SoundController& s) { s.PlayBlastSound(); }, Sound, {"sound: blast 1.00"}},
        {"PlayTypeWriterSound", [](SoundController& s) { s.PlayTypeWriterSound(); }, Sound, {"sound: type_tick 1.00"}},
        {"PlayGunCollectSound", [](SoundController& s) { s.PlayGunCollectSound(); }, Sound, {"sound: gun_collect 1.00"}},
        {"playVoice on its own source", [](SoundController& s) { s.playVoice(1); }, Sound, {"sound: voice_2 0.90"}},
        {"playVoice of an unset voice", [](SoundController& s) { s.playVoice(2); }, Sound, {}},
        {"playVoice one past the end", [](SoundController& s) { s.playVoice(3); }, Sound, {}},
        {"playVoice below zero", [](SoundController& s) { s.playVoice(-1); }, Sound, {}},
        {"PlayMainMenuMusic", [](SoundController& s) { s.PlayMainMenuMusic(); }, Music, {"sound: menu_music 1.00"}},
        {"PlayIntroMusic keeps the volume", [](SoundController& s) { s.PlayIntroMusic(); }, Music, {"sound: intro_music 0.50"}},
        {"PlayInGameMusic", [](SoundController& s) { s.PlayInGameMusic(); }, Music, {"sound: game_music 0.80"}},
        {"StopIntroMusic", [](SoundController& s) { s.StopIntroMusic(); }, Music, {"sound: menu_music 0.50"}},
    };
    for (const Case& c : cases)
        for (bool on : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (on ? " switched on" : " switched off"));
            // The stored value is inverted: 1 means switched off and 0 switched on. For a Sound
            // row in its second pass this stores 1 for sound and 0 for music.
            Constants::setSound(engine, c.guard == Sound && !on ? 1 : 0);
            Constants::setMusic(engine, c.guard == Music && !on ? 1 : 0);
            // One-shots scale the source's volume; music plays at whatever volume it sets.
            sc->audio->setVolume(c.guard == Music ? 0.5f : 1.0f);
            // Drops the plays of the previous row, so the comparison below sees only what this
            // call caused.
            recorder->takeNewPlays();
            c.call(*sc);
            // For music rows the source starts at 0.5, which tells the operations apart: menu
            // music is heard at 1.00 and in-game music at 0.80 because they set a volume, while
            // intro music and StopIntroMusic leave it at 0.50. For sound rows it starts at 1.0, so
            // the number heard is the scale itself, such as 0.35 for the alert.
            EXPECT_EQ(described(recorder->takeNewPlays()), on ? c.heard : std::vector<std::string>{});
        }
}

// The music switch holds back the playing but not the change of clip, so the source is left
// holding the menu music with nothing recorded.
TEST_F(SoundControllerTest, StopIntroMusicSetsTheMenuMusicEvenWhenMusicIsOff) {
    Constants::setMusic(engine, 1);
    sc->audio->clip = sc->IntroBg;
    sc->StopIntroMusic();
    EXPECT_EQ(sc->audio->clip, sc->mainMenuBg);
    EXPECT_FALSE(sc->audio->isPlaying());
    EXPECT_TRUE(recorder->plays().empty());
}

TEST_F(SoundControllerTest, MusicLoopsOnUntilStopped) {
    sc->audio->loop = true;
    sc->PlayMainMenuMusic();
    // 300 frames of 1/30 s are 10 s of play, after which the looping source must still report that
    // it is playing.
    runFrames(engine, 300);
    EXPECT_TRUE(sc->audio->isPlaying());
    sc->StopMusic();
    EXPECT_FALSE(sc->audio->isPlaying());
}

// A voice on a source passed in is heard at that source's own volume, 0.4, without the 0.90 scale
// that applies on the controller's own source, which would give 0.36.
TEST_F(SoundControllerTest, VoiceOnAGivenSourceAndAGivenSoundAtARandomVolume) {
    AudioSource& other = engine.createObject("Enemy").addComponent<AudioSource>();
    other.setVolume(0.4f);
    sc->playVoice(0, &other);
    // The volume is random, so 20 draws are checked against the range 0.8 to 1.0 and not against a
    // value. The null clip after them must add no play: one voice and 20 sounds make the 21
    // expected.
    for (int i = 0; i < 20; ++i)
        sc->PlayGivenSound(sc->collectStar);
    sc->PlayGivenSound(nullptr);
    const auto plays = recorder->takeNewPlays();
    ASSERT_EQ(plays.size(), 21u);
    EXPECT_EQ(plays[0].source, "Enemy");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
    for (size_t i = 1; i < plays.size(); ++i) {
        EXPECT_GE(plays[i].volume, 0.8f);
        EXPECT_LE(plays[i].volume, 1.0f);
    }
}

// The scene builds a second controller, as happens when a scene with its own copy is loaded again.
// The first must survive the load and stay registered, and two frames later it must be the only
// one found.
TEST_F(SoundControllerTest, OneInstanceRegistersAndOutlivesSceneLoadsLaterCopiesRemoveThemselves) {
    EXPECT_EQ(GameController::Instance(engine).soundController.get(), sc);
    engine.registerScene("Menu", [](Engine& e) {
        GameObject& copy = e.createObject("SoundController");
        copy.addComponent<AudioSource>();
        copy.addComponent<SoundController>();
    });
    engine.loadScene("Menu");
    runFrames(engine, 2);
    EXPECT_EQ(GameController::Instance(engine).soundController.get(), sc);
    EXPECT_EQ(engine.findObjectsOfType<SoundController>().size(), 1u);
}

// The lone controller has clips but no AudioSource, so the calls get past a missing clip and must
// stop at the missing source without a crash or a play.
TEST_F(SoundControllerTest, WithoutASourceEveryOperationIsSkipped) {
    GameObject& bare = engine.createObject("Bare");
    SoundController& lone = bare.addComponent<SoundController>();
    lone.buttonClickClip = sc->buttonClickClip;
    lone.mainMenuBg = sc->mainMenuBg;
    lone.PlayButtonClick();
    lone.PlayMainMenuMusic();
    lone.StopIntroMusic();
    lone.StopMusic();
    EXPECT_TRUE(recorder->plays().empty());
}

// --- AudioPlayer and GlobalAudioPlayer ----------------------------------------------------

class AudioPlayerTest : public testing::Test {
protected:
    // The player sits under "Level", which makes that object the default parent of placed sounds.
    // The mixer group set on its source is what placed sources are later expected to carry.
    AudioPlayerTest() {
        Audio& audio = engine.service<Audio>();
        recorder = audio.recorder();
        level = &engine.createObject("Level");
        GameObject& object = engine.createObject("AudioPlayer", level);
        object.addComponent<AudioSource>().outputAudioMixerGroup = "SFX";
        player = &object.addComponent<AudioPlayer>();
        // Each item gives name, volume, minimum interval in seconds, loop flag and clips. Two
        // items share the name "Punch" so that one call has two matches, and "Silent" has no clips
        // at all.
        player->AudioList = {
            {"Punch", 0.5f, 0.0f, false, {audio.clip("punch")}},
            {"Pickup", 1.0f, 0.5f, false, {audio.clip("pickup")}},
            {"Punch", 1.0f, 0.0f, false, {audio.clip("hit")}},
            {"Alarm", 1.0f, 0.0f, true, {audio.clip("alert")}},
            {"Silent", 1.0f, 0.0f, false, {}},
            {"Theme", 0.5f, 0.0f, true, {audio.clip("game_music"), audio.clip("menu_music")}},
        };
        runFrames(engine, 1);
        // Throws away lines logged during setup, because tests compare the whole log with the
        // lines they expect.
        engine.log().takeLines();
    }
    Engine engine;
    GameObject* level = nullptr;
    AudioPlayer* player = nullptr;
    RecorderBackend* recorder = nullptr;
};

TEST_F(AudioPlayerTest, TakesTheVolumesOfTheSettingsAssetAndBecomesTheActivePlayer) {
    EXPECT_FLOAT_EQ(player->musicVolume, 0.7f);
    EXPECT_FLOAT_EQ(player->sfxVolume, 0.9f);
    EXPECT_EQ(GlobalAudioPlayer::audioPlayer(engine).get(), player);
    // The newer player takes over as soon as it is added, with no frame in between. Once it is
    // destroyed the older one does not take its place again: it has both "Punch" and "Theme" in
    // its list, so any forwarding to it would show up as a play.
    AudioPlayer& newer = engine.createObject("Newer").addComponent<AudioPlayer>();
    EXPECT_EQ(GlobalAudioPlayer::audioPlayer(engine).get(), &newer);
    newer.gameObject().destroy();
    GlobalAudioPlayer::PlaySFX(engine, "Punch");
    GlobalAudioPlayer::PlayMusic(engine, "Theme");
    EXPECT_TRUE(recorder->plays().empty()) << "the dead player is nobody's to forward to";
}

TEST_F(AudioPlayerTest, PlaySfxPlaysEveryMatchingItemOnItsOwnSource) {
    GlobalAudioPlayer::PlaySFX(engine, "Punch");
    // The item's volume is multiplied by the sfx volume of 0.9: 0.5 gives 0.45 and 1.0 gives 0.90.
    // Matches play in list order.
    EXPECT_EQ(described(recorder->takeNewPlays()), (std::vector<std::string>{"sound: punch 0.45", "sound: hit 0.90"}));
    EXPECT_FLOAT_EQ(player->source->volume(), 0.9f);
    GlobalAudioPlayer::PlaySFX(engine, "Kick");
    GlobalAudioPlayer::PlaySFX(engine, "");
    GlobalAudioPlayer::PlaySFX(engine, "Silent");
    EXPECT_TRUE(recorder->takeNewPlays().empty());
    // Only the unknown name is logged. An empty name and an item without clips are both passed
    // over silently.
    EXPECT_EQ(engine.log().takeLines(), (std::vector<std::string>{"no sfx found with name: Kick"}));
}

// "Pickup" has a minimum interval of 0.5 s. The call after 6 frames (0.2 s) is dropped without a
// log line, and the one after 15 frames (0.5 s) plays, so reaching the interval is enough.
TEST_F(AudioPlayerTest, PositionalPlaysWithinTheMinimumIntervalPlayOnce) {
    GlobalAudioPlayer::PlaySFXAtPosition(engine, "Pickup", {1, 2, 0});
    runFrames(engine, 6); // 0.2 s
    GlobalAudioPlayer::PlaySFXAtPosition(engine, "Pickup", {1, 2, 0});
    EXPECT_EQ(recorder->countOf("pickup"), 1);
    EXPECT_TRUE(engine.log().takeLines().empty());
    runFrames(engine, 9); // 0.5 s after the first
    GlobalAudioPlayer::PlaySFXAtPosition(engine, "Pickup", {1, 2, 0});
    EXPECT_EQ(recorder->countOf("pickup"), 2);
}

TEST_F(AudioPlayerTest, APositionalPlayIsAPlacedObjectThatLeavesTheSceneWhenTheClipEnds) {
    GameObject& crate = engine.createObject("Crate", level);
    // The crate is moved off the origin to show that the position given is a world position: read
    // as local to the crate, x = 12 would end up at 22.
    crate.transform().setLocalPosition({10, 0, 0});
    const double started = engine.time().time;
    GlobalAudioPlayer::PlaySFXAtPosition(engine, "Pickup", {12, 3, 0}, &crate);
    ASSERT_EQ(crate.childCount(), 1u);
    GameObject& placed = crate.child(0);
    EXPECT_EQ(placed.name(), "Pickup");
    EXPECT_EQ(placed.transform().position(), (Vec3{12, 3, 0}));
    AudioSource* s = placed.getComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->spatialBlend, 1.0f);
    EXPECT_EQ(s->minDistance, 4.0f);
    EXPECT_EQ(s->outputAudioMixerGroup, "SFX");
    EXPECT_FLOAT_EQ(s->volume(), 0.9f);
    const PlayRecord& p = recorder->plays().back();
    EXPECT_EQ(p.source, "Pickup");
    EXPECT_EQ(p.spatialBlend, 1.0f);
    EXPECT_EQ(p.position, (Vec3{12, 3, 0}));

    // Read before any stepping, as the object and its source may be gone or reused once the clip
    // ends.
    const float length = s->clip->length;
    Ref<GameObject> ref(placed);
    // The reference may turn null or its object may merely become inactive, and either counts as
    // having left the scene. The limit of 5 s makes a sound that does not end fail the test
    // instead of hanging it.
    while (ref && ref->activeInHierarchy() && engine.time().time < started + 5)
        engine.step(1.0 / 30);
    EXPECT_FALSE(ref && ref->activeInHierarchy());
    EXPECT_EQ(engine.find("Level/Crate/Pickup"), nullptr);
    // The end is noticed only when a frame is stepped, so it may be seen up to one frame of 1/30 s
    // late.
    EXPECT_NEAR(engine.time().time - started, length, 1.0 / 30 + 1e-6);
}

// The objects of placed sounds that ended are played on again, each placed as a new one
// would be; past the objects kept, the quietest sound playing gives way, with one log line.
TEST_F(AudioPlayerTest, PlacedSoundsThatEndPlayOnKeptObjectsAndTheQuietestGivesWayPastThem) {
    // The children of `parent` that play a sound, in their order.
    auto playing = [&](GameObject& parent) {
        // The player's own object is also an active child of the level with a source, so it is
        // left out by address. A crate drops out because it has no source.
        std::vector<GameObject*> found;
        for (size_t i = 0; i < parent.childCount(); ++i)
            if (parent.child(i).activeSelf() && parent.child(i).getComponent<AudioSource>() &&
                &parent.child(i) != &player->gameObject())
                found.push_back(&parent.child(i));
        return found;
    };
    GlobalAudioPlayer::PlaySFXAtPosition(engine, "Punch", {1, 0, 0});
    ASSERT_EQ(playing(*level).size(), 2u); // one per matching item
    std::vector<Ref<GameObject>> kept;
    // Holds references to all the level's children at this point, the two finished-to-be sounds
    // among them, so that a later sound can be recognised as one of the same objects.
    for (size_t i = 0; i < level->childCount(); ++i)
        kept.emplace_back(level->child(i));
    runFrames(engine, 90); // both clips over
    EXPECT_TRUE(playing(*level).empty());

    // The crate joins the level after the first sounds did. A reused object that was not moved to
    // the end of the child list would stand before it, and the check on the last two children
    // below would fail.
    GameObject& crate = engine.createObject("Crate", level);
    GlobalAudioPlayer::PlaySFXAtPosition(engine, "Pickup", {2, 0, 0}, &crate);
    ASSERT_EQ(crate.childCount(), 1u);
    GameObject& pickup = crate.child(0);
    EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [&](const Ref<GameObject>& r) { return r.get() == &pickup; }))
        << "an object kept from before, under its new parent";
    EXPECT_EQ(pickup.name(), "Pickup");
    EXPECT_EQ(pickup.transform().position(), (Vec3{2, 0, 0}));
    GlobalAudioPlayer::PlaySFXAtPosition(engine, "Punch", {3, 0, 0});
    const size_t children = level->childCount();
    EXPECT_EQ(playing(*level), (std::vector<GameObject*>{&level->child(children - 2), &level->child(children - 1)}))
        << "last among the level's children, as new ones would be";
    runFrames(engine, 90);

    // Every kept object playing: the first punch played at 0.45 gives way, then the next.
    GlobalAudioPlayer::PlaySFXAtPosition(engine, "Punch", {7, 0, 0});
    // One "Punch" call places two sounds at x = 7, at 0.45 and 0.90. The volume limit of 0.5 picks
    // the quieter, which is the earliest of the quietest once the rest are playing.
    GameObject* first = nullptr;
    for (GameObject* o : playing(*level))
        if (o->transform().position() == Vec3{7, 0, 0} && o->getComponent<AudioSource>()->volume() < 0.5f)
            first = o;
    ASSERT_NE(first, nullptr);
    // Each call places two sounds, so with 32 kept objects this makes 15 more calls, 30 sounds, on
    // top of the two at x = 7. "Punch" has no minimum interval, so calls within the same frame all
    // play.
    for (size_t i = 1; i < AudioPlayer::kPlacedKept / 2; ++i)
        GlobalAudioPlayer::PlaySFXAtPosition(engine, "Punch", {0, 0, 0});
    const size_t before = recorder->plays().size();
    // These two calls ask for four sounds while no object is free. The first takes over the object
    // at x = 7 and is itself at 0.45, as quiet as any, yet the three after it must pick other
    // objects, so a sound just placed is not cut off at once.
    GlobalAudioPlayer::PlaySFXAtPosition(engine, "Punch", {5, 0, 0});
    GlobalAudioPlayer::PlaySFXAtPosition(engine, "Punch", {6, 0, 0});
    EXPECT_EQ(recorder->plays().size(), before + 4) << "every sound asked for still plays";
    EXPECT_EQ(first->transform().position(), (Vec3{5, 0, 0})) << "once, not for the sound after it";
    // Both sounds of that call are at x = 5, so the volume is what shows that the object holds the
    // punch and not the louder hit. Four sounds gave way, but only one line is logged.
    EXPECT_FLOAT_EQ(first->getComponent<AudioSource>()->volume(), 0.45f);
    EXPECT_EQ(engine.log().takeLines(),
              (std::vector<std::string>{"more than 32 placed sounds at once: the quietest playing gives way to the newest"}));
}

// After 10 s the looping sound is still there as a child of the level, although no parent was
// passed.
TEST_F(AudioPlayerTest, LoopingPositionalPlaysStayAndTheShortFormUsesThePlayersRoot) {
    GlobalAudioPlayer::PlaySFXAtPosition(engine, "Alarm", {0, 0, 0});
    GlobalAudioPlayer::PlaySFXAtPosition(engine, "Nothing", {0, 0, 0});
    runFrames(engine, 300);
    GameObject* alarm = level->findChild("Alarm");
    ASSERT_NE(alarm, nullptr);
    EXPECT_TRUE(alarm->getComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(engine.log().takeLines(), (std::vector<std::string>{"no sfx found with name: Nothing"}));
}

TEST_F(AudioPlayerTest, MusicMakesAMusicObjectEvenWhenNothingMatches) {
    GlobalAudioPlayer::PlayMusic(engine, "Theme");
    GlobalAudioPlayer::PlayMusic(engine, "None");
    // Collects the root objects named "Music" in one go. Both calls make one, so the second must
    // exist even though "None" matches no item.
    const auto music = [&] {
        std::vector<GameObject*> found;
        engine.forEachRoot([&](GameObject& root) {
            if (root.name() == "Music")
                found.push_back(&root);
        });
        return found;
    }();
    ASSERT_EQ(music.size(), 2u);
    AudioSource* theme = music[0]->getComponent<AudioSource>();
    EXPECT_TRUE(theme->loop);
    // Music uses the music volume and not the sfx one: 0.5 times 0.7 is 0.35.
    EXPECT_FLOAT_EQ(theme->volume(), 0.35f);
    EXPECT_EQ(theme->clip->name, "game_music") << "the first clip of the item";
    EXPECT_FALSE(music[1]->getComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(described(recorder->plays()), (std::vector<std::string>{"sound: game_music 0.35"}));
}

TEST(GlobalAudioPlayerTest, WithoutAPlayerEveryCallDoesNothing) {
    Engine engine;
    GlobalAudioPlayer::PlaySFX(engine, "Punch");
    GlobalAudioPlayer::PlaySFXAtPosition(engine, "Punch", {});
    GlobalAudioPlayer::PlaySFXAtPosition(engine, "Punch", {}, nullptr);
    GlobalAudioPlayer::PlayMusic(engine, "Theme");
    EXPECT_TRUE(engine.service<Audio>().recorder()->plays().empty());
    // With a player, even an unmatched name leaves a "Music" object, so finding none shows that
    // the call stopped before making anything.
    EXPECT_EQ(engine.find("Music"), nullptr);
}

// --- GameSettings -------------------------------------------------------------------------

TEST(GameSettingsAsset, FieldsAreCheckedOneByOne) {
    struct Case {
        const char* json;
        float timeScale;
        int framerate;
        bool fps;
        float music;
        float sfx;
        size_t complaints;
    };
    // The third row has four values of the wrong type, 29.5 counting as no whole number and 1 as
    // no boolean, and its absent SFXVolume adds no complaint. The fourth has the right types but
    // four values out of range. A volume of exactly 1, in the second row, is accepted.
    const Case cases[] = {
        {"{}", 1, 60, false, 0.7f, 0.9f, 0},
        {R"({"timeScale": 2, "framerate": 30, "showFPSCounter": true, "MusicVolume": 0.5, "SFXVolume": 1})", 2, 30, true, 0.5f, 1, 0},
        {R"({"timeScale": "fast", "framerate": 29.5, "showFPSCounter": 1, "MusicVolume": null})", 1, 60, false, 0.7f, 0.9f, 4},
        {R"({"timeScale": -1, "framerate": 0, "MusicVolume": 1.5, "SFXVolume": -0.1})", 1, 60, false, 0.7f, 0.9f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new engine for each row gives an empty log, so the count of lines is the count of
        // complaints from this parse alone.
        Engine engine;
        const auto s = GameSettings::parse(c.json);
        ASSERT_TRUE(s);
        EXPECT_FLOAT_EQ(s->timeScale, c.timeScale);
        EXPECT_EQ(s->framerate, c.framerate);
        EXPECT_EQ(s->showFPSCounter, c.fps);
        EXPECT_FLOAT_EQ(s->MusicVolume, c.music);
        EXPECT_FLOAT_EQ(s->SFXVolume, c.sfx);
        EXPECT_EQ(engine.log().takeLines().size(), c.complaints);
    }
}

// Text that parses but is an array and text that is cut off are refused with different lines. Only
// the start of the second is compared, since the parser's own message follows it.
TEST(GameSettingsAsset, TextThatIsNoObjectIsRefused) {
    Engine engine;
    EXPECT_FALSE(GameSettings::parse("[1, 2]"));
    EXPECT_FALSE(GameSettings::parse("{\"timeScale\": "));
    const auto lines = engine.log().takeLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "GameSettings is not a JSON object");
    EXPECT_EQ(lines[1].rfind("GameSettings is not valid JSON: ", 0), 0u);
}

TEST(GameSettingsAsset, TheBuiltInAssetLoads) {
    Engine engine;
    const auto s = GameSettings::load(engine.resources());
    ASSERT_TRUE(s);
    EXPECT_FLOAT_EQ(s->MusicVolume, 0.7f);
    EXPECT_EQ(s->framerate, 60);
    // The values checked equal the defaults, so the empty log is what shows that no field of the
    // asset was refused.
    EXPECT_TRUE(engine.log().takeLines().empty());
}

} // namespace
} // namespace vexo

namespace vexo {
namespace {

// A clip field reads as a string holding the clip's name. A null clip gives an empty name, which
// leaves the trailing space in "string ", and the list counts its null entry as well, hence 3.
TEST_F(SoundControllerTest, ClipsReadAsTheirNames) {
    EXPECT_EQ(formatFieldValue(sc->findField("buttonClickClip")->read()), "string click");
    sc->gunCollectSound = nullptr;
    EXPECT_EQ(formatFieldValue(sc->findField("gunCollectSound")->read()), "string ");
    EXPECT_EQ(formatFieldValue(sc->findField("voices")->read()), "list 3");
}

} // namespace
} // namespace vexo
