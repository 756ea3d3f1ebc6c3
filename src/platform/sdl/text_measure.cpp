#include "platform/sdl/text_measure.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/sdl/font_library.h"

namespace vexo::sdl {

TextMeasure fontTextMeasure(const Resources& resources) {
    auto fonts = std::make_shared<FontLibrary>(FontLibrary::find(resources));
    if (!fonts->available())
        return roughTextSize;
    return [fonts](std::string_view text, int fontSize, float wrapWidth) -> Vec2 {
        TTF_Font* font = fonts->font(fontSize);
        const std::string content(text);
        // The painter wraps at the box's whole pixels; a box narrower than a pixel wraps at
        // every word.
        const auto wrap = static_cast<Uint32>(std::max(1.0f, std::floor(wrapWidth)));
        SurfacePtr surface(font ? TTF_RenderUTF8_Blended_Wrapped(font, content.c_str(), SDL_Color{255, 255, 255, 255}, wrap)
                                : nullptr);
        if (!surface)
            return roughTextSize(text, fontSize, wrapWidth);
        return {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    };
}

} // namespace vexo::sdl
