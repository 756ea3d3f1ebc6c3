#include "data/splash_sequence.h"

#include "data/url_manager.h"

namespace vexo {

SplashSequence::SplashSequence() {
    field("manager", manager);
}

void SplashSequence::start() {
    // A copy brought by a reloaded splash scene has removed itself; the first one has
    // already run the steps.
    if (!manager)
        return;
    manager->setLanguage();
    manager->download(URLManager::url(engine(), URLManager::GameMetaParam));
}

} // namespace vexo
