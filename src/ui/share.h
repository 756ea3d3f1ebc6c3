#pragma once
// A share button's component: sends the game's name and its store link to the share sheet.
// Off Android the share plugin is not loaded and sharing does nothing.
#include <string>

#include "platform/engine/engine.h"

namespace vexo {

class Share : public Component {
public:
    std::string title;
    std::string content;

    Share();
    void start() override;

    // Bound to the share button.
    void CallToShare();
    static void CallShare(Engine& engine, const std::string& handline, const std::string& subject,
                          const std::string& text);

private:
    void setTexts();
};

} // namespace vexo
