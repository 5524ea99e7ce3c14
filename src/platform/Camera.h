// Draws the running scene into memory, with no display.
#pragma once

#include "platform/Bitmap.h"

#include <memory>

struct SDL_Renderer;

namespace hg {

class Font;

class Camera {
public:
    enum class Backend { OpenGl, Software };

    // `scale` is in pixels a point. Where OpenGL is not to be had, software stands in.
    Camera(Font& font, Backend backend, double scale = 1);
    ~Camera();

    Backend GetBackend() const;
    SDL_Renderer& Output();

    void Draw();
    Bitmap Shoot();

private:
    struct Parts;
    std::unique_ptr<Parts> m_Parts;
};

} // namespace hg
