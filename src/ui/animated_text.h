#pragma once
// The floating notice ("Video Not Available!!!"): each time it is shown it rises by 80
// units over 0.8 s and then removes its object.
#include <string>

#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace vexo {

class AnimatedText : public Component {
public:
    AnimatedText();
    Ref<Text> desc;

    void awake() override;
    void onEnable() override;

    void setText(const std::string& s);
    void DisableNow();
};

} // namespace vexo
