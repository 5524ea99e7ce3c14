/*
 * Pauses and resumes go through GameScene_SetPause, which brings scene, HUD and the boss's node to
 * the same state and refuses a resume while IsBattleCovered finds a holder. The player's pause is
 * a file-wide flag that counts as one of those holders, so it outlasts a closing dialog that tries
 * to resume. HoldStill freezes a single node tree instead, and SpeedUpTime fits durations to the
 * battle's speed.
 */
#include "battle/Pause.h"

#include "GameSceneMgr.h"
#include "Ui/battle/LevelSceneUI.h"
#include "battle/BossLevel.h"
#include "battle/SkillCutIn.h"
#include "battle/SkillUse.h"
#include "core/GameScene.h"
#include "core/GsMgr.h"
#include "core/ObjMgr.h"
#include "engine/Armature.h"
#include "engine/Particles.h"
#include "guidance/Tutorial.h"

namespace hg {
namespace {

bool s_PausedByPlayer = false;

} // namespace

void GameScene_SetPause(bool pause)
{
    auto* scene = GsMgr::GetGameScene();
    if (!scene || scene->IsPause() == pause || (!pause && IsBattleCovered()))
        return;
    scene->SetPause(pause);
    LevelSceneUI::SetPause();
    if (const auto plane = scene->GetTmxLayer()->Child(EPhy::Boss))
        plane->SetActionsPaused(pause);
}

void GameScene_SetPlayerPause(bool pause)
{
    // The flag changes first: IsBattleCovered reads it, so a resume would be refused while it was
    // still set. Without a scene it stays false.
    s_PausedByPlayer = pause && GsMgr::GetGameScene();
    GameScene_SetPause(pause);
}

bool IsPausedByPlayer()
{
    return s_PausedByPlayer;
}

void ResetPlayerPause()
{
    s_PausedByPlayer = false;
}

void GameScene_SetSpeedUp(bool speedUp)
{
    auto* scene = GsMgr::GetGameScene();
    if (!scene)
        return;
    scene->SetSpeedUp(speedUp);
    ObjMgr::GetInstance().OnSpeedUp(speedUp);
    LevelSceneUI::ShowSpeed();
}

bool IsBattleCovered()
{
    const auto* scene = GsMgr::GetGameScene();
    return IsCoveredByPopup() || g_CurTutorial || (scene && scene->IsCountDown()) || IsPauseHeld() || s_PausedByPlayer;
}

bool IsPauseHeld()
{
    return IsSkillCutInPlaying() || IsSkillPreludePlaying() || Boss_IsEntering();
}

void HoldStill(Node& node, bool held)
{
    node.SetActionsPaused(held);
    if (auto* figure = dynamic_cast<Armature*>(&node))
        figure->SetSpeed(held ? 0 : 1);
    if (auto* particles = dynamic_cast<Particles*>(&node))
        particles->SetSpeed(held ? 0 : 1);
    for (const auto& child : node.Children())
        HoldStill(*child, held);
}

double SpeedUpTime(double seconds)
{
    const auto* scene = GsMgr::GetGameScene();
    // At double speed 3 seconds become 1.5.
    return scene && scene->IsSpeedUp() ? seconds / 2 : seconds;
}

} // namespace hg
