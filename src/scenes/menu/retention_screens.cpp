/*
 * Builds the daily bonus and daily spin screens, and the gift popup that the retention screens
 * share. Each screen builder adds a controller to its screen, creates the widgets, stores
 * references to them in the controller's fields and binds the buttons to its methods. The wheel's
 * content is split in two: the segments go to the spinner on the wheel and the prizes to the
 * screen's controller, with the item ID joining them. The scene-wide setup at the end has to run
 * before the builders that name row templates.
 */
#include "scenes/menu/retention_screens.h"

#include <cmath>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "retention/daily_bonus_controller.h"
#include "retention/daily_bonus_ui_controller.h"
#include "retention/daily_login_ui_controller.h"
#include "retention/leader_board_controller.h"
#include "retention/retention_content.h"
#include "platform/json/content_file.h"
#include "scenes/common/layout.h"
#include "scenes/common/retention_objects.h"
#include "scenes/common/templates_ui.h"
#include "ui/rewardpopup_ui_controller.h"

namespace vexo {

namespace {

using namespace layout;

constexpr int kBonusCards = 7;
constexpr float kWheelSize = 420.0f;
constexpr float kWheelX = -250.0f;
constexpr float kWheelY = -50.0f;

// Puts the source on a child object of its own, so that the wheel's two sounds do not share one
// AudioSource. The clip is looked up by name in the audio service.
AudioSource& soundSource(Engine& e, GameObject& parent, std::string name, const char* clip) {
    GameObject& o = e.createObject(std::move(name), &parent);
    AudioSource& source = o.addComponent<AudioSource>();
    source.clip = e.service<Audio>().clip(clip);
    return source;
}

} // namespace

void buildDailyBonusScreen(MenuBuild& menu) {
    Engine& e = menu.engine;
    GameObject& s = menu.at(ScreenId::DailyBonus);
    backdrop(e, s);
    // Below the banner's strip at the top.
    screenTitle(e, s, "DAILY BONUS");
    text(e, "Subtitle", s, top(0, -205, {1000, 40}), "Come back every day for a bigger reward", kBody,
         TextAnchor::MiddleCenter, kTextMuted);
    auto& controller = s.addComponent<DailyBonusUIController>();
    controller.rewardImages = rewardKindSprites();

    constexpr float kCardWidth = 150.0f;
    constexpr float kCardGap = 16.0f;
    controller.cardStep = kCardWidth + kCardGap; // the controller centres the cards it shows
    for (int i = 0; i < kBonusCards; ++i) {
        // All seven cards are created at x 0, on top of one another; the controller spreads them
        // by cardStep, 150 + 16 = 166 from centre to centre.
        GameObject& card = panel(e, "Card" + std::to_string(i + 1), s, at(0, -20, {kCardWidth, 210}), "ui/tile");
        auto& ui = card.addComponent<DailyBonusRewardItemUI>();
        ui.rewardImages = rewardKindSprites();
        ui.tile = *card.getComponent<Image>();
        ui.dayText = text(e, "DayText", card, top(0, -28, {140, 36}), "DAY", kBody);
        ui.rewardImg = image(e, "RewardImg", card, at(0, 4, {84, 84}), "icons/cash");
        ui.rewardVal = text(e, "RewardVal", card, bottom(0, 30, {140, 40}), "", kHeading);
        // Over the card's top edge: TODAY, CLAIMED or TOMORROW.
        ui.status = text(e, "Status", card, top(0, 20, {kCardWidth, 30}), "", kSmall, TextAnchor::MiddleCenter, kGold);
        GameObject& mark = image(e, "Claimed", card, at(44, 34, {44, 44}), "icons/check").gameObject();
        mark.setActive(false);
        ui.claimedMark = mark;
        // The list is in card order: Card1 is at index 0 and Card7 at index 6.
        controller.listOfItemUI.emplace_back(ui);
    }
    controller.collectButton = button(e, "CollectReward", s, bottom(0, 90, kMainButton), "COLLECT", controller,
                                      &DailyBonusUIController::CollectReward);

    GameObject& gift = retentionGiftPopUp(e, "RewardPopUp", s);
    // The gift's OK leads back to the main screen.
    gift.getComponent<RewardpopupUIController>()->endCB = 0;
    controller.rewardClaimUI = gift;

    // Sits on the canvas and not on the bonus screen, so it does not depend on that screen being
    // active.
    menu.canvas.addComponent<DailyBonusOpener>();
}

void buildDailySpinScreen(MenuBuild& menu) {
    Engine& e = menu.engine;
    GameObject& s = menu.at(ScreenId::DailyLoginSpin);
    backdrop(e, s);
    screenTitle(e, s, "DAILY SPIN");
    auto& controller = s.addComponent<DailyLoginUIController>();
    actionButton(e, "Exit", s, bottomLeft(70, 60, kRoundButton), "", controller, &DailyLoginUIController::ButtonPressed,
                 "ui/button-round");
    // Finds the button made just above by its name, so a rename must be made in both places or the
    // icon is silently left out. The icon ignores the pointer, which leaves the press to the
    // button under it.
    if (GameObject* exit = s.findChild("Exit"))
        image(e, "Icon", *exit, fill(10), "icons/back").raycastTarget = false;

    GameObject& wheel = image(e, "Wheel", s, at(kWheelX, kWheelY, {kWheelSize, kWheelSize}), "daily/wheel").gameObject();
    auto& spinner = wheel.addComponent<DailyBonusController>();
    // If the content file does not load, the spinner and the controller keep the items and prizes
    // they were constructed with, and the loop below labels those. The prizes must be in place
    // before that loop, which searches them.
    if (std::optional<JsonValue> root = loadContentFile(e.resources(), "wheel")) {
        WheelContent content = readWheel(*root);
        spinner.BonusItems = std::move(content.segments);
        controller.prizes = std::move(content.prizes);
    }
    for (const BonusItem& item : spinner.BonusItems) {
        // Angles are in degrees, with 0 at the top and growing counter-clockwise. The labels'
        // centres lie 420 * 0.33 = 138.6 from the middle, so an item at 90 degrees gets its label
        // at (-138.6, 0), on the left.
        const float a = item.Angle * 3.14159265f / 180.0f;
        const float r = kWheelSize * 0.33f;
        // An item whose ID has no prize gives null here, and its label stays empty.
        const WheelPrize* prize = findPrize(controller.prizes, item.ID);
        // Narrower than the gap to the next segment's label.
        text(e, "Prize" + std::to_string(item.ID), wheel, at(-r * std::sin(a), r * std::cos(a), {92, 56}),
             prize ? prize->label : "", kSmall, TextAnchor::MiddleCenter, kTextDark);
    }
    // Short of the prize labels, which it would otherwise cross.
    Image& arrow = image(e, "Arrow", wheel, at(0, 0, {44, kWheelSize * 0.5f}), "daily/pointer");
    // The arrow is 210 long and centred on the wheel, so it reaches 105 from the middle, while the
    // labels are centred 138.6 out.
    arrow.raycastTarget = false;
    spinner.Arrow = Ref<Transform>(arrow.transform());
    spinner.SpineSound = soundSource(e, wheel, "SpineSound", "wheel_tick");
    spinner.ChoiceEndedSound = soundSource(e, wheel, "ChoiceEndedSound", "wheel_stop");
    controller.refBonus = spinner;

    // As high as the wheel and at the same kWheelY, so the two line up: the wheel covers x from
    // -460 to -40, the panel from 90 to 510.
    GameObject& side = panel(e, "SpinPanel", s, at(300, kWheelY, {420, 420}));
    text(e, "SpinsLabel", side, top(0, -50, {380, 40}), "SPINS", kHeading, TextAnchor::MiddleCenter, kTextMuted);
    controller.spinsCountText = text(e, "spinsCountText", side, top(0, -120, {380, 80}), "X 0", kTitle,
                                     TextAnchor::MiddleCenter, kGold);
    text(e, "FreeNote", side, top(0, -180, {380, 36}), "One free spin every day", kSmall, TextAnchor::MiddleCenter,
         kTextMuted);
    controller.playBtn = actionButton(e, "Play", side, at(0, -40, kMainButton), "SPIN", controller,
                                      &DailyLoginUIController::ButtonPressed);
    // Exit, Play and buySpin are all bound to ButtonPressed; it is the object name that differs,
    // so treat the names as part of the controller's contract.
    Button& buy = actionButton(e, "buySpin", side, at(0, -150, {300, 80}), "BUY SPIN  3", controller,
                               &DailyLoginUIController::ButtonPressed, "ui/button-secondary");
    image(e, "Coin", buy.gameObject(), layout::at(112, 0, {36, 36}), "icons/coin").raycastTarget = false;
    controller.buyspinBtn = buy;

    Popup prize = popup(e, "RewardPanel", s, {620, 340}, "PRIZE");
    // The controller holds the whole window, while the text and the OK button are placed on the
    // panel inside it.
    controller.rewardPanel = prize.window;
    controller.rewardText = text(e, "rewardText", prize.panel, at(0, 10, {560, 80}), "", kHeading);
    button(e, "rewardOK", prize.panel, bottom(0, 60, kButton), "OK", controller, &DailyLoginUIController::rewardOK);
}

// Restyles the common gift popup for the retention screens. The children are found by the names
// Reward and OK; one that is absent is skipped, but one that is found must carry an Image. The
// popup itself must carry a RewardpopupUIController.
GameObject& retentionGiftPopUp(Engine& e, std::string name, GameObject& parent) {
    GameObject& gift = createGiftPopUp(e, std::move(name), parent);
    // What a claim paid stays on show until the player has read it.
    gift.getComponent<RewardpopupUIController>()->staysUntilOk = true;
    if (auto* shade = gift.getComponent<Image>())
        shade->sprite = "ui/shade";
    if (GameObject* reward = gift.findChild("Reward"))
        reward->getComponent<Image>()->sprite = "icons/star";
    if (GameObject* ok = gift.findChild("OK"))
        ok->getComponent<Image>()->sprite = "ui/button";
    return gift;
}

// Called by buildMenu once the screen objects exist and before their builders run.
void addRetentionSceneObjects(MenuBuild& menu) {
    registerRetentionRowTemplates(menu.engine);
    addLeaderBoardController(menu.engine);
}

} // namespace vexo
