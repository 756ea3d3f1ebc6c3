/*
 * Chooses which missions text MissionReader gets at the splash, then opens the main menu.
 * download() starts fetch() as a routine, which polls the request once a frame, moves the slider
 * along and passes an accepted answer to compareAndRead(). There the "Version" numbers of the
 * fetched and the bundled text decide. readNotAdopted() is the way back to a bundled copy when the
 * fetched text is too large, no newer or refused. The missions are handed over before the scene
 * change is asked for.
 */
#include "data/splash_loading_manager.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/single_instance.h"
#include "data/mission_reader.h"
#include "data/vexo_map.h"
#include "platform/engine/engine.h"
#include "platform/net/web_service.h"

namespace vexo {

namespace {

// "Version" as the 32-bit float the copies are compared by; 0 when absent or unusable.
float versionOf(const VexoMap& document) {
    if (!document.ContainsProperty("Version"))
        return 0.0f;
    Converted<double> version = document.GetDoubleValueForKey("Version", 0.0);
    if (!version) {
        Debug::logWarning("VEXO :: \"Version\" is not a number (" + version.error() + "); counted as 0");
        return 0.0f;
    }
    const double v = version.value();
    // Casting a double beyond float's range is undefined, so 1e39 is turned away here, the float
    // limit being about 3.4e38. NaN and infinity go the same way; a NaN would make the later
    // comparison false whatever the other version is.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
        Debug::logWarning("VEXO :: \"Version\" " + doubleText(v) + " is out of range; counted as 0");
        return 0.0f;
    }
    // Rounding to float can make close versions equal: 16777217 becomes 16777216, so it does not
    // count as newer than 16777216.
    return static_cast<float>(v);
}

} // namespace

SplashLoadingManager::SplashLoadingManager() {
    field("checkFromLocalRepo", checkFromLocalRepo);
    field("loadingSlider", loadingSlider);
}

bool SplashLoadingManager::isCreated(Engine& engine) {
    return vexo::isCreated<SplashLoadingManager>(engine);
}

// The flag lives in the engine's statics, not in the component, so a second copy finds it set,
// destroys its own object and returns before asking to outlive scene loads.
void SplashLoadingManager::awake() {
    auto& state = engine().statics<SingleInstanceState<SplashLoadingManager>>();
    if (state.isCreated) {
        engine().destroy(gameObject());
        return;
    }
    state.isCreated = true;
    engine().dontDestroyOnLoad(gameObject());
}

void SplashLoadingManager::start() {
    if (checkFromLocalRepo)
        setBar(0.5f);
}

void SplashLoadingManager::download(std::string url) {
    startRoutine(fetch(std::move(url)));
}

void SplashLoadingManager::callToCheckLocally() {
    MissionReader::Instance(engine()).readBuiltIn(MissionReader::kBuiltInAsset);
}

void SplashLoadingManager::loadScene() {
    setBar(1.0f);
    if (engine().activeScene().name() != "MainMenu")
        engine().loadScene("MainMenuNew");
}

void SplashLoadingManager::setLanguage() {
    Prefs& prefs = engine().prefs();
    if (prefs.hasKey(kLanguageKey))
        (void)prefs.getString(kLanguageKey);
    else
        prefs.setString(kLanguageKey, "English");
}

void SplashLoadingManager::setBar(float value) {
    if (loadingSlider)
        loadingSlider->setValue(value);
}

// The address is taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the first co_await.
Routine SplashLoadingManager::fetch(std::string url) {
    if (url.empty()) {
        // The shipped build has no content server; asking for "" would only log a
        // malformed address on every start.
        Debug::log("VEXO :: no missions address is set; the built-in missions are used");
        MissionReader::Instance(engine()).readBuiltIn(MissionReader::kBuiltInAsset);
        if (engine().activeScene().name() != "MainMenu")
            engine().loadScene("MainMenu");
        co_return;
    }
    WebRequest request = webRequests(engine()).get(url);
    while (!request.isDone()) {
        setBar(request.progress());
        co_await nextFrame();
    }
    co_await nextFrame();
    setBar(request.progress());

    // Refers into the request, which stays in the coroutine's frame, so the text remains valid
    // across the wait before compareAndRead().
    const std::string& text = request.text();
    if (!request.error().empty()) {
        MissionReader::Instance(engine()).readBuiltIn(MissionReader::kBuiltInAsset);
        Debug::log(" not exists");
    } else if (text.size() > MissionReader::kMaxFileBytes) {
        Debug::logWarning("VEXO :: fetched missions file is " + std::to_string(text.size()) +
                          " bytes, over the limit of " + std::to_string(MissionReader::kMaxFileBytes) + "; not used");
        readNotAdopted(engine().resources().loadText(kDownloadedAsset));
    } else {
        Debug::log("VEXO :: " + text);
        if (checkFromLocalRepo) {
            callToCheckLocally();
        } else {
            std::optional<std::string> builtIn = engine().resources().loadText(kDownloadedAsset);
            const VexoMap fetched = VexoMap::fromJsonText(text, url);
            co_await seconds(0.2f);
            compareAndRead(text, fetched, builtIn);
        }
    }

    if (engine().activeScene().name() != "MainMenu")
        engine().loadScene("MainMenu");
}

// The fetched version must be strictly higher: 1.5 against 1.5 keeps the bundled copy, 2 against
// 1.5 tries the fetched one. A missing asset counts as 0, so a fetched copy without a usable
// "Version" loses even then.
void SplashLoadingManager::compareAndRead(const std::string& fetchedText, const VexoMap& fetched,
                                          const std::optional<std::string>& builtIn) {
    const float fetchedVersion = versionOf(fetched);
    Debug::log("ver" + floatText(fetchedVersion));
    const float builtInVersion = builtIn ? versionOf(VexoMap::fromJsonText(*builtIn, kDownloadedAsset)) : 0.0f;
    Debug::log("ver" + floatText(builtInVersion));

    if (fetchedVersion > builtInVersion) {
        // Outside text: the catalogue takes it only whole, and a copy that fails falls
        // back to the built-in one as if it were not newer.
        ReadStatus status = MissionReader::Instance(engine()).readChecked(fetchedText, "downloaded missions");
        // The version is saved after the text was accepted, so a refused copy leaves the stored
        // number as it was.
        if (status) {
            engine().prefs().setFloat(kVersionKey, fetchedVersion);
            return;
        }
        Debug::logWarning("VEXO :: fetched missions file not used: " + status.error());
    }
    readNotAdopted(builtIn);
}

void SplashLoadingManager::readNotAdopted(const std::optional<std::string>& builtIn) {
    if (!builtIn) {
        MissionReader::Instance(engine()).readBuiltIn(MissionReader::kBuiltInAsset);
        return;
    }
    MissionReader::Instance(engine()).readBuiltIn(kDownloadedAsset);
    Debug::log("here in " + *builtIn);
}

} // namespace vexo
