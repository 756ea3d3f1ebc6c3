// Driver commands for input that lasts: keys held until released, swipes over time,
// touches of two fingers, a bot that plays. Positions are canvas units.
#include <algorithm>
#include <cmath>

#include "app/driver_args.h"
#include "app/headless_driver.h"
#include "platform/combat/input_manager.h"
#include "platform/input/input.h"
#include "platform/input/key_code.h"
#include "platform/ui/screen_shape.h"

namespace vexo {

namespace {

// Down from the next frame's input phase until a matching up; a second down of a held
// key and an up of a key that is not held change nothing.
HeadlessDriver::Handler keyCommand(std::string command, void (Input::*feed)(KeyCode)) {
    return [command = std::move(command), feed](HeadlessDriver& d, const HeadlessDriver::Args& args) {
        if (args.size() != 1)
            return d.usage(command);
        const auto code = keyCodeFromName(args[0]);
        if (!code)
            return d.fail("unknown key " + args[0]);
        (d.engine().service<Input>().*feed)(*code);
        d.ok();
    };
}

// The first `count` pairs of `args` as screen points, or nothing when one is no number.
std::optional<std::vector<Vec2>> screenPoints(Input& input, const HeadlessDriver::Args& args, size_t count) {
    if (args.size() < count * 2)
        return std::nullopt;
    std::vector<Vec2> points;
    for (size_t i = 0; i < count; ++i) {
        const auto x = parseDecimal(args[2 * i]);
        const auto y = parseDecimal(args[2 * i + 1]);
        if (!x || !y)
            return std::nullopt;
        points.push_back(ScreenShape::canvasToScreen({static_cast<float>(*x), static_cast<float>(*y)}, input.screenSize()));
    }
    return points;
}

// One finger down at the start, moved in a straight line once per frame for SECONDS,
// lifted at the end; the frames run here, so the swipe is over when it answers.
void swipe(HeadlessDriver& d, const HeadlessDriver::Args& args) {
    Input& input = d.engine().service<Input>();
    const auto points = args.size() == 5 ? screenPoints(input, args, 2) : std::nullopt;
    const auto seconds = args.size() == 5 ? parseDecimal(args[4]) : std::nullopt;
    if (!points || !seconds || !isDriverDuration(*seconds, d.frameTime()))
        return d.usage("swipe");
    const Vec2 from = (*points)[0];
    const Vec2 to = (*points)[1];
    const long long moves = std::max(1LL, std::llround(*seconds / d.frameTime()));
    input.touchBegan(0, from);
    d.runFrames(1);
    for (long long i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        input.touchMoved(0, from + (to - from) * t);
        d.runFrames(1);
    }
    input.touchEnded(0, to);
    d.runFrames(1);
    d.ok();
}

// Two fingers down in the next frame and up in the one after, like `touch` with two.
void touch2(HeadlessDriver& d, const HeadlessDriver::Args& args) {
    Input& input = d.engine().service<Input>();
    const auto points = args.size() == 4 ? screenPoints(input, args, 2) : std::nullopt;
    if (!points)
        return d.usage("touch2");
    for (int finger : {0, 1})
        input.touchBegan(finger, (*points)[static_cast<size_t>(finger)]);
    for (int finger : {0, 1})
        input.touchEnded(finger, (*points)[static_cast<size_t>(finger)]);
    d.ok();
}

// One raw pointer event, as a recorded session replays them: `mouse down|move|up X Y`
// and `finger N down|move|up X Y`. Seen in the next frame's input phase, like a window's.
void pointerEvent(HeadlessDriver& d, const std::string& command, const HeadlessDriver::Args& args, int finger) {
    Input& input = d.engine().service<Input>();
    const size_t phase = finger < 0 ? 0 : 1;
    const auto at = args.size() == phase + 3 ? screenPoints(input, {args.begin() + phase + 1, args.end()}, 1)
                                             : std::nullopt;
    if (!at)
        return d.usage(command);
    const Vec2 p = at->front();
    const std::string& what = args[phase];
    if (what == "down")
        finger < 0 ? input.pointerDown(p) : input.touchBegan(finger, p);
    else if (what == "move")
        finger < 0 ? input.pointerMove(p) : input.touchMoved(finger, p);
    else if (what == "up")
        finger < 0 ? input.pointerUp(p) : input.touchEnded(finger, p);
    else
        return d.usage(command);
    d.ok();
}

// `bot` says which bot plays; `bot POLICY [SEED]` starts one, `bot off` stops it.
void bot(HeadlessDriver& d, const HeadlessDriver::Args& args) {
    Engine& e = d.engine();
    if (args.empty()) {
        const PlayerBot* playing = InputManager::bot(e);
        return d.say("bot " + std::string(playing ? botPolicyName(playing->policy()) : "off"));
    }
    if (args[0] == "off") {
        if (args.size() != 1)
            return d.usage("bot");
        InputManager::setBot(e, std::nullopt, 0);
        return d.ok();
    }
    const std::optional<BotPolicy> policy = botPolicyFromName(args[0]);
    if (!policy)
        return d.fail("no bot policy " + args[0] + "; the policies are " + std::string(botPolicyNames()));
    const std::optional<long long> seed = args.size() == 2 ? parseWholeNumber(args[1]) : 1;
    if (args.size() > 2 || !seed || *seed < 0)
        return d.usage("bot");
    InputManager::setBot(e, policy, static_cast<uint64_t>(*seed));
    d.ok();
}

} // namespace

void addInputCommands(HeadlessDriver& driver) {
    for (const char* name : {"keydown", "hold"})
        driver.addCommand(name, std::string(name) + " KEY", keyCommand(name, &Input::pressKey));
    for (const char* name : {"keyup", "release"})
        driver.addCommand(name, std::string(name) + " KEY", keyCommand(name, &Input::releaseKey));
    driver.addCommand("bot", "bot [POLICY [SEED] | off]", bot);
    driver.addCommand("swipe", "swipe X1 Y1 X2 Y2 SECONDS", swipe);
    driver.addCommand("touch2", "touch2 X1 Y1 X2 Y2", touch2);
    driver.addCommand("mouse", "mouse down|move|up X Y",
                      [](HeadlessDriver& d, const HeadlessDriver::Args& args) { pointerEvent(d, "mouse", args, -1); });
    driver.addCommand("finger", "finger N down|move|up X Y", [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
        const auto n = args.empty() ? std::nullopt : parseWholeNumber(args[0]);
        if (!n || *n < 0 || *n > 9)
            return d.usage("finger");
        pointerEvent(d, "finger", args, static_cast<int>(*n));
    });
}

} // namespace vexo
