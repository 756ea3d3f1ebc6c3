/*
 * Holds the chosen index and announces its changes.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

namespace vexo {

void Dropdown::setValue(int index, Notify notify) {
    // Without options last is 0, keeping clamp's bounds ordered.
    const int last = std::max(0, static_cast<int>(options.size()) - 1);
    index = std::clamp(index, 0, last);
    if (index == m_value)
        return;
    m_value = index;
    if (notify == Notify::Yes)
        onValueChanged.emit(m_value);
}

std::string Dropdown::captionText() const {
    // The public options may have shrunk since the clamp.
    if (m_value < 0 || m_value >= static_cast<int>(options.size()))
        return "";
    return options[static_cast<size_t>(m_value)];
}

} // namespace vexo
