// The finger on the battle map: taps, slides and the long press that drags the hero.
#pragma once

#include "engine/Scheduler.h"
#include "engine/Touch.h"

#include <optional>

namespace hg {

class Monster;

inline constexpr double g_LongTouchTime = 0.6;

enum class ESlideAct { IsUp = 0, TimeOut = 1, Other = 2 };

// The gesture in progress, in map points and wall-clock seconds.
inline std::optional<Vec2> g_TouchBeginPos; // only for touches on the home, a tower or free ground
inline std::optional<Touch> g_CurTouch;
inline std::optional<Vec2> g_TouchCurPos;
inline bool g_TouchInMoving = false;
inline double g_TouchBeginTime = 0;
inline Timer g_TouckTickScheduler; // the pending long press

void GameScene_OnTouchBegan(const Touch& touch);
void GameScene_OnTouchMove(const Touch& touch);
void GameScene_OnTouchEnd(const Touch& touch);
// Drops the gesture, with its build hints and its arrow.
void GameScene_OnTouchCancel();

void GameScene_LongTouch();
ESlideAct GameScene_IsSlideUp(Vec2 point);
// Also puts down the hero that was taken up.
void GameScene_ClearTouchStat();

void GameScene_DelTouchShiled(Monster& monster);

} // namespace hg
