#include "ui/object_texture_offset.h"

#include <cmath>

#include "platform/ui/rect_transform.h"

namespace vexo {

ObjectTextureOffset::ObjectTextureOffset() { field("scrollSpeed", scrollSpeed); }

void ObjectTextureOffset::update() {
    textureOffset = {static_cast<float>(-engine().time().time * scrollSpeed), 0.0f};
    if (!rend)
        return;
    // The strip is two pictures wide: one picture's width is half of it.
    const float width = rend->rect().width / 2.0f;
    const float fraction = textureOffset.x - std::floor(textureOffset.x);
    rend->setAnchoredPosition({(fraction - 1.0f) * width + width / 2.0f, rend->anchoredPosition().y});
}

} // namespace vexo
