// The driver's `until CONDITION [SECONDS]`: steps one frame at a time until the condition
// holds, so a script waits exactly as long as the game takes and not a frame more.
#include <cmath>
#include <functional>
#include <span>

#include "app/driver_args.h"
#include "app/driver_objects.h"
#include "app/headless_driver.h"
#include "platform/ui/text.h"
#include "ui/ui_screens_handler.h"

namespace vexo {

namespace {

constexpr double kDefaultLimit = 60.0;

using Words = std::span<const std::string>;
using Check = std::function<bool()>;

// A look-up done again only when the hierarchy has changed since the last one, so that a
// condition checked after every frame costs a read, not a search of the scenes.
template <class T>
struct Cached {
    std::optional<uint64_t> version;
    std::optional<T> value; // empty until the first look-up
    template <class Find>
    const T& get(const Engine& engine, Find&& find) {
        if (version != engine.hierarchyVersion()) {
            value.emplace(find());
            version = engine.hierarchyVersion();
        }
        return *value;
    }
};

struct Condition {
    Check holds;
    size_t words = 0; // 0: not a condition
};

// Reads one condition from the front of `w`. Values are single words; a value with blanks
// is "double quoted".
Condition parseCondition(Engine& engine, Words w) {
    if (w.empty())
        return {};
    const std::string& kind = w[0];
    if (kind == "not") {
        Condition inner = parseCondition(engine, w.subspan(1));
        if (!inner.words)
            return {};
        return {[holds = std::move(inner.holds)] { return !holds(); }, inner.words + 1};
    }
    if (w.size() < 2)
        return {};
    const std::string& name = w[1];
    if (kind == "active")
        return {[&engine, name, found = Cached<bool>()]() mutable {
                    return found.get(engine, [&] { return engine.find(name) != nullptr; });
                },
                2};
    if (kind == "scene")
        return {[&engine, name] { return engine.activeScene().name() == name; }, 2};
    if (kind == "screen") {
        const auto id = name == "none" ? std::optional<long long>(-1) : parseWholeNumber(name);
        if (!id)
            return {};
        return {[&engine, id = *id, handler = Cached<Ref<UIScreensHandler>>()]() mutable {
                    const Ref<UIScreensHandler>& h =
                        handler.get(engine, [&] { return Ref(engine.findObjectOfType<UIScreensHandler>()); });
                    return h ? toInt(h->screenId) == id : id == -1;
                },
                2};
    }
    if (kind == "text" && w.size() >= 4 && w[2] == "=")
        return {[&engine, name, value = w[3], text = Cached<Ref<Text>>()]() mutable {
                    const Ref<Text>& t = text.get(engine, [&] {
                        const std::vector<Text*> texts = activeNamed<Text>(engine, name);
                        return texts.empty() ? Ref<Text>() : Ref<Text>(texts.front());
                    });
                    return t && t->text == value;
                },
                4};
    if (kind == "field" && w.size() >= 7 && w[4] == "=") {
        auto expected = parseFieldValue(w[5], w[6]);
        if (!expected)
            return {};
        return {[&engine, path = w[1], type = w[2], field = w[3], expected = std::move(*expected),
                 place = Cached<Result<FieldPlace>>()]() mutable {
                    const Result<FieldPlace>& p =
                        place.get(engine, [&] { return findDriverField(engine, path, type, field); });
                    if (!p)
                        return false;
                    const FieldReading value = readField(*p);
                    return value && *value && **value == expected;
                },
                7};
    }
    return {};
}

std::string quoted(Words words) {
    std::string out;
    for (const std::string& w : words) {
        const bool blank = w.empty() || w.find_first_of(" \t") != std::string::npos;
        out += (out.empty() ? "" : " ") + (blank ? "\"" + w + "\"" : w);
    }
    return out;
}

void untilCommand(HeadlessDriver& d, const HeadlessDriver::Args& args) {
    const Condition condition = parseCondition(d.engine(), args);
    if (!condition.words || args.size() > condition.words + 1)
        return d.usage("until");
    double limit = kDefaultLimit;
    if (args.size() == condition.words + 1) {
        const auto seconds = parseDecimal(args.back());
        if (!seconds || !isDriverDuration(*seconds, d.frameTime()))
            return d.usage("until");
        limit = *seconds;
    }
    // Counted in frames, not on the scaled clock, so a paused game still times out.
    const long long maxFrames = static_cast<long long>(std::ceil(limit / d.frameTime() - kTimeSlack));
    const std::string subject = "until " + quoted(Words(args).first(condition.words));
    for (long long frames = 0;; ++frames) {
        if (condition.holds())
            return d.say(subject + " after " + std::to_string(frames) + " frames");
        if (frames >= maxFrames)
            return d.fail("timed out after " + formatFloat(static_cast<float>(limit)) + " s");
        if (d.quitRequested())
            return d.fail("the game quit after " + std::to_string(frames) + " frames");
        d.engine().step(d.frameTime());
    }
}

} // namespace

void addUntilCommand(HeadlessDriver& driver) {
    driver.addCommand("until",
                      "until [not] active NAME | scene NAME | screen ID | text NAME = VALUE | "
                      "field PATH COMPONENT NAME = KIND VALUE [SECONDS]",
                      untilCommand);
}

} // namespace vexo
