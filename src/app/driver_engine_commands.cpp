// Driver commands that need only the engine: frames, scenes, objects, stored values, clocks, logs.
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/driver_args.h"
#include "app/headless_driver.h"
#include "platform/prefs/prefs.h"

namespace vexo {

namespace {

// Prints one line per object, two blanks deeper for each level: at depth 2 a line starts with four
// blanks, as in "    Panel [Image, Button]". An inactive object ends its branch, so its children
// are not printed either.
void printTree(HeadlessDriver& d, const GameObject& object, int depth) {
    if (!object.isAlive() || !object.activeInHierarchy())
        return;
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += object.name() + " [";
    bool first = true;
    for (const auto& c : object.components()) {
        // The transform is left out of the list so that it does not repeat on every line.
        if (!c->isAlive() || c.get() == &object.transform())
            continue;
        line += (first ? "" : ", ") + c->typeName();
        first = false;
    }
    line += "]";
    d.say(line);
    for (const auto& child : object.children())
        printTree(d, *child, depth + 1);
}

void frames(HeadlessDriver& d, const HeadlessDriver::Args& args) {
    auto n = args.size() == 1 ? parseWholeNumber(args[0]) : std::nullopt;
    // Zero is accepted and runs nothing. The upper bound keeps a mistyped count from running on
    // and on.
    if (!n || *n < 0 || *n > kMaxDriverFrames)
        return d.usage("frames");
    d.runFrames(*n);
    d.ok();
}

void wait(HeadlessDriver& d, const HeadlessDriver::Args& args) {
    auto s = args.size() == 1 ? parseDecimal(args[0]) : std::nullopt;
    // The bound depends on the frame time: 86400 s at 0.02 s a frame is 4.32 million frames and
    // passes, while at 0.005 s it is 17.28 million, above the 10 million allowed, and is refused.
    if (!s || !isDriverDuration(*s, d.frameTime()))
        return d.usage("wait");
    // Whole frames until the unscaled clock has moved on by S seconds.
    const double target = d.engine().time().unscaledTime + *s - kTimeSlack;
    // Runs one frame at a time so that a quit requested during a frame ends the wait early. The
    // unscaled clock is used so that a game slowed or stopped by its time scale cannot stretch the
    // wait.
    while (d.engine().time().unscaledTime < target && !d.quitRequested())
        d.runFrames(1);
    d.ok();
}

// An absent key is an ordinary answer here, not a failure. The kind is looked up first because
// each kind has its own getter, and it is printed so that an int 1 and a string "1" can be told
// apart.
void get(HeadlessDriver& d, const HeadlessDriver::Args& args) {
    if (args.size() != 1)
        return d.usage("get");
    Prefs& prefs = d.engine().prefs();
    const std::string& key = args[0];
    const auto kind = prefs.kindOf(key);
    if (!kind)
        return d.say(key + " absent");
    switch (*kind) {
    case PrefKind::Int: return d.say(key + " = int " + std::to_string(prefs.getInt(key)));
    case PrefKind::Float: return d.say(key + " = float " + formatFloat(prefs.getFloat(key)));
    case PrefKind::String: return d.say(key + " = string " + prefs.getString(key));
    }
}

// `ok` only once the store has the change; a write outside a frame commits at once.
void answerStored(HeadlessDriver& d, const std::string& key) {
    // Shared by set and delete. A pending key means that the change has not reached the store, and
    // the answer then carries the error of the last save.
    Prefs& prefs = d.engine().prefs();
    // A store kept in memory stores nothing, not even a deletion that changed nothing here.
    if (prefs.isPending(key) || prefs.isKeptInMemory())
        return d.fail("not stored: " + prefs.lastSave().error());
    d.ok();
}

void set(HeadlessDriver& d, const HeadlessDriver::Args& args) {
    // Only the minimum is checked because a string value may hold blanks and so span many words.
    if (args.size() < 3)
        return d.usage("set");
    Prefs& prefs = d.engine().prefs();
    const std::string& key = args[0];
    const std::string& type = args[1];
    // A string value is the rest of the line as written, blanks and all; a number is that
    // rest without the blanks around it.
    std::string value(d.lineAfterWord(2));
    if (type != "string") {
        // For "  42 " the first non-blank is at 2 and the last at 3, so two characters are kept:
        // "42". A value of blanks alone becomes empty, since there is no first position to cut
        // from.
        const size_t first = value.find_first_not_of(" \t");
        value = first == std::string::npos ? std::string() : value.substr(first, value.find_last_not_of(" \t") + 1 - first);
    }
    if (type == "int") {
        // Parsed in a wider type so that a number outside 32 bits is refused rather than wrapped:
        // -2147483648 is stored, 2147483648 fails.
        auto v = parseWholeNumber(value);
        if (!v || *v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max())
            return d.fail("not a 32-bit int: " + value);
        prefs.setInt(key, static_cast<int32_t>(*v));
    } else if (type == "float") {
        // Read as a double and then narrowed, so a number such as 1e39, fine as a double but
        // beyond the largest float, is refused instead of becoming infinity.
        const auto v = parseDecimal(value);
        const std::optional<float> f = v ? floatFromDecimal(*v) : std::nullopt;
        if (!f)
            return d.fail("not a float: " + value);
        prefs.setFloat(key, *f);
    } else if (type == "string") {
        prefs.setString(key, value);
    } else {
        return d.usage("set");
    }
    answerStored(d, key);
}

// Registered as "delete", which C++ reserves as a keyword; usage therefore gets the command's word
// and not this function's name.
void remove(HeadlessDriver& d, const HeadlessDriver::Args& args) {
    if (args.size() != 1)
        return d.usage("delete");
    d.engine().prefs().deleteKey(args[0]);
    answerStored(d, args[0]);
}

void clock(HeadlessDriver& d, const HeadlessDriver::Args& args) {
    // The sign is required because the command moves the clock by an amount and does not set it:
    // "+60" goes a minute ahead, while "60" gets the usage line.
    auto s = args.size() == 1 && (args[0].starts_with('+') || args[0].starts_with('-')) ? parseDecimal(args[0])
                                                                                         : std::nullopt;
    if (!s)
        return d.usage("clock");
    // Checked as a number first: the cast of a huge one to the clock's ticks would overflow.
    const double limit = std::chrono::duration<double>(WallClock::kMaxOffset).count();
    // Twice the limit is the longest move that can be valid, from one end of the allowed range to
    // the other. Clamping to it keeps the cast within range, even for 1e300.
    const auto by = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(std::clamp(*s, -2 * limit, 2 * limit)));
    // The number as typed is tested first: a clamped one is refused here, before advance could
    // move the clock by the shortened amount.
    if (std::abs(*s) > 2 * limit || !d.engine().clock().advance(by))
        return d.fail("the clock stays within " + std::to_string(WallClock::kMaxOffsetYears) +
                      " years of the real time; it is " + std::to_string(d.engine().clock().offset().count()) +
                      " s off now");
    d.ok();
}

} // namespace

// Registers each command under its word, with its usage line and its handler. The word must match
// the one the handler passes to usage.
void addEngineCommands(HeadlessDriver& driver) {
    driver.addCommand("frames", "frames N", frames);
    driver.addCommand("wait", "wait SECONDS", wait);
    driver.addCommand("scene", "scene", [](HeadlessDriver& d, const HeadlessDriver::Args&) {
        d.say("scene " + d.engine().activeScene().name());
    });
    driver.addCommand("active", "active NAME", [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
        if (args.size() != 1)
            return d.usage("active");
        // An object that exists but is inactive also gives "false", as find looks for active ones.
        d.say("active " + args[0] + " = " + (d.engine().find(args[0]) ? "true" : "false"));
    });
    driver.addCommand("get", "get KEY", get);
    driver.addCommand("set", "set KEY int|float|string VALUE", set);
    driver.addCommand("delete", "delete KEY", remove);
    driver.addCommand("clock", "clock +SECONDS|-SECONDS", clock);
    driver.addCommand("timescale", "timescale", [](HeadlessDriver& d, const HeadlessDriver::Args&) {
        d.say("timescale " + formatFloat(d.engine().time().timeScale));
    });
    driver.addCommand("log", "log", [](HeadlessDriver& d, const HeadlessDriver::Args&) {
        for (const std::string& line : d.engine().log().takeLines())
            d.say("log: " + line);
        d.ok();
    });
    driver.addCommand("urls", "urls", [](HeadlessDriver& d, const HeadlessDriver::Args&) {
        // Remembers how many opened links have been reported, so each call prints only the new
        // ones. If the first call printed three and five are open now, the next prints the last
        // two. The count lives in the driver's state, since a local would start again at zero.
        struct Seen {
            size_t count = 0;
        };
        Seen& seen = d.state<Seen>();
        const auto& urls = d.engine().app().openedUrls();
        for (; seen.count < urls.size(); ++seen.count)
            d.say("url: " + urls[seen.count]);
        d.ok();
    });
    // With a name, that object is printed as the top at depth 0, however deep it sits in the
    // scene; without one, every root is printed.
    driver.addCommand("tree", "tree [NAME]", [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
        if (args.size() > 1)
            return d.usage("tree");
        if (args.size() == 1) {
            GameObject* top = d.engine().find(args[0]);
            if (!top)
                return d.fail("no active object " + args[0]);
            printTree(d, *top, 0);
        } else {
            d.engine().forEachRoot([&](GameObject& root) { printTree(d, root, 0); });
        }
        d.ok();
    });
    // Only leaves a request: loops such as the one in wait check it between frames and stop.
    driver.addCommand("quit", "quit", [](HeadlessDriver& d, const HeadlessDriver::Args&) { d.requestQuit(); });
}

} // namespace vexo
