/*
 * Keeps moments in the preferences as date-time text and measures the spans between them. Reading
 * one also repairs it: an entry that cannot be used is overwritten with now. Every "now" comes
 * from nowMoment, so moving the engine's clock moves all of this together.
 */
#include "retention/stored_moment.h"

#include <string>

#include "core/game_controller.h"
#include "platform/engine/engine.h"
#include "retention/custom_notification_manager.h"

namespace vexo {

Moment nowMoment(Engine& engine) { return engine.clock().now(); }

Moment readStoredMoment(Engine& engine, std::string_view key) {
    const Moment now = nowMoment(engine);
    const std::string stored = engine.prefs().getString(key);
    const std::optional<Moment> at = DateTimeCode::parse(stored);
    // A past moment is returned however old it is. With the limit at three days, one lying two
    // days ahead is kept and one lying four days ahead is replaced.
    if (at && *at <= now + kFurthestAheadKept)
        return *at;
    const auto replaced = [&](const std::string& why) {
        Debug::logWarning("vexo :: stored moment " + std::string(key) + " " + why + "; storing now in its place");
    };
    // An absent key matches neither branch and is filled without a warning, since that is simply
    // the first use.
    if (at)
        replaced("lies " + std::to_string(DateTimeCode::wholeDays(spanSince(now, *at))) + " days ahead of the clock (" +
                 DateTimeCode::localText(*at) + ")");
    else if (engine.prefs().hasKey(key))
        replaced("is not a date-time code (\"" + stored + "\")");
    storeNow(engine, key);
    return now;
}

void storeNow(Engine& engine, std::string_view key) { engine.prefs().setString(key, DateTimeCode::text(nowMoment(engine))); }

TimeSpan spanSince(Moment then, Moment now) {
    TimeSpan::rep span = 0;
    // The builtin returns true when the difference does not fit. The order of the two moments then
    // tells which limit to return: a far past `then` gives the maximum.
    if (__builtin_sub_overflow(now.time_since_epoch().count(), then.time_since_epoch().count(), &span))
        return now > then ? TimeSpan::max() : TimeSpan::min();
    return TimeSpan(span);
}

TimeSpan loggedDifference(Engine& engine, Moment oldDate) {
    const TimeSpan difference = spanSince(oldDate, nowMoment(engine));
    Debug::log("oldDate: " + DateTimeCode::localText(oldDate));
    Debug::log("Difference: " + std::to_string(DateTimeCode::secondsPart(difference)));
    return difference;
}

void scheduleDailyReminder(Engine& engine, int id, const char* title, const char* text) {
    if (CustomNotificationManager* notifications = GameController::Instance(engine).customNotificationManager.get())
        notifications->setNotificationWithId(id, CustomNotificationManager::kDailyDelay, title, text, false);
}

} // namespace vexo
