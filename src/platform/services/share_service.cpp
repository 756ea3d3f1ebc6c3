/*
 * Gates share() on the platform check last made by loadPluginClass(): until that check succeeds,
 * items are dropped, not queued for later.
 */
#include "platform/services/share_service.h"

#include "platform/engine/engine.h"

namespace vexo {

bool ShareService::loadPluginClass() {
    m_loaded = m_engine.app().isAndroid();
    return m_loaded;
}

void ShareService::share(std::string headline, std::string subject, std::string text) {
    if (!m_loaded)
        return;
    m_shared.push_back({std::move(headline), std::move(subject), std::move(text)});
}

} // namespace vexo
