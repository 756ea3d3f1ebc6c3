// The driver's `find text VALUE | type COMPONENT | name PART`: the paths of the active
// objects that match, in hierarchy order, one a line.
#include <functional>

#include "app/driver_objects.h"
#include "app/headless_driver.h"
#include "platform/ui/text.h"

namespace vexo {

namespace {

using Match = std::function<bool(const GameObject&)>;

// Visits an object before its children, which gives the hierarchy order of the output. An inactive
// object ends the walk for everything below it.
void visitActive(const GameObject& object, const std::function<void(const GameObject&)>& visit) {
    if (!object.isAlive() || !object.activeInHierarchy())
        return;
    visit(object);
    for (const auto& child : object.children())
        visitActive(*child, visit);
}

// Each test holds its own copy of the value, so it does not depend on the argument strings. An
// unknown word returns an empty function, which the caller sees as false.
Match matchFor(const std::string& by, const std::string& value) {
    if (by == "text")
        return [value](const GameObject& o) {
            // Only the one Text that getComponent returns is compared, and the whole text must be
            // equal.
            const Text* text = o.getComponent<Text>();
            return text && text->isActiveAndEnabled() && text->text == value;
        };
    if (by == "type")
        return [value](const GameObject& o) { return componentOfType(o, value) != nullptr; };
    // Any part of the name will do, with case respected: "Play" matches "PlayButton", but "play"
    // does not.
    if (by == "name")
        return [value](const GameObject& o) { return o.name().find(value) != std::string::npos; };
    return {};
}

} // namespace

void addFindCommand(HeadlessDriver& driver) {
    driver.addCommand("find", "find text VALUE | type COMPONENT | name PART",
                      [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
                          // A wrong number of words gives an empty Match too, so both mistakes end
                          // in the same usage answer.
                          const Match match = args.size() == 2 ? matchFor(args[0], args[1]) : Match();
                          if (!match)
                              return d.usage("find");
                          d.engine().forEachRoot([&](GameObject& root) {
                              visitActive(root, [&](const GameObject& o) {
                                  if (match(o))
                                      d.say(o.path());
                              });
                          });
                          // No match is no failure: the command then prints no path and answers
                          // ok.
                          d.ok();
                      });
}

} // namespace vexo
