// A fixture for the battle's flow, on a small normal level and a small boss level.
#pragma once

#include "GameSceneMgr.h"
#include "Record.h"
#include "battle/GameScene.h"
#include "core/Core.h"
#include "engine/Resources.h"
#include "support/GameTest.h"

namespace hg {

class FlowTest : public GameTest {
protected:
    static constexpr int kNormalLevel = 911;
    static constexpr int kBossLevel = 912;

    void SetUp() override { StartWithoutLessons(); }

    void StartWithoutLessons()
    {
        Start();
        Saved().TutorialOnFinish("PlayPreRound", true);
    }

    // Builds the level with some of its keys replaced.
    static void Enter(int level, std::string_view changes = "{}", EDupType mode = EDupType::Normal)
    {
        const auto file = "Level/Level" + std::to_string(level) + ".json";
        Json data = Resources::ReadJson(file).value();
        const Json replacements = Json::Parse(changes).value();
        for (const auto& [key, value] : replacements.Members())
            data.Set(key, value);
        GsMgr::StartLevel(1, level, mode, Level::Read(ConfigNode::Parse(data.Dump(), file)));
    }

    void Play(int level, std::string_view changes = "{}", EDupType mode = EDupType::Normal)
    {
        Enter(level, changes, mode);
        WaitForPlay();
    }

    void WaitForPlay()
    {
        ASSERT_TRUE(WaitUntil([] { return g_GameStarted && !Scene().IsPause(); }));
    }

    void WaitForWave(int wave)
    {
        ASSERT_TRUE(WaitUntil([=] { return Scene().GetMonsterCreater().GetCurRound() == wave; }, 60));
    }

    // Waits for its entrance to end.
    void WaitForPopup()
    {
        ASSERT_TRUE(WaitUntil([] { return GsMgr_GetTipUI() != nullptr; }, 90));
        Wait(0.6);
    }

    static GameScene& Scene() { return *GsMgr::GetGameScene(); }
    static Record& Saved() { return Record::GetInstance(); }

    static void Own(ESaveNumType kind, std::int64_t count)
    {
        Saved().DelData(kind, Saved().GetData(kind));
        if (count > 0)
            Saved().AddData(kind, count, EDataGetType::Free);
    }

    // A tile's centre on the map and on the screen; rows count from the top, as the level is written.
    static Vec2 Point(int column, int row)
    {
        return {(column + 0.5) * kTileSize, kMapHeight - (row + 0.5) * kTileSize};
    }
    static Vec2 At(int column, int row) { return OnScreen(Point(column, row)); }
    static Vec2 OnScreen(Vec2 point) { return Scene().GetTmxLayer()->ToScreen(point); }
    static Tower* TowerAt(int column, int row) { return GameScene_GetTowerByPos(Point(column, row)); }

    // Opens the tile's menu and presses one of its buttons.
    void Choose(int column, int row, const std::string& button)
    {
        Tap(At(column, row));
        Wait(0.3);
        Tap(button);
        Wait(0.2);
    }

    void Build(int column, int row, const std::string& type = "HuoChai") { Choose(column, row, "MapMenu/" + type); }

    static void KillMonsters()
    {
        for (auto* monster : Scene().GetMonsters())
            monster->Damage(monster->GetHP());
    }
};

} // namespace hg
