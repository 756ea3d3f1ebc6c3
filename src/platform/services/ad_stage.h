#pragma once
// What the ad stand-ins share: the queue that hands their results to the game, the
// full-screen test ads in progress, and the record of every ad shown.
//
// Results never reach the game from inside the call that caused them: they are queued on
// unscaled time (ads run on while the game is paused) and delivered from the engine's
// service phase, on the main thread, inside a frame, before any component updates.
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/services/ad_switches.h"

namespace vexo {

class TestAdOverlay;

struct ShownAd {
    std::string service;
    std::string placement;

    // The driver's answer line: "ad video rewardedVideo".
    std::string line() const { return "ad " + service + " " + placement; }
    bool operator==(const ShownAd&) const = default;
};
// Test failures print the line.
void PrintTo(const ShownAd& ad, std::ostream* out);

// A stand-in object's liveness, for deliveries that may outlive it.
class AdLifetime {
public:
    std::weak_ptr<void> watch() const { return m_token; }

private:
    std::shared_ptr<void> m_token = std::make_shared<char>(0);
};

class AdStage {
public:
    // How long a full-screen test ad stays up, in unscaled seconds.
    static constexpr double kShowSeconds = 3.0;

    explicit AdStage(Engine& engine);
    AdStage(const AdStage&) = delete;
    AdStage& operator=(const AdStage&) = delete;

    AdSwitches switches() const { return readAdSwitches(m_engine.settings()); }

    // Runs `deliver` in the service phase of the first frame `delay` unscaled seconds from
    // now (the next frame for 0); dropped when `owner` has gone by then.
    void deliverAfter(double delay, std::weak_ptr<void> owner, std::function<void()> deliver);
    // The same after the `latency` switch.
    void deliverLater(std::weak_ptr<void> owner, std::function<void()> deliver);

    // Records the ad, puts a TestAdOverlay over the scene for kShowSeconds, then removes
    // it and delivers `onEnd` after the latency, and once more after the `repeat` switch
    // (as it was when the ad started) when that is on.
    void show(std::string service, std::string placement, std::weak_ptr<void> owner, std::function<void()> onEnd);
    // An ad that is not a full-screen show (a banner) only goes on the record.
    void recordShown(std::string service, std::string placement);
    // Ends a show at the next frame (the overlay's close button).
    void endShow(int showId);
    bool isShowing() const { return !m_shows.empty(); }

    // Every ad shown since the last call, oldest first; the list starts empty again.
    std::vector<ShownAd> takeShown();

private:
    struct Delivery {
        double due;
        std::weak_ptr<void> owner;
        std::function<void()> deliver;
    };
    struct Show {
        int id;
        double endsAt;
        Ref<TestAdOverlay> overlay;
        std::weak_ptr<void> owner;
        std::function<void()> onEnd;
        std::optional<double> repeat;
    };

    void onServicePhase();
    void endDueShows(double now);
    void deliverDue(double now);

    Engine& m_engine;
    ScopedConnection m_hook; // this service's part of every frame
    int m_nextShowId = 1;
    std::vector<Delivery> m_pending; // in the order queued
    std::vector<Show> m_shows;
    std::vector<ShownAd> m_shown;
};

// For the driver's `ads shown`: see AdStage::takeShown.
std::vector<ShownAd> takeShownAds(Engine& engine);

} // namespace vexo
