// Driver commands that hold input across frames: keys down until released.
#include "app/headless_driver.h"
#include "platform/input/input.h"
#include "platform/input/key_code.h"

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

} // namespace

void addInputCommands(HeadlessDriver& driver) {
    for (const char* name : {"keydown", "hold"})
        driver.addCommand(name, std::string(name) + " KEY", keyCommand(name, &Input::pressKey));
    for (const char* name : {"keyup", "release"})
        driver.addCommand(name, std::string(name) + " KEY", keyCommand(name, &Input::releaseKey));
}

} // namespace vexo
