// Draws and times the frames of a driven game, with the real mixer and a disk that is waited for.
#pragma once

#include "playtest/Driver.h"

namespace hg {
class Audio;
}

namespace hg::Figures {

class Stopwatch {
public:
    // To get through long scenes, only every so many ticks are drawn. A frame then counts as the slowest tick since
    // the last one plus a drawing that loads all that has appeared since, which errs on the slow side.
    Stopwatch(Driver& game, int ticksPerFrame);
    ~Stopwatch();

    // In milliseconds: from the end of one frame to the end of the next, with the touches and the bot's thinking.
    std::vector<double> wall;
    // Other programs hardly change these two: all threads together, and the game's own.
    std::vector<double> processor;
    std::vector<double> mainThread;
    double mostMebibytes = 0;

private:
    void AfterTick();
    void Draw();
    void Restart();

    Driver& m_Game;
    std::unique_ptr<Audio> m_Mixer;
    int m_TicksPerFrame;
    int m_Ticks = 0;
    struct Times {
        double wall = 0;
        double processor = 0;
        double mainThread = 0;
    };
    Times m_Begun;
    Times m_SlowestTick;
};

} // namespace hg::Figures
