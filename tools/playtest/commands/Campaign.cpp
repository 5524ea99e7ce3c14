// `playtest campaign`: from no save to the last level of both modes.
#include "playtest/Command.h"
#include "playtest/journey/Journey.h"

namespace hg {
namespace {

constexpr int kDefaultSeed = 1;

bool PlayCampaign(const PlaytestOptions& given, const Arguments& arguments)
{
    const auto lastLevel = arguments.Integer("--until").value_or(kLevelCount);
    if (lastLevel < 1 || lastLevel > kLevelCount)
        throw PlaytestError("there is no level " + std::to_string(lastLevel));
    PlaytestOptions options = given;
    // A given seed wins; without one each run starts from the same number, so that two runs can be
    // compared.
    options.settings.seed = given.settings.seed.value_or(kDefaultSeed);
    const Json summary = Journey::Travel(options, {.lastLevel = static_cast<int>(lastLevel), .onBattle = PrintLine});
    PrintLine(summary);
    // Missed lessons count only if the run reaches the last level, since one stopped at level 10
    // may still have lessons ahead of it. The summary has been printed by then, whatever the
    // verdict.
    const bool missesLessons = lastLevel == kLevelCount && !summary["lessons_missed"].Items().empty();
    return summary["faults"].Items().empty() && summary["weak"].AsInt() == 0 && !missesLessons;
}

const WholeRun
    kCampaign({"campaign",
               "A new player goes through both modes, by touches alone",
               {{"--until", Option::Kind::Integer, "Stop after this level; with --data-dir the save stays"}}},
              PlayCampaign);

} // namespace
} // namespace hg
