#pragma once
// A choice among text options.
#include <string>
#include <vector>

#include "platform/base/signal.h"
#include "platform/ui/selectable.h"
#include "platform/ui/notify.h"

namespace vexo {

class Dropdown : public Selectable {
public:
    Dropdown() {
        field("options", options);
        field("value", [this] { return value(); }, [this](int32_t index) { setValue(index); });
    }
    std::vector<std::string> options;
    Signal<int> onValueChanged;

    int value() const { return m_value; }
    // Clamped to the options (0 when there are none). Listeners hear only of a real change.
    void setValue(int index, Notify notify = Notify::Yes);
    // The chosen option's text; "" when the options do not hold the index.
    std::string captionText() const;

private:
    int m_value = 0;
};

} // namespace vexo
