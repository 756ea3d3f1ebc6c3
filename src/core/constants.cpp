/*
 * Serves two kinds of values through static calls that take the engine. The links are built once
 * into a struct in the engine's statics and handed out by reference, while the sound, music,
 * sensitivity and tutorial calls go to the stored preferences each time and keep nothing here.
 */
#include "core/constants.h"

#include "platform/engine/engine.h"

namespace vexo {

namespace {
struct LinksState {
    bool loaded = false;
};
} // namespace

const Constants::Links& Constants::links(Engine& engine) {
    Links& links = engine.statics<Links>();
    LinksState& state = engine.statics<LinksState>();
    // The flag lives apart from the strings and is set on the first call, so settings changed
    // afterwards do not reach the links during the same run.
    if (!state.loaded) {
        state.loaded = true;
        const Settings& s = engine.settings();
        links.gameName = engine.app().productName;
        // The package identifier is appended directly, so a prefix from the settings has to end
        // where the identifier belongs, as the default does with `id=`.
        links.rateUs = s.getString("StorePageUrlPrefix", "https://play.google.com/store/apps/details?id=") +
                       engine.app().packageIdentifier;
        links.privacy = s.getString("PrivacyPolicyUrl");
        links.hot1 = s.getString("HotGameLink1");
        links.hot2 = s.getString("HotGameLink2");
        links.hot3 = s.getString("HotGameLink3");
    }
    return links;
}

const std::string& Constants::GAME_NAME(Engine& engine) { return links(engine).gameName; }
const std::string& Constants::RATE_US_LINK(Engine& engine) { return links(engine).rateUs; }
// Shares the store page string with RATE_US_LINK; no setting of its own is read.
const std::string& Constants::MORE_GAMES_LINK(Engine& engine) { return links(engine).rateUs; }
const std::string& Constants::PRIVACY_POLICY(Engine& engine) { return links(engine).privacy; }
const std::string& Constants::HOT_GAME_LINK1(Engine& engine) { return links(engine).hot1; }
const std::string& Constants::HOT_GAME_LINK2(Engine& engine) { return links(engine).hot2; }
const std::string& Constants::HOT_GAME_LINK3(Engine& engine) { return links(engine).hot3; }

// Stored 0 means on, so a player with no stored value starts with sound; setSound(engine, 1) makes
// this false.
bool Constants::isSoundOn(Engine& engine) { return engine.prefs().getInt("sound", 0) == 0; }
bool Constants::isMusicOn(Engine& engine) { return engine.prefs().getInt("music", 0) == 0; }
void Constants::setSound(Engine& engine, int val) { engine.prefs().setInt("sound", val); }
void Constants::setMusic(Engine& engine, int val) { engine.prefs().setInt("music", val); }
void Constants::setSensitivity(Engine& engine, float val) { engine.prefs().setFloat("sensitivity", val); }
float Constants::getSensitivity(Engine& engine) { return engine.prefs().getFloat("sensitivity", 1.0f); }
void Constants::setTutorialComplete(Engine& engine) { engine.prefs().setInt("tutorialCompleted", 1); }
bool Constants::isTutorialCompleted(Engine& engine) { return engine.prefs().getInt("tutorialCompleted", 0) != 0; }
int Constants::GetCurrentTutorialStep(Engine& engine) { return engine.prefs().getInt("tutorialStep", 1); }
void Constants::SetCurrentTutorialStep(Engine& engine, int s) { engine.prefs().setInt("tutorialStep", s); }

} // namespace vexo
