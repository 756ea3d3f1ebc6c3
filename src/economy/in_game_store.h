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

    void awake() override;

    void Open();
    void Close();
    bool isOpen() const { return storeScreen && storeScreen->activeSelf(); }
};

} // namespace vexo
