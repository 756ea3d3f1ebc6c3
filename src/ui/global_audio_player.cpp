/*
 * Lets code without a reference to the scene's AudioPlayer play sounds through the registered one;
 * with no player registered, calls do nothing.
 */
#include "ui/global_audio_player.h"

#include "ui/audio_player.h"

namespace vexo {

// Returned by reference because AudioPlayer assigns itself here on waking. The slot belongs to the
// current engine's statics.
Ref<AudioPlayer>& GlobalAudioPlayer::audioPlayer() { return Engine::current().statics<Statics>().audioPlayer; }

void GlobalAudioPlayer::PlaySFX(const std::string& sfxName) {
    // An empty name stops here instead of being searched for in the list.
    if (AudioPlayer* player = audioPlayer().get(); player && !sfxName.empty())
        player->playSFX(sfxName);
}

void GlobalAudioPlayer::PlaySFXAtPosition(const std::string& sfxName, Vec3 position) {
    if (AudioPlayer* player = audioPlayer().get(); player && !sfxName.empty())
        player->playSFXAtPosition(sfxName, position);
}

void GlobalAudioPlayer::PlaySFXAtPosition(const std::string& sfxName, Vec3 position, GameObject* parent) {
    if (AudioPlayer* player = audioPlayer().get(); player && !sfxName.empty())
        player->playSFXAtPosition(sfxName, position, parent);
}

void GlobalAudioPlayer::PlayMusic(const std::string& musicName) {
    if (AudioPlayer* player = audioPlayer().get())
        player->playMusic(musicName);
}

} // namespace vexo
