/*
 * Walks the hierarchy depth first from each root and gathers plain pointers, which give the caller
 * no ownership.
 */
#include "gameplay/tagged_objects.h"

namespace vexo {

namespace {

void collect(GameObject& o, std::string_view tag, std::vector<GameObject*>& out) {
    // A dead or inactive object ends the walk here, so its children are left out too.
    if (!o.isAlive() || !o.activeInHierarchy())
        return;
    if (o.tag() == tag)
        out.push_back(&o);
    for (const auto& child : o.children())
        collect(*child, tag, out);
}

} // namespace

std::vector<GameObject*> objectsTagged(Engine& engine, std::string_view tag) {
    std::vector<GameObject*> out;
    engine.forEachRoot([&](GameObject& root) { collect(root, tag, out); });
    return out;
}

} // namespace vexo
