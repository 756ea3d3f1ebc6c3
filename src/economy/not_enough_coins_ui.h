#pragma once
// The coins notice panel of the store screen: its OK goes back like the store's back
// action; hiding it hides its reward window and refreshes the store's totals.
#include "platform/engine/engine.h"

namespace vexo {

class Image;
class StoreUIController;

class NotEnoughCoinsUI : public Component {
public:
    Ref<Image> videoBtn;
    Ref<StoreUIController> refStoreUI;
    Ref<GameObject> congratsWindow;

    void onEnable() override;
    void onDisable() override;

    void OkBtnClicked();
    void WatchVideo() {}
    bool isAddAvailable() const { return true; }

private:
    bool m_shownOnce = false;
};

} // namespace vexo
