#include "economy/in_game_store.h"

namespace vexo {

void InGameStore::awake() {
    expose("Open", &InGameStore::Open);
    expose("Close", &InGameStore::Close);
}

void InGameStore::Open() {
    if (backdrop) {
        backdrop->setAsLastSibling();
        backdrop->setActive(true);
    }
    if (storeScreen) {
        storeScreen->setAsLastSibling();
        storeScreen->setActive(true);
    }
}

void InGameStore::Close() {
    if (backdrop)
        backdrop->setActive(false);
    if (storeScreen)
        storeScreen->setActive(false);
}

void InGameStore::lateUpdate() {
    m_openAtFrameEnd = isOpen();
    // The store also closes itself (its back button): the backdrop goes with it.
    if (backdrop && backdrop->activeSelf() != m_openAtFrameEnd)
        backdrop->setActive(m_openAtFrameEnd);
}

} // namespace vexo
