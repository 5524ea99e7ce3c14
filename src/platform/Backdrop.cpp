/*
 * Compares each frame with the one before and paints singly only what follows the kept beginning.
 * Draw first drops the picture if the output's size or a kept quad has changed; every eighth frame
 * it may add quads that stayed the same throughout. The kept quads are the frame's first m_Kept,
 * so copying the picture and painting the rest keeps the order.
 */
#include "platform/Backdrop.h"

#include "platform/Textures.h"

#include <tuple>

namespace hg {
namespace {

constexpr int kFramesToWatch = 8;
// Whenever a kept quad changes, all are drawn again. So it takes a good gain to keep more: this many screens of pixels.
constexpr double kLeastGain = 0.5;

bool AreAlike(const Quad& one, const Quad& other)
{
    const auto looks = [](const Quad& quad) {
        const Affine& place = quad.place;
        return std::tie(quad.texture, quad.part, place.a, place.b, place.c, place.d, place.tx, place.ty, quad.color,
                        quad.blend, quad.clip);
    };
    return looks(one) == looks(other);
}

} // namespace

void Backdrop::Draw(const std::vector<Quad>& frame)
{
    FitOutput();
    const std::span quads(frame);
    const size_t unchanged = NoteChanges(frame);
    // No quad can be taken out of the picture, so one change among the kept ones starts it afresh.
    // With 300 kept and a change at index 120, Keep gets the first 120, and m_Kept stays 0 if they
    // are not worth it.
    if (unchanged < m_Kept || m_Kept == 0) {
        m_Kept = 0;
        Keep(quads.first(unchanged));
    }
    if (++m_FramesWatched == kFramesToWatch) {
        if (m_Still > m_Kept)
            Keep(quads.subspan(m_Kept, m_Still - m_Kept));
        m_FramesWatched = 0;
    }

    if (m_Kept > 0)
        SDL_RenderCopy(&m_Renderer, m_Picture.get(), nullptr, nullptr);
    else
        Clear();
    Paint(quads.subspan(m_Kept));
}

void Backdrop::Forget()
{
    m_LastFrame.clear();
    m_Kept = 0;
}

void Backdrop::FitOutput()
{
    SDL_Point size{};
    SDL_GetRendererOutputSize(&m_Renderer, &size.x, &size.y);
    if (size.x == m_Size.x && size.y == m_Size.y)
        return;
    m_Size = size;
    m_Picture.reset();
    Forget();
}

size_t Backdrop::NoteChanges(const std::vector<Quad>& frame)
{
    // The comparison ends with the shorter frame, so after Forget nothing counts as unchanged.
    const auto unchanged = size_t(std::ranges::mismatch(frame, m_LastFrame, AreAlike).in1 - frame.begin());
    m_Still = m_FramesWatched == 0 ? unchanged : std::min(m_Still, unchanged);
    m_LastFrame = frame;
    return unchanged;
}

bool Backdrop::IsWorthKeeping(std::span<const Quad> quads) const
{
    // Overlapping quads count twice, as they are painted twice: two that each fill the same
    // quarter of the output reach the least gain.
    double pixels = 0;
    for (const Quad& quad : quads)
        if (const PixelBox shown = quad.Bounds().Intersection(quad.clip); !shown.IsEmpty())
            pixels += double(shown.Width()) * shown.Height();
    return pixels >= kLeastGain * m_Size.x * m_Size.y;
}

// Adds them to the picture. A renderer that cannot draw into textures simply keeps nothing.
void Backdrop::Keep(std::span<const Quad> quads)
{
    if (!IsWorthKeeping(quads))
        return;
    if (m_Kept == 0)
        m_Picture.reset(
            SDL_CreateTexture(&m_Renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, m_Size.x, m_Size.y));
    if (!m_Picture || SDL_SetRenderTarget(&m_Renderer, m_Picture.get()) != 0)
        return;
    if (m_Kept == 0)
        Clear();
    Paint(quads);
    SDL_SetRenderTarget(&m_Renderer, nullptr);
    m_Kept += quads.size();
}

void Backdrop::Clear()
{
    SDL_SetRenderDrawColor(&m_Renderer, m_Ground.r, m_Ground.g, m_Ground.b, m_Ground.a);
    SDL_RenderClear(&m_Renderer);
}

void Backdrop::Paint(std::span<const Quad> quads)
{
    // A quad whose texture has no handle is passed over, yet it still counts in m_Kept, which is a
    // position in the frame.
    for (const Quad& quad : quads)
        if (!quad.texture || quad.texture->handle)
            m_Batch.Add(quad);
    m_Batch.Flush();
}

} // namespace hg
