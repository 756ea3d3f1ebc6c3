// The driver's `audit`: the layout audit over every screen, popup and panel at the three
// shapes of its tour, each in a fresh game, so the game being driven is left as it was.
#include "app/headless_driver.h"
#include "app/layout_tour.h"
#include "app/window_front_end.h"
#include "platform/sdl/front_end.h"

namespace vexo {

void addAuditCommand(HeadlessDriver& driver) {
    driver.addCommand("audit", "audit", [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
        if (!args.empty()) {
            d.usage("audit");
            return;
        }
        // A build without a window measures texts roughly; one whose window does not load
        // says so rather than audit with another measure than the window's.
        const Result<const sdl::FrontEnd*> frontEnd = windowFrontEnd();
        if (!frontEnd && frontEnd.error() != kNoWindowInThisBuild) {
            d.fail(frontEnd.error());
            return;
        }
        const TextMeasure measure = frontEnd ? (*frontEnd)->fontTextMeasure(d.engine().resources()) : roughTextSize;
        const std::vector<std::string> findings = auditEveryScreen(measure);
        for (const std::string& f : findings)
            d.say(f);
        if (findings.empty())
            d.ok();
        else
            d.fail(std::to_string(findings.size()) + " findings");
    });
}

} // namespace vexo
