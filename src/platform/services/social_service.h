#pragma once
// The social service stand-in: sign-in of the local player, score and achievement-progress
// reports, the loading of unlocked achievements, and the leaderboard and achievements
// views. Answers arrive in the next frame's services phase, as a platform's would. The
// local table (best score per leaderboard, unlocked achievement ids) is kept in the stored
// preferences under "SocialService." keys, so it outlives the run.
//
// Setting "social.signIn" (default true): false refuses every sign-in.
// The views are an overlay canvas "SocialOverlay" listing the table, closed by its
// "CloseSocial" button.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/signal.h"

namespace vexo {

class Engine;
class GameObject;

class SocialService {
public:
    static constexpr const char* kSignInSetting = "social.signIn";
    static constexpr const char* kOverlayName = "SocialOverlay";

    explicit SocialService(Engine& engine);
    SocialService(const SocialService&) = delete;
    SocialService& operator=(const SocialService&) = delete;

    void authenticate(std::function<void(bool)> done);
    bool signedIn() const { return m_signedIn; }
    // Refused while signed out.
    void reportScore(const std::string& board, int64_t score, std::function<void(bool)> done);
    // 100 percent unlocks; refused while signed out or for an empty id.
    void reportProgress(const std::string& achievement, double percent, std::function<void(bool)> done);
    void loadAchievements(std::function<void(std::vector<std::string>)> done);

    void showLeaderboard(const std::string& board);
    void showAchievements();
    void closeView();
    // "leaderboard", "achievements" or "" while no view is open.
    const std::string& openView() const { return m_openView; }

    int64_t bestScore(const std::string& board) const;
    std::vector<std::string> unlocked() const;

private:
    void later(std::function<void()> answer);
    void deliver();
    void openOverlay(const std::string& view, const std::string& title, const std::vector<std::string>& rows);

    Engine& m_engine;
    ScopedConnection m_hook; // this service's part of every frame
    bool m_signedIn = false;
    std::string m_openView;
    std::vector<std::function<void()>> m_answers;
};

} // namespace vexo
