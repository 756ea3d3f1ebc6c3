/*
 * Passes progress reports and menu actions on to the social service and remembers how sign-in
 * went. LeaderBoardController connects its handlers in awake and signs in from start if no earlier
 * controller has done so. Answers come back through callbacks that write to state kept by the
 * engine, not to the component. GameCenterImplementation signs in separately, with its own state,
 * and logs how many achievements were loaded.
 */
#include "retention/leader_board_controller.h"

#include "core/progress_reports.h"
#include "platform/services/social_service.h"
#include "ui/menu_services.h"

namespace vexo {

namespace {
struct LeaderBoardState {
    bool once_called = false;
    bool is_login = false;
    bool test_flag = false;
};
struct GameCenterState {
    bool once_called = false;
    bool is_login = false;
    bool test_flag = false;
};
// The engine holds one state of each type, so flags outlast a scene's controller. The two types
// stay apart: a sign-in through one does not set is_login of the other.
LeaderBoardState& board(Engine& engine) { return engine.statics<LeaderBoardState>(); }
GameCenterState& center(Engine& engine) { return engine.statics<GameCenterState>(); }
} // namespace

bool LeaderBoardController::once_called(Engine& engine) { return board(engine).once_called; }
bool LeaderBoardController::is_login(Engine& engine) { return board(engine).is_login; }
bool LeaderBoardController::test_flag(Engine& engine) { return board(engine).test_flag; }

void LeaderBoardController::awake() {
    board(engine()).once_called = true;
    const Ref<Object> self(*this);
    ProgressReports& reports = ProgressReports::of(engine());
    reports.unlockPlatformAchievement.connect(self, [this](int no) { unlockAchievement(no); });
    reports.submitScore.connect(self, [this](int64_t score) { submit_scores(score); });
    // The top bar's "LeaderBoard" and "Achievement" actions.
    MenuServices& menu = MenuServices::of(engine());
    menu.showLeaderboards.connect(self, [this] { show_leads(); });
    menu.showAchievements.connect(self, [this] { show_ach(); });
}

void LeaderBoardController::start() {
    // A controller in a later scene finds is_login already set and does not ask the player to sign
    // in again.
    if (!board(engine()).is_login)
        login_user();
}

void LeaderBoardController::login_user() {
    // The callback captures the engine's state and not this, because the answer may arrive after
    // the controller is gone. A failed answer sets is_login back to false.
    engine().service<SocialService>().authenticate([&state = board(engine())](bool ok) { state.is_login = ok; });
}

void LeaderBoardController::submit_scores(int64_t score) {
    engine().service<SocialService>().reportScore(leaderBoardID, score, [&state = board(engine())](bool ok) {
        // Only an accepted score sets the flag, and a later failure does not clear it.
        if (ok)
            state.test_flag = true;
    });
}

void LeaderBoardController::show_leads() {
    // Without a sign-in this only starts one; the leaderboard does not open by itself afterwards,
    // so the player has to ask again.
    if (board(engine()).is_login)
        engine().service<SocialService>().showLeaderboard(leaderBoardID);
    else
        login_user();
}

void LeaderBoardController::show_ach() {
    if (!board(engine()).is_login)
        login_user();
    engine().service<SocialService>().showAchievements();
}

void LeaderBoardController::unlockAchievement(int no) {
    Prefs& prefs = engine().prefs();
    // An achievement the platform has confirmed is not reported again, which also keeps the
    // achievements view from opening a second time.
    if (prefs.getInt(unlockKey(no), 0) == kConfirmed) {
        Debug::log("Play Services :: Achievement Unlocked");
        return;
    }
    // The number is a zero-based index into achievementsArray: 3 needs at least four entries. The
    // sign is tested before the cast, since a negative int would turn into a huge size_t.
    if (no < 0 || static_cast<size_t>(no) >= achievementsArray.size()) {
        Debug::logWarning("Play Services :: no platform id for achievement " + std::to_string(no));
        return;
    }
    // The answer may come after this controller's scene is gone; the marker is stored anyway.
    Engine* e = &engine();
    engine().service<SocialService>().reportProgress(achievementsArray[static_cast<size_t>(no)], 100.0,
                                                    [e, no](bool ok) {
                                                        // A refused report leaves the marker unset, so the
                                                        // next unlock of the same number is sent again.
                                                        if (!ok)
                                                            return;
                                                        e->prefs().setInt(unlockKey(no), kConfirmed);
                                                        e->service<SocialService>().showAchievements();
                                                    });
}

bool GameCenterImplementation::is_login(Engine& engine) { return center(engine).is_login; }
bool GameCenterImplementation::once_called(Engine& engine) { return center(engine).once_called; }
bool GameCenterImplementation::test_flag(Engine& engine) { return center(engine).test_flag; }

void GameCenterImplementation::start() {
    center(engine()).once_called = true;
    if (center(engine()).is_login)
        return;
    SocialService& social = engine().service<SocialService>();
    // The service and the state are captured by reference, so both must outlive the request; the
    // component itself is not used in the callback.
    social.authenticate([&social, &state = center(engine())](bool ok) {
        state.is_login = ok;
        if (!ok) {
            Debug::log("Failed to authenticate");
            return;
        }
        Debug::log("Authenticated, checking achievements");
        // Runs only after a successful sign-in. The ids are just counted for the log and are not
        // copied into achievementsArray.
        social.loadAchievements([](std::vector<std::string> ids) {
            if (ids.empty())
                Debug::log("Error: no achievements found");
            else
                Debug::log("Got " + std::to_string(ids.size()) + " achievements");
        });
    });
}

} // namespace vexo
