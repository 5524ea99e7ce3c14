// What the lessons do: their start conditions, their steps, and the hint banner on the battle's HUD.
#pragma once

#include "Ui/widgets/CompLabel.h"

namespace hg {

// Lessons that point at something on the battle map. All end for the level only.
bool TutorialBuild_Condition();
bool TutorialLvUp_Condition();
bool TutorialAtkObj_Condition();
bool TutorialAtkFort_Condition();
bool TutorialPickUpHoney_Condition();
bool TutorialPickUpGift_Condition();
bool TutorialPickUpFlyFruit_Condition();
bool TutorialPickUpTryOut_Condition();

void TutorialBuild_Run();
void TutorialLvUp_Run();
void TutorialAtkObj_Run();
void TutorialAtkFort_Run();
void TutorialPickUp_Run();
void TutorialPickUpGift_Run();
void TutorialPickUpFlyFruit_Run();
void TutorialPickUpTryOut_Run();

// Lessons that point at widgets. Those that need a clear screen close the open pop-up when their condition holds.
bool TutorialAnimSkill_Condition();
bool TutorialTryOutAnimSkill_Condition();
bool TutorialPlayPreRound_Condition();
bool TutorialSpeedUp_Condition();
bool TutorialWelcome_Condition();
bool TutorialHeroLvlUp_Condition();
bool TutorialUseLevelBuff_Condition();
bool TutorialTowerStrengthLevelUp_Condition();
bool TutorialMaxTowerStrengthLevel_Condition();

// Puts a lesson of either kind at its first step.
void TutorialInUi_Init();
// Plays the running lesson's Steps.
void TutorialInUi_Run();

// What those steps do.
void TutorialAnimSkill_UseSkill();
void TutorialSpeedUp_WorkOn();
void TuTo_ChooseLevelUI_OpenPreView();
void TuTo_ChooseLevelUI_StartGame();
void TutorialTowerStrengthLevelUp2();

// Keeps the banner that urges spending up to date, and holds only the first time that it ever shows.
bool TutorialTooMuchMoney_Condition();
// Unless it is `plain`, the money counter flashes with the banner.
void TutorialTooMuchMoney_Create(const CompLabelDesc& text, bool plain = false);
// With a lesson's name, only once the money is below that lesson's threshold.
void TutorialTooMuchMoney_Del(const std::string& lesson = {});

} // namespace hg
