/*
 * Passes the events of a running battle on to the HUD, the quest, the statistics and the sounds.
 * Each tick goes to the quest, then on a boss level to the boss clock, then to the time display.
 * The state lives in the scene held by GsMgr, which is looked up anew on each call. Apart from
 * SubGameTime, the functions that use it need a scene to exist.
 */
#include "battle/BattleUpdate.h"

#include "GameSceneMgr.h"
#include "SoundConfig.h"
#include "Ui/battle/LevelSceneUI.h"
#include "Ui/result/ResultUI.h"
#include "battle/Actors.h"
#include "battle/BattleState.h"
#include "battle/BossLevel.h"
#include "battle/GameObject.h"
#include "battle/Model.h"
#include "battle/RisingCoin.h"
#include "battle/SkillCutIn.h"
#include "core/Core.h"
#include "util/Sound.h"

#include <algorithm>

namespace hg {
namespace {

constexpr double kResultDelay = 1;

void LetGateLaugh(GameObject& gate)
{
    // A gate already in one of these four animations keeps it, so two bites in quick succession
    // neither restart the laugh nor repeat the voice.
    const auto movement = gate.GetModel()->GetArmatureName();
    if (movement == "R" || movement == "L" || movement == "A" || movement == "A2")
        return;
    gate.GetModel()->RunAnim("L");
    PlayLimitedVoice(g_PlaySoundTabel.eatSound, "QvdHappy");
}

} // namespace

void GameScene_OnUpdate(double dt)
{
    Quest::GetInstance().Update(dt);
    GameObject_AttStatusUpdate();
    if (GsMgr::GetGameScene()->GetLevelType() == ELevelType::Boss)
        Boss_TimeUpdate();
    LevelSceneUI::ShowTime();
}

void GameScene_OnMonsterAttack(Monster& monster)
{
    auto& scene = *GsMgr::GetGameScene();
    GameInterface::UpdateHomeLife();
    GameInterface::AddSceneEffect("monster_disappear", monster.GetPosition());
    if (scene.GetLife() < 1)
        RemoveFun();
    Util_PlaySoundEffect(g_CurHomeConfig.BitedSnd);
    if (scene.GetSelectTargetId() == monster.GetObjectId())
        Model_DisSelected();
    if (monster.GetTypeName() == kBossType)
        Boss_CancelShields();
    Quest::GetInstance().OnMonsterAttack();
    LetGateLaugh(*scene.GetBorn());
    Monster_DropLoot(monster);
}

void GameScene_CheckIsWin()
{
    auto& scene = *GsMgr::GetGameScene();
    // Nothing is decided before the creater has finished, even if the map is empty for the moment.
    if (!scene.GetMonsterCreater().IsFinished())
        return;
    // Lateness is tested before the monster count: with a limit of 90, a map found clear at 90.5
    // still loses, while at exactly 90 it can win.
    if (scene.GetLevelType() == ELevelType::Boss && scene.GetRunningTime() > Boss_GetGameTime()) {
        scene.SetResultStep(1);
        scene.SetResult(EResult::Lose);
    } else if (scene.GetObjectCount(EGameObjectType::Monster) == 0) {
        auto& quest = Quest::GetInstance();
        quest.OnMonsterClear();
        scene.SetResult(quest.IsAllComplete() ? EResult::Win : EResult::Lose);
    }
}

void GameScene_BossDead()
{
    Util_PlayRandomSound(gSoundTable["QvdDead"]);
}

void GameScene_OnResult()
{
    auto& scene = *GsMgr::GetGameScene();
    g_GameStarted = false;
    if (const auto hud = LevelSceneUI::Get())
        hud->SetVisible(false);
    GameInterface::RemoveMenuTips();
    GsMgr_CloseTipUI();

    const bool won = scene.GetResult() == EResult::Win;
    const bool homeFell = !won && scene.GetLife() <= 0;
    const auto showResult = [&scene, won] {
        ResultUI::Create(won, scene.GetChapterId(), scene.GetLevel(), scene.GetDupType());
    };
    if (homeFell)
        Util_StopAllEffects();
    // A win or a fallen home leaves kResultDelay seconds before the result comes up. A loss with
    // life left, such as a run-out clock, shows it at once.
    if (won || homeFell)
        scene.Run(After(kResultDelay, showResult));
    else
        showResult();
}

void GameScene_OnAddMoney(double amount, bool notEarned, Vec2 where)
{
    auto& scene = *GsMgr::GetGameScene();
    LevelSceneUI::SetMoney(scene.GetMoney());
    // The default point {0, 0} fails this test, so callers that give no place update the money
    // without a coin.
    if (where.x > 0 && where.y > 0)
        ShowRisingCoin(*scene.GetTmxLayer(), amount, where);
    GameScene_CheckTowersLvUp();
    if (!notEarned)
        Stat::GetInstance().OnGetMoney(amount);
    GameInterface::UpdateMenuStatus();
}

void GameScene_OnDecMoney(double amount)
{
    LevelSceneUI::SetMoney(GsMgr::GetGameScene()->GetMoney());
    GameScene_CheckTowersLvUp();
    Quest::GetInstance().OnUseMoney(amount);
}

void GameScene_CheckTowersLvUp()
{
    for (auto* tower : GsMgr::GetGameScene()->GetTowers())
        if (tower->GetModel()->IsVisible() && tower->IsEnable())
            Tower_CheckLvUpTip(*tower);
}

void SubGameTime(double seconds)
{
    if (auto* scene = GsMgr::GetGameScene())
        scene->SetRunningTime(std::max(0.0, scene->GetRunningTime() - seconds));
}

} // namespace hg
