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
#include "util/Widgets.h"

namespace hg {

void LevelSceneUI_ReplayWave(bool spendCard)
{
    // The restart comes first, so a refused one costs no card and announces nothing.
    if (!TimeBack::GetInstance().Restart())
        return;
    LevelSceneUI_RestartTips();
    auto& record = Record::GetInstance();
    if (spendCard)
        record.DelData(ESaveNumType::RestartNumber, 1);
    // Read after the deduction, so that the number shown is what is left.
    Util_UpdateUIReplayNumber(record.GetData(ESaveNumType::RestartNumber));
}

void LevelSceneUI_Prewave(PayReturnTable afterPurchase)
{
    if (!GsMgr::GetGameScene() || IsPauseHeld())
        return;
    // Free days take precedence: a player who has both keeps the cards. With neither, the shop
    // opens and receives afterPurchase, which is not used when the replay goes ahead.
    const bool free = ReplayDaysLeft(Record::GetInstance().GetAuthorityRestart(), Clock::Epoch()) > 0;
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
        // The window is closed first because LevelSceneUI_Prewave does nothing while a pause is
        // held.
        G_CloseWindow();
        LevelSceneUI_Prewave();
    }));
    GsMgr_CreateTipUI(panel, {.entrance = TipUIConfig::ReplayConfigUI});
}

void LevelSceneUI_RestartTips()
{
    const auto& waves = GsMgr::GetGameScene()->GetMonsterCreater();
    // Counts the rounds of the finished loops too: with 10 rounds in a loop, 2 loops and a current
    // round of 3, the tip names wave 10 * 2 + 3 + 1 = 24.
    const int wave = waves.GetTotalRoundCount() * waves.GetLoopCount() + waves.GetCurRound() + 1;
    Skill_Finish();
    GsMgr_ShowTip_Sprite(BitmapLabel::Create("ui/font/text_battle.fnt", fmt::format("重玩第{}波", wave)));
}

} // namespace hg
