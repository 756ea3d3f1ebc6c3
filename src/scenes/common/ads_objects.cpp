#include "scenes/common/ads_objects.h"

#include "ads/google_mobile_ads_implement.h"
#include "ads/vexo_ads_manager.h"

namespace vexo {

void createAdsObjects(Engine& engine) {
    GameObject& object = engine.createObject(kAdsObjectName);
    // The manager first: a copy's manager removes the object, so the copy's adapter never
    // starts and never attaches a second set of handlers to the shared rewarded video.
    object.addComponent<VexoAdsManager>();
    object.addComponent<GoogleMobileAdsImplement>();
}

} // namespace vexo
