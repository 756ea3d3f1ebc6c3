/*
 * Plays test ads on unscaled time. A show puts up an overlay and waits for its end time; when that
 * passes, the overlay is destroyed and the outcome is queued as a delivery. The engine's service
 * phase drives both steps, so callbacks run there and not inside the call that queued them.
 */
#include "platform/services/ad_stage.h"

#include <algorithm>
#include <iterator>
#include <ostream>

#include "platform/services/ad_overlay.h"

namespace vexo {

AdStage::AdStage(Engine& engine) : m_engine(engine) {
    m_hook = m_engine.phase(FramePhase::Services).connectScoped([this] { onServicePhase(); });
}

void AdStage::deliverAfter(double delay, std::weak_ptr<void> owner, std::function<void()> deliver) {
    // A negative delay counts as zero. The owner is held weakly, so a waiting delivery does not
    // keep it alive.
    m_pending.push_back({m_engine.time().unscaledTime + std::max(0.0, delay), std::move(owner), std::move(deliver)});
}

void AdStage::deliverLater(std::weak_ptr<void> owner, std::function<void()> deliver) {
    deliverAfter(switches().latency, std::move(owner), std::move(deliver));
}

void AdStage::show(std::string service, std::string placement, std::weak_ptr<void> owner, std::function<void()> onEnd) {
    recordShown(service, placement);
    const int id = m_nextShowId++;
    GameObject& object = m_engine.createObject(TestAdOverlay::kObjectName);
    m_engine.dontDestroyOnLoad(object);
    TestAdOverlay& overlay = object.addComponent<TestAdOverlay>();
    overlay.service = std::move(service);
    overlay.placement = std::move(placement);
    overlay.secondsLeft = kShowSeconds;
    overlay.showId = id;
    // The repeat setting is fixed here, when the ad is shown, while the latency is read when it
    // ends.
    m_shows.push_back({id, m_engine.time().unscaledTime + kShowSeconds, Ref<TestAdOverlay>(overlay), std::move(owner),
                       std::move(onEnd), switches().repeat});
}

void AdStage::recordShown(std::string service, std::string placement) {
    m_shown.push_back({std::move(service), std::move(placement)});
}

void AdStage::endShow(int showId) {
    for (Show& s : m_shows)
        if (s.id == showId)
            s.endsAt = std::min(s.endsAt, m_engine.time().unscaledTime);
}

std::vector<ShownAd> AdStage::takeShown() {
    std::vector<ShownAd> out;
    out.swap(m_shown);
    return out;
}

void AdStage::onServicePhase() {
    const double now = m_engine.time().unscaledTime;
    // Shows end before deliveries run, so with zero latency the outcome arrives in the same phase.
    endDueShows(now);
    deliverDue(now);
}

void AdStage::endDueShows(double now) {
    std::vector<Show> ended;
    std::erase_if(m_shows, [&](Show& s) {
        if (s.endsAt > now + kTimeSlack) {
            if (TestAdOverlay* overlay = s.overlay.get())
                overlay->secondsLeft = s.endsAt - now;
            return false;
        }
        ended.push_back(std::move(s));
        return true;
    });
    // An overlay someone else removed still ends its ad: the result does not depend on it.
    for (Show& s : ended) {
        if (TestAdOverlay* overlay = s.overlay.get())
            m_engine.destroy(overlay->gameObject());
        const double latency = switches().latency;
        // Copies owner and callback because a repeat needs them again. With latency 0.5 and repeat
        // 1.0, the outcome is delivered 0.5 and again 1.5 seconds after the end.
        deliverAfter(latency, s.owner, s.onEnd);
        if (s.repeat)
            deliverAfter(latency + *s.repeat, std::move(s.owner), std::move(s.onEnd));
    }
}

void AdStage::deliverDue(double now) {
    // Take the due ones out first: a delivery may queue more, which wait for a later frame.
    const auto firstDue = std::stable_partition(m_pending.begin(), m_pending.end(),
                                                [now](const Delivery& d) { return d.due > now + kTimeSlack; });
    // The partition left waiting deliveries in front and due ones behind, each group in queue
    // order. At time 3, dues of 2, 5 and 1 leave 5 waiting and hand over 2 and 1.
    std::vector<Delivery> due(std::make_move_iterator(firstDue), std::make_move_iterator(m_pending.end()));
    m_pending.erase(firstDue, m_pending.end());
    // Earliest first, so 1 runs before 2; equal times keep the order they were queued in.
    std::stable_sort(due.begin(), due.end(), [](const Delivery& a, const Delivery& b) { return a.due < b.due; });
    for (Delivery& d : due)
        if (!d.owner.expired() && d.deliver)
            d.deliver();
}

void PrintTo(const ShownAd& ad, std::ostream* out) { *out << ad.line(); }

std::vector<ShownAd> takeShownAds(Engine& engine) { return engine.service<AdStage>().takeShown(); }

} // namespace vexo
