// The figures that the game promises, each measured on the real thing. docs/speed.md describes them.
#pragma once

#include "engine/Json.h"

#include <functional>
#include <string>
#include <vector>

namespace hg::Figures {

struct Figure {
    std::string name;
    double value = 0;
    double limit = 0;
    std::string unit;
    std::string remark;
};

// Each takes the words that followed its name on the command line, and throws `PlaytestError` when it cannot measure.
std::vector<Figure> MeasureStart(const std::string& argument);
std::vector<Figure> MeasureScreens(const std::string& only);
std::vector<Figure> MeasureBattle(const std::string& given);
std::vector<Figure> MeasureGrowth(const std::string& argument);

// The value that this share of them does not exceed.
double Percentile(std::vector<double> values, double share);
// Plays a game in a process of its own.
Json Apart(const std::function<Json()>& job);

} // namespace hg::Figures
