#pragma once
// The store inside the stage scene: the pause and save-me screens open it; its back and
// continue buttons close it again. Lives on the active object "InGameStore", whose child
// "StoreScreen" is the store itself, so it can be reached and opened by name:
//
//   engine.find("InGameStore")->getComponent<InGameStore>()->Open();   // or sendMessage("Open")
#include "platform/engine/engine.h"

namespace vexo {

class InGameStore : public Component {
public:
    Ref<GameObject> storeScreen;
    Ref<GameObject> backdrop; // optional: shown with the store, behind it

    void awake() override;

    void Open();
    void Close();
    bool isOpen() const { return storeScreen && storeScreen->activeSelf(); }
    void lateUpdate() override;

    // The back key is the store's while it is open and in the frame it closes (the store
    // answers the key itself), whichever of the store and the pause key reads the press
    // first: one press does one thing.
    bool ownsBackKey() const { return isOpen() || m_openAtFrameEnd; }

private:
    bool m_openAtFrameEnd = false;
};

} // namespace vexo
