// Runs the benchmarks, prints the promised ones beside their limits, and fails when one is over.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdlib>
#include <map>
#include <optional>

namespace {

// In milliseconds of processor time, or as a multiple of the yardstick's.
struct Limit {
    // Only a label for the printed line; the lookup goes by the two names below.
    const char* name;
    double most;
    // Must match the key that ReportRuns builds from the function's name, a slash and the
    // arguments. A benchmark without arguments therefore keeps the bare slash at its end.
    const char* benchmark;
    const char* yardstick = nullptr;
};

// The last two rows limit growth, not time: ten times the monsters may cost at most twelve times
// as much, where quadratic growth would come to about a hundred times.
constexpr Limit kLimits[]{
    {"engine / straight SDL, OpenGL", 1.5, "FrameThroughTheEngine/0", "FrameStraightThroughSdl/0"},
    {"engine / straight SDL, software", 1.5, "FrameThroughTheEngine/1", "FrameStraightThroughSdl/1"},
    {"tick of 2,000 busy nodes", 0.2, "TickOfTwoThousandBusyNodes/"},
    {"tick of 200 monsters and 60 towers", 0.25, "TickOfSixtyTowersAndMonsters/200"},
    {"200 monsters / 20", 12, "TickOfSixtyTowersAndMonsters/200", "TickOfSixtyTowersAndMonsters/20"},
    {"2,000 monsters / 200", 12, "TickOfSixtyTowersAndMonsters/2000", "TickOfSixtyTowersAndMonsters/200"},
};

class Judge : public benchmark::ConsoleReporter {
public:
    Judge() : ConsoleReporter(OO_None) {}

    // Still prints the usual table through the base class, then keeps the times for ValueOf.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // Aggregates such as means are left out. Repetitions of one benchmark share a key, so the
        // last one counts. The time comes in the benchmark's own unit, so a limit in ms needs a
        // benchmark that reports in ms.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                m_Milliseconds[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedCPUTime();
    }

    std::optional<double> ValueOf(const Limit& limit) const
    {
        // A yardstick that did not run leaves no value either, and the check keeps at() below from
        // throwing.
        if (!m_Milliseconds.contains(limit.benchmark) || (limit.yardstick && !m_Milliseconds.contains(limit.yardstick)))
            return std::nullopt;
        return m_Milliseconds.at(limit.benchmark) / (limit.yardstick ? m_Milliseconds.at(limit.yardstick) : 1);
    }

private:
    std::map<std::string, double> m_Milliseconds;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    Judge judge;
    benchmark::RunSpecifiedBenchmarks(&judge);

    const bool isFiltered = !benchmark::GetBenchmarkFilter().empty();
    bool allHold = true;
    for (const Limit& limit : kLimits) {
        const auto value = judge.ValueOf(limit);
        // A filter leaves benchmarks out on purpose, so their limits are passed over. Without one,
        // a missing value counts as a failure and is printed as "not run".
        if (!value && isFiltered)
            continue;
        const bool holds = value && *value <= limit.most;
        fmt::print("{:<4} {:<38} {:>7} of {:3} {}\n", holds ? "ok" : "OVER", limit.name,
                   value ? fmt::format("{:.3f}", *value) : "not run", limit.most, limit.yardstick ? "times" : "ms");
        allHold &= holds;
    }
    return allHold ? EXIT_SUCCESS : EXIT_FAILURE;
}
