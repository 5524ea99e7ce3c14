// The pictures' textures. Each is loaded when it is first drawn, no larger than it is drawn.
#pragma once

#include "platform/Sdl.h"

#include <array>
#include <deque>
#include <thread>
#include <vector>

namespace hg {

struct Picture;

struct Texture {
    SdlPtr<SDL_Texture> handle;
    // Kept only where a stencil may need to look at it.
    Bitmap pixels;
};

SdlPtr<SDL_Texture> Upload(SDL_Renderer& renderer, const Bitmap& bitmap);
bool IsSoftware(SDL_Renderer& renderer);

class Textures {
public:
    enum class Use { Color, Grey, Stencil, Count };

    explicit Textures(SDL_Renderer& renderer);

    // What a picture is drawn at when nothing scales it.
    void SetPlainTexelsPerPixel(double texels) { m_PlainTexelsPerPixel = texels; }
    // A picture that is drawn much smaller than it is comes halved, so that it does not sparkle. The texture is empty
    // until `LoadMissing`, and stays so when its file cannot be decoded.
    const Texture& Find(const Picture& picture, Use use, double texelsPerPixel);
    // A new screen asks for dozens of pictures at once, which are decoded side by side.
    void LoadMissing();
    // Also loads what is missing.
    void EndFrame();
    void Clear();

private:
    static constexpr int kMostHalvings = 3;
    using Versions = std::array<std::unique_ptr<Texture>, (kMostHalvings + 1) * size_t(Use::Count)>;

    struct Order {
        const Picture* picture = nullptr;
        Use use = Use::Color;
        int halvings = 0;
        Texture* texture = nullptr;
        // A pop-up grows through all its sizes within a second, so it is decoded once, at its full one.
        int sourceHalvings = 0;
        std::optional<Bitmap> source;
        std::optional<Bitmap> result;
    };

    int HalvingsFor(const Picture& picture, double texelsPerPixel) const;
    void Place(Order order);
    void DropOrders();
    void Decode(Order& order) const;
    void Deliver(Order& order);
    void KeepSource(Order& order);

    SDL_Renderer& m_Renderer;
    bool m_IsSoftware;
    double m_PlainTexelsPerPixel = 1;
    std::vector<Versions> m_ByPicture;
    std::deque<Order> m_SmallOrders;
    std::deque<Order> m_LargeOrders;
    // The orders of the last moments that have a source.
    std::vector<Order> m_Recent;
    int m_FramesSinceSource = 0;
    // One for each large order. Last, so that they end before what they work on.
    std::vector<std::jthread> m_Decoders;
};

} // namespace hg
