// Preloaded into a program, this ends it once it has shown PROBE_FRAMES frames, and prints the time and its memory
// then. So the game is measured as it is shipped.
#include "../figures/Meters.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer)
{
    static const auto present = reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static int framesLeft = std::atoi(std::getenv("PROBE_FRAMES"));
    present(renderer);
    if (--framesLeft > 0)
        return;
    std::printf("%f %f\n", hg::Figures::WallMilliseconds(), hg::Figures::ResidentMebibytes());
    std::fflush(stdout);
    _exit(EXIT_SUCCESS);
}
