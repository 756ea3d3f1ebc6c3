#pragma once
// How an on/off setting shows itself: a track that takes the colour of its state, a knob
// at the track's right end when on and its left end when off, and the word ON or OFF on
// the side the knob has left. It shows what it is told; what a tap does is its owner's.
#include <string>

#include "platform/engine/component.h"

namespace vexo {

class Image;
class RectTransform;
class Text;

class OnOffSwitch : public Component {
public:
    static constexpr const char* kOnWord = "ON";
    static constexpr const char* kOffWord = "OFF";

    OnOffSwitch();

    Ref<Image> track;
    Ref<RectTransform> knob; // anchored at the track's middle
    Ref<Text> mark;
    std::string onSprite;
    std::string offSprite;
    // From the track's middle to the knob's, either way.
    float knobTravel = 0.0f;

    bool isOn() const { return m_on; }
    void show(bool on);

private:
    bool m_on = false;
};

} // namespace vexo
