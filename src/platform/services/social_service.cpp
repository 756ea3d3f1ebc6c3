/*
 * Queues each sign-in, report and load request as a closure and answers it in the next Services
 * phase, while the views are built at once when asked for. Closures run in the order they were
 * asked and read the sign-in state only then, so a score reported right after an accepted
 * authenticate() in the same frame already counts as signed in. Scores and unlocked ids live in
 * the stored preferences; the reports write them, and bestScore() and unlocked() parse them back
 * for the checks and the views. One overlay canvas, found again by its name, serves both views.
 */
#include "platform/services/social_service.h"

#include <algorithm>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_placement.h"
#include "platform/ui/text.h"

namespace vexo {

namespace {
constexpr const char* kScorePrefix = "SocialService.score.";
constexpr const char* kUnlockedKey = "SocialService.unlocked"; // ids joined by ","

// The other players of the local table, so the player's row has neighbours.
struct Rival {
    const char* name;
    int64_t score;
};
constexpr Rival kRivals[] = {{"Kestrel", 4200}, {"Marsh Fox", 2600}, {"Iron Lotus", 1500}, {"Reed Runner", 700},
                             {"Stray Dog", 250}};

} // namespace

SocialService::SocialService(Engine& engine) : m_engine(engine) {
    m_hook = engine.phase(FramePhase::Services).connectScoped([this] { deliver(); });
}

void SocialService::later(std::function<void()> answer) { m_answers.push_back(std::move(answer)); }

void SocialService::deliver() {
    // Answers may ask again; those wait for the next frame.
    std::vector<std::function<void()>> due = std::exchange(m_answers, {});
    for (auto& answer : due)
        answer();
}

void SocialService::authenticate(std::function<void(bool)> done) {
    later([this, done = std::move(done)] {
        // Read at each request, so a later refusal also signs out a player who was signed in.
        m_signedIn = m_engine.settings().getBool(kSignInSetting, true);
        Debug::log(std::string("SocialService :: sign-in ") + (m_signedIn ? "accepted" : "refused"));
        if (done)
            done(m_signedIn);
    });
}

void SocialService::reportScore(const std::string& board, int64_t score, std::function<void(bool)> done) {
    later([this, board, score, done = std::move(done)] {
        const bool ok = m_signedIn && !board.empty();
        // A score that is no improvement still answers true but is not stored: with 900 kept, a
        // report of 700 leaves 900. A missing entry reads as 0, so a first score must be positive
        // to be stored.
        if (ok && score > bestScore(board))
            m_engine.prefs().setString(kScorePrefix + board, std::to_string(score));
        Debug::log("SocialService :: score " + std::to_string(score) + (ok ? " reported" : " refused"));
        if (done)
            done(ok);
    });
}

void SocialService::reportProgress(const std::string& achievement, double percent, std::function<void(bool)> done) {
    later([this, achievement, percent, done = std::move(done)] {
        // The ids are stored joined by commas, so an id holding one would read back as two and is
        // refused.
        const bool ok = m_signedIn && !achievement.empty() && achievement.find(',') == std::string::npos;
        // Progress below 100 percent is accepted but leaves no trace in the preferences.
        if (ok && percent >= 100.0) {
            std::vector<std::string> ids = unlocked();
            // Reporting an unlocked id again answers true without adding it twice.
            if (std::find(ids.begin(), ids.end(), achievement) == ids.end()) {
                std::string joined = m_engine.prefs().getString(kUnlockedKey);
                m_engine.prefs().setString(kUnlockedKey, joined.empty() ? achievement : joined + "," + achievement);
            }
        }
        Debug::log("SocialService :: achievement " + achievement + (ok ? " reported" : " refused"));
        if (done)
            done(ok);
    });
}

void SocialService::loadAchievements(std::function<void(std::vector<std::string>)> done) {
    later([this, done = std::move(done)] {
        // A signed-out player gets an empty list, though the stored ids stay.
        if (done)
            done(m_signedIn ? unlocked() : std::vector<std::string>{});
    });
}

int64_t SocialService::bestScore(const std::string& board) const {
    const std::string text = m_engine.prefs().getString(kScorePrefix + board, "0");
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be a positive number; "12x", "-5" and an empty text all give 0.
    return end && *end == '\0' && v > 0 ? v : 0;
}

std::vector<std::string> SocialService::unlocked() const {
    std::vector<std::string> ids;
    const std::string joined = m_engine.prefs().getString(kUnlockedKey);
    size_t from = 0;
    while (from < joined.size()) {
        // Without a further comma find() gives npos, which min() turns into the end of the text.
        // Empty pieces are skipped: "a,,b" gives "a" and "b".
        const size_t comma = std::min(joined.find(',', from), joined.size());
        if (comma > from)
            ids.push_back(joined.substr(from, comma - from));
        from = comma + 1;
    }
    return ids;
}

void SocialService::showLeaderboard(const std::string& board) {
    struct Row {
        std::string name;
        int64_t score;
    };
    std::vector<Row> rows;
    for (const Rival& r : kRivals)
        rows.push_back({r.name, r.score});
    rows.push_back({"You", bestScore(board)});
    // The player's row went in last and the sort is stable, so a tie ranks below the rival: a best
    // of 1500 comes fourth, after Iron Lotus.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
    std::vector<std::string> lines;
    for (size_t i = 0; i < rows.size(); ++i)
        lines.push_back(std::to_string(i + 1) + ".  " + rows[i].name + "   " + std::to_string(rows[i].score));
    openOverlay("leaderboard", "LEADERBOARD", lines);
}

void SocialService::showAchievements() {
    std::vector<std::string> lines = unlocked();
    for (std::string& line : lines)
        line = "Unlocked: " + line;
    if (lines.empty())
        lines.push_back("No achievements unlocked yet");
    openOverlay("achievements", "ACHIEVEMENTS", lines);
}

void SocialService::closeView() {
    m_openView.clear();
    if (GameObject* overlay = m_engine.find(std::string("/") + kOverlayName))
        m_engine.destroy(*overlay);
}

void SocialService::openOverlay(const std::string& view, const std::string& title, const std::vector<std::string>& rows) {
    // Closing first lets one view replace the other; closeView() also clears m_openView, so it
    // must run before the new name is set.
    closeView();
    m_openView = view;
    Debug::log("SocialService :: showing " + view);
    GameObject& canvas = createCanvas(m_engine, kOverlayName);
    canvas.getComponent<Canvas>()->sortingOrder = 100;
    m_engine.dontDestroyOnLoad(canvas);
    Image& shade = createRect(m_engine, "Shade", &canvas, layout::fill()).gameObject()
                       .addComponent<Image>(std::string("ui/shade"));
    shade.color = {0.0f, 0.0f, 0.0f, 0.6f};
    GameObject& panel = createRect(m_engine, "Panel", &canvas, layout::at(0, 0, {640, 560})).gameObject();
    panel.addComponent<Image>(std::string("ui/panel"));
    Text& heading = createRect(m_engine, "Title", &panel, layout::at(0, 230, {560, 60})).gameObject().addComponent<Text>(title);
    heading.fontSize = 40;
    float y = 160.0f;
    // Rows step down 50 units from 160, so the eighth sits at -190; further rows are not shown.
    for (size_t i = 0; i < rows.size() && i < 8; ++i, y -= 50.0f) {
        Text& row = createRect(m_engine, "Row" + std::to_string(i + 1), &panel, layout::at(0, y, {560, 44})).gameObject()
                        .addComponent<Text>(rows[i]);
        row.fontSize = 26;
    }
    GameObject& close = createRect(m_engine, "CloseSocial", &panel, layout::at(0, -225, {200, 64})).gameObject();
    close.addComponent<Image>(std::string("ui/button"));
    close.addComponent<Button>().onClick.connect([this] { closeView(); });
    Text& label = createRect(m_engine, "Label", &close, layout::fill()).gameObject()
                      .addComponent<Text>(std::string("CLOSE"));
    label.fontSize = 28;
}

} // namespace vexo
