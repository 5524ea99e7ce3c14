// The pictures' textures, each loaded when it is first drawn.
#pragma once

#include "platform/Sdl.h"

#include <array>
#include <vector>

namespace hg {

struct Picture;

struct Texture {
    SdlPtr<SDL_Texture> handle;
    // Kept only where a stencil may need to look at it.
    Bitmap pixels;
};

SdlPtr<SDL_Texture> Upload(SDL_Renderer& renderer, const Bitmap& bitmap);

class Textures {
public:
    enum class Use { Color, Grey, Stencil, Count };

    explicit Textures(SDL_Renderer& renderer) : m_Renderer(renderer) {}

    // A picture that is drawn much smaller than it is comes halved, so that it does not sparkle.
    // Null when the file cannot be decoded.
    const Texture* Find(const Picture& picture, Use use, double texelsPerPixel);
    void Clear() { m_ByPicture.clear(); }

private:
    static constexpr int kMostHalvings = 3;
    using Versions = std::array<std::unique_ptr<Texture>, (kMostHalvings + 1) * size_t(Use::Count)>;

    Texture Load(const Picture& picture, Use use, int halvings);

    SDL_Renderer& m_Renderer;
    std::vector<Versions> m_ByPicture;
};

} // namespace hg
