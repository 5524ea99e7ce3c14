// The two offers of a failing battle: to bring the home back to life, and to replay the wave.
#pragma once

#include "shop/PayReturn.h"

namespace hg {

class GameScene;

// Both offers open under this pop-up name.
inline constexpr const char* kSecondChancePopup = "TimeBack";

// Why a replay is offered. Lost is the home's fall or, on a boss level, the end of the countdown.
enum class EReplayKind { Lost = 0, HomeHurt = 1, QuestFailed = 2 };

// The core's question when the home has fallen or the boss's time is up.
void DialogBox_RePlaying(GameScene& scene);
void DialogBox_ReLive(GameScene& scene);

// Opens the replay offer unless one is open or, for a hurt or fallen home, the replay lesson is still to come.
// With `endsStep`, closing it lets a waiting result through. `after` goes to the purchase that a replay may need.
void DialogBox_RePlaying_Auto(GameScene& scene, EReplayKind kind, bool endsStep = false, PayReturnTable after = {});
void DialogBox_RePlay_Alert(GameScene& scene, EReplayKind kind, bool endsStep = false, PayReturnTable after = {});

// Resumes the battle and closes the pop-up.
void G_CloseWindow();

} // namespace hg
