#pragma once
// Types the text of the label on its object one character at a time, each time the
// object is shown: after `delay` seconds it takes the label's text as the story, clears
// the label and adds a character every 0.05 s, with the typewriter tick when asked for.
// Hidden in the middle it leaves the partial text, unless `shouldStoreLocal` puts the
// whole story back.
#include <string>

#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace vexo {

class typewriter : public Component {
public:
    typewriter();
    Ref<Text> txt;
    std::string story;
    float delay = 0.3f;
    bool shouldStoreLocal = false;
    bool playSound = true;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    Routine PlayText();
    bool m_storyTaken = false; // in this showing
};

} // namespace vexo
