#pragma once
// The sound-effect player of the fighting scenes: named effects and music tracks from its
// list of audio items, at the volumes of the "GameSettings" asset. The last one created is
// the one GlobalAudioPlayer forwards to.
#include <cstdint>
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
    void update() override;
    void onDisable() override;

    // Every item of that name plays one of its clips once on the player's own source.
    void playSFX(const std::string& name);
    // Every item of that name plays on an object of that name at `worldPosition`, fully
    // placed in space, made last among the parent's children as a new one would be; the
    // object leaves the scene when the clip ends unless it loops. An item played less than
    // its MinTimeBetweenCall ago ends the whole call.
    void playSFXAtPosition(const std::string& name, Vec3 worldPosition, GameObject* parent);
    // Under the root of the player's own object.
    void playSFXAtPosition(const std::string& name, Vec3 worldPosition);
    // A new "Music" object plays the first clip of every item of that name, looping.
    void playMusic(const std::string& name);

    // Objects kept for placed sounds that end, playing or waiting for the next.
    static constexpr size_t kPlacedKept = 32;
    static constexpr size_t kPlacedMadeAtOnce = 4;

private:
    const ClipRef* drawClip(const AudioItem& item);
    void noneFound(const std::string& name) const;

    // A placed sound that ends plays on an object kept for it: once its clip is over the
    // object waits inactive for the next, so a steady fight makes no object per sound.
    struct Placed {
        Ref<GameObject> object;
        Ref<AudioSource> source;
        uint64_t playedAs = 0; // the count of placed plays when it started
        double until = 0.0; // game time its clip ends
    };
    // A kept object named `name` to play on, last under `parent`, idle or made; when all
    // are playing, the quietest of them (the oldest of equals) gives way. nullptr when
    // none may be kept.
    Placed* placedFor(const std::string& name, GameObject* parent);
    std::vector<Placed> m_placed;
    uint64_t m_placedPlays = 0;
    bool m_toldFull = false;
};

} // namespace vexo
