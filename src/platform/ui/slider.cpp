/*
 * Funnels changes of value, bounds and normalized position through setValue, which clamps, redraws
 * the fill and then tells listeners.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/base/math.h"
#include "platform/ui/image.h"

namespace vexo {

void Slider::setMinValue(float v) {
    // Clamping would let NaN through, since its comparisons are false.
    if (std::isnan(v))
        return;
    m_min = v;
    setValue(m_value);
}

void Slider::setMaxValue(float v) {
    if (std::isnan(v))
        return;
    m_max = v;
    setValue(m_value);
}

void Slider::setValue(float v, Notify notify) {
    if (std::isnan(v))
        return;
    // The bounds may be in reverse order, for instance while they are set one after the other, and
    // std::clamp needs the lower first.
    v = std::clamp(v, std::min(m_min, m_max), std::max(m_min, m_max));
    if (wholeNumbers)
        v = std::round(v);
    if (v == m_value)
        return;
    m_value = v;
    showFill();
    if (notify == Notify::Yes)
        onValueChanged.emit(m_value);
}

void Slider::setFillImage(Image& fill) {
    m_fill = Ref<Image>(fill);
    showFill();
}

void Slider::showFill() {
    if (m_fill)
        m_fill->setFillAmount(normalizedValue());
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero. With bounds 2 and 10, a value of 4 gives 0.25.
    return m_max == m_min ? 0.0f : (m_value - m_min) / (m_max - m_min);
}

void Slider::setNormalizedValue(float t, Notify notify) {
    if (std::isnan(t))
        return;
    setValue(lerp(m_min, m_max, clamp01(t)), notify);
}

} // namespace vexo
