/*
 * Opens the window with its renderer and runs the game's main loop. Each turn sleeps until a tick
 * is due, handles the waiting events, runs the due ticks and draws. One transform from screen to
 * window places the text field and, inverted, the input. SDL's hints are set before its objects
 * are made, because SDL reads them while it sets itself up.
 */
#include "platform/Window.h"

#include "platform/Events.h"
#include "platform/Pacer.h"
#include "platform/PlatformError.h"
#include "platform/SdlRenderer.h"

#include <chrono>
#include <thread>

namespace hg {
namespace {

constexpr double kShareOfDisplay = 0.9;
constexpr double kSmallestScale = 0.25;

double FirstScale()
{
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0)
        return 1;
    // The tighter of the two ratios decides, and a tenth of the room on that side stays free.
    return kShareOfDisplay * std::min(room.w / kScreenSize.width, room.h / kScreenSize.height);
}

SdlPtr<SDL_Window> OpenWindow(const std::string& title, const SdlSubsystem& video)
{
    if (!video.IsRunning())
        throw PlatformError("there is no display to open the window on");
    TuneRenderer();
    // Both sides are multiples of one whole number, which keeps them at exactly 2 to 3. A height
    // of 1000 gives a third of 333 and a window of 666 by 999.
    const int third = int(kScreenSize.height * FirstScale() / 3);
    SdlPtr<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 2 * third,
                                               3 * third, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window)
        throw PlatformError(std::string("cannot open the window: ") + SDL_GetError());
    return window;
}

SdlPtr<SDL_Renderer> OpenOutput(SDL_Window& window)
{
    SdlPtr<SDL_Renderer> output(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC));
    if (!output)
        throw PlatformError(std::string("cannot draw in the window: ") + SDL_GetError());
    // Only now: a renderer may build the window anew, and what the window manager was told goes with the old one.
    SDL_SetWindowMinimumSize(&window, int(kScreenSize.width * kSmallestScale),
                             int(kScreenSize.height * kSmallestScale));
    return output;
}

} // namespace

struct Window::Parts {
    Parts(const std::string& title, Font& font)
        : window(OpenWindow(title, video)), output(OpenOutput(*window)), renderer(*output, font)
    {
    }

    // At high DPI the window's coordinates are coarser than its pixels.
    Affine ScreenToWindow() const
    {
        int width = 1;
        int pixels = 1;
        SDL_GetWindowSize(window.get(), &width, nullptr);
        SDL_GetRendererOutputSize(output.get(), &pixels, nullptr);
        // A window 800 wide with 1600 pixels gives 0.5, so pixel 400 lies at window coordinate
        // 200.
        const double scale = double(width) / pixels;
        return Affine{scale, 0, 0, scale} * renderer.ToPixels();
    }

    void HandleEvents()
    {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT)
                Director::Get().Quit();
            else if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET)
                Director::Get().ReleaseTextures();
            else
                DispatchInput(event, ScreenToWindow().Inverse());
        }
    }

    void Draw()
    {
        // Nothing is presented for a window that cannot be seen, so the sleep in the main loop is
        // then all that holds the pace.
        if (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))
            return;
        renderer.BeginFrame();
        Director::Get().Draw(renderer);
        renderer.EndFrame();
        SDL_RenderPresent(output.get());
    }

    // Members are built in this order and destroyed in reverse. Each needs the one before it, so
    // the video subsystem must stay first and the renderer last.
    SdlSubsystem video{SDL_INIT_VIDEO};
    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> output;
    SdlRenderer renderer;
};

Window::Window(const std::string& title, Font& font)
{
    // Left to itself, SDL falls back on drivers that show nothing, and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // The click that gives the window focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Keeps SDL from asking the window manager to switch off desktop compositing.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Or SDL would load all of OpenGL only to show what its software renderer has drawn.
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER); driver && driver == std::string_view("software"))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // From here on the hints above are in use, so a new one belongs before this line.
    m_Parts = std::make_unique<Parts>(title, font);
    // SDL may start with text input on. Here it is wanted only between BeginTyping and EndTyping.
    SDL_StopTextInput();
}

Window::~Window() = default;

// A file that cannot be loaded leaves the icon as it was. The surface may go at once, as SDL keeps
// its own copy.
void Window::SetIcon(const std::string& file)
{
    if (const auto icon = LoadBitmap(file))
        SDL_SetWindowIcon(m_Parts->window.get(), SurfaceOver(*icon).get());
}

void Window::Run(const std::function<void()>& tick)
{
    using Seconds = std::chrono::duration<double>;
    Pacer pacer;
    // The first frame is due at once.
    auto before = std::chrono::steady_clock::now() - std::chrono::ceil<std::chrono::nanoseconds>(Seconds(kTickSeconds));
    while (!Director::Get().IsQuitting()) {
        // Counted from the last wake-up, not from now, so the time spent on ticks and drawing
        // shortens the sleep. A moment already past does not wait at all.
        std::this_thread::sleep_until(before + Seconds(pacer.SecondsToNextTick()));
        const auto now = std::chrono::steady_clock::now();
        const int due = pacer.Advance(Seconds(now - before).count());
        before = now;

        m_Parts->HandleEvents();
        // A tick may quit the game, and the ticks still due are then dropped.
        for (int i = 0; i < due && !Director::Get().IsQuitting(); ++i)
            tick();
        m_Parts->Draw();
    }
}

void Window::BeginTyping(Rect field)
{
    // The field comes in the screen's points, but SDL wants window coordinates. Input methods use
    // the area to place their list of candidates.
    const PixelBox box = PixelBox::Around(m_Parts->ScreenToWindow().Apply(field));
    const SDL_Rect area{box.left, box.top, box.Width(), box.Height()};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

void Window::EndTyping()
{
    SDL_StopTextInput();
}

} // namespace hg
