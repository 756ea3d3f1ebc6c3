/*
 * Freezes game time or shows a popup bar by kind, and builds the reward, cash and notice objects
 * from templates on request. A record given to ShowPopUp first gets a callback into this
 * component, then goes to the bar, which is shown last. The reward and cash windows share
 * createFilling, which leaves activation to its callers.
 */
#include "ui/ui_pop_up_manager.h"

#include "core/game_controller.h"
#include "platform/ui/rect_transform.h"
#include "ui/floating_notice.h"
#include "ui/not_enough_credit_ui.h"
#include "ui/pop_up_base_ui.h"

namespace vexo {

UIPopUpManager::UIPopUpManager() {
    field("levelClearPopUp", levelClearPopUp);
    field("pausePopUp", pausePopUp);
    field("failedPopUp", failedPopUp);
    field("smallPopUpBar", smallPopUpBar);
    field("mediumPopUpBar", mediumPopUpBar);
    field("largePopUpBar", largePopUpBar);
    declarePopUpBaseFields(*this, "refPopUp", refPopUp);
}

void UIPopUpManager::awake() { GameController::Instance(engine()).uiPopUpManager = Ref<UIPopUpManager>(this); }

void UIPopUpManager::ShowPopUp(std::string_view name, PopUpBaseRef basePopUp) {
    // Runs before the kind is looked at, so a record passed with "Pause" gets the callback too.
    // The record may outlive this component, so the lambda holds a Ref and tests it instead of
    // keeping a bare `this`.
    if (basePopUp)
        basePopUp->callback = [self = Ref<UIPopUpManager>(this)](const std::string& action) {
            if (self)
                self->ActionCallBack(action);
        };
    if (name == "Pause" || name == "LevelComplete") {
        engine().setTimeScale(0.0f);
        return;
    }
    GameObject* bar = name == "SmallPopUp"    ? smallPopUpBar.get()
                      : name == "MediumPopUp" ? mediumPopUpBar.get()
                      : name == "LargePopUp"  ? largePopUpBar.get()
                                              : nullptr;
    // Null both for an unknown kind and for a bar the scene left unset; either way nothing is
    // logged.
    if (!bar)
        return;
    if (!basePopUp) {
        Debug::logWarning("UIPopUpManager: " + std::string(name) + " needs a popup record");
        return;
    }
    if (PopUpBaseUI* ui = bar->getComponent<PopUpBaseUI>()) {
        // Set before the bar is activated, so whatever runs when it is shown already finds its
        // record.
        ui->setBase(std::move(basePopUp));
        bar->setActive(true);
    }
}

void UIPopUpManager::ActionCallBack(const std::string& action) { Debug::log("Action" + action); }

GameObject* UIPopUpManager::createFilling(const char* templateName) {
    GameObject* made = engine().instantiate(templateName, &gameObject());
    if (!made)
        return nullptr;
    if (auto* rt = rectTransformOf(*made)) {
        rt->setAnchoredPosition({0.0f, 0.0f});
        rt->setLocalPosition({0.0f, 0.0f, 0.0f});
        // Zero offsets put the corners on the anchors, so the object fills its parent when the
        // template's anchors are stretched across it.
        rt->setOffsetMin({0.0f, 0.0f});
        rt->setOffsetMax({0.0f, 0.0f});
    }
    made->transform().setLocalScale(Vec3::one());
    return made;
}

GameObject* UIPopUpManager::InitAndGetRewardPopup() {
    Debug::log(" in init popup");
    GameObject* popup = createFilling(kRewardTemplate);
    if (!popup)
        return nullptr;
    popup->setAsLastSibling();
    popup->setActive(true);
    return popup;
}

GameObject* UIPopUpManager::InitNotEnoughCashPopUp() {
    if (NotEnoughCreditUI* up = NotEnoughCreditUI::shown(engine())) // one at a time
        return &up->gameObject();
    GameObject* popup = createFilling(kNotEnoughCashTemplate);
    if (popup)
        popup->setActive(true);
    return popup;
}

GameObject* UIPopUpManager::NotEnoughText(const std::string& desc) {
    return showFloatingNotice(*this, kFloatingTextTemplate, desc);
}

void UIPopUpManager::ShowPauseUI() { engine().setTimeScale(0.0f); }

void UIPopUpManager::ShowLevelCompleteUI() { engine().setTimeScale(0.0f); }

} // namespace vexo
