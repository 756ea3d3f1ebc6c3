/*
 * Pushes one flag into up to three optional parts, leaving alone those that are not set.
 */
#include "platform/ui/on_off_switch.h"

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace vexo {

OnOffSwitch::OnOffSwitch() {
    field("on", [this] { return m_on; });
}

void OnOffSwitch::show(bool on) {
    m_on = on;
    if (track)
        track->sprite = on ? onSprite : offSprite;
    // With knobTravel 40, on puts the knob at x 40 and the word at -24 (40 * 0.6); off mirrors
    // both.
    if (knob)
        knob->setAnchoredPosition({on ? knobTravel : -knobTravel, knob->anchoredPosition().y});
    if (mark) {
        mark->text = on ? kOnWord : kOffWord;
        // The word sits where the knob is not.
        if (RectTransform* rt = mark->rectTransform())
            rt->setAnchoredPosition({on ? -knobTravel * 0.6f : knobTravel * 0.6f, rt->anchoredPosition().y});
    }
}

} // namespace vexo
