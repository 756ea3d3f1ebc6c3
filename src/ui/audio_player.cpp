#include "ui/audio_player.h"

#include "ui/game_settings.h"
#include "ui/global_audio_player.h"

namespace vexo {

AudioPlayer::AudioPlayer() {
    field("AudioList", AudioList);
    field("source", source);
    field("musicVolume", musicVolume);
    field("sfxVolume", sfxVolume);
}

void AudioPlayer::awake() {
    GlobalAudioPlayer::audioPlayer(engine()) = Ref<AudioPlayer>(*this);
    source = gameObject().getComponent<AudioSource>();
    if (const auto settings = GameSettings::load(engine().resources())) {
        musicVolume = settings->MusicVolume;
        sfxVolume = settings->SFXVolume;
    }
}

const ClipRef* AudioPlayer::drawClip(const AudioItem& item) {
    if (item.clip.empty())
        return nullptr;
    // One clip needs no draw: a sound played leaves the fight's random sequence as it was.
    if (item.clip.size() == 1)
        return &item.clip.front();
    return &item.clip[static_cast<size_t>(engine().random().range(0, static_cast<int>(item.clip.size())))];
}

void AudioPlayer::noneFound(const std::string& name) const { Debug::log("no sfx found with name: " + name); }

void AudioPlayer::playSFX(const std::string& name) {
    bool found = false;
    for (const AudioItem& item : AudioList) {
        if (item.name != name)
            continue;
        found = true;
        const ClipRef* clip = drawClip(item);
        if (!source || !clip)
            continue;
        // The item's volume is set before the play rather than after: a source's volume
        // applies to what it is playing, so the sound is the same, and the play carries it.
        source->setVolume(item.volume * sfxVolume);
        source->loop = item.loop;
        source->playOneShot(*clip);
    }
    if (!found)
        noneFound(name);
}

void AudioPlayer::playSFXAtPosition(const std::string& name, Vec3 worldPosition) {
    playSFXAtPosition(name, worldPosition, gameObject().root());
}

void AudioPlayer::playSFXAtPosition(const std::string& name, Vec3 worldPosition, GameObject* parent) {
    bool found = false;
    for (AudioItem& item : AudioList) {
        if (item.name != name)
            continue;
        found = true;
        const float now = static_cast<float>(engine().time().time);
        if (now - item.lastTimePlayed < item.MinTimeBetweenCall)
            return;
        item.lastTimePlayed = now;
        const ClipRef* clip = drawClip(item);

        GameObject& object = engine().createObject(name, parent);
        object.transform().setPosition(worldPosition);
        AudioSource& placed = object.addComponent<AudioSource>();
        placed.clip = clip ? *clip : nullptr;
        placed.spatialBlend = 1.0f;
        placed.minDistance = 4.0f;
        placed.setVolume(item.volume * sfxVolume);
        placed.outputAudioMixerGroup = source ? source->outputAudioMixerGroup : std::string();
        placed.loop = item.loop;
        placed.play();
        if (!item.loop && placed.clip)
            engine().destroy(object, placed.clip->length);
    }
    if (!found)
        noneFound(name);
}

void AudioPlayer::playMusic(const std::string& name) {
    GameObject& object = engine().createObject("Music");
    AudioSource& music = object.addComponent<AudioSource>();
    for (const AudioItem& item : AudioList) {
        if (item.name != name || item.clip.empty())
            continue;
        music.clip = item.clip.front();
        music.loop = true;
        music.setVolume(item.volume * musicVolume);
        music.play();
    }
}

} // namespace vexo
