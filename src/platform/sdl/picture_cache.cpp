/*
 * Decodes a picture file the first time it is asked for, has the factory make a Picture of it, and
 * answers later requests for that path from the map, failures included.
 */
#include "platform/sdl/picture_cache.h"

#include <SDL2/SDL_image.h>

#include "platform/base/log.h"

namespace vexo::sdl {

namespace {
Picture load(PictureFactory& factory, const std::filesystem::path& file) {
    const auto refuse = [&](const std::string& why) {
        Debug::logWarning("vexo :: sprite picture " + file.string() + " is drawn as a placeholder: " + why);
        return Picture{};
    };
    SurfacePtr surface(IMG_Load(file.string().c_str()));
    if (!surface)
        return refuse(IMG_GetError());
    if (surface->w < 1 || surface->h < 1 || surface->w > PictureCache::kMaxSide || surface->h > PictureCache::kMaxSide)
        return refuse("its size " + std::to_string(surface->w) + " x " + std::to_string(surface->h) +
                      " is outside 1 to " + std::to_string(PictureCache::kMaxSide));
    // The factory takes the surface over, so its size has to be checked before this.
    Picture picture = factory.make(std::move(surface));
    if (!picture)
        return refuse(SDL_GetError());
    // Icons are drawn smaller and larger than they were made.
    SDL_SetTextureScaleMode(picture.texture.get(), SDL_ScaleModeLinear);
    return picture;
}
} // namespace

// The pointer stays good as long as the cache does: std::map never moves its entries, and none is
// erased here.
const Picture* PictureCache::get(const std::filesystem::path& file) {
    auto it = m_pictures.find(file);
    if (it == m_pictures.end())
        it = m_pictures.emplace(file, load(m_factory, file)).first;
    return it->second ? &it->second : nullptr;
}

} // namespace vexo::sdl
