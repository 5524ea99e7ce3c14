// Everything that the battle core tells or asks the game. A callback follows its cause.
#pragma once

#include "core/Enums.h"
#include "engine/Geometry.h"

#include <optional>
#include <string>

namespace hg {

class Building;
class Bullet;
class Fruit;
class GameObject;
class GameScene;
class Monster;
class Node;
class Tower;

class CoreListener {
public:
    virtual ~CoreListener() = default;

    // Set-up, in this order. The scene is already the running one.
    virtual void GameScene_BeforeInit(GameScene&) {}
    virtual void GameScene_OnInitBuilding(Building&) {} // each obstacle of the map, after Building_OnCreate
    virtual void GameScene_OnCreate(const std::string& /*name*/, Vec2) {} // each named decoration of the map
    virtual void GameScene_DropHoneyMonster(const std::string& /*list*/, const std::string& /*onceKey*/) {}
    virtual void GameScene_AddLevelBg() {}
    virtual void GameScene_OnInit(GameScene&) {}

    // Every tick until the start timer has passed 1.8 s; then the second, until the first wave begins.
    virtual void GameScene_OnStartAnimUpdate(double /*dt*/) {}
    virtual void GameScene_ContinuteStartAnim(double /*dt*/) {}

    // The running battle.
    virtual void Tutorial_Run() {}                                        // every tick, also while paused
    virtual void GameScene_OnUpdate(double /*dt*/) {}                     // each whole second of running time
    virtual void GameScene_CheckIsWin() {}                                // after every simulated step
    virtual void GameScene_OnMonsterAttack(Monster&, int /*lifeLost*/) {} // the monster is removed afterwards
    virtual void GameScene_BossDead() {}
    virtual void DialogBox_RePlaying(GameScene&) {} // once, when a result stands with result step 1
    virtual void GameScene_OnResult() {}            // once, when a result stands with result step 0
    virtual void GameScene_OnAddMoney(double /*amount*/, bool /*notEarned*/, Vec2 /*where*/) {}
    virtual void GameScene_OnDecMoney(double /*amount*/) {}
    virtual bool GameInterface_IsMenuOpen() { return false; } // pick-ups take no touches under an open map menu

    // Objects. The tower type is empty when no tower dealt the damage.
    virtual void GameObject_OnInit(GameObject&) {}
    virtual void GameObject_OnDamage(GameObject& /*victim*/, const std::string& /*towerType*/, double /*damage*/,
                                     double /*maxHP*/, double /*hpBefore*/)
    {
    }
    // The object has left every query, but the scene's focus target still names it.
    virtual void GameObject_OnDead(GameObject&, const std::string& /*towerType*/) {}
    virtual void GameObject_AttackBackAction(Monster&) {}
    virtual void Util_AddHpBar(GameObject&, Node& /*model*/) {} // adds a progress bar under EModelTag::hp
    virtual void Model_FixHpBarPos(Node& /*bar*/, GameObject&) {}

    // Towers. Both creation callbacks come from AddObject, when the tower has its position.
    virtual void Tower_BeforeCreate(Tower&) {}
    virtual void Tower_OnCreate(Tower&, bool /*showEffect*/) {}
    virtual void Tower_InitOnBuild(Tower&) {} // a tower that the map places
    virtual void Tower_OnAttack(Tower&) {}
    virtual void Tower_OnRoundChanged(Tower&, int /*wave*/) {}
    virtual void Tower_MoneyBoxUpdate(int /*objectId*/, double /*dt*/) {}
    virtual void Tower_getPower(double /*base*/) {} // answered by the scene's SetAnimalPower
    virtual void Tower_BombSound() {}               // a bomb has gone off, and its tile is free again

    // The hero's skill.
    virtual void Tower_OnUseSkill(Tower&) {}
    virtual void Tower_OnSkillExecute(Tower&) {} // the wind-up of StartUseSkill is over
    virtual void Tower_OnSkillUpdate(Tower&) {}  // a tick that hits every monster
    virtual void Tower_OnSkillConter(Tower&) {}  // the skill counter has run out
    virtual void Tower_OnSkillIsReady(const std::string& /*towerType*/) {}
    virtual void Tower_ClearCD(Tower&) {}
    virtual void Tower_ResetCD(Tower&, std::optional<double> /*seconds*/) {}
    virtual void Bullet_OnSkillUpdate(Bullet&) {} // a tick that hits every monster
    virtual void Bullet_OnSkillDamage(GameObject& /*source*/, const std::string& /*heroType*/, GameObject& /*target*/)
    {
    }

    // Bullets.
    virtual void Bullet_OnAttackJianshe(GameObject& /*target*/, const std::string& /*effect*/, double /*scale*/) {}
    virtual void Bullet_PlaySound(const std::string& /*file*/) {}

    // Waves, in the order of one wave.
    virtual void MonsterCreater_OnOneRoundFinish(double /*secondsToWave*/) {} // also before wave 1
    virtual void MonsterCreater_OnRoundChanged(int /*wave*/) {}
    virtual void MonsterCreater_BeginCreateMonster() {}
    virtual void MonsterCreater_IsTryOut() {} // answered by the scene's SetIsTryOut
    virtual void MonsterCreater_OnNewTypeMonster(const std::string& /*soundKey*/) {}
    virtual void MonsterCreater_OnCreateBoss() {}
    virtual void Monster_OnCreate(Monster&) {} // from AddObject, for every monster
    virtual void MonsterCreater_OnCreateMonster(Monster&) {}
    virtual void MonsterCreater_OnOnRoundMonsterFinish() {}

    // The fort and its flying boss. Moves count from 1.
    virtual bool Fort_IsCanSelect() { return true; }
    virtual void Fort_BossPrepareSkill(Monster&, int /*move*/) {}
    virtual void Fort_BossExecuteSkill(Monster&, ESkillType, int /*move*/) {}
    virtual void Fort_BossTimeout(Monster&) {}
    virtual void Fort_OnBossFlyAway(Monster&) {}
    virtual void Fort_OnCreateMonster(GameObject& /*spawner*/) {} // slot 2 is already counted down

    // Obstacles and pick-ups.
    virtual void Building_OnCreate(Building&) {} // only for the obstacles of the map
    virtual void Fruit_OnCreate(Fruit&) {}       // from AddObject
    virtual void Fruit_OnTime(Fruit&) {}
    virtual void Fruit_OnDrop(Fruit&) {} // food was let go beside every tower
    virtual void Fruit_OnSelected(Fruit&) {}
    virtual void Fruit_OnDropEnd(Tower&, Fruit&) {}
};

// The listener must outlive its use. With none set, the core talks to one that does nothing.
void SetCoreListener(CoreListener* listener);
CoreListener& Listener();

} // namespace hg
