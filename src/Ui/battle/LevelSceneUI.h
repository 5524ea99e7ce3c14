// The battle's heads-up display. Every update does nothing while there is none.
#pragma once

#include "engine/Node.h"
#include "shop/PayReturn.h"

namespace hg {

namespace LevelSceneUI {

// Builds it for the running battle and puts it on the scene.
NodePtr Create();
// Null outside a battle, and before the start signal has ended.
NodePtr Get();

void SetMoney(double money);
void SetRound(int current, int total);
// Copies the saved honey into the battle. With `pop`, a pot pops up at the skill button.
void SetHoney(bool pop = false);
// Brings the HUD, the pausable timers and the objects in line with the scene's pause flag.
void SetPause();
void ShowSpeed();
// Redraws the clock and the star bar.
void ShowTime();

// Opens the in-battle menu.
void ChoseMenu();

} // namespace LevelSceneUI

void LevelSceneUI_CreateSkillBtn();
void LevelSceneUI_OnHoneyBuy();

// Replays the wave: free with the replay right, else for a card. Without either it opens their purchase.
void LevelSceneUI_Prewave(PayReturnTable afterPurchase = {});
// Rewinds, and announces it and takes the card only if that worked.
void LevelSceneUI_ReplayWave(bool spendCard);
// Asks first, because a boss level starts over.
void LevelSceneUI_BossPrewave();
void LevelSceneUI_RestartTips();

} // namespace hg
