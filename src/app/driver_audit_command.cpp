// The driver's `audit`: the layout audit over every screen, popup and panel at the three
// shapes of its tour, each in a fresh game, so the game being driven is left as it was.
#include "app/headless_driver.h"
#include "app/layout_tour.h"

#if VEXO_HAS_WINDOW
#include "platform/sdl/text_measure.h"
#endif

namespace vexo {

void addAuditCommand(HeadlessDriver& driver) {
    driver.addCommand("audit", "audit", [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
        if (!args.empty()) {
            d.usage("audit");
            return;
        }
#if VEXO_HAS_WINDOW
        const TextMeasure measure = sdl::fontTextMeasure(d.engine().resources());
#else
        const TextMeasure measure = roughTextSize;
#endif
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
