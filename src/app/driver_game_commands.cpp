// Driver commands that reach into the game's widgets, input and services.
#include "app/driver_args.h"
#include "app/driver_objects.h"
#include "app/headless_driver.h"
#include "platform/audio/audio.h"
#include "platform/audio/recorder_backend.h"
#include "platform/input/input.h"
#include "platform/input/key_code.h"
#include "platform/net/web_requests.h"
#include "platform/net/web_service.h"
#include "platform/services/ad_stage.h"
#include "platform/services/ad_switches.h"
#include "platform/services/local_notifications.h"
#include "platform/ui/button.h"
#include "platform/ui/screen_shape.h"
#include "platform/ui/text.h"
#include "ui/ui_screens_handler.h"

namespace vexo {

namespace {

// NAME is matched against the end of each object's path, so when two active buttons share a name a
// longer path suffix can pick out one of them. Nothing is clicked unless exactly one button
// matches and it is interactable.
void click(HeadlessDriver& d, const HeadlessDriver::Args& args) {
    if (args.size() != 1)
        return d.usage("click");
    const std::string& name = args[0];
    const std::vector<Button*> buttons = activeNamed<Button>(d.engine(), name);
    if (buttons.empty())
        return d.fail("no active button " + name);
    if (buttons.size() > 1) {
        std::string paths;
        for (Button* b : buttons)
            paths += (paths.empty() ? "" : ", ") + b->gameObject().path();
        // The answer lists the full path of each match, which gives the script's writer the longer
        // suffix to use instead.
        return d.fail(name + " is ambiguous: " + paths);
    }
    // Checked before the input service is involved, so a script gets an error here rather than an
    // ok for a click on a disabled button.
    if (!buttons.front()->interactable)
        return d.fail(name + " is not interactable");
    d.engine().service<Input>().click(*buttons.front());
    d.ok();
}

// No frame runs inside this command; both events are handed over together. To hold a key across
// several frames a script uses keydown and keyup.
void key(HeadlessDriver& d, const HeadlessDriver::Args& args) {
    if (args.size() != 1)
        return d.usage("key");
    const auto code = keyCodeFromName(args[0]);
    if (!code)
        return d.fail("unknown key " + args[0]);
    Input& input = d.engine().service<Input>();
    // Down in the next frame's input phase, up in the one after.
    input.pressKey(*code);
    input.releaseKey(*code);
    d.ok();
}

// Canvas units to the pixels the input service expects.
Vec2 canvasToScreen(Input& input, Vec2 canvas) { return ScreenShape::canvasToScreen(canvas, input.screenSize()); }

void touch(HeadlessDriver& d, const HeadlessDriver::Args& args) {
    // The count is tested before either argument is indexed, so a short argument list never reads
    // past its end. A wrong count and a word that is no number both leave an empty optional and
    // end in the same usage answer.
    auto x = args.size() == 2 ? parseDecimal(args[0]) : std::nullopt;
    auto y = args.size() == 2 ? parseDecimal(args[1]) : std::nullopt;
    if (!x || !y)
        return d.usage("touch");
    Input& input = d.engine().service<Input>();
    const Vec2 at = canvasToScreen(input, {static_cast<float>(*x), static_cast<float>(*y)});
    input.touchBegan(0, at);
    // The finger lifts at the point where it went down, with no move between.
    input.touchEnded(0, at);
    d.ok();
}

// DX and DY are an offset from the middle of the canvas, not a position. On a canvas of 800 by 600
// units, `drag 100 0` goes from (400, 300) to (500, 300).
void drag(HeadlessDriver& d, const HeadlessDriver::Args& args) {
    auto dx = args.size() == 2 ? parseDecimal(args[0]) : std::nullopt;
    auto dy = args.size() == 2 ? parseDecimal(args[1]) : std::nullopt;
    if (!dx || !dy)
        return d.usage("drag");
    Input& input = d.engine().service<Input>();
    const Vec2 centre = ScreenShape::canvasSizeFor(input.screenSize()) * 0.5f;
    const Vec2 from = canvasToScreen(input, centre);
    // The offset is added while both values are still canvas units, and only the sum is converted.
    // Adding it after the conversion would make the drag's length depend on the screen's pixel
    // size.
    const Vec2 to = canvasToScreen(input, centre + Vec2{static_cast<float>(*dx), static_cast<float>(*dy)});
    input.touchBegan(0, from);
    // There is a single move straight to the end point, handed over with the press and the lift
    // before a frame runs. `swipe` is the command that spreads the movement over frames.
    input.touchMoved(0, to);
    input.touchEnded(0, to);
    d.ok();
}

void text(HeadlessDriver& d, const HeadlessDriver::Args& args) {
    if (args.size() != 1)
        return d.usage("text");
    // Unlike click, several matches are no error here: the first one found is printed, so a script
    // that needs a certain text should give a suffix that only its path ends with.
    const std::vector<Text*> texts = activeNamed<Text>(d.engine(), args[0]);
    if (texts.empty())
        return d.fail("no active text " + args[0]);
    d.say("text " + args[0] + " = " + texts.front()->text);
}

void screen(HeadlessDriver& d, const HeadlessDriver::Args&) {
    UIScreensHandler* handler = d.engine().findObjectOfType<UIScreensHandler>();
    // The number is the same toInt value that the condition `until screen ID` compares with, so
    // what is printed here can be used there.
    d.say(handler ? "screen " + std::to_string(toInt(handler->screenId)) : std::string("screen none"));
}

void ads(HeadlessDriver& d, const HeadlessDriver::Args& args) {
    // Only the single word `shown` asks for the list. With two words the first is taken as a
    // switch name, even if it is `shown`.
    if (args.size() == 1 && args[0] == "shown") {
        for (const ShownAd& ad : takeShownAds(d.engine()))
            d.say(ad.line());
        return d.ok();
    }
    if (args.size() != 2)
        return d.usage("ads");
    if (!setAdSwitch(d.engine(), args[0], args[1]))
        return d.fail("cannot set ad switch " + args[0] + " to " + args[1]);
    d.ok();
}

void net(HeadlessDriver& d, const HeadlessDriver::Args& args) {
    if (args.empty()) {
        for (const std::string& url : webRequests(d.engine()).inFlight())
            d.say("request " + url);
        return d.ok();
    }
    if (args.size() != 1 || (args[0] != "online" && args[0] != "offline"))
        return d.usage("net");
    // The check above leaves only the two words, so anything that is not `offline` means online
    // here.
    webRequests(d.engine()).setOffline(args[0] == "offline");
    d.ok();
}

void sounds(HeadlessDriver& d, const HeadlessDriver::Args&) {
    // Without a recorder the command prints no sounds and still answers ok, so silence alone does
    // not tell a script that nothing was played.
    if (RecorderBackend* recorder = d.engine().service<Audio>().recorder())
        for (const PlayRecord& play : recorder->takeNewPlays())
            d.say("sound: " + play.clip + " " + formatFloat(play.volume));
    d.ok();
}

void notifications(HeadlessDriver& d, const HeadlessDriver::Args&) {
    // Read once before the loop, so that all the remaining times in one answer are measured from
    // the same moment.
    const auto now = d.engine().clock().now();
    for (const LocalNotification& n : d.engine().service<LocalNotifications>().pending()) {
        // Rounded up, so 1.2 seconds left prints as 2 and 0 appears only once the moment has come.
        // One that is 3.5 seconds overdue gives -3 here and is printed as 0.
        const auto in = std::chrono::ceil<std::chrono::seconds>(n.due - now).count();
        d.say("notification " + std::to_string(n.id) + " in " + std::to_string(std::max<long long>(in, 0)) + " \"" +
              n.title + "\" \"" + n.text + "\" repeat " + std::to_string(n.repeat.count()));
    }
    d.ok();
}

} // namespace

// The first argument is the same word the handlers pass to usage, so the two must be changed
// together. The handlers of screen, sounds and notifications ignore their arguments.
void addGameCommands(HeadlessDriver& driver) {
    driver.addCommand("click", "click NAME", click);
    driver.addCommand("key", "key NAME", key);
    driver.addCommand("touch", "touch X Y", touch);
    driver.addCommand("drag", "drag DX DY", drag);
    driver.addCommand("text", "text NAME", text);
    driver.addCommand("screen", "screen", screen);
    driver.addCommand("ads", "ads SWITCH VALUE | ads shown", ads);
    driver.addCommand("net", "net [online|offline]", net);
    driver.addCommand("sounds", "sounds", sounds);
    driver.addCommand("notifications", "notifications", notifications);
}

} // namespace vexo
