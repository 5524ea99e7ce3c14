// Replaying a wave: what it costs, and how it is announced.
#include "GameSceneMgr.h"
#include "Record.h"
#include "Ui/battle/LevelSceneUI.h"
#include "Ui/shop/BuyUI.h"
#include "battle/HudHints.h"
#include "battle/Pause.h"
#include "battle/SecondChance.h"
#include "battle/SkillCutIn.h"
#include "battle/TimeBack.h"
#include "core/GameScene.h"
#include "core/GsMgr.h"
#include "engine/Engine.h"
#include "util/Dates.h"
#include "util/Widgets.h"

namespace hg {

int TakeReplayDaysLeft()
{
    auto& record = Record::GetInstance();
    const auto right = record.GetAuthorityRestart();
    if (!right.isBuyRestart)
        return 0;
    const auto days = (right.endDate - Clock::Epoch()) / kSecondsPerDay;
    if (days > 0)
        return static_cast<int>(days);
    record.SetAuthorityRestart(false);
    return 0;
}

void LevelSceneUI_ReplayWave(bool spendCard)
{
    if (!TimeBack::GetInstance().Restart())
        return;
    LevelSceneUI_RestartTips();
    auto& record = Record::GetInstance();
    if (spendCard)
        record.DelData(ESaveNumType::RestartNumber, 1);
    Util_UpdateUIReplayNumber(record.GetData(ESaveNumType::RestartNumber));
}

void LevelSceneUI_Prewave(PayReturnTable afterPurchase)
{
    if (!GsMgr::GetGameScene() || IsPauseHeld())
        return;
    const bool free = TakeReplayDaysLeft() > 0;
    if (free || Record::GetInstance().GetData(ESaveNumType::RestartNumber) > 0)
        LevelSceneUI_ReplayWave(!free);
    else
        BuyUI::BuyItem(EBuyItem::Replay, std::move(afterPurchase));
}

void LevelSceneUI_BossPrewave()
{
    GameScene_SetPause(true);
    const auto panel = Layout::Load("ui/Replay_Confirm.json");
    const auto note =
        CompLabel::CreateWithTable({.Context = {{.Txt = "强攻模式只有一波，", .Cl = true}, {.Txt = "确定要重玩吗？"}},
                                    .Wrap = 300,
                                    .fontSize = 28,
                                    .fontColor = kStrokeBrown});
    panel->Get("Note")->AddAt(note, {65, 0});
    Util_FixButtonFont(OnTap(panel, "Button_Cannel", G_CloseWindow));
    Util_FixButtonFont(OnTap(panel, "Button_QueDing", [] {
        G_CloseWindow();
        LevelSceneUI_Prewave();
    }));
    GsMgr_CreateTipUI(panel, {.entrance = TipUIConfig::ReplayConfigUI});
}

void LevelSceneUI_RestartTips()
{
    const auto& waves = GsMgr::GetGameScene()->GetMonsterCreater();
    const int wave = waves.GetTotalRoundCount() * waves.GetLoopCount() + waves.GetCurRound() + 1;
    Skill_Finish();
    GsMgr_ShowTip_Sprite(BitmapLabel::Create("ui/font/text_battle.fnt", fmt::format("重玩第{}波", wave)));
}

} // namespace hg
