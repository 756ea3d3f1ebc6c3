/*
 * Owns a chain of software surface, its renderer, a streaming texture on the window's renderer,
 * and a painter. Resizing rebuilds the whole chain or leaves no painter; a frame is then drawn
 * through the painter, and composing uploads the surface and copies it over the window. The
 * painter pointer must be fetched again after each resize.
 */
#include "platform/sdl/window_canvas.h"

#include "platform/base/log.h"

namespace vexo::sdl {

WindowCanvas::WindowCanvas(SDL_Renderer* window, const SpriteTable& sprites, FontLibrary& fonts)
    : m_window(window), m_sprites(sprites), m_fonts(fonts) {}

WindowCanvas::~WindowCanvas() = default;

bool WindowCanvas::resize(int width, int height) {
    // The same size returns the earlier result, so a size that failed is not tried again until
    // another one comes.
    if (width == m_width && height == m_height)
        return m_painter != nullptr;
    m_width = width;
    m_height = height;
    // Taken down from user to used: the painter's textures need the software renderer, and that
    // renderer draws into the surface.
    m_painter.reset();
    m_texture.reset();
    m_target.renderer.reset();
    m_target.surface.reset();
    if (width <= 0 || height <= 0)
        return false;
    m_target = SoftwareTarget::make(width, height);
    if (m_target.renderer)
        m_texture.reset(
            SDL_CreateTexture(m_window, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height));
    // Catches both failures, since without a software renderer the texture was never made.
    if (!m_texture) {
        Debug::logError("vexo :: cannot draw the window at " + std::to_string(width) + " x " +
                        std::to_string(height) + ": " + SDL_GetError());
        m_target.renderer.reset();
        m_target.surface.reset();
        return false;
    }
    // Every pixel of the frame is drawn, so the copy replaces what the window held.
    SDL_SetTextureBlendMode(m_texture.get(), SDL_BLENDMODE_NONE);
    // Overrides the linear scale hint the window loop sets, so the 1:1 copy does no filtering.
    SDL_SetTextureScaleMode(m_texture.get(), SDL_ScaleModeNearest);
    m_painter = std::make_unique<CanvasPainter>(m_target.renderer.get(), m_sprites, m_fonts, m_target.surface.get());
    return true;
}

void WindowCanvas::compose() {
    if (!m_painter) {
        SDL_SetRenderDrawColor(m_window, 0, 0, 0, 255);
        SDL_RenderClear(m_window);
        return;
    }
    // What the software renderer still queued (the bars' clear) lands in the surface first.
    SDL_RenderFlush(m_target.renderer.get());
    const SDL_Surface& pixels = *m_target.surface;
    // The bytes are read as the texture's ARGB8888, so the surface must hold that format; the
    // pitch covers any padding at the row ends.
    SDL_UpdateTexture(m_texture.get(), nullptr, pixels.pixels, pixels.pitch);
    SDL_RenderCopy(m_window, m_texture.get(), nullptr, nullptr);
}

void WindowCanvas::present() {
    compose();
    SDL_RenderPresent(m_window);
}

} // namespace vexo::sdl
