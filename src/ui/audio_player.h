#pragma once
// The sound-effect player of the fighting scenes: named effects and music tracks from its
// list of audio items, at the volumes of the "GameSettings" asset. The last one created is
// the one GlobalAudioPlayer forwards to.
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "ui/audio_item.h"

namespace vexo {

class AudioPlayer : public Component {
public:
    AudioPlayer();
    std::vector<AudioItem> AudioList;
    Ref<AudioSource> source;
    float musicVolume = 1.0f;
    float sfxVolume = 1.0f;

    void awake() override;

    // Every item of that name plays one of its clips once on the player's own source.
    void playSFX(const std::string& name);
    // Every item of that name plays on a new object of that name at `worldPosition`, fully
    // placed in space; the object removes itself when the clip ends unless it loops. An
    // item played less than its MinTimeBetweenCall ago ends the whole call.
    void playSFXAtPosition(const std::string& name, Vec3 worldPosition, GameObject* parent);
    // Under the root of the player's own object.
    void playSFXAtPosition(const std::string& name, Vec3 worldPosition);
    // A new "Music" object plays the first clip of every item of that name, looping.
    void playMusic(const std::string& name);

private:
    const ClipRef* drawClip(const AudioItem& item);
    void noneFound(const std::string& name) const;
};

} // namespace vexo
