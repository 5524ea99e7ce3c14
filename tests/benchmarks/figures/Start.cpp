// The shipped program in a real window: how soon it shows the title, and how much memory it has there.
#include "Figures.h"
#include "Meters.h"

#include "playtest/Driver.h"

#include <fmt/core.h>

#include <cstdio>

namespace hg::Figures {
namespace {

constexpr int kRuns = 11;
constexpr int kTitleFrames = 240;

struct Reading {
    double milliseconds = 0;
    double mebibytes = 0;
};

// When the program of the build folder has shown that many frames.
Reading Probe(const std::string& program, int frames, const char* renderer)
{
    const std::string command = fmt::format(
        "SDL_RENDER_DRIVER={0} PROBE_FRAMES={1} LD_PRELOAD='{2}/libframe_probe.so' exec '{2}'/{3} 2>/dev/null",
        renderer, frames, HONEYGUARD_BINARY_DIR, program);
    const double begun = WallMilliseconds();
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> output(popen(command.c_str(), "r"), pclose);
    Reading reading;
    if (!output || std::fscanf(output.get(), "%lf %lf", &reading.milliseconds, &reading.mebibytes) != 2)
        throw PlaytestError(program + " showed no frame; it needs a display");
    reading.milliseconds -= begun;
    return reading;
}

} // namespace

std::vector<Figure> MeasureStart(const std::string&)
{
    Driver keeper; // of the folder only
    const std::string game = fmt::format("honeyguard --data-dir '{}'", keeper.DataDir());
    std::vector<double> bare;
    std::vector<double> title;
    for (int run = 0; run < kRuns; ++run) {
        bare.push_back(Probe("bare_window", 1, "opengl").milliseconds);
        title.push_back(Probe(game, 1, "opengl").milliseconds);
    }
    return {
        {"title's first frame / a bare window's", Percentile(title, 0.5) / Percentile(bare, 0.5), 2, "times",
         fmt::format("{:.0f} ms and {:.0f} ms, medians of {}", Percentile(title, 0.5), Percentile(bare, 0.5), kRuns)},
        {"memory at the title", Probe(game, kTitleFrames, "software").mebibytes, 60, "MiB", "software renderer"}};
}

} // namespace hg::Figures
