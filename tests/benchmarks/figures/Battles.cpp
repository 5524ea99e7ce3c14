// The busiest battle's frames and memory, and the memory over many battles.
#include "Figures.h"
#include "Meters.h"
#include "Stopwatch.h"

#include "Campaign.h"
#include "battle/ActorTools.h"
#include "core/Core.h"
#include "playtest/Trial.h"
#include "playtest/gallery/Scene.h"

#include <fmt/core.h>
#include <malloc.h>

#include <thread>

namespace hg::Figures {
namespace {

// Both ways of playing share one seed, so they differ only in the renderer.
const PlaytestOptions kOpenGl{.settings = {.seed = 1}};
const PlaytestOptions kSoftware{.settings = {.seed = 1}, .softwareRenderer = true};

int Crowd()
{
    using enum EGameObjectType;
    return Battle().GetObjectCount(Monster) + Battle().GetObjectCount(Tower) + Battle().GetObjectCount(Bullet);
}

// Plays the level once, counts after each tick, and returns the level along with the count, as the
// rows of many jobs need telling apart.
Json CountCrowd(int level)
{
    std::vector<double> crowds;
    PlayTrial(kOpenGl, {.level = level, .mode = EDupType::Hard, .play = [&](Driver& game) {
                            // Set before the bot starts, so that the battle's ticks are all
                            // counted.
                            game.afterTick = [&] { crowds.push_back(Crowd()); };
                            return Bot::PlayBattle(game);
                        }});
    return Json::Object({{"level", level}, {"crowd", Percentile(crowds, 0.99)}});
}

// The Hard level whose 99th-percentile tick has the most monsters, towers and bullets, as the bot plays it.
int BusiestLevel()
{
    // One job per level, each capturing its level by value, since the jobs run after the loop has
    // ended.
    std::vector<std::function<Json()>> jobs;
    for (int level = 1; level <= kLevelCount; ++level)
        jobs.emplace_back([=] { return CountCrowd(level); });
    Json busiest;
    RunApart(jobs, int(std::thread::hardware_concurrency()), [&](const Json& row) {
        // A job's failure comes back as a row with "error" instead of an exception, so it is
        // turned into one here. One failed level ends the search, as the busiest could not be
        // named without it.
        if (row.Has("error"))
            throw PlaytestError(row["error"].AsString());
        // On a tie the row that was handed over first stays.
        if (row["crowd"].AsInt() > busiest["crowd"].AsInt())
            busiest = row;
    });
    return busiest["level"].AsInt();
}

// Plays one battle under a Stopwatch in a process of its own, so that the memory read is not
// raised by earlier battles. Only the Json row comes back from there, which is why the percentiles
// are taken inside.
Json Watch(const PlaytestOptions& options, int level, int ticksPerFrame)
{
    return Apart([&] {
        Json row;
        PlayTrial(options, {.level = level, .mode = EDupType::Hard, .play = [&](Driver& game) {
                                // Lives only as long as this lambda, so the row has to be filled
                                // before the diary is returned.
                                const Stopwatch watch(game, ticksPerFrame);
                                auto diary = Bot::PlayBattle(game);
                                row = Json::Object({{"frames", watch.wall.size()},
                                                    {"median", Percentile(watch.wall, 0.5)},
                                                    {"slow", Percentile(watch.wall, 0.99)},
                                                    {"processor", Percentile(watch.processor, 0.99)},
                                                    {"main", Percentile(watch.mainThread, 0.99)},
                                                    {"memory", watch.mostMebibytes}});
                                return diary;
                            }});
        return row;
    });
}

} // namespace

// A level given on the command line saves playing the whole campaign to find the busiest one. The
// battle is then played twice: with OpenGL for the frames, and with the software renderer for the
// memory.
std::vector<Figure> MeasureBattle(const std::string& given)
{
    // The second run is read for its memory alone, so it may draw just one tick in ten.
    constexpr int kTicksPerSoftwareFrame = 10;
    const int level = given.empty() ? BusiestLevel() : std::atoi(given.c_str());
    // With one tick per frame each tick is drawn, and a frame's time is one tick plus one drawing.
    const Json frames = Watch(kOpenGl, level, 1);
    return {{"busiest battle's 99th-percentile frame", frames["slow"].AsDouble(), 8, "ms",
             fmt::format(
                 "level {} Hard, {} frames, median {:.1f} ms; processor time {:.1f} ms, on the main thread {:.1f} ms",
                 level, frames["frames"].AsInt(), frames["median"].AsDouble(), frames["processor"].AsDouble(),
                 frames["main"].AsDouble())},
            {"most memory in the busiest battle", Watch(kSoftware, level, kTicksPerSoftwareFrame)["memory"].AsDouble(),
             120, "MiB", "software renderer"}};
}

// The same ten levels five times over: the first round fills the caches, and then nothing may be added.
std::vector<Figure> MeasureGrowth(const std::string&)
{
    constexpr int kLevels[]{3, 11, 12, 17, 23, 29, 35, 41, 47, kLevelCount};
    constexpr int kRounds = 5;
    constexpr int kTicksPerFrame = 120;
    constexpr double kAllocatorNoise = 1;
    // Unlike the other battle figures, all rounds share one process and one Driver, because what
    // piles up between battles is the thing measured.
    const Json rounds = Apart([&] {
        Driver game(kSoftware);
        Gallery::StartAs(game, Gallery::EPlayerKind::Veteran);
        // None of its times are read. It is here for the drawing, the mixer and the disk writes,
        // whose memory should count too.
        const Stopwatch watch(game, kTicksPerFrame);
        Json memory = Json::Array();
        for (int round = 0; round < kRounds; ++round) {
            for (const int level : kLevels)
                Gallery::TakeSteps(game, {fmt::format("level {} 1; autoplay; wait 3", level)});
            // Each round ends in the same place, so that the readings differ by what was left
            // behind and not by the level on the map.
            Gallery::TakeSteps(game, {"level 1 1; wait 3"});
            malloc_trim(0); // how much the allocator holds in reserve is chance
            // Rounded to a tenth for the remark: 87.46 becomes 87.5.
            memory.Push(std::round(ResidentMebibytes() * 10) / 10);
        }
        return memory;
    });
    // The first reading comes after 10 battles and the fifth after 50. Readings of 80, 80.2, 80.3,
    // 80.3 and 80.4 give a growth of 0.4, which is within the limit of 1.
    return {{"growth from 10 to 50 battles", rounds[kRounds - 1].AsDouble() - rounds[0].AsDouble(), kAllocatorNoise,
             "MiB", "after each ten: " + rounds.Dump()}};
}

} // namespace hg::Figures
