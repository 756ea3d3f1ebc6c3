/*
 * Plays interface sounds and music through one audio source. Effects end in oneShot, which checks
 * the sound switch, and music goes through playMusicClip, which checks the music switch and
 * replaces the source's current clip. Other code reaches the instance through the hub, where awake
 * registers it. An unset effect clip is simply silent.
 */
#include "ui/sound_controller.h"

#include "core/constants.h"
#include "core/game_controller.h"
#include "core/single_instance.h"

namespace vexo {

SoundController::SoundController() {
    // A clip reads as its name ("" when there is none).
    const auto clip = [this](const char* name, const ClipRef& ref) {
        // Captures the member itself, not its value, since the clips are still unset during
        // construction; one assigned later is then reported. `ref` must therefore be a member that
        // lives as long as this object, not a temporary.
        field(name, [&ref] { return ref ? ref->name : std::string(); });
    };
    clip("buttonClickClip", buttonClickClip);
    clip("mainMenuBg", mainMenuBg);
    clip("IntroBg", IntroBg);
    clip("inGameBgMusic", inGameBgMusic);
    clip("gameOverClip", gameOverClip);
    clip("consumeStoreProduct", consumeStoreProduct);
    clip("claimProduct", claimProduct);
    clip("giftPopUp", giftPopUp);
    clip("gameOverVoice", gameOverVoice);
    clip("collectStar", collectStar);
    clip("alertAnimalClip", alertAnimalClip);
    clip("blastClip", blastClip);
    clip("typeWriterTick", typeWriterTick);
    clip("gunCollectSound", gunCollectSound);
    field("voices", voices);
    field("audio", audio);
}

void SoundController::awake() {
    // Fetched before the registration, so whoever finds the controller in the hub finds its source
    // in place.
    audio = gameObject().getComponent<AudioSource>();
    claimSingleInstance(*this, GameController::Instance(engine()).soundController);
}

void SoundController::oneShot(const ClipRef& clip, float volume) {
    if (Constants::isSoundOn(engine()) && clip && audio)
        audio->playOneShot(clip, volume);
}

void SoundController::PlayButtonClick() { oneShot(buttonClickClip); }
void SoundController::PlayGiftPopUp() { oneShot(giftPopUp); }
void SoundController::PlayGameOver() { oneShot(gameOverClip); }
void SoundController::PlayGameOverVoice() { oneShot(gameOverVoice); }
void SoundController::PlayStoreProduct() { oneShot(consumeStoreProduct); }
void SoundController::PlayClaimSound() { oneShot(claimProduct); }
void SoundController::PlayCollectStar() { oneShot(collectStar); }
void SoundController::PlayAnimalAlert() { oneShot(alertAnimalClip, 0.35f); }
void SoundController::PlayBlastSound() { oneShot(blastClip); }
void SoundController::PlayTypeWriterSound() { oneShot(typeWriterTick); }
void SoundController::PlayGunCollectSound() { oneShot(gunCollectSound); }

void SoundController::PlayGivenSound(const ClipRef& clip) {
    // Checked first so that a silent call draws no random number.
    if (Constants::isSoundOn(engine()) && clip)
        oneShot(clip, engine().random().range(0.8f, 1.0f));
}

void SoundController::playVoice(int id, AudioSource* source) {
    // The range is tested before `voices[id]` is read, so the order must stay. With three voices,
    // ids 0 to 2 can play, while -1, 3 and an empty slot do nothing.
    if (!Constants::isSoundOn(engine()) || id < 0 || id >= static_cast<int>(voices.size()) || !voices[id])
        return;
    if (source)
        source->playOneShot(voices[id], 1.0f);
    else if (audio)
        audio->playOneShot(voices[id], 0.9f);
}

// With music off the source is left wholly alone, its clip included. Unlike oneShot, this does not
// refuse an unset clip: it takes the place of the current one.
void SoundController::playMusicClip(const ClipRef& clip, std::optional<float> volume) {
    if (!Constants::isMusicOn(engine()) || !audio)
        return;
    audio->clip = clip;
    // Set before the play: the volume of a source applies to what it plays anyway.
    if (volume)
        audio->setVolume(*volume);
    audio->play();
}

// Does not ask the switch, so it can still silence running music after the switch has been turned
// off.
void SoundController::StopMusic() {
    if (audio)
        audio->stop();
}

void SoundController::PlayMainMenuMusic() { playMusicClip(mainMenuBg, 1.0f); }
// Passes no volume, so the intro plays at whatever the source was last set to, such as 0.8 after
// the in-game music.
void SoundController::PlayIntroMusic() { playMusicClip(IntroBg, std::nullopt); }
void SoundController::PlayInGameMusic() { playMusicClip(inGameBgMusic, 0.8f); }

// Does not use playMusicClip, which would return before setting the clip when music is off. The
// volume stays as it is, where PlayMainMenuMusic sets it to 1.
void SoundController::StopIntroMusic() {
    if (!audio)
        return;
    audio->clip = mainMenuBg;
    if (Constants::isMusicOn(engine()))
        audio->play();
}

} // namespace vexo
