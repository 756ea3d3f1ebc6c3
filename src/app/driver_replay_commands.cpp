// The commands a recorded window session starts with: `deleteall` empties the store, and
// `restart SEED [SCENE]` is a fresh launch of the game on the stored values as they are
// then (whatever the ending run writes on its way out), every random draw from SEED.
#include <charconv>

#include "app/headless_driver.h"

namespace vexo {

void addReplayCommands(HeadlessDriver& driver) {
    driver.addCommand("deleteall", "deleteall", [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
        if (!args.empty())
            return d.usage("deleteall");
        d.engine().prefs().deleteAll();
        if (const Status stored = d.engine().prefs().save(); !stored)
            return d.fail("not stored: " + stored.error());
        d.ok();
    });
    driver.addCommand("restart", "restart SEED [SCENE]", [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
        if (args.empty() || args.size() > 2)
            return d.usage("restart");
        uint64_t seed = 0;
        const std::string& text = args[0];
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
        if (ec != std::errc() || end != text.data() + text.size())
            return d.usage("restart");
        const std::string scene = args.size() == 2 ? args[1] : std::string();
        if (!scene.empty() && !d.engine().hasScene(scene))
            return d.fail("no scene named " + scene);
        if (!d.canRelaunch())
            return d.fail("this driver cannot launch the game again");
        d.relaunch(seed, scene);
        d.ok();
    });
}

} // namespace vexo
