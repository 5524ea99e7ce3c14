// The wave cycle as the player sees it: banners, the gate, and each monster's entrance. All are the core's callbacks.
#pragma once

#include <string>

namespace hg {

class Monster;

void MonsterCreater_OnOneRoundFinish(double secondsToWave);
void MonsterCreater_OnRoundChanged(int wave);
void MonsterCreater_BeginCreateMonster();
void MonsterCreater_IsTryOut();
void MonsterCreater_OnNewTypeMonster(const std::string& soundKey);
void MonsterCreater_OnCreateBoss();
void MonsterCreater_OnCreateMonster(Monster& monster);
void MonsterCreater_OnOnRoundMonsterFinish();

} // namespace hg
