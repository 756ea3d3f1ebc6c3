/*
 * Keeps one on-screen banner object in step with two flags: it is there while the view is both
 * shown and loaded. Loading, showing, hiding and destruction each set a flag and call
 * updateOnScreen, so show and loadAd may come in either order.
 */
#include "platform/services/mobile_ads_banner.h"

#include "platform/services/ad_overlay.h"
#include "platform/services/mobile_ads_load.h"

namespace vexo::mobileads {

BannerView::BannerView(Engine& engine, std::string adUnitId, AdSize size, AdPosition position)
    : m_engine(engine), m_stage(engine.service<AdStage>()), m_adUnitId(std::move(adUnitId)), m_size(size),
      m_position(position) {}

BannerView::~BannerView() {
    m_showing = false;
    updateOnScreen();
}

void BannerView::loadAd(const AdRequest&) {
    startLoad(
        m_stage, m_lifetime.watch(), m_adUnitId,
        [this] {
            // The state is settled before the signal goes out, since a handler may destroy this
            // view; nothing here may touch members after the emit.
            m_loaded = true;
            updateOnScreen();
            onAdLoaded.emit();
        },
        [this](const std::string& message) { onAdFailedToLoad.emit(message); });
}

void BannerView::show() {
    // Only a change from hidden to shown is recorded, loaded or not; a second show in a row adds
    // nothing.
    if (!m_showing)
        m_stage.recordShown(kServiceName, kPlacement);
    m_showing = true;
    updateOnScreen();
}

void BannerView::hide() {
    m_showing = false;
    updateOnScreen();
}

void BannerView::updateOnScreen() {
    const bool wanted = m_showing && m_loaded;
    if (wanted == static_cast<bool>(m_onScreen))
        return;
    if (!wanted) {
        m_engine.destroy(m_onScreen->gameObject());
        m_onScreen = nullptr;
        return;
    }
    GameObject& object = m_engine.createObject(TestAdBanner::kObjectName);
    m_engine.dontDestroyOnLoad(object);
    TestAdBanner& banner = object.addComponent<TestAdBanner>();
    banner.adUnitId = m_adUnitId;
    banner.width = m_size.width;
    banner.height = m_size.height;
    banner.atTop = m_position == AdPosition::Top;
    m_onScreen = Ref<TestAdBanner>(banner);
}

} // namespace vexo::mobileads
