#include "platform/Textures.h"

#include "engine/Log.h"
#include "engine/Resources.h"

namespace hg {
namespace {

// Smoothing mixes two texels each way; much beyond that it begins to skip some.
constexpr double kMostTexelsPerPixel = 2.5;

} // namespace

SdlPtr<SDL_Texture> Upload(SDL_Renderer& renderer, const Bitmap& bitmap)
{
    SdlPtr<SDL_Texture> texture(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.Pitch());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

const Texture* Textures::Find(const Picture& picture, Use use, double texelsPerPixel)
{
    int halvings = 0;
    for (; halvings < kMostHalvings && texelsPerPixel > kMostTexelsPerPixel; texelsPerPixel /= 2)
        ++halvings;

    if (size_t(picture.id) >= m_ByPicture.size())
        m_ByPicture.resize(picture.id + 1);
    auto& texture = m_ByPicture[picture.id][halvings * int(Use::Count) + int(use)];
    if (!texture)
        texture = std::make_unique<Texture>(Load(picture, use, halvings));
    return texture->handle || !texture->pixels.pixels.empty() ? texture.get() : nullptr;
}

Texture Textures::Load(const Picture& picture, Use use, int halvings)
{
    auto bitmap = LoadBitmap(picture.file);
    if (!bitmap) {
        Log::Error("{}: {}", picture.name, SDL_GetError());
        return {};
    }
    while (halvings-- > 0)
        bitmap = Halved(*bitmap);
    if (use == Use::Stencil)
        return {.pixels = std::move(*bitmap)};
    if (use == Use::Grey)
        TurnGrey(*bitmap);
    BleedEdges(*bitmap);
    return {.handle = Upload(m_Renderer, *bitmap)};
}

} // namespace hg
