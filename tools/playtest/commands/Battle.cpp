// `level ID MODE` enters a battle as the level preview would, and `battle` reports on the running one.
#include "Campaign.h"
#include "battle/LoadingScene.h"
#include "battle/TowerStrength.h"
#include "core/Level.h"
#include "playtest/BattleReport.h"
#include "playtest/Command.h"

namespace hg {
namespace {

// Turns a ConfigError into the PlaytestError that the commands here raise for a bad request; other
// exceptions pass through.
Level LoadOrRefuse(int id)
{
    try {
        return Level::Load(id);
    } catch (const ConfigError& error) {
        throw PlaytestError(error.what());
    }
}

const ScriptCommand kLevel("level", [](Driver& game, Words& words) {
    const auto number = words.Integer();
    const auto mode = words.Integer();
    if (number < 1 || number > kLevelCount)
        throw PlaytestError("there is no level " + std::to_string(number));
    if (mode != 1 && mode != 2)
        throw PlaytestError("the mode is 1 or 2");

    // The range check comes before this cast, so narrowing cannot turn a huge number into a valid
    // level.
    const int id = static_cast<int>(number);
    // The strength list, the level and the mode are all set before the loading scene is created,
    // and one tick runs before the command answers.
    FillTowerStrengthList(LoadOrRefuse(id).data, id);
    g_Progress.SelectLevel(id);
    g_Progress.Hard = static_cast<EDupType>(mode);
    LoadingScene::Create();
    game.Tick();
    return Done();
});

const ScriptCommand kBattle("battle", [](Driver&, Words&) { return BattleReport(); });

} // namespace
} // namespace hg
