// `level ID MODE` enters a battle as the level preview would, and `battle` reports on the running one.
#include "Campaign.h"
#include "battle/LoadingScene.h"
#include "engine/Director.h"
#include "playtest/BattleReport.h"
#include "playtest/Command.h"

namespace hg {
namespace {

const ScriptCommand kLevel("level", [](Driver& game, Words& words) {
    const auto id = words.Integer();
    const auto mode = words.Integer();
    if (mode != 1 && mode != 2)
        throw PlaytestError("the mode is 1 or 2");
    if (id < 1 || id > kLevelCount)
        throw PlaytestError("there is no level " + std::to_string(id));
    g_Progress.SelectLevel(static_cast<int>(id));
    g_Progress.Hard = static_cast<EDupType>(mode);

    const auto before = RunningScene();
    LoadingScene::Create();
    if (RunningScene() == before)
        throw PlaytestError("level " + std::to_string(id) + " was refused; the log says why");
    game.Tick();
    return Done();
});

const ScriptCommand kBattle("battle", [](Driver&, Words&) { return BattleReport(); });

} // namespace
} // namespace hg
