#pragma once
// Scrolls a decorative texture sideways at a fixed speed on the game clock, so it stands
// still while the time scale is 0. The texture is a strip of two copies of one picture
// side by side (`rend`); moving the strip by the fraction of the offset, a picture's width
// at a time, looks like the texture sliding without end.
#include "platform/engine/engine.h"

namespace vexo {

class RectTransform;

class ObjectTextureOffset : public Component {
public:
    float scrollSpeed = 0.5f; // texture widths per second
    Ref<RectTransform> rend;
    Vec2 textureOffset;

    ObjectTextureOffset();
    void update() override;
};

} // namespace vexo
