#include "scenes/common/persistent_managers.h"

#include <optional>
#include <string>

#include "core/event_manager.h"
#include "data/vexo_game_data_loader.h"
#include "data/vexo_game_data_loader_content.h"
#include "economy/store_manager.h"
#include "platform/base/log.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "scenes/common/ads_objects.h"
#include "scenes/common/loadout_content.h"
#include "ui/sound_controller.h"
#include "platform/json/content_file.h"

namespace vexo {

namespace {

// The clips of the sound controller's roles, by their names in resources/sounds.
void addSoundController(Engine& engine) {
    GameObject& object = engine.createObject("SoundController");
    // Music is the only thing the source plays by itself; one-shots ignore the loop.
    object.addComponent<AudioSource>().loop = true;
    Audio& audio = engine.service<Audio>();
    SoundController& sound = object.addComponent<SoundController>();
    sound.buttonClickClip = audio.clip("click");
    sound.mainMenuBg = audio.clip("menu_music");
    sound.IntroBg = audio.clip("intro_music");
    sound.inGameBgMusic = audio.clip("game_music");
    sound.gameOverClip = audio.clip("game_over");
    sound.consumeStoreProduct = audio.clip("store_buy");
    sound.claimProduct = audio.clip("claim");
    sound.giftPopUp = audio.clip("gift");
    sound.gameOverVoice = audio.clip("game_over_voice");
    sound.collectStar = audio.clip("star");
    sound.alertAnimalClip = audio.clip("alert");
    sound.blastClip = audio.clip("blast");
    sound.typeWriterTick = audio.clip("type_tick");
    sound.gunCollectSound = audio.clip("gun_collect");
    sound.voices = {audio.clip("voice_1"), audio.clip("voice_2"), audio.clip("voice_3")};
}

// The level table on an object of its own that lives for the run; a later copy removes itself.
void addLevelTable(Engine& engine) {
    GameObject& object = engine.createObject("VexoGameDataLoader");
    VexoGameDataLoaderInspector& table = object.addComponent<VexoGameDataLoaderInspector>();
    // The first table of the run is already filled; a copy only has to remove itself.
    if (VexoGameDataLoaderInspector::isCreated(engine))
        return;
    if (std::optional<std::string> text = loadContentText(engine.resources(), kLevelTableAsset))
        table.mission = readLevelTable(*text);
    else
        Debug::logError(std::string(kLevelTableFile) + ": " + kLevelTableAsset +
                        " is missing or too large; the table is empty");
}

// The ledger with the packs of store.json. Filled here rather than through the hub, whose
// field a first scene's ledger only takes once the scene is built; a later copy removes
// itself and needs nothing.
void addLedger(Engine& engine) {
    const bool first = !StoreManager::isCreated(engine);
    StoreManager& ledger = engine.createObject("StoreManager").addComponent<StoreManager>();
    if (!first)
        return;
    if (std::optional<JsonValue> file = loadContentFile(engine.resources(), "store"))
        readStorePacks(*file, ledger);
}

} // namespace

void addPersistentManagers(Engine& engine) {
    engine.createObject("EventManager").addComponent<EventManager>();
    addLedger(engine);
    addLevelTable(engine);
    createAdsObjects(engine);
    addSoundController(engine);
    addStageManagers(engine);
    addLoadoutManagers(engine);
    addRetentionManagers(engine);
    addShellManagers(engine);
}

} // namespace vexo
