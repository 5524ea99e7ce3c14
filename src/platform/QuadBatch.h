// Hands quads to SDL, as few calls as their textures allow. It clips them itself, so that a clip ends no batch.
#pragma once

#include "platform/Quad.h"

#include <SDL.h>

#include <span>
#include <vector>

namespace hg {

class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer& renderer);

    void Add(const Quad& quad);
    void Flush();

private:
    void AddWhole(const Quad& quad);
    void AddCut(const Quad& quad);
    void AddFan(std::span<const SDL_Vertex> corners);
    void AddFanFromCenter(std::span<const SDL_Vertex> corners);
    void AddInPieces(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float largestArea);

    SDL_Renderer& m_Renderer;
    bool m_IsSoftware = false;
    const Texture* m_Texture = nullptr;
    Blend m_Blend = Blend::Normal;
    std::vector<SDL_Vertex> m_Triangles;
};

} // namespace hg
