/*
 * Hooks into the game's afterTick, keeps the slowest tick by each clock, and after every
 * m_TicksPerFrame ticks draws and adds the drawing's time to it. Ticks of 2, 5 and 3 ms and a
 * drawing of 4 ms thus make a frame of 9 ms. Construction connects the disk and the mixer to
 * global services, and destruction takes the mixer away again, so two of these must not overlap.
 */
#include "Stopwatch.h"

#include "Meters.h"

#include "core/FileService.h"
#include "platform/Camera.h"
#include "platform/DiskFiles.h"
#include "platform/Mixer.h"

#include <SDL.h>

namespace hg::Figures {

Stopwatch::Stopwatch(Driver& game, int ticksPerFrame)
    : m_Game(game), m_Mixer(OpenMixer()), m_TicksPerFrame(ticksPerFrame)
{
    // Static, so that it outlives each Stopwatch; the destructor flushes the service but does not
    // close it.
    static DiskFiles disk(DiskFiles::Sync::Yes);
    FileService::GetInstance().Open(disk, game.DataDir());
    FileService::GetInstance().WriteInBackground();
    GetServices().audio = m_Mixer.get();
    if (!game.options.softwareRenderer && game.GetCamera().GetBackend() != Camera::Backend::OpenGl)
        throw PlaytestError("OpenGL is not to be had");
    // Loads what is already on the screen, so that the first timed frame does not pay for it.
    Draw();
    game.afterTick = [this] { AfterTick(); };
    Restart();
}

Stopwatch::~Stopwatch()
{
    // The callback holds this object's address, so it goes first. The audio service is cleared
    // before m_Mixer is destroyed with the members.
    m_Game.afterTick = {};
    FileService::GetInstance().Flush();
    GetServices().audio = nullptr;
}

void Stopwatch::AfterTick()
{
    m_SlowestTick = {std::max(m_SlowestTick.wall, WallMilliseconds() - m_Begun.wall),
                     std::max(m_SlowestTick.processor, ProcessorMilliseconds() - m_Begun.processor),
                     std::max(m_SlowestTick.mainThread, ThreadMilliseconds() - m_Begun.mainThread)};
    // Keeps the bookkeeping above out of the drawing's time.
    Restart();
    if (++m_Ticks % m_TicksPerFrame != 0)
        return;
    Draw();
    wall.push_back(m_SlowestTick.wall + WallMilliseconds() - m_Begun.wall);
    processor.push_back(m_SlowestTick.processor + ProcessorMilliseconds() - m_Begun.processor);
    mainThread.push_back(m_SlowestTick.mainThread + ThreadMilliseconds() - m_Begun.mainThread);
    mostMebibytes = std::max(mostMebibytes, ResidentMebibytes());
    m_SlowestTick = {};
    // The next tick is timed from here, so reading the memory is charged to no frame.
    Restart();
}

// Reading a pixel makes the renderer finish the frame.
void Stopwatch::Draw()
{
    Camera& camera = m_Game.GetCamera();
    camera.Draw();
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    SDL_RenderReadPixels(&camera.Output(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void Stopwatch::Restart()
{
    m_Begun = {WallMilliseconds(), ProcessorMilliseconds(), ThreadMilliseconds()};
}

} // namespace hg::Figures
