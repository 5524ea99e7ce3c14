// `playtest monkey`: outings of random play, each on a device and a save of its own. docs/robustness.md describes it.
#include "engine/Log.h"
#include "platform/DiskFiles.h"
#include "playtest/ChildProcess.h"
#include "playtest/Command.h"
#include "playtest/monkey/Dice.h"
#include "playtest/monkey/Sitting.h"

#include <unistd.h>

#include <algorithm>

namespace hg::Monkey {
namespace {

constexpr int kOutingSteps = 4000;
constexpr int kShortestSitting = 300;
constexpr unsigned kHangSeconds = 600;

// Adds count by count within each group: 3 taps in total and 2 in the tally make 5. A count that
// total does not have yet must read as 0 here.
void AddUp(Json& total, const Json& tally)
{
    for (const auto& [group, counts] : tally.Members())
        for (const auto& [what, count] : counts.Members())
            total.Slot(group).Set(what, total[group][what].AsInt64() + count.AsInt64());
}

bool PrepareSave(const Outing& outing)
{
    const auto grow = [&] {
        Log::SetSink([](Log::Level, std::string_view) {});
        return outing.GrowSave();
    };
    // A new save needs no growing. Other ages are grown in a child process, so that neither the
    // silenced log nor any state the game leaves behind reaches this one.
    return outing.age == ESaveAge::New || ChildProcess(grow).Succeeds();
}

Json PlayInChild(const Outing& outing, const SittingPlan& plan)
{
    const std::string file = outing.options.settings.dataDir + "/sitting.json";
    const ChildProcess child([&] {
        // Unless handled, the alarm's signal ends the process, so a sitting that hangs looks to
        // the parent like one that crashed.
        alarm(kHangSeconds);
        // The child has its own memory, so the report travels through a file in the outing's data
        // folder.
        return DiskFiles(DiskFiles::Sync::No).Write(file, PlaySitting(outing, plan).Dump());
    });
    if (child.Succeeds())
        return Json::Parse(DiskFiles().Read(file).bytes).value();
    // No report came back, so the planned number of steps stands in for the number really taken.
    return Json::Object({{"steps", plan.steps}, {"fault", "the game crashed or hung"}});
}

// The game is left and started again now and then, so the monkey also meets the saves that it made itself.
Json PlayOuting(Outing outing, std::int64_t steps, const Arguments& arguments, Json& tally)
{
    Driver keeper; // of the folder only
    outing.options.settings.dataDir = keeper.DataDir();
    Json row = outing.Describe();
    if (!PrepareSave(outing))
        row.Set("fault", "the save could not be prepared");

    // Seeds and lengths of the sittings are all drawn from the outing's seed, which is why that
    // seed is enough to repeat them.
    Dice dice(outing.seed);
    std::int64_t done = 0;
    while (done < steps && !row.Has("fault")) {
        const Json report = PlayInChild(
            outing, {.seed = dice.Next(),
                     .steps = std::min<std::int64_t>(dice.Int(kShortestSitting, kOutingSteps), steps - done),
                     .isTraced = arguments.Has("--trace"),
                     .faultShot = arguments.Text("--shot")});
        done += report["steps"].AsInt64();
        AddUp(tally, report["tally"]);
        if (report.Has("fault"))
            row.Set("fault", report["fault"]);
        // The next sitting begins at the time the last one ended, so the clock does not fall back
        // behind the save.
        outing.options.now = report["now"].AsInt64();
        // The prepared record is for the first sitting only. Later ones must go on from what the
        // game itself has saved.
        outing.options.settings.initialRecord.reset();
    }
    row.Set("steps", done);
    // At least one step is asked for, because with 0 RunMonkey would not start an outing and a
    // fault in preparing the save would not show again.
    if (row.Has("fault"))
        row.Set("repeat", fmt::format("playtest monkey --seed {} --steps {} --trace", outing.seed,
                                      std::max<std::int64_t>(done, 1)));
    return row;
}

bool RunMonkey(const PlaytestOptions& options, const Arguments& arguments)
{
    const std::int64_t steps = arguments.Integer("--steps").value_or(kOutingSteps);
    std::int64_t done = 0;
    int outings = 0;
    int faults = 0;
    Json tally = Json::Object();
    for (; done < steps; ++outings) {
        // Each outing gets the next seed, so the third one from seed 1 can be played alone with
        // seed 3.
        const Outing outing(options, options.settings.seed.value_or(1) + outings);
        const Json row = PlayOuting(outing, std::min<std::int64_t>(kOutingSteps, steps - done), arguments, tally);
        PrintLine(row);
        faults += row.Has("fault");
        // An outing without steps brings done no further, and the loop would never end. Its fault
        // has already been counted.
        if (row["steps"] == 0)
            break;
        done += row["steps"].AsInt64();
    }
    PrintLine(Json::Object({{"steps", done}, {"outings", outings}, {"faults", faults}, {"tally", tally}}));
    return faults == 0;
}

const WholeRun kMonkey({"monkey",
                        "Random touches, drags, keys and clock jumps, aimed mostly at live widgets",
                        {{"--steps", Option::Kind::Integer, "How many, in all"},
                         {"--trace", Option::Kind::Flag, "Write every step and the game's log to standard error"},
                         {"--shot", Option::Kind::Text, "Draw the frame in which a fault shows to this PNG"}}},
                       RunMonkey);

} // namespace
} // namespace hg::Monkey
