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
    Ref<Text> dayText;
    Ref<Text> rewardVal;
    Ref<Image> rewardImg;
    DailyBonusRewardItem refItem;
    std::vector<std::string> rewardImages; // by reward kind

    // Keeps the previous content (with a log line) when there is no entry.
    void setData(const DailyBonusRewardItem* bItem);
};

class DailyBonusUIController : public Component {
public:
    std::vector<Ref<DailyBonusRewardItemUI>> listOfItemUI;
    int currentDay = 1;
    Ref<DailyBonusManager> dailyBonusManager;
    Ref<GameObject> rewardClaimUI;
    std::vector<std::string> rewardImages; // by reward kind
    Ref<Button> collectButton;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Pays today's entry when the bonus is ready; with no entry for today, or with the
    // bonus not ready, it only returns to the main menu, so one day never pays twice.
    void CollectReward();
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
