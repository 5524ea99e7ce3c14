// The slowest frame on the way to each of the gallery's screens and levels.
#include "Figures.h"
#include "Stopwatch.h"

#include "playtest/gallery/Scene.h"

#include <fmt/core.h>

#include <algorithm>

namespace hg::Figures {
namespace {

constexpr int kTicksPerFrame = 12;
constexpr double kLimit = 100;

// The worst frame of one scene by each of three clocks. The three values may come from different
// frames.
struct Timing {
    std::string scene;
    double wall = 0;
    double processor = 0;
    double mainThread = 0;
};

// Each scene gets a fresh process, so it cannot profit from what an earlier scene has loaded. The
// Stopwatch starts after StartAs, which keeps the preparation out of the times. The maxima need at
// least one frame, so the steps have to run for at least kTicksPerFrame ticks.
Timing TimeScene(const Gallery::Scene& scene)
{
    const Json row = Apart([&] {
        Driver game;
        Gallery::StartAs(game, scene.player);
        const Stopwatch watch(game, kTicksPerFrame);
        Gallery::TakeSteps(game, scene.steps);
        return Json::Object({{"wall", std::ranges::max(watch.wall)},
                             {"processor", std::ranges::max(watch.processor)},
                             {"main", std::ranges::max(watch.mainThread)}});
    });
    return {scene.name, row["wall"].AsDouble(), row["processor"].AsDouble(), row["main"].AsDouble()};
}

// Only the wall time is held to the limit; the two processor times go into the remark. Each
// maximum may belong to another scene, so each is printed with its own scene's name. The timings
// must not be empty.
Figure Slowest(const std::string& name, const std::vector<Timing>& timings)
{
    const Timing slowest = std::ranges::max(timings, {}, &Timing::wall);
    const Timing dearest = std::ranges::max(timings, {}, &Timing::processor);
    const Timing longest = std::ranges::max(timings, {}, &Timing::mainThread);
    // A scene of exactly 100 ms is not over, which agrees with Report.
    const auto over = std::ranges::count_if(timings, [](const Timing& timing) { return timing.wall > kLimit; });
    return {name, slowest.wall, kLimit, "ms",
            fmt::format("{}; {} of {} over; most processor time {:.0f} ms ({}), on the main thread {:.0f} ms ({})",
                        slowest.scene, over, timings.size(), dearest.processor, dearest.scene, longest.mainThread,
                        longest.scene)};
}

} // namespace

std::vector<Figure> MeasureScreens(const std::string& only)
{
    std::vector<Figure> figures;
    for (const auto& [folder, name] :
         {std::pair{"screens/", "slowest screen change"}, {"levels/", "slowest level load"}}) {
        std::vector<Timing> timings;
        // An empty argument is found in each name and so selects all scenes. Scenes without steps
        // are skipped, as no tick would run and no frame would be timed.
        for (const Gallery::Scene& scene : Gallery::AllScenes())
            if (scene.name.starts_with(folder) && scene.name.find(only) != only.npos && !scene.steps.empty())
                timings.push_back(TimeScene(scene));
        // A folder without a match gives no figure. When neither has one, MeasureAll answers with
        // the usage.
        if (!timings.empty())
            figures.push_back(Slowest(name, timings));
    }
    return figures;
}

} // namespace hg::Figures
