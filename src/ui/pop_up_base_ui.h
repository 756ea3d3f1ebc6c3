#pragma once
// One popup bar: shows a PopUpBase record, forwards its button presses to the record's
// callback, and hides itself a second after Ok, Cancel or its stay time.
#include <string>

#include "platform/engine/engine.h"
#include "ui/pop_up_base.h"

namespace vexo {

class Text;

// Declares the record's fields on `owner` as "PREFIX.title" and so on, read through `base`
// (which may be empty, or replaced by another record) and so read only.
void declarePopUpBaseFields(Component& owner, const std::string& prefix, const PopUpBaseRef& base);

class PopUpBaseUI : public Component {
public:
    static constexpr float kHideDelay = 1.0f;

    PopUpBaseRef refPopUpBase;
    Ref<Text> title;
    Ref<Text> description;
    Ref<GameObject> cancelBtn;
    Ref<GameObject> okBtn;

    PopUpBaseUI();
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void setBase(PopUpBaseRef refBase);
    // Bound to the bar's buttons, which pass "Ok", "Cancel" or another name.
    void ButtonAction(const std::string& btn);
    // Hides the bar a second from now.
    void disableSelf();
    void Disable();

private:
    void bind(GameObject* buttonObject, std::string action);
};

} // namespace vexo
