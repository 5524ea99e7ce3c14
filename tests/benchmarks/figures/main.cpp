// `figures [NAME [ARGUMENT]]` measures, prints each figure beside its limit, and fails when one is over.
#include "Figures.h"

#include "engine/Log.h"
#include "playtest/Trial.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace hg::Figures {
namespace {

// The names are what the command line accepts, and the table's order is the order of measuring.
struct Measurement {
    std::string_view name;
    std::vector<Figure> (*measure)(const std::string& argument);
};

constexpr Measurement kMeasurements[]{
    {"start", MeasureStart}, {"screens", MeasureScreens}, {"battle", MeasureBattle}, {"growth", MeasureGrowth}};

bool Report(const Figure& figure)
{
    // The load average of the last minute is printed because other programs can stretch the wall
    // times. It stays 0 if it cannot be read.
    double load = 0;
    getloadavg(&load, 1);
    const bool holds = figure.value <= figure.limit;
    fmt::print("{:<4} {:<38} {:7.1f} of {:3} {:<5} load {:4.1f}  {}\n", holds ? "ok" : "OVER", figure.name,
               figure.value, figure.limit, figure.unit, load, figure.remark);
    // Measuring takes long, so each line is shown at once, even through a pipe.
    std::fflush(stdout);
    return holds;
}

// An empty name runs all measurements, and one figure over its limit does not stop the rest.
bool MeasureAll(std::string_view only, const std::string& argument)
{
    int figures = 0;
    int held = 0;
    for (const auto& [name, measure] : kMeasurements) {
        if (!only.empty() && only != name)
            continue;
        for (const Figure& figure : measure(argument)) {
            ++figures;
            held += Report(figure);
        }
    }
    // Reached by an unknown name, and also by a part of a name that fits no screen or level.
    if (figures == 0)
        throw PlaytestError("usage: figures [start | screens [PART OF A NAME] | battle [LEVEL] | growth]");
    return held == figures;
}

} // namespace

// Takes the nearest rank without interpolating: for 11 values and a share of 0.5, ceil(5.5) is 6,
// so the sixth smallest is returned. Of 150 values at 0.99 it is the 149th. With no values the
// index wraps around and at() throws.
double Percentile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    return values.at(std::size_t(std::ceil(share * double(values.size()))) - 1);
}

// Runs the one job through RunApart and turns a row with "error" back into the exception that main
// catches.
Json Apart(const std::function<Json()>& job)
{
    Json answer;
    RunApart({job}, 1, [&](Json row) { answer = std::move(row); });
    if (answer.Has("error"))
        throw PlaytestError(answer["error"].AsString());
    return answer;
}

} // namespace hg::Figures

int main(int argc, char** argv)
{
    // The log is swallowed, so that it does not mix with the figures.
    hg::Log::SetSink([](hg::Log::Level, std::string_view) {});
    // The mixer runs, but the room stays quiet.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    try {
        return hg::Figures::MeasureAll(argc > 1 ? argv[1] : "", argc > 2 ? argv[2] : "") ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const hg::PlaytestError& error) {
        // Goes to the error stream, apart from the figures. The exit code is the same as for a
        // figure over its limit.
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
