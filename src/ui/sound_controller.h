#pragma once
// The game's long-lived music and interface-sound player: one audio source and a fixed
// set of clip roles. Every operation first asks its switch in the preferences (music or
// sound) and does nothing when it is off. One instance for the whole run, registered in
// the hub as `soundController`.
#include <optional>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"

namespace vexo {

class SoundController : public Component {
public:
    SoundController();
    ClipRef buttonClickClip;
    ClipRef mainMenuBg;
    ClipRef IntroBg;
    ClipRef inGameBgMusic;
    ClipRef gameOverClip;
    ClipRef consumeStoreProduct;
    ClipRef claimProduct;
    ClipRef giftPopUp;
    ClipRef gameOverVoice;
    ClipRef collectStar;
    ClipRef alertAnimalClip;
    ClipRef blastClip;
    ClipRef typeWriterTick;
    ClipRef gunCollectSound;
    std::vector<ClipRef> voices;
    Ref<AudioSource> audio;

    void awake() override;

    // Sound switch.
    void PlayButtonClick();
    void PlayGiftPopUp();
    void PlayGameOver();
    void PlayGameOverVoice();
    void PlayStoreProduct();
    void PlayClaimSound();
    void PlayCollectStar();
    void PlayAnimalAlert();
    // On `source` at volume 1 when one is given, else on the controller's own at 0.9.
    void playVoice(int id, AudioSource* source = nullptr);
    void PlayBlastSound();
    void PlayTypeWriterSound();
    // At a volume drawn from 0.8 to 1.
    void PlayGivenSound(const ClipRef& clip);
    void PlayGunCollectSound();

    // Music switch.
    void StopMusic();
    void PlayMainMenuMusic();
    void PlayIntroMusic();
    void PlayInGameMusic();
    // Sets the menu music whatever the switch says; plays it only when music is on.
    void StopIntroMusic();

private:
    // One-shot on the own source when sound is on and the clip is set.
    void oneShot(const ClipRef& clip, float volume = 1.0f);
    // Without a volume the source keeps its own.
    void playMusicClip(const ClipRef& clip, std::optional<float> volume);
};

} // namespace vexo
