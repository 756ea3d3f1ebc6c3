/*
 * Drives three ad formats through one pattern: a request method gets the ad object, ties its
 * events to the Handle methods with listen, and then loads an ad. The rewarded video splits this
 * in two: LoadRewarded takes the shared object and connects it, and RequestRewardBasedVideo loads
 * into it later, at the end of the banner's step. Two handlers carry state: opening clears
 * m_rewardReported, and the reward handler sets it before it calls the callback pending on the ads
 * manager. The other handlers only log.
 */
#include "ads/google_mobile_ads_implement.h"

#include <charconv>

#include "ads/vexo_ads_manager.h"
#include "core/game_controller.h"

namespace vexo {

using namespace mobileads;

namespace {
// Shortest text that reads back as the same double: 1 -> "1", 0.5 -> "0.5".
std::string formatAmount(double amount) {
    // The shortest form of a double needs at most 24 characters, so 64 leave ample room. to_chars
    // writes no terminating zero, which is why the string is built from both ends of the written
    // range.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, amount);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}
} // namespace

GoogleMobileAdsImplement::GoogleMobileAdsImplement() {
    // Worked out anew at each read from the rewarded video's own state, so there is no stored flag
    // to keep in step.
    field("rewardAdAvailable", [this] { return isRewardAdAvailable(); });
}

void GoogleMobileAdsImplement::awake() {
    // start schedules these two steps by name, so the texts here and in its invoke calls must stay
    // the same.
    expose("LoadRewarded", &GoogleMobileAdsImplement::LoadRewarded);
    expose("InitBannerForSingleObj", &GoogleMobileAdsImplement::InitBannerForSingleObj);
}

void GoogleMobileAdsImplement::start() {
    RequestInterstitial();
    // The banner's step loads the rewarded object that LoadRewarded takes, so it comes after.
    invoke("LoadRewarded", 1.0f);
    invoke("InitBannerForSingleObj", 1.5f);
}

// An empty setting is logged but does not stop the caller: the empty id is returned and the
// request goes on with it.
std::string GoogleMobileAdsImplement::unitId(const char* setting) const {
    std::string id = engine().settings().getString(setting);
    if (id.empty())
        Debug::logError("GoogleMobileAdsImplement :: setting " + std::string(setting) + " holds no ad unit id");
    return id;
}

// Every load in this class builds its request here, so a change to the targeting reaches the
// banner, the interstitial and the rewarded video alike.
AdRequest GoogleMobileAdsImplement::createAdRequest() const {
    return AdRequest::Builder()
        .addTestDevice(AdRequest::kTestDeviceSimulator)
        .addTestDevice("0123456789ABCDEF0123456789ABCDEF")
        .addKeyword("game")
        .setGender(Gender::Male)
        .setBirthday({1985, 1, 1})
        .tagForChildDirectedTreatment(false)
        .addExtra("color_bg", "9B30FF")
        .build();
}

// Calling this again replaces the interstitial with a new object, which is why the handlers are
// connected here each time. They are connected before loadAd so that no event of the load can come
// before its handler.
void GoogleMobileAdsImplement::RequestInterstitial() {
    interstitial = std::make_unique<InterstitialAd>(engine(), unitId(kInterstitialUnitSetting));
    listen(interstitial->onAdLoaded, &GoogleMobileAdsImplement::HandleInterstitialLoaded);
    listen(interstitial->onAdFailedToLoad, &GoogleMobileAdsImplement::HandleInterstitialFailedToLoad);
    listen(interstitial->onAdOpening, &GoogleMobileAdsImplement::HandleInterstitialOpened);
    listen(interstitial->onAdClosed, &GoogleMobileAdsImplement::HandleInterstitialClosed);
    listen(interstitial->onAdLeavingApplication, &GoogleMobileAdsImplement::HandleInterstitialLeftApplication);
    interstitial->loadAd(createAdRequest());
}

// Loads no ad itself, despite its name: it takes the shared object and connects the handlers.
// Until it has run, isRewardAdAvailable is false and RequestRewardBasedVideo turns back. Run it
// once, since the object is the same each time and the handlers would be connected to it again.
void GoogleMobileAdsImplement::LoadRewarded() {
    rewardBasedVideo = &RewardBasedVideoAd::instance(engine());
    listen(rewardBasedVideo->onAdLoaded, &GoogleMobileAdsImplement::HandleRewardBasedVideoLoaded);
    listen(rewardBasedVideo->onAdFailedToLoad, &GoogleMobileAdsImplement::HandleRewardBasedVideoFailedToLoad);
    listen(rewardBasedVideo->onAdOpening, &GoogleMobileAdsImplement::HandleRewardBasedVideoOpened);
    listen(rewardBasedVideo->onAdStarted, &GoogleMobileAdsImplement::HandleRewardBasedVideoStarted);
    listen(rewardBasedVideo->onAdRewarded, &GoogleMobileAdsImplement::HandleRewardBasedVideoRewarded);
    listen(rewardBasedVideo->onAdClosed, &GoogleMobileAdsImplement::HandleRewardBasedVideoClosed);
    listen(rewardBasedVideo->onAdLeavingApplication, &GoogleMobileAdsImplement::HandleRewardBasedVideoLeftApplication);
}

// The order matters: ShowBanner does nothing until RequestBanner has created the view. The
// rewarded load needs the pointer that LoadRewarded stored half a second earlier, at 1.0 s against
// 1.5 s.
void GoogleMobileAdsImplement::InitBannerForSingleObj() {
    RequestBanner();
    ShowBanner();
    RequestRewardBasedVideo();
}

void GoogleMobileAdsImplement::RequestBanner() {
    bannerView = std::make_unique<BannerView>(engine(), unitId(kBannerUnitSetting), AdSize::banner(), AdPosition::Top);
    listen(bannerView->onAdLoaded, &GoogleMobileAdsImplement::HandleAdLoaded);
    listen(bannerView->onAdFailedToLoad, &GoogleMobileAdsImplement::HandleFailedToReceiveAd);
    listen(bannerView->onAdOpening, &GoogleMobileAdsImplement::HandleAdOpened);
    listen(bannerView->onAdClosed, &GoogleMobileAdsImplement::HandleAdClosed);
    listen(bannerView->onAdLeavingApplication, &GoogleMobileAdsImplement::HandleAdLeftApplication);
    bannerView->loadAd(createAdRequest());
}

void GoogleMobileAdsImplement::RequestRewardBasedVideo() {
    // Reached when this is called ahead of LoadRewarded. The request is dropped, not queued, so
    // the caller has to ask again later.
    if (!rewardBasedVideo) {
        Debug::logWarning("GoogleMobileAdsImplement :: the rewarded video is not taken yet; nothing loaded");
        return;
    }
    rewardBasedVideo->loadAd(createAdRequest(), unitId(kRewardedUnitSetting));
}

// Has an effect only once RequestBanner has created the view; an earlier call just logs. The same
// holds for HideBanner.
void GoogleMobileAdsImplement::ShowBanner() {
    Debug::log("Admob- Showing Banner Ad");
    if (bannerView)
        bannerView->show();
}

void GoogleMobileAdsImplement::HideBanner() {
    Debug::log("Admob- Hide Banner Ad");
    if (bannerView)
        bannerView->hide();
}

// Shows the interstitial if one is loaded; otherwise this call shows nothing and only starts a
// load for a later one. The reload uses the same object, so its handlers stay connected. Closing
// an interstitial starts no load, so the next one comes from a call here that finds none ready.
void GoogleMobileAdsImplement::ShowInterstitial() {
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
        return;
    }
    Debug::log("Interstitial is not ready yet.");
    if (interstitial)
        interstitial->loadAd(createAdRequest());
}

// Unlike ShowInterstitial, this starts no load when nothing is ready; that is left to
// RequestRewardBasedVideo.
void GoogleMobileAdsImplement::ShowRewardBasedVideo() {
    if (isRewardAdAvailable())
        rewardBasedVideo->show();
    else
        Debug::log("Reward based video ad is not ready yet.");
}

// The null test comes first because the pointer is empty until LoadRewarded; ShowRewardBasedVideo
// relies on it before it uses the pointer.
bool GoogleMobileAdsImplement::isRewardAdAvailable() const { return rewardBasedVideo && rewardBasedVideo->isLoaded(); }

void GoogleMobileAdsImplement::HandleInterstitialLoaded() { Debug::log("HandleInterstitialLoaded event received."); }

// Nothing is retried from here: the next ShowInterstitial finds no loaded ad and asks again.
void GoogleMobileAdsImplement::HandleInterstitialFailedToLoad(const std::string& message) {
    Debug::log("HandleInterstitialFailedToLoad event received with message: " + message);
}

void GoogleMobileAdsImplement::HandleInterstitialOpened() { Debug::log("HandleInterstitialOpened event received"); }

void GoogleMobileAdsImplement::HandleInterstitialClosed() { Debug::log("HandleInterstitialClosed event received"); }

void GoogleMobileAdsImplement::HandleInterstitialLeftApplication() {
    Debug::log("HandleInterstitialLeftApplication event received");
}

void GoogleMobileAdsImplement::HandleAdLoaded() { Debug::log("HandleAdLoaded event received."); }

void GoogleMobileAdsImplement::HandleFailedToReceiveAd(const std::string& message) {
    Debug::log("HandleFailedToReceiveAd event received with message: " + message);
}

void GoogleMobileAdsImplement::HandleAdOpened() { Debug::log("HandleAdOpened event received"); }

void GoogleMobileAdsImplement::HandleAdClosed() { Debug::log("HandleAdClosed event received"); }

void GoogleMobileAdsImplement::HandleAdLeftApplication() { Debug::log("HandleAdLeftApplication event received"); }

void GoogleMobileAdsImplement::HandleRewardBasedVideoLoaded() {
    Debug::log("HandleRewardBasedVideoLoaded event received.");
}

void GoogleMobileAdsImplement::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    Debug::log("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void GoogleMobileAdsImplement::HandleRewardBasedVideoOpened() {
    // Cleared at opening and not at closing, so a reward repeated after the video has closed is
    // still ignored until the next showing opens.
    m_rewardReported = false;
    Debug::log("HandleRewardBasedVideoOpened event received");
}

void GoogleMobileAdsImplement::HandleRewardBasedVideoStarted() {
    Debug::log("HandleRewardBasedVideoStarted event received");
}

// The amount and type go only to the log: a reward of 10 "coins" logs "for 10 coins", while the
// callback gets just the code 2.
void GoogleMobileAdsImplement::HandleRewardBasedVideoRewarded(const Reward& reward) {
    Debug::log("HandleRewardBasedVideoRewarded event received for " + formatAmount(reward.amount) + " " + reward.type);
    if (m_rewardReported) {
        Debug::logWarning("GoogleMobileAdsImplement :: a second reward for the same video; ignored");
        return;
    }
    // Set before the callback runs, so a reward reported again during that call is ignored too. It
    // is also set when no callback is pending, so a later report for the same showing cannot pay a
    // callback stored in between.
    m_rewardReported = true;
    Ref<VexoAdsManager> manager = GameController::Instance(engine()).adsManager;
    if (!manager || !manager->rewardedVideoCB)
        return;
    Debug::log("Not null ads manager rewarded video callback");
    // A copy: the receiver clears the field while it runs. Clearing is the receiver's job.
    videoCallBack pending = manager->rewardedVideoCB;
    pending(2);
}

void GoogleMobileAdsImplement::HandleRewardBasedVideoClosed() {
    Debug::log("HandleRewardBasedVideoClosed event received");
}

void GoogleMobileAdsImplement::HandleRewardBasedVideoLeftApplication() {
    Debug::log("HandleRewardBasedVideoLeftApplication event received");
}

} // namespace vexo
