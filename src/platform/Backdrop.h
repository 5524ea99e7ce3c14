// Most frames begin as the last one did: a sky and an island of a thousand pieces, or a still screen under a pop-up.
// That beginning is kept as one picture, which without a GPU is many times cheaper to draw.
#pragma once

#include "platform/QuadBatch.h"
#include "platform/Sdl.h"

namespace hg {

class Backdrop {
public:
    Backdrop(SDL_Renderer& renderer, Color ground) : m_Renderer(renderer), m_Ground(ground), m_Batch(renderer) {}

    // Draws a whole frame: the quads in their order, on the ground colour.
    void Draw(const std::vector<Quad>& frame);
    // Before the textures that it has seen are freed.
    void Forget();

private:
    void FitOutput();
    size_t NoteChanges(const std::vector<Quad>& frame);
    bool IsWorthKeeping(std::span<const Quad> quads) const;
    void Keep(std::span<const Quad> quads);
    void Clear();
    void Paint(std::span<const Quad> quads);

    SDL_Renderer& m_Renderer;
    Color m_Ground;
    QuadBatch m_Batch;
    SDL_Point m_Size{};
    SdlPtr<SDL_Texture> m_Picture;
    std::vector<Quad> m_LastFrame;
    // How many of the last frame's quads the picture holds.
    size_t m_Kept = 0;
    // How many quads have stayed the same in each of the last `m_FramesWatched` frames.
    size_t m_Still = 0;
    int m_FramesWatched = 0;
};

} // namespace hg
