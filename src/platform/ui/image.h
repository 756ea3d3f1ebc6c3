#pragma once
// A sprite, optionally filled only in part (bars, timers).
#include <string>

#include "platform/ui/graphic.h"

namespace vexo {

class Image : public Graphic {
public:
    Image() {
        field("sprite", sprite);
        field("fillAmount", [this] { return fillAmount(); }, [this](float amount) { setFillAmount(amount); });
    }
    explicit Image(std::string spriteId) : Image() { sprite = std::move(spriteId); }

    std::string sprite; // id of the sprite in the resources; "" draws a plain rectangle

    float fillAmount() const { return m_fillAmount; }
    // Clamped to 0..1; a value that is not a number is ignored.
    void setFillAmount(float amount);

private:
    float m_fillAmount = 1.0f;
};

} // namespace vexo
