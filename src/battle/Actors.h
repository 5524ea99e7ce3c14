// The rules of everything that acts on the battle map, for code that calls many of them.
#pragma once

#include "battle/Building.h"
#include "battle/Bullet.h"
#include "battle/Fort.h"
#include "battle/Fruit.h"
#include "battle/GameInterface.h"
#include "battle/HeroSkill.h"
#include "battle/MoneyBox.h"
#include "battle/Monster.h"
#include "battle/MonsterCreater.h"
#include "battle/Quest.h"
#include "battle/Stat.h"
#include "battle/Tower.h"
#include "battle/TryOut.h"

namespace hg {

// Forgets the flags, timers and holds that the last battle left. Stat and Quest have their own Init.
void ResetActors();

} // namespace hg
