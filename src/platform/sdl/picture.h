#pragma once
// An image ready to draw: the renderer's texture and, for a painter that blends into a
// software surface by itself, the pixels in 32-bit ARGB.
#include <cstdint>

#include "platform/sdl/sdl_handles.h"

namespace vexo::sdl {

struct Picture {
    TexturePtr texture;
    SurfacePtr pixels; // ARGB8888; only when kept
    int width = 0;
    int height = 0;
    uint64_t serial = 0; // tells pictures apart after one is freed and another made

    explicit operator bool() const { return texture || pixels; }
};

class PictureFactory {
public:
    PictureFactory(SDL_Renderer* renderer, bool keepPixels) : m_renderer(renderer), m_keepPixels(keepPixels) {}

    // An empty Picture when SDL cannot make it (SDL's error is left for the caller).
    Picture make(SurfacePtr surface);
    bool keepsPixels() const { return m_keepPixels; }

private:
    SDL_Renderer* m_renderer;
    bool m_keepPixels;
    uint64_t m_nextSerial = 1;
};

} // namespace vexo::sdl
