/*
 * Stores the fill clamped to 0..1; NaN leaves the previous fill.
 */
#include "platform/ui/image.h"

#include <cmath>

namespace vexo {

void Image::setFillAmount(float amount) {
    if (std::isnan(amount))
        return;
    m_fillAmount = clamp01(amount);
}

} // namespace vexo
