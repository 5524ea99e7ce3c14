#include "battle/LoadingScene.h"

#include "Campaign.h"
#include "battle/BattleState.h"
#include "core/GameScene.h"
#include "core/GsMgr.h"
#include "core/ResPool.h"
#include "engine/Director.h"
#include "util/Sound.h"

namespace hg::LoadingScene {

void Create()
{
    Util_StopMusic();
    ResPool::GetInstance().ClearAll();
    Director::Get().ReleaseTextures();
    // A restart that was left before its start signal must not count for this battle.
    g_Restart = false;
    GsMgr::CreateLevel(g_Progress.Chapter->Id, g_Progress.Level->Id, g_Progress.Hard);
}

void Restart()
{
    const auto* scene = GsMgr::GetGameScene();
    if (!scene)
        return;
    g_Restart = true;
    GsMgr::CreateLevel(scene->GetChapterId(), scene->GetLevel(), scene->GetDupType());
}

} // namespace hg::LoadingScene
