#include "scenes/game/fight_audio.h"

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "ui/audio_player.h"

namespace vexo {

namespace {

struct Effect {
    const char* name; // as the attacks, blocks and pickups ask for it
    const char* clip; // resources/sounds/<clip>.wav
    float volume;
    float minInterval; // seconds of game time
};

// A group hit by one blow would otherwise sound as one loud click.
constexpr Effect kEffects[] = {
    {"punch", "punch", 0.9f, 0.05f},
    {"kick", "kick", 0.9f, 0.05f},
    {"hit", "hit", 1.0f, 0.05f},
    {"swoosh", "swoosh", 0.7f, 0.08f},
    {"health_pickup", "health_pickup", 1.0f, 0.0f},
    {"breakable", "breakable", 1.0f, 0.05f},
    // What the loadout brings in.
    {"gunshot", "gunshot", 0.8f, 0.03f},
    {"reload", "reload", 0.8f, 0.1f},
    {"missile", "missile", 0.9f, 0.05f},
    {"explosion", "explosion", 1.0f, 0.08f},
    {"siren", "siren", 0.8f, 0.5f},
};

} // namespace

void addFightAudio(Engine& e, GameObject& parent) {
    GameObject& o = e.createObject("AudioPlayer", &parent);
    o.addComponent<AudioSource>();
    auto& player = o.addComponent<AudioPlayer>();
    Audio& audio = e.service<Audio>();
    for (const Effect& effect : kEffects) {
        AudioItem item;
        item.name = effect.name;
        item.volume = effect.volume;
        item.MinTimeBetweenCall = effect.minInterval;
        if (ClipRef clip = audio.clip(effect.clip))
            item.clip.push_back(std::move(clip));
        player.AudioList.push_back(std::move(item));
    }
}

} // namespace vexo
