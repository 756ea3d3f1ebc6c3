/*
 * Looks up the current AudioPlayer in the engine's statics on each call and forwards to it if it
 * is there.
 */
#include "ui/global_audio_player.h"

#include "ui/audio_player.h"

namespace vexo {

// Returns the stored slot itself and not a copy, so assigning through the reference changes which
// player later calls reach. The slot belongs to the engine passed in, so two engines do not share
// a player.
Ref<AudioPlayer>& GlobalAudioPlayer::audioPlayer(Engine& engine) { return engine.statics<Statics>().audioPlayer; }

void GlobalAudioPlayer::PlaySFX(Engine& engine, const std::string& sfxName) {
    if (AudioPlayer* player = audioPlayer(engine).get(); player && !sfxName.empty())
        player->playSFX(sfxName);
}

void GlobalAudioPlayer::PlaySFXAtPosition(Engine& engine, const std::string& sfxName, Vec3 position) {
    if (AudioPlayer* player = audioPlayer(engine).get(); player && !sfxName.empty())
        player->playSFXAtPosition(sfxName, position);
}

void GlobalAudioPlayer::PlaySFXAtPosition(Engine& engine, const std::string& sfxName, Vec3 position, GameObject* parent) {
    if (AudioPlayer* player = audioPlayer(engine).get(); player && !sfxName.empty())
        player->playSFXAtPosition(sfxName, position, parent);
}

void GlobalAudioPlayer::PlayMusic(Engine& engine, const std::string& musicName) {
    if (AudioPlayer* player = audioPlayer(engine).get())
        player->playMusic(musicName);
}

} // namespace vexo
