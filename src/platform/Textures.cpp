#include "platform/Textures.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace hg {
namespace {

// Smoothing mixes two texels each way; much beyond that it begins to skip some.
constexpr double kMostTexelsPerPixel = 2.5;
// Small pictures move by parts of a pixel, and stay sharper for their spare texels. Large ones are not worth the time
// and the memory, and the software renderer cannot use them.
constexpr double kMostTexelsPerPixelWhenThrifty = 1.7;
constexpr double kLargeArea = 250 * 250;
constexpr int kFramesToKeepSources = 40;

// Fresh pages from the system cost more than decoding into them. With one heap for all threads and sizes, each picture
// takes the memory that the one before has just left.
void ShareOneHeap()
{
#ifdef __GLIBC__
    constexpr int kLargestBlock = 32 << 20;
    constexpr int kSpareBytes = 16 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargestBlock);
    mallopt(M_TRIM_THRESHOLD, kSpareBytes);
#endif
}

void ReturnSpareMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Other threads do the work on each index, and this one finishes each as soon as it is ready.
void SideBySide(size_t count, const std::function<void(size_t)>& work, const std::function<void(size_t)>& finish)
{
    std::atomic<size_t> next = 0;
    std::mutex mutex;
    std::vector<size_t> ready;
    std::condition_variable gotReady;
    const auto takeTurns = [&] {
        for (size_t index = next++; index < count; index = next++) {
            work(index);
            const std::lock_guard lock(mutex);
            ready.push_back(index);
            gotReady.notify_one();
        }
    };
    const auto awaitTurn = [&](size_t turn) {
        std::unique_lock lock(mutex);
        gotReady.wait(lock, [&] { return turn < ready.size(); });
        return ready[turn];
    };

    std::vector<std::jthread> workers;
    while (workers.size() < std::min<size_t>(count, std::max(std::thread::hardware_concurrency(), 2U) - 1))
        workers.emplace_back(takeTurns);
    for (size_t turn = 0; turn < count; ++turn)
        finish(awaitTurn(turn));
}

double AreaOf(const Picture& picture)
{
    return picture.size.width * picture.size.height;
}

} // namespace

SdlPtr<SDL_Texture> Upload(SDL_Renderer& renderer, const Bitmap& bitmap)
{
    SdlPtr<SDL_Texture> texture(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.Pitch());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

bool IsSoftware(SDL_Renderer& renderer)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Textures::Textures(SDL_Renderer& renderer) : m_Renderer(renderer), m_IsSoftware(IsSoftware(renderer))
{
    ShareOneHeap();
}

int Textures::HalvingsFor(const Picture& picture, double texelsPerPixel) const
{
    const double most =
        m_IsSoftware || AreaOf(picture) > kLargeArea ? kMostTexelsPerPixelWhenThrifty : kMostTexelsPerPixel;
    int halvings = 0;
    for (; halvings < kMostHalvings && texelsPerPixel > most; texelsPerPixel /= 2)
        ++halvings;
    return halvings;
}

const Texture& Textures::Find(const Picture& picture, Use use, double texelsPerPixel)
{
    const int halvings = HalvingsFor(picture, texelsPerPixel);
    if (size_t(picture.id) >= m_ByPicture.size())
        m_ByPicture.resize(picture.id + 1);
    auto& texture = m_ByPicture[picture.id][halvings * int(Use::Count) + int(use)];
    if (texture)
        return *texture;

    texture = std::make_unique<Texture>();
    Place({&picture, use, halvings, texture.get(), std::min(halvings, HalvingsFor(picture, m_PlainTexelsPerPixel))});
    return *texture;
}

// A large picture takes the longest, so it is begun at once, while the rest of the frame is still being laid out.
void Textures::Place(Order order)
{
    const bool isLarge = AreaOf(*order.picture) > kLargeArea;
    Order& placed = (isLarge ? m_LargeOrders : m_SmallOrders).emplace_back(std::move(order));
    if (isLarge)
        m_Decoders.emplace_back([this, &placed] { Decode(placed); });
}

void Textures::EndFrame()
{
    LoadMissing();
    if (!m_Recent.empty() && ++m_FramesSinceSource == kFramesToKeepSources)
        m_Recent.clear();
}

void Textures::LoadMissing()
{
    SideBySide(
        m_SmallOrders.size(), [this](size_t index) { Decode(m_SmallOrders[index]); },
        [this](size_t index) { Deliver(m_SmallOrders[index]); });
    for (size_t index = 0; index < m_LargeOrders.size(); ++index) {
        m_Decoders[index].join();
        Deliver(m_LargeOrders[index]);
    }
    for (Order& order : m_LargeOrders)
        KeepSource(order);
    DropOrders();
}

void Textures::DropOrders()
{
    m_Decoders.clear();
    m_LargeOrders.clear();
    m_SmallOrders.clear();
}

void Textures::Clear()
{
    DropOrders();
    m_Recent.clear();
    m_ByPicture.clear();
    ReturnSpareMemory();
}

void Textures::Decode(Order& order) const
{
    const auto recent = std::ranges::find_if(m_Recent, [&](const Order& earlier) {
        return earlier.picture == order.picture && earlier.sourceHalvings == order.sourceHalvings;
    });
    order.result = recent != m_Recent.end() ? recent->source : LoadBitmap(order.picture->file, order.sourceHalvings);
    if (!order.result)
        return;
    if (recent == m_Recent.end() && order.halvings > order.sourceHalvings && AreaOf(*order.picture) > kLargeArea)
        order.source = order.result;
    for (int halvings = order.sourceHalvings; halvings < order.halvings; ++halvings)
        order.result = Halved(*order.result);
    if (order.use == Use::Grey)
        TurnGrey(*order.result);
    if (order.use != Use::Stencil && !IsJpeg(order.picture->file))
        BleedEdges(*order.result);
}

void Textures::Deliver(Order& order)
{
    if (!order.result)
        return Log::Error("{} cannot be decoded", order.picture->name);
    if (order.use == Use::Stencil)
        order.texture->pixels = std::move(*order.result);
    else
        order.texture->handle = Upload(m_Renderer, *order.result);
    order.result.reset();
}

void Textures::KeepSource(Order& order)
{
    if (!order.source)
        return;
    m_Recent.push_back(std::move(order));
    m_FramesSinceSource = 0;
}

} // namespace hg
