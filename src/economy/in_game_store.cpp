#include "economy/in_game_store.h"

namespace vexo {

void InGameStore::awake() {
    expose("Open", &InGameStore::Open);
    expose("Close", &InGameStore::Close);
}

void InGameStore::Open() {
    if (storeScreen) {
        storeScreen->setAsLastSibling();
        storeScreen->setActive(true);
    }
}

void InGameStore::Close() {
    if (storeScreen)
        storeScreen->setActive(false);
}

void InGameStore::lateUpdate() { m_openAtFrameEnd = isOpen(); }

} // namespace vexo
