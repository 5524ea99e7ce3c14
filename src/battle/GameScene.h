// The game's half of the battle scene: everything that the actors, lessons and screens ask of the running battle.
#pragma once

#include "battle/BattleSetup.h"
#include "battle/BattleState.h"
#include "battle/BattleTouch.h"
#include "battle/BattleUpdate.h"
#include "battle/BossLevel.h"
#include "battle/BuildHints.h"
#include "battle/HitTests.h"
#include "battle/Pause.h"
#include "battle/SkillUse.h"
