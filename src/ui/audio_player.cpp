/*
 * Plays the named sounds of AudioList, either through the player's own source or from objects
 * placed in the world, and starts music on an object of its own. Placed sounds that end are kept
 * in m_placed and reused: an inactive object is free, an active one is playing. placedFor hands
 * one out, playSFXAtPosition sets it up and notes its end, and update switches it off once game
 * time gets there. Loops and sounds without a parent stay outside that store.
 */
#include "ui/audio_player.h"

#include <string>

#include "platform/engine/game_time.h"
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
    // Publishes this player as the engine's global one; a later player's awake replaces the
    // reference.
    GlobalAudioPlayer::audioPlayer(engine()) = Ref<AudioPlayer>(*this);
    // With room for the full number up front, m_placed never reallocates as it grows, so pointers
    // to its entries survive the additions.
    m_placed.reserve(kPlacedKept);
    source = gameObject().getComponent<AudioSource>();
    // Without saved settings the volumes keep the values they already have.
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
    // The upper bound is exclusive: three clips give an index from 0 to 2.
    return &item.clip[static_cast<size_t>(engine().random().range(0, static_cast<int>(item.clip.size())))];
}

void AudioPlayer::noneFound(const std::string& name) const { Debug::log("no sfx found with name: " + name); }

// Goes through the whole list, so items sharing a name all play. An item without clips still
// counts as found and is passed over without a message.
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
        // With a minimum of 0.2 s and a last play at 5.0, a call at 5.1 is dropped. The return
        // also skips any later items of the same name. The initial minus infinity makes the
        // difference infinite, so a first play passes.
        if (now - item.lastTimePlayed < item.MinTimeBetweenCall)
            return;
        item.lastTimePlayed = now;
        const ClipRef* clip = drawClip(item);
        // Only a sound with a real clip and no loop has a known end. Both uses of clip->length
        // below depend on this test.
        const bool ends = !item.loop && clip && *clip;
        // A null result means a fresh object, either because the sound has no end or because there
        // is no parent to put it under.
        Placed* kept = ends ? placedFor(name, parent) : nullptr;
        GameObject& object = kept ? *kept->object : engine().createObject(name, parent);
        object.transform().setPosition(worldPosition);
        AudioSource& placed = kept ? *kept->source : object.addComponent<AudioSource>();
        // A reused source still has the settings of its previous sound, so every one of them is
        // written again before play.
        placed.clip = clip ? *clip : nullptr;
        placed.spatialBlend = 1.0f;
        placed.minDistance = 4.0f;
        placed.setVolume(item.volume * sfxVolume);
        placed.outputAudioMixerGroup = source ? source->outputAudioMixerGroup : std::string();
        placed.loop = item.loop;
        placed.play();
        if (kept) {
            // A rising count of plays, by which placedFor tells the older of two equally loud
            // sounds.
            kept->playedAs = ++m_placedPlays;
            kept->until = engine().time().time + placed.clip->length;
        } else if (ends) {
            // A sound outside the store gets a timed destroy, as update will not see it.
            engine().destroy(object, placed.clip->length);
        }
    }
    if (!found)
        noneFound(name);
}

AudioPlayer::Placed* AudioPlayer::placedFor(const std::string& name, GameObject* parent) {
    if (!parent)
        return nullptr;
    // Kept objects can vanish along with the parent they were placed under. Their entries go
    // first, before any pointer into the vector is taken, because erasing moves the ones behind.
    std::erase_if(m_placed, [](const Placed& p) { return !p.object || !p.source; });
    Placed* chosen = nullptr;
    for (Placed& p : m_placed)
        if (!p.object->activeSelf()) {
            chosen = &p;
            break;
        }
    if (!chosen && m_placed.size() < kPlacedKept) {
        // Remembers the place of the entry for this call, since the idle ones are added after it.
        const size_t made = m_placed.size();
        GameObject& object = engine().createObject(name, parent);
        m_placed.push_back({Ref<GameObject>(object), Ref<AudioSource>(object.addComponent<AudioSource>())});
        // A few more wait beside the player, so that the objects a fight needs are there
        // after its first sounds rather than made one by one.
        for (size_t i = 1; i < kPlacedMadeAtOnce && m_placed.size() < kPlacedKept; ++i) {
            GameObject& idle = engine().createObject(name, gameObject().root());
            m_placed.push_back({Ref<GameObject>(idle), Ref<AudioSource>(idle.addComponent<AudioSource>())});
            // Being inactive is what marks an entry as free for the search above.
            idle.setActive(false);
        }
        return &m_placed[made];
    }
    // All are playing and the store is full, so one must give way: the lowest volume, and among
    // equals the lowest playedAs. Of volumes 0.5, 0.2 and 0.2 with counts 7, 9 and 4, the third is
    // taken.
    if (!chosen) {
        for (Placed& p : m_placed) {
            const float volume = p.source->volume();
            if (!chosen || volume < chosen->source->volume() ||
                (volume == chosen->source->volume() && p.playedAs < chosen->playedAs))
                chosen = &p;
        }
        if (!m_toldFull) {
            m_toldFull = true;
            Debug::log("more than " + std::to_string(kPlacedKept) +
                       " placed sounds at once: the quietest playing gives way to the newest");
        }
        chosen->object->setActive(false);
    }
    // Where a new object would be: last among the parent's children.
    GameObject& object = *chosen->object;
    if (object.parent() != parent)
        object.setParent(parent);
    else
        object.setAsLastSibling();
    if (object.name() != name)
        object.setName(name);
    // Comes after the move and the rename, so the object becomes active already in its new place.
    object.setActive(true);
    return chosen;
}

void AudioPlayer::update() {
    // Their clips end as a timed destroy would have removed them: in the frame whose game
    // time reaches the end.
    const double now = engine().time().time;
    // An end within kTimeSlack of the current time counts as reached, so a tiny rounding
    // difference does not keep a sound for another frame.
    for (Placed& p : m_placed)
        if (p.object && p.object->activeSelf() && p.until <= now + kTimeSlack)
            p.object->setActive(false);
}

void AudioPlayer::onDisable() {
    // Without the player to end them, the sounds still playing remove themselves.
    for (Placed& p : m_placed) {
        if (!p.object)
            continue;
        // Time left on the clip: with an end at 12.5 and now at 12.0, the object is destroyed in
        // 0.5 s. Idle and finished ones go at once.
        const double left = p.until - engine().time().time;
        if (p.object->activeSelf() && left > 0.0)
            engine().destroy(*p.object, static_cast<float>(left));
        else
            engine().destroy(*p.object);
    }
    // The objects now have their own destruction arranged, so the store must not hand them out
    // again.
    m_placed.clear();
}

void AudioPlayer::playMusic(const std::string& name) {
    GameObject& object = engine().createObject("Music");
    AudioSource& music = object.addComponent<AudioSource>();
    for (const AudioItem& item : AudioList) {
        if (item.name != name || item.clip.empty())
            continue;
        // Takes the first clip without a draw, so starting music does not advance the random
        // sequence.
        music.clip = item.clip.front();
        music.loop = true;
        music.setVolume(item.volume * musicVolume);
        music.play();
    }
}

} // namespace vexo
