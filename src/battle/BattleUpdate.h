// The running battle: its clock, the home being bitten, money, the win test and the result.
#pragma once

#include "engine/Geometry.h"

namespace hg {

class Monster;

void GameScene_OnUpdate(double dt);
void GameScene_OnMonsterAttack(Monster& monster);
void GameScene_CheckIsWin();
void GameScene_BossDead();
void GameScene_OnResult();

// Money that is not earned, such as a refund, feeds no statistics. A point inside the map shows a rising coin.
void GameScene_OnAddMoney(double amount, bool notEarned, Vec2 where = {});
void GameScene_OnDecMoney(double amount);
void GameScene_CheckTowersLvUp();

// Winds the running time back, but not below 0.
void SubGameTime(double seconds);

} // namespace hg
