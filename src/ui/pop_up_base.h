#pragma once
// What one generic popup shows. Shared between whoever asks for the popup and the bar
// showing it, which both may change it (the popup manager installs its callback).
#include <functional>
#include <memory>
#include <string>

namespace vexo {

struct PopUpBase {
    std::string name;
    std::string title;       // "" hides the title line
    std::string description; // "" hides the body line
    bool isCancelBtn = false;
    bool isOkBtn = false;
    // Above 0: the popup hides itself this long after it opens, plus 1 second.
    float screenStayTime = 0.0f;
    // Hears the name of every button pressed on the popup.
    std::function<void(const std::string&)> callback;
};

using PopUpBaseRef = std::shared_ptr<PopUpBase>;

} // namespace vexo
