#pragma once
// The window's drawing code rendering into a surface in memory with SDL's software
// renderer: no display needed, and the same pixels on every run. Screenshots, tests and
// the drawing benchmark use it.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/base/result.h"
#include "platform/sdl/canvas_painter.h"
#include "platform/sdl/world_painter.h"
#include "platform/sdl/sdl_handles.h"

namespace vexo::sdl {

// Who blends: the painter straight into the surface (fast, as the window draws too), or
// SDL's renderer (the painter's way for a target it cannot blend into itself).
enum class Blending { Direct, ThroughRenderer };

class OffscreenCanvas {
public:
    OffscreenCanvas(SpriteTable sprites, std::filesystem::path fontFile, int width = 1280, int height = 720,
                    Blending blending = Blending::Direct);
    // With the sprite table and font the game's resources give.
    static std::unique_ptr<OffscreenCanvas> forResources(const Resources& resources, int width = 1280,
                                                         int height = 720);

    // False when SDL could not make the surface or renderer (logged); paint does nothing then.
    bool ok() const { return m_painter != nullptr; }
    void paint(Engine& engine, const PaintOptions& options = {});

    // The colour at an output pixel; nullopt outside the surface.
    std::optional<Rgba8> pixel(int x, int y) const;
    Status savePng(const std::filesystem::path& file) const;

    const Letterbox& letterbox() const { return m_box; }
    CanvasPainter* painter() { return m_painter.get(); }

private:
    Letterbox m_box;
    SurfacePtr m_surface;
    RendererPtr m_renderer;
    SpriteTable m_sprites;
    FontLibrary m_fonts;
    std::unique_ptr<CanvasPainter> m_painter;
    std::unique_ptr<WorldPainter> m_world; // last: its textures go before the renderer
};

} // namespace vexo::sdl
