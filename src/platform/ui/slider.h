#pragma once
// A value between a minimum and a maximum, dragged along the rectangle's width.
#include "platform/base/signal.h"
#include "platform/ui/selectable.h"
#include "platform/ui/notify.h"

namespace vexo {

class Image;

class Slider : public Selectable {
public:
    Slider() {
        field("wholeNumbers", wholeNumbers);
        field("value", [this] { return value(); }, [this](float v) { setValue(v); });
        field("minValue", [this] { return minValue(); }, [this](float v) { setMinValue(v); });
        field("maxValue", [this] { return maxValue(); }, [this](float v) { setMaxValue(v); });
        field("normalizedValue", [this] { return normalizedValue(); }, [this](float t) { setNormalizedValue(t); });
    }
    bool wholeNumbers = false;
    Signal<float> onValueChanged;

    float minValue() const { return m_min; }
    float maxValue() const { return m_max; }
    float value() const { return m_value; }
    // The bounds keep the value inside them; a value moved by that is announced.
    void setMinValue(float v);
    void setMaxValue(float v);
    // Clamped to the bounds (rounded with wholeNumbers); a value that is not a number is
    // ignored. Listeners hear only of a real change.
    void setValue(float v, Notify notify = Notify::Yes);

    // The picture whose fill shows the value: kept in step with every change, announced
    // or not, so a value set quietly as the screen opens shows too.
    void setFillImage(Image& fill);

    // 0 at the minimum, 1 at the maximum.
    float normalizedValue() const;
    void setNormalizedValue(float t, Notify notify = Notify::Yes);

private:
    void showFill();

    Ref<Image> m_fill;
    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_value = 0.0f;
};

} // namespace vexo
