/*
 * Drives one popup bar from a shared record. setBase stores the record and fills the widgets, and
 * has to come before the bar is activated, because onEnable reads the stay time from it. Ok,
 * Cancel and the stay timer meet in disableSelf, which schedules Disable; switching the bar off
 * then drops the record and clears the texts.
 */
#include "ui/pop_up_base_ui.h"

#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace vexo {

namespace {
// An empty line only stops the widget being drawn; its old text stays in it until the next
// non-empty line or onDisable.
void showLine(Text* widget, const std::string& line) {
    if (!widget)
        return;
    widget->setDrawn(!line.empty());
    if (!line.empty())
        widget->text = line;
}
template <class T>
void baseField(Component& owner, const std::string& name, const PopUpBaseRef& base, T PopUpBase::*member) {
    // Captures the caller's pointer by reference, not the record, so a record swapped in later is
    // read too. The pointer must therefore live as long as the field; while it is empty the field
    // reads as a default value.
    owner.field(name, [&base, member] { return base ? (*base).*member : T{}; });
}
} // namespace

void declarePopUpBaseFields(Component& owner, const std::string& prefix, const PopUpBaseRef& base) {
    baseField(owner, prefix + ".name", base, &PopUpBase::name);
    baseField(owner, prefix + ".title", base, &PopUpBase::title);
    baseField(owner, prefix + ".description", base, &PopUpBase::description);
    baseField(owner, prefix + ".isCancelBtn", base, &PopUpBase::isCancelBtn);
    baseField(owner, prefix + ".isOkBtn", base, &PopUpBase::isOkBtn);
    baseField(owner, prefix + ".screenStayTime", base, &PopUpBase::screenStayTime);
}

PopUpBaseUI::PopUpBaseUI() {
    // These two names must match the strings given to invoke and cancelInvoke below.
    expose("disableSelf", &PopUpBaseUI::disableSelf);
    expose("Disable", &PopUpBaseUI::Disable);
    field("title", title);
    field("description", description);
    field("cancelBtn", cancelBtn);
    field("okBtn", okBtn);
    declarePopUpBaseFields(*this, "refPopUpBase", refPopUpBase);
}

void PopUpBaseUI::awake() {
    bind(okBtn.get(), "Ok");
    bind(cancelBtn.get(), "Cancel");
}

void PopUpBaseUI::bind(GameObject* buttonObject, std::string action) {
    if (!buttonObject)
        return;
    // The connection is tied to this component, and the action name is copied into the handler
    // because the parameter ends with this call.
    if (Button* button = buttonObject->getComponent<Button>())
        button->onClick.connect(Ref<Object>(*this), [this, action] { ButtonAction(action); });
}

void PopUpBaseUI::onEnable() {
    if (refPopUpBase && refPopUpBase->screenStayTime > 0.0f) {
        // Clears a timer left from an earlier showing, so that it cannot close this one early. A
        // stay of 3 s runs disableSelf at 3 s and Disable at 4 s.
        cancelInvoke("disableSelf");
        invoke("disableSelf", refPopUpBase->screenStayTime);
    }
}

void PopUpBaseUI::onDisable() {
    refPopUpBase.reset();
    if (title)
        title->text.clear();
    if (description)
        description->text.clear();
}

void PopUpBaseUI::setBase(PopUpBaseRef refBase) {
    refPopUpBase = std::move(refBase);
    if (!refPopUpBase)
        return;
    showLine(title.get(), refPopUpBase->title);
    showLine(description.get(), refPopUpBase->description);
    if (cancelBtn)
        cancelBtn->setActive(refPopUpBase->isCancelBtn);
}

void PopUpBaseUI::ButtonAction(const std::string& btn) {
    // The callback may show another popup on this bar; keep the record it was given.
    if (PopUpBaseRef shown = refPopUpBase; shown && shown->callback)
        shown->callback(btn);
    // Other button names go to the callback only and leave the bar open.
    if (btn == "Ok" || btn == "Cancel")
        disableSelf();
}

void PopUpBaseUI::disableSelf() { invoke("Disable", kHideDelay); }

void PopUpBaseUI::Disable() { gameObject().setActive(false); }

} // namespace vexo
