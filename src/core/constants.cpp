/*
 * Hands out the game's links and the player's stored switches through whichever engine is current
 * at the call. The link getters share one record that is filled from the settings on the first
 * call. The preference accessors keep no copy and go to the store each time, so a change shows at
 * the next read.
 */
#include "core/constants.h"

#include "platform/engine/engine.h"

namespace vexo {

namespace {
struct LinksState {
    bool loaded = false;
};
Prefs& prefs() { return Engine::current().prefs(); }
} // namespace

const Constants::Links& Constants::links() {
    Engine& engine = Engine::current();
    Links& links = engine.statics<Links>();
    LinksState& state = engine.statics<LinksState>();
    // Both statics belong to the engine, so a new engine fills the record afresh, while later
    // changes to the settings are not picked up.
    if (!state.loaded) {
        state.loaded = true;
        const Settings& s = engine.settings();
        links.gameName = engine.app().productName;
        links.rateUs = s.getString("StorePageUrlPrefix", "https://play.google.com/store/apps/details?id=") +
                       engine.app().packageIdentifier;
        links.privacy = s.getString("PrivacyPolicyUrl");
        links.hot1 = s.getString("HotGameLink1");
        links.hot2 = s.getString("HotGameLink2");
        links.hot3 = s.getString("HotGameLink3");
    }
    return links;
}

const std::string& Constants::GAME_NAME() { return links().gameName; }
const std::string& Constants::RATE_US_LINK() { return links().rateUs; }
// Shares the rating link, so the two change together.
const std::string& Constants::MORE_GAMES_LINK() { return links().rateUs; }
const std::string& Constants::PRIVACY_POLICY() { return links().privacy; }
const std::string& Constants::HOT_GAME_LINK1() { return links().hot1; }
const std::string& Constants::HOT_GAME_LINK2() { return links().hot2; }
const std::string& Constants::HOT_GAME_LINK3() { return links().hot3; }

// The stored number means muted: 0 or nothing stored is on, anything else is off, so after
// setSound(1) this answers false.
bool Constants::isSoundOn() { return prefs().getInt("sound", 0) == 0; }
bool Constants::isMusicOn() { return prefs().getInt("music", 0) == 0; }
void Constants::setSound(int val) { prefs().setInt("sound", val); }
void Constants::setMusic(int val) { prefs().setInt("music", val); }
void Constants::setSensitivity(float val) { prefs().setFloat("sensitivity", val); }
float Constants::getSensitivity() { return prefs().getFloat("sensitivity", 1.0f); }
void Constants::setTutorialComplete() { prefs().setInt("tutorialCompleted", 1); }
bool Constants::isTutorialCompleted() { return prefs().getInt("tutorialCompleted", 0) != 0; }
int Constants::GetCurrentTutorialStep() { return prefs().getInt("tutorialStep", 1); }
void Constants::SetCurrentTutorialStep(int s) { prefs().setInt("tutorialStep", s); }

} // namespace vexo
