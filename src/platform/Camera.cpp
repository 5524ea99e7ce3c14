/*
 * Builds an SDL renderer over a hidden window or a surface in memory, and draws the director's
 * scene through it. The constructor tries OpenGL if asked to, and takes software whenever that
 * left no output. Shoot draws a fresh frame itself before it reads the pixels back.
 */
#include "platform/Camera.h"

#include "engine/Director.h"
#include "platform/SdlRenderer.h"

namespace hg {

// The order matters, as members are destroyed from the last to the first: the renderer goes before
// the output, the output before its surface or window, and the video subsystem at the end.
struct Camera::Parts {
    int width = 0;
    int height = 0;
    std::optional<SdlSubsystem> video;
    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Surface> surface;
    SdlPtr<SDL_Renderer> output;
    std::optional<SdlRenderer> renderer;

    void OpenGl()
    {
        // Set before the video starts, which is when SDL picks its driver; the override also beats
        // a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        if (!video.emplace(SDL_INIT_VIDEO).IsRunning())
            return;
        TuneRenderer();
        window.reset(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN));
        output.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    }

    void OpenSoftware()
    {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
        output.reset(SDL_CreateSoftwareRenderer(surface.get()));
    }
};

Camera::Camera(Font& font, Backend backend, double scale) : m_Parts(std::make_unique<Parts>())
{
    m_Parts->width = int(kScreenSize.width * scale);
    m_Parts->height = int(kScreenSize.height * scale);
    if (backend == Backend::OpenGl)
        m_Parts->OpenGl();
    if (!m_Parts->output)
        m_Parts->OpenSoftware();
    m_Parts->renderer.emplace(*m_Parts->output, font);
}

Camera::~Camera() = default;

Camera::Backend Camera::GetBackend() const
{
    // Asks the output itself, so it tells the truth after a fall back to software.
    return IsSoftware(*m_Parts->output) ? Backend::Software : Backend::OpenGl;
}

SDL_Renderer& Camera::Output()
{
    return *m_Parts->output;
}

void Camera::Draw()
{
    m_Parts->renderer->BeginFrame();
    Director::Get().Draw(*m_Parts->renderer);
    m_Parts->renderer->EndFrame();
}

Bitmap Camera::Shoot()
{
    Draw();
    Bitmap frame(m_Parts->width, m_Parts->height);
    // RGBA32 means the bytes r, g, b, a in that order on every machine, as Pixel lays them out.
    SDL_RenderReadPixels(&Output(), nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(), frame.Pitch());
    for (Pixel& pixel : frame.pixels)
        pixel.a = 255;
    return frame;
}

} // namespace hg
