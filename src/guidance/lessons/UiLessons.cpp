// The lessons that point at buttons of the HUD and the menus.
#include "guidance/TutorialFun.h"

#include "Campaign.h"
#include "GameSceneMgr.h"
#include "HeroConfig.h"
#include "Record.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/shop/BuyUI.h"
#include "battle/HeroSkill.h"
#include "battle/LoadingScene.h"
#include "battle/Pause.h"
#include "battle/SkillCutIn.h"
#include "battle/Tower.h"
#include "battle/TryOut.h"
#include "guidance/Tutorial.h"
#include "guidance/TutorialLayer.h"
#include "guidance/lessons/BattleFacts.h"

namespace hg {
namespace {

// Each of a lesson's Steps goes through these two values of g_Step.
constexpr int kShowStep = 1;
constexpr int kPerformStep = 2;

constexpr int kSkillWave = 4;
constexpr int kSkillCrowd = 2;
constexpr int kFreeSkillCrowd = 6;
constexpr int kFirstSpeedUpWave = 4;
constexpr int kLevelBuffLevel = 5;

std::size_t g_CurUiTutorialStep = 0;

bool SkillWouldHit(int monsters)
{
    return Battle().GetObjectCount(EGameObjectType::Monster) >= monsters && Tower_IsCanUseSkill(Tower_GetAnimalTower());
}

bool ClearScreenIf(bool starts)
{
    if (starts)
        GsMgr_CloseTipUI();
    return starts;
}

void ShowStep(const TutorialStep& step)
{
    Tutorial_AddMaskLayerWithFingerTouchFun({.finger = Tutorial_GetUiFinger(step.Finger, step.PosUi),
                                             .nextStep = kPerformStep,
                                             .tip = step.Tip,
                                             .tipOffset = step.HeroPos,
                                             .inSight = step.InSight ? step.InSight() : std::vector<NodePtr>{},
                                             .speechShift = step.SpeechShift});
    GameScene_SetPause(true);
}

// The last action comes after the lesson's end, so that it may start another.
void PerformStep(const TutorialStep& step)
{
    RemoveSceneChild(ESceneTag::Tutorial);
    if (++g_CurUiTutorialStep < g_CurTutorial->Steps.size())
        g_Step = kShowStep;
    else
        Tutorial_Finished(g_CurTutorial->m_CanRepeat ? ELessonScope::ThisLevel : ELessonScope::ForGood);
    if (step.PosFun)
        step.PosFun();
}

} // namespace

bool TutorialAnimSkill_Condition()
{
    return InNormalMode() && CurrentWave() == kSkillWave && Record::GetInstance().GetData(ESaveNumType::Honey) > 0 &&
           SkillWouldHit(kSkillCrowd);
}

bool TutorialTryOutAnimSkill_Condition()
{
    // Its tip promises that the skill costs nothing.
    return HasFreeSkillUse() && SkillWouldHit(kFreeSkillCrowd);
}

bool TutorialPlayPreRound_Condition()
{
    GameScene* scene = GsMgr::GetGameScene();
    // A held pause ends by itself, and no wave can be replayed until it has.
    if (!scene || HasResult(*scene) || IsPauseHeld())
        return false;
    return ClearScreenIf(scene->GetLife() < Record::GetInstance().getTree().life &&
                         CurrentWave() < scene->GetMonsterCreater().GetTotalRoundCount() - 1);
}

bool TutorialSpeedUp_Condition()
{
    return InNormalMode() && CurrentWave() >= kFirstSpeedUpWave && !Battle().IsSpeedUp();
}

bool TutorialWelcome_Condition()
{
    return ClearScreenIf(g_Progress.Chapter->Id == 1 && !g_OpenAllLevels);
}

bool TutorialHeroLvlUp_Condition()
{
    Record& record = Record::GetInstance();
    // The lesson levels the first hero, whoever else might be in use.
    const HeroRow& hero = HeroConfig.front();
    return ClearScreenIf(record.GetUseTower() == hero.towerType && record.GetSkillLvl(hero.towerType) == 1 &&
                         record.GetLevelStar(EDupType::Normal, 1, 1) > 0 &&
                         record.GetData(ESaveNumType::Food) >= hero.AtLevel(2).lvlUpMoney);
}

bool TutorialUseLevelBuff_Condition()
{
    return g_Progress.Level->Id == kLevelBuffLevel && GsMgr_IsExistUI("LevelTip") &&
           Record::GetInstance().GetData(ESaveNumType::LevelBuff1) > 0;
}

bool TutorialTowerStrengthLevelUp_Condition()
{
    return true;
}

bool TutorialMaxTowerStrengthLevel_Condition()
{
    return true;
}

void TutorialInUi_Init()
{
    g_CurUiTutorialStep = 0;
    g_Step = kShowStep;
}

void TutorialInUi_Run()
{
    const TutorialStep& step = g_CurTutorial->Steps.at(g_CurUiTutorialStep);
    if (g_Step == kPerformStep)
        return PerformStep(step);
    // A pop-up that was opened just before the lesson is still on its way, and its widgets with it.
    if (const auto popup = GsMgr_GetTipUI(); popup && popup->HasActions())
        Tutorial_HoldTouches();
    else
        ShowStep(step);
}

void TutorialAnimSkill_UseSkill()
{
    UseSkillWithCutIn();
}

void TutorialSpeedUp_WorkOn()
{
    GameScene_SetSpeedUp(true);
}

void TuTo_ChooseLevelUI_OpenPreView()
{
    g_Progress.SelectLevel(g_Chapters.front().Levels.front().Id);
    ChooseLevelUI::CreateLevelTip();
}

void TuTo_ChooseLevelUI_StartGame()
{
    if (Record::GetInstance().GetTili() > 0)
        LoadingScene::Create();
    else
        BuyUI::BuyItem(EBuyItem::Tili);
}

void TutorialTowerStrengthLevelUp2()
{
    TowerStrengthLevelUpRun();
    Tutorial_Trigger("TowerStrengthLevelUp2");
}

} // namespace hg
