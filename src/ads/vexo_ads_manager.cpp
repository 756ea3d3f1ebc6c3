/*
 * Shows full-screen ads through two services, the video-ad service first and the interstitial
 * network when the first has nothing ready. showInterstitial keeps its ads apart by LastWatchTime,
 * which moves only when it has shown one. A rewarded request runs from ShowRewardedVideo through
 * ShowRewardedServiceAd to HandleShowResult, which takes rewardedVideoCB out and calls it with 1
 * if the video was watched to its end. The callback must therefore be stored before the video
 * finishes.
 */
#include "ads/vexo_ads_manager.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>

#include "core/game_controller.h"
#include "core/single_instance.h"
#include "platform/services/interstitial_network.h"
#include "platform/services/video_ads.h"

namespace vexo {

namespace {
// Which network serves a screen's interstitial: 0 or 1, or none.
std::optional<int> networkFor(std::string_view screen, Random& random) {
    // Names must match whole and in case: "Next" gives 0 or 1, "Pause" gives 1, "Replay" gives 0,
    // and "pause" falls through to no network.
    for (std::string_view s : {"MainMenu", "LevelSelection", "MissionSelection", "StoreSelection", "Exit", "Next"})
        if (screen == s)
            return random.range(0, 2);
    for (std::string_view s : {"Pause", "Home", "LevelClear", "Restart"})
        if (screen == s)
            return 1;
    if (screen == "LoadingGamePlay" || screen == "Replay")
        return 0;
    return std::nullopt;
}

// The empty test is needed because all_of is true for an empty range. The character is taken as
// unsigned char because isdigit is undefined for negative values. "12345" passes; "12a" and "-5"
// do not.
bool isNumeric(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}
} // namespace

VexoAdsManager::VexoAdsManager() {
    field("LastWatchTime", LastWatchTime);
}

// The namespace is spelled out because the plain name would find this member, which hides the free
// function.
bool VexoAdsManager::isCreated(Engine& engine) { return vexo::isCreated<VexoAdsManager>(engine); }

void VexoAdsManager::awake() {
    // An instance that does not get the claim stops here and exposes nothing.
    if (!claimSingleInstance(*this, GameController::Instance(engine()).adsManager))
        return;
    expose("InitializeOtherAds", &VexoAdsManager::InitializeOtherAds);
}

void VexoAdsManager::start() {
    // 20 s in the past, so the first interstitial is not held back by the spacing.
    LastWatchTime = engine().time().time - 20.0;
    invoke("InitializeOtherAds", 1.0f);
}

void VexoAdsManager::InitializeOtherAds() {
    VideoAds& video = engine().service<VideoAds>();
    // Skips a service that is already running, since this method is exposed and can be called
    // again. A bad game id affects only the video ads; the interstitial network below is set up
    // either way.
    if (!video.isInitialized()) {
        const std::string gameId = engine().settings().getString(kGameIdSetting);
        if (isNumeric(gameId))
            video.initialize(gameId);
        else
            Debug::logError("VexoAdsManager :: setting " + std::string(kGameIdSetting) + " \"" + gameId +
                            "\" is not a numeric game id; video ads stay off");
    }
    InterstitialNetwork& network = engine().service<InterstitialNetwork>();
    network.setAutoCacheAds(true);
    network.cacheInterstitial();
}

void VexoAdsManager::showInterstitial(std::string_view screenName) {
    const double now = engine().time().time;
    // With the last ad at 12.0 s, a request at 16.0 s is 4 s on and is dropped, while one at 17.0
    // s goes ahead. The slack keeps rounding in the clock from refusing a request that comes
    // exactly on time.
    if (now - LastWatchTime + kTimeSlack < kInterstitialSpacing)
        return;
    const std::optional<int> id = networkFor(screenName, engine().random());
    if (!id) {
        Debug::log("VexoAdsManager :: not showing any add id  : -1");
        return;
    }
    if (*id == 1)
        Debug::log("VexoAdsManager :: showing video ads id: 1");
    VideoAds& video = engine().service<VideoAds>();
    InterstitialNetwork& network = engine().service<InterstitialNetwork>();
    if (video.isReady()) {
        video.show();
    } else if (network.hasInterstitial()) {
        network.showInterstitial();
    } else {
        // Nothing shown: the spacing clock stays, so the next request may try at once.
        network.cacheInterstitial();
        return;
    }
    LastWatchTime = engine().time().time;
}

// True means that a video has started, not that it will pay; the outcome arrives later in
// HandleShowResult. Types 1 and 2 take the same path, and other types show nothing.
bool VexoAdsManager::ShowRewardedVideo(int32_t type) {
    if (type == 1 || type == 2)
        return ShowRewardedServiceAd();
    return false;
}

bool VexoAdsManager::ShowRewardedServiceAd() {
    VideoAds& video = engine().service<VideoAds>();
    if (!video.isReady(VideoAds::kRewardedPlacement))
        return false;
    // A video ends once: a service that reports the same end again must not pay whichever
    // callback is pending by then.
    video.show(VideoAds::kRewardedPlacement,
               [self = Ref<VexoAdsManager>(this), answered = std::make_shared<bool>(false)](VideoAdResult result) {
                   // The service holds this callback for as long as the video runs, and the
                   // component may be gone by the time it is called.
                   if (!self)
                       return;
                   // The flag sits behind a shared pointer so that copies of this callback share
                   // one answer.
                   if (*answered) {
                       Debug::logWarning("VexoAdsManager :: a rewarded video reported its end again; ignored");
                       return;
                   }
                   *answered = true;
                   self->HandleShowResult(result);
               });
    return true;
}

void VexoAdsManager::HandleShowResult(VideoAdResult result) {
    switch (result) {
    // A failed or skipped video pays nothing and leaves rewardedVideoCB where it is.
    case VideoAdResult::Failed: Debug::logError("The ad failed to be shown."); return;
    case VideoAdResult::Skipped: Debug::log("The ad was skipped before reaching the end."); return;
    case VideoAdResult::Finished: break;
    }
    Debug::log("The ad was successfully shown.");
    // Taken out before the call: the receiver clears the field itself, and may store a new
    // callback, while it runs.
    videoCallBack pending = std::move(rewardedVideoCB);
    // Moving from a std::function leaves it in an unspecified state, so it is emptied explicitly.
    // This must happen before the call, or it would wipe out a callback the receiver has just
    // stored.
    rewardedVideoCB = nullptr;
    if (pending)
        pending(1);
}

// Takes no account of the spacing, so showInterstitial may still turn a request down while this is
// true.
bool VexoAdsManager::isAdAvailable() {
    return engine().service<VideoAds>().isReady() || engine().service<InterstitialNetwork>().hasInterstitial();
}

// Stands outside the spacing: it neither checks LastWatchTime nor moves it.
void VexoAdsManager::ShowRefillAd() {
    VideoAds& video = engine().service<VideoAds>();
    InterstitialNetwork& network = engine().service<InterstitialNetwork>();
    if (video.isReady()) {
        video.show();
        network.cacheInterstitial();
    } else if (network.hasInterstitial()) {
        network.showInterstitial();
    }
}

} // namespace vexo
