#pragma once
// The rows of a list screen: made from the row template through the list layout (any
// earlier rows removed), collected in creation order, and their claim buttons numbered so
// each has a name of its own ("ClaimPressed1", ...).
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "ui/scrollable_ui.h"

namespace vexo {

template <class Row>
std::vector<Ref<Row>> buildRows(ScrollableUi& scroller, int count, const std::string& rowTemplate,
                                const std::string& logLine) {
    std::vector<GameObject*> old;
    for (const auto& child : scroller.gameObject().children())
        old.push_back(child.get());
    for (GameObject* child : old)
        scroller.engine().destroy(*child);
    scroller.VerticalScrollar(count, rowTemplate);
    std::vector<Ref<Row>> rows;
    for (const auto& child : scroller.gameObject().children())
        if (child->isAlive())
            if (Row* row = child->template getComponent<Row>())
                rows.emplace_back(*row);
    Debug::log(logLine + std::to_string(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->claimButton)
            rows[i]->claimButton->gameObject().setName("ClaimPressed" + std::to_string(i + 1));
    return rows;
}

} // namespace vexo
