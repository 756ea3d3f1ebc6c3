/*
 * Turns an SDL surface into a Picture with a texture, its size, a fresh serial and, when asked,
 * the pixels.
 */
#include "platform/sdl/picture.h"

namespace vexo::sdl {

Picture PictureFactory::make(SurfacePtr surface) {
    Picture p;
    if (!surface)
        return p;
    // Converted first because the painter blends kept pixels as 32-bit ARGB; without kept pixels,
    // SDL takes the format as it is.
    if (m_keepPixels && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!surface)
            return p;
    }
    p.texture.reset(SDL_CreateTextureFromSurface(m_renderer, surface.get()));
    if (!p.texture)
        return p;
    SDL_SetTextureBlendMode(p.texture.get(), SDL_BLENDMODE_BLEND);
    p.width = surface->w;
    p.height = surface->h;
    p.serial = m_nextSerial++;
    if (m_keepPixels)
        p.pixels = std::move(surface);
    return p;
}

} // namespace vexo::sdl
