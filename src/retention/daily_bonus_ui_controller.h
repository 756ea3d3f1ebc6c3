#pragma once
// The daily bonus screen: day cards from today on, and the collect button that pays
// today's entry and advances the calendar. It opens by itself over the main menu when a
// bonus is ready (DailyBonusOpener).
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "retention/daily_bonus_reward_item.h"

namespace vexo {

class Button;
class DailyBonusManager;
class Image;
class Text;

class DailyBonusRewardItemUI : public Component {
public:
    // Where the card's day stands against the calendar.
    enum class State { Later, Today, Claimed, Tomorrow };
    static constexpr const char* kTileSprite = "ui/tile";
    static constexpr const char* kTodaySprite = "ui/tile-done";
    static constexpr const char* kClaimedSprite = "ui/tile-locked";

    Ref<Text> dayText;
    Ref<Text> rewardVal;
    Ref<Image> rewardImg;
    DailyBonusRewardItem refItem;
    std::vector<std::string> rewardImages; // by reward kind
    // Optional: the card's face, the word over it ("TODAY") and the mark of a claimed day.
    Ref<Image> tile;
    Ref<Text> status;
    Ref<GameObject> claimedMark;

    // Keeps the previous content (with a log line) when there is no entry.
    void setData(const DailyBonusRewardItem* bItem);
    void showState(State state);
};

class DailyBonusUIController : public Component {
public:
    std::vector<Ref<DailyBonusRewardItemUI>> listOfItemUI;
    int currentDay = 1;
    Ref<DailyBonusManager> dailyBonusManager;
    Ref<GameObject> rewardClaimUI;
    std::vector<std::string> rewardImages; // by reward kind
    Ref<Button> collectButton;
    // The distance between the centres of neighbouring cards: the cards shown are laid out
    // in a row centred on the screen.
    float cardStep = 0.0f;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Pays today's entry when the bonus is ready; with no entry for today, or with the
    // bonus not ready, it only returns to the main menu, so one day never pays twice.
    void CollectReward();

    // The day of the first card: today's while its bonus is ready, else the day last
    // claimed, so a screen reopened after a claim shows the row it showed before.
    static int firstShownDay(const DailyBonusManager& manager);

private:
    void centreShownCards();
};

// Opens the daily bonus screen over the main menu when a bonus is ready: when the menu
// scene starts, and later while the main menu shows (a run left open across a day).
// It sits on the menu's canvas beside the screen handler.
class DailyBonusOpener : public Component {
public:
    static constexpr float kCheckPeriod = 2.0f;
    static constexpr float kOpenDelay = 0.1f;

    void start() override;
    void update() override;
    void checkBonus();

private:
    // Opens the screen over the main menu, or, while another screen shows, the next time
    // the main menu shows.
    void openOverMainMenu();

    bool m_openOnMainMenu = false;
};

} // namespace vexo
