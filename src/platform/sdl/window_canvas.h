#pragma once
// The window's picture, made the way a screenshot is: the painter blends into a surface in
// memory by itself (software_blend.h), and the finished frame is uploaded into one
// streaming texture of the window's renderer, copied 1:1 and presented. SDL's own blending
// never runs, so the window shows the pixels a shot of the same tree holds.
#include <memory>

#include "platform/sdl/canvas_painter.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/software_target.h"

namespace vexo::sdl {

class WindowCanvas {
public:
    // `window`: the window's renderer, which must outlive this.
    WindowCanvas(SDL_Renderer* window, const SpriteTable& sprites, FontLibrary& fonts);
    ~WindowCanvas();
    WindowCanvas(const WindowCanvas&) = delete;
    WindowCanvas& operator=(const WindowCanvas&) = delete;

    // Follows the output size in pixels. A new size makes a new surface, texture and
    // painter, whose caches start empty; false when SDL could not make them (logged once
    // per size), and painter() is then null until a size works.
    bool resize(int width, int height);
    CanvasPainter* painter() { return m_painter.get(); }

    // Uploads the frame drawn since the last call and copies it onto the window's renderer.
    void compose();
    // compose, then shows it.
    void present();

private:
    SDL_Renderer* m_window;
    const SpriteTable& m_sprites;
    FontLibrary& m_fonts;
    int m_width = 0;
    int m_height = 0;
    SoftwareTarget m_target;
    TexturePtr m_texture;
    std::unique_ptr<CanvasPainter> m_painter; // last: its textures go before their renderer
};

} // namespace vexo::sdl
