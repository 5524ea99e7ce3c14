/*
 * Builds both pop-ups from layout files and turns the player's answer into changes of the scene's
 * result and result step. Open pauses the battle and puts a pop-up on show; G_CloseWindow is its
 * counterpart and resumes. The result step is the state that the revival functions share: 0 means
 * nothing is waiting, and any other value lets OfferReliveAgain bring the offer back. Payment
 * either uses what the save holds or leads to a purchase that carries a callback.
 */
#include "battle/SecondChance.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "Record.h"
#include "TreeConfig.h"
#include "Ui/battle/LevelSceneUI.h"
#include "Ui/result/ResultUI.h"
#include "Ui/shop/BuyUI.h"
#include "battle/GameInterface.h"
#include "battle/HudHints.h"
#include "battle/Monster.h"
#include "battle/Pause.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "util/HeroModel.h"
#include "util/Recipes.h"
#include "util/Sound.h"
#include "util/Widgets.h"

namespace hg {
namespace {

constexpr int kRelivedLife = 5;
constexpr Vec2 kTapHintPlace{40, -60};
constexpr int kTapHintZ = 1000;
constexpr Vec2 kMessageOffset{0, 25};

void Open(const NodePtr& offer)
{
    GameScene_SetPause(true);
    GameInterface::RemoveMenuTips();
    // Both offers pass through here, so the check for this name in DialogBox_RePlaying_Auto finds
    // either of them.
    GsMgr_CreateTipUI(offer, {.name = kSecondChancePopup, .entrance = TipUIConfig::TimeBack});
}

// The monsters die while the loss still stands, so they count for nothing.
void Relive(GameScene& scene)
{
    scene.AddAt(Effect::Create("tx_fuhuo"), g_vSize.Center(), ESceneTag::ScreenEffect, ESceneTag::ScreenEffect)
        ->SetScale(4);
    Util_PlaySoundEffect("fuhuo.wav");
    for (auto* monster : scene.GetMonsters())
        if (monster->GetTypeName() != kFlyBossType)
            monster->Damage(monster->GetMaxHP());
    scene.SetResult(EResult::None);
    // The step must be 0 by the time OfferReliveAgain runs, or the offer would come up again for a
    // home that already stands.
    scene.SetResultStep(0);
    scene.SetLife(kRelivedLife, Record::GetInstance().getTree().life);
    GameInterface::UpdateHomeLife();
    G_CloseWindow();
}

// May run long after the offer was built, so it fetches the scene afresh; without a scene, or with
// the step at 0, it does nothing.
void OfferReliveAgain()
{
    if (auto* scene = GsMgr::GetGameScene(); scene && scene->GetResultStep() != 0)
        DialogBox_ReLive(*scene);
}

void PayForRelive(GameScene& scene, bool free)
{
    auto& record = Record::GetInstance();
    if (free)
        record.UseFreeReliveNum();
    // A free revival stops at the first test, so DelData takes nothing from the save. When DelData
    // fails, the purchase gets OfferReliveAgain as its callback: the player is asked again, not
    // revived straight away.
    if (free || record.DelData(ESaveNumType::Relive, 1))
        Relive(scene);
    else
        BuyUI::BuyItem(EBuyItem::Relive, PayReturnTable(OfferReliveAgain));
}

void ShowFreeRelive(Node& centre)
{
    for (const char* name : {"Image_bg3", "Image_11", "Image_19", "Button_Replay/Image_15"})
        centre.Get(name)->SetVisible(false);
    centre.Get("Button_Replay/Image_18")->SetVisible(true);
    // Turned round, so that the hand does not cover the caption.
    centre.AddAt(Effect::Create("tutorial_touch2"), kTapHintPlace, kTapHintZ)->SetRotation(180);
}

void ShowRelivePrice(Node& row)
{
    const auto left = fmt::format("(剩余{})", Record::GetInstance().GetData(ESaveNumType::Relive));
    row.AddAt(BitmapLabel::Create(kBigNumberFont, "×1"), row.Center() + Vec2{-14, 0});
    row.AddAt(OutlinedText(left, 24), row.Center() + Vec2{100, 0});
}

std::string ReplayMessage(const GameScene& scene, EReplayKind kind)
{
    const std::string home = TreeConfig.protectName;
    if (kind == EReplayKind::HomeHurt)
        return home + "受伤了，无法满血通关！\n是否重玩这一波？";
    if (kind == EReplayKind::QuestFailed)
        return "你有个任务失败了，闯关失败！\n是否重玩这一波？";
    if (scene.GetLevelType() == ELevelType::Boss)
        return "时间到了，闯关失败！\n是否重玩这一波？";
    return home + "被砍倒了，闯关失败！\n是否重玩这一波？";
}

void ShowRightNote(const Node& offer, const std::string& text)
{
    const auto note = offer.Get("Image_bg3");
    note->AddAt(CompLabel::CreateStrokeFont(text, 20, kWhite), note->Center());
}

void DialogBox_RePlaying_Author(const Node& offer, int64_t daysLeft)
{
    ShowRightNote(offer, fmt::format("无限重玩（使用中）  剩余{}天", daysLeft));
}

void DialogBox_RePlaying_Auto_Exp(const Node& offer)
{
    ShowRightNote(offer, "购买无限重玩，享受更爽体验！");
}

// Closed first: the rewind of a boss level pauses the battle for the entrance.
void CloseAndReplay(bool spendCard)
{
    G_CloseWindow();
    LevelSceneUI_ReplayWave(spendCard);
}

// Spends a replay card, or offers replays for sale to a player who has none.
void ReplayButtonClickRestartNumber(const PayReturnTable& afterPurchase)
{
    // The cards are only counted here; the flag passed on tells the replay to spend one.
    if (Record::GetInstance().GetData(ESaveNumType::RestartNumber) > 0)
        CloseAndReplay(true);
    else
        LevelSceneUI_Prewave(afterPurchase);
}

void ReplayButtonClick(const PayReturnTable& afterPurchase)
{
    // Unlimited replay goes before cards: a player with three days left and two cards replays and
    // keeps both cards.
    if (ReplayDaysLeft(Record::GetInstance().GetAuthorityRestart(), Clock::Epoch()) > 0)
        CloseAndReplay(false);
    else
        ReplayButtonClickRestartNumber(afterPurchase);
}

// Refusing turns into a loss only for a failed quest whose flag is still set. For the other kinds
// the result stays as it was.
void DeclineReplay(GameScene& scene, EReplayKind kind, bool endsStep)
{
    if (endsStep)
        scene.SetResultStep(0);
    G_CloseWindow();
    if (kind == EReplayKind::QuestFailed && g_TaskFailFlag)
        scene.SetResult(EResult::Lose);
}

} // namespace

void G_CloseWindow()
{
    GsMgr_CloseTipUI();
    GameScene_SetPause(false);
}

void DialogBox_RePlaying(GameScene& scene)
{
    // A boss level has no revival: the step goes straight to 0 and no pop-up opens.
    if (scene.GetLevelType() == ELevelType::Boss)
        scene.SetResultStep(0);
    else
        DialogBox_ReLive(scene);
}

void DialogBox_ReLive(GameScene& scene)
{
    // Asked once and kept, so that what the pop-up shows and what a tap on the button costs agree.
    const bool free = Record::GetInstance().IsCanFreeRelive();
    const auto offer = Layout::Load("ui/ReliveTip.json");
    const auto centre = offer->Get("Center");
    // The button handlers hold the scene by reference, so it has to outlive the pop-up.
    Anim_Creep(OnTap(centre, "Button_Replay", [&scene, free] { PayForRelive(scene, free); }));
    OnTap(centre, "Button_Close", [&scene] {
        G_CloseWindow();
        scene.SetResultStep(0);
    });
    centre->Get("Panel_mode")->Add(Uitl_GetHeroModel("cry", {}, 0.7, Playback::Repeat));
    if (free)
        ShowFreeRelive(*centre);
    else
        ShowRelivePrice(*centre->Get("Image_bg3"));
    Open(offer);
    // A revival and a refusal both leave the step at 0, and the callback then does nothing. After
    // any other way out, such as a visit to the shop, the step still stands and the offer returns.
    GsMgr_WhenNoTipUI(OfferReliveAgain);
}

void DialogBox_RePlaying_Auto(GameScene& scene, EReplayKind kind, bool endsStep, PayReturnTable after)
{
    Util_ReplayTips(true);
    // A failed quest skips the question about the lesson. These checks exist only here: a direct
    // call of DialogBox_RePlay_Alert opens the offer regardless.
    if (kind != EReplayKind::QuestFailed && !Record::GetInstance().TutorialHasFinished("PlayPreRound", true))
        Log::Info("PlayPreRound true");
    else if (GsMgr_IsExistUI(kSecondChancePopup))
        Log::Info("TimeBack true");
    else
        DialogBox_RePlay_Alert(scene, kind, endsStep, std::move(after));
}

void DialogBox_RePlay_Alert(GameScene& scene, EReplayKind kind, bool endsStep, PayReturnTable after)
{
    Util_ReplayTips(true);
    const auto offer = Layout::Load("ui/Resurgence.json");
    OnTap(offer, "Button_Close", [&scene, kind, endsStep] { DeclineReplay(scene, kind, endsStep); });
    // The tap comes after this function has returned, so the handler owns `after`.
    Util_FixButtonFont(OnTap(offer, "Button_Replay", [after = std::move(after)] { ReplayButtonClick(after); }));

    const auto message = offer->Get("Image_bg2");
    message->AddAt(OutlinedText(ReplayMessage(scene, kind), 24), message->Center() + kMessageOffset);
    // The days left only choose the note. ReplayButtonClick asks again, so a pass that runs out
    // while the pop-up is open falls back to the cards.
    if (const int64_t daysLeft = ReplayDaysLeft(Record::GetInstance().GetAuthorityRestart(), Clock::Epoch());
        daysLeft > 0)
        DialogBox_RePlaying_Author(*offer, daysLeft);
    else
        DialogBox_RePlaying_Auto_Exp(*offer);
    Open(offer);
}

} // namespace hg
