#pragma once
// The game's way to the active sound-effect player, wherever it is called from. Every
// call does nothing while no player exists.
#include <string>

#include "platform/engine/engine.h"

namespace vexo {

class AudioPlayer;

class GlobalAudioPlayer {
public:
    // The active player: the last AudioPlayer created, while it lives.
    static Ref<AudioPlayer>& audioPlayer(Engine& engine);

    // These also do nothing for an empty name.
    static void PlaySFX(Engine& engine, const std::string& sfxName);
    static void PlaySFXAtPosition(Engine& engine, const std::string& sfxName, Vec3 position);
    static void PlaySFXAtPosition(Engine& engine, const std::string& sfxName, Vec3 position, GameObject* parent);
    static void PlayMusic(Engine& engine, const std::string& musicName);

private:
    struct Statics {
        Ref<AudioPlayer> audioPlayer;
    };
};

} // namespace vexo
