// Ownership of SDL's objects and subsystems.
#pragma once

#include "platform/Bitmap.h"

#include <SDL.h>

#include <memory>

namespace hg {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <typename T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Keeps one of SDL's subsystems running for as long as it lives.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : m_Flag(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() { SDL_QuitSubSystem(m_Flag); }

    bool IsRunning() const { return m_Flag != 0; }

private:
    Uint32 m_Flag;
};

// How the game wants to be drawn. Comes before a window is opened.
inline void TuneRenderer()
{
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// A surface that shares the bitmap's pixels.
inline SdlPtr<SDL_Surface> SurfaceOver(const Bitmap& bitmap)
{
    return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()),
                                                                  bitmap.width, bitmap.height, 32, bitmap.Pitch(),
                                                                  SDL_PIXELFORMAT_RGBA32));
}

} // namespace hg
