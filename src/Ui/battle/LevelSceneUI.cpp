/*
 * Builds the battle's display from its layout, connects its buttons to the battle and redraws its
 * parts when the battle changes. Create puts the layout on the scene before it fills in the
 * figures, because the setters look it up through Get and do nothing when that gives null.
 * SetPause goes further than drawing: it also stops or frees the scheduler and the game objects.
 */
#include "Ui/battle/LevelSceneUI.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "LangBridge.h"
#include "Record.h"
#include "Ui/battle/MoneyCounter.h"
#include "Ui/battle/QuestUI.h"
#include "Ui/front/ChooseLevelUI.h"
#include "battle/ActorTools.h"
#include "battle/BossLevel.h"
#include "battle/Pause.h"
#include "battle/Quest.h"
#include "battle/SecondChance.h"
#include "battle/SkillCutIn.h"
#include "battle/Tower.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "util/Channel.h"
#include "util/Keyboard.h"
#include "util/Widgets.h"

namespace hg {
namespace {

constexpr double kWaveScale = 0.8;
constexpr Vec2 kQuestStripPlace{-25, 50};

// What would pause or resume the battle has to wait while something else holds the pause.
void OnTapUnlessHeld(const NodePtr& hud, std::string_view name, void (*handler)())
{
    // The hold is tested at the moment of the tap. A tap that comes during a hold is dropped, not
    // kept for later.
    OnTap(hud, name, [handler] {
        if (!IsPauseHeld())
            handler();
    });
}

void TogglePause()
{
    // An open popup blocks the toggle, so the battle cannot start moving behind it.
    if (GsMgr_GetTipUI())
        return;
    GameScene_SetPlayerPause(!Battle().IsPause());
    // Sent after the toggle, so "1" means that the battle has just been paused.
    LangBridge_Event("pause", "pause", Battle().IsPause() ? "1" : "0");
}

void ReplayWave()
{
    // The second-chance popup makes its own offer, so the replay button stays idle while it is up.
    if (GsMgr_IsExistUI(kSecondChancePopup))
        return;
    if (Battle().GetLevelType() == ELevelType::Boss)
        LevelSceneUI_BossPrewave();
    else
        LevelSceneUI_Prewave();
}

void BuyHoney()
{
    // The purchase opens only when the battle has no honey left.
    if (Battle().GetHoney() < 1)
        GsMgr_ShowHoneyBuy();
}

void WireButtons(const NodePtr& hud)
{
    OnTap(hud, "Button_Up", [] { GameScene_SetSpeedUp(!Battle().IsSpeedUp()); });
    // Needs no guard here, because ChoseMenu checks the held pause itself. The back action below
    // opens the same menu.
    OnTap(hud, "Button_More", LevelSceneUI::ChoseMenu);
    OnTapUnlessHeld(hud, "Button_Pause", TogglePause);
    OnTapUnlessHeld(hud, "Button_Prewave", ReplayWave);
    OnTapUnlessHeld(hud, "Button_HoneyBuy", BuyHoney);
    OnTapUnlessHeld(hud, "Panel_Task", [] { GsMgr_CreateTipUI(QuestUI::Create()); });
    OnTapUnlessHeld(hud, "ServicePhone", ComplainUI_Open);
    Util_RegBackAction(hud, LevelSceneUI::ChoseMenu, true);
}

void ShowWhatTheLevelNeeds(const Node& hud)
{
    for (const char* name : {"Hp_Bg", "Hp", "Boss_barbg"})
        hud.Get(name)->SetVisible(Battle().GetLevelType() != ELevelType::Normal);
    // Hidden at first; SetPause shows it while the battle is paused.
    hud.Get("Stop_1")->SetVisible(false);
    hud.Get("ServicePhone")->SetVisible(HasServicePhone());
    const auto tasks = hud.Get("Panel_Task");
    tasks->SetVisible(Battle().GetDupType() != EDupType::Normal);
    // The quest strip is added even when its panel is hidden, as in a normal battle.
    tasks->AddAt(Quest::GetInstance().CreateNode(), kQuestStripPlace, 0, 1);
}

// True while the hero Bear5 is using its skill. There may be no hero, which counts as time
// running.
bool TimeIsStopped()
{
    const auto* hero = Tower_GetAnimalTower();
    return hero && hero->GetTowerType() == "Bear5" && hero->IsUsingSkill();
}

} // namespace

NodePtr LevelSceneUI::Create()
{
    auto hud = Layout::Load("ui/LevelScene.json");
    // Must come before the setters below: until the layout is on the scene, Get cannot find it and
    // they would leave it empty.
    SetSceneChild(ESceneTag::UI, hud);
    WireButtons(hud);
    ShowWhatTheLevelNeeds(*hud);
    SetMoney(Battle().GetMoney());
    SetRound(0, Battle().GetMonsterCreater().GetTotalRoundCount());
    SetHoney();
    ShowTime();
    // Both counters start again from 0 with every new display.
    g_useHoney = 0;
    g_restartNumber = 0;
    return hud;
}

NodePtr LevelSceneUI::Get()
{
    return GsMgr::GetGameScene() ? SceneChild(ESceneTag::UI) : nullptr;
}

void LevelSceneUI::SetMoney(double money)
{
    // The cast drops the fraction, so 99.9 shows as 99.
    if (const auto hud = Get())
        RollMoneyTo(*hud->Get("Image_Up"), static_cast<std::int64_t>(money));
}

void LevelSceneUI::SetRound(int current, int total)
{
    const auto hud = Get();
    if (!hud)
        return;
    const auto label = hud->Get("Label_CurRound");
    if (Battle().GetLevelType() != ELevelType::Fort)
        Util::ReplaceWithBMFont(kNumberFont, label, fmt::format("{}/{}", current, total), kWaveScale);
    else if (!label->Child(1))
        label->Add(KitSprite("txt_inf_wave.png"), 1, 1);
}

void LevelSceneUI::SetPause()
{
    const auto hud = Get();
    if (!hud)
        return;
    const bool paused = Battle().IsPause();
    // The timers and objects also stand still during the Bear5 skill, so ending a pause in the
    // middle of it does not set them moving. The button and labels below follow the pause alone.
    const bool standsStill = paused || TimeIsStopped();
    g_Scheduler.SchedulerSetPause(standsStill);
    ObjMgr::GetInstance().OnPause(standsStill);

    hud->Get<Button>("Button_Pause")->SetPictures(KitPath(paused ? "hud_play.png" : "hud_pause.png"));
    hud->Get("Label_CurRound")->SetVisible(!paused);
    hud->Get("Stop_1")->SetVisible(paused);
    // The countdown is not always there, so its absence is accepted.
    if (const auto countdown = hud->Get("Hp")->Child(kBossCountdownTag))
        countdown->SetVisible(!paused);
}

void LevelSceneUI::ShowSpeed()
{
    if (const auto hud = Get())
        hud->Get<Button>("Button_Up")
            ->SetPictures(KitPath(Battle().IsSpeedUp() ? "hud_speed_on.png" : "hud_speed.png"));
}

} // namespace hg
