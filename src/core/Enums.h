// The enumerations that the battle core shares with the game. Level files and saves hold their numbers.
#pragma once

namespace hg {

enum class EGameObjectType {
    None = 0,
    Monster = 1,
    Tower = 2,
    Bullet = 3,
    Building = 4,       // an obstacle, a net or the fort
    Home = 5,           // the home tree
    Born = 6,           // the monsters' gate
    MonsterCreater = 7, // a spawner dropped by the flying boss
    Fruit = 8,          // food and every other pick-up
    Object = 9,         // something that is only shown

    // Search filters.
    AsTarget = 99, // what a tower may shoot at: unshielded monsters and the focus target
    MonsterAndBuilding = 100,
};

// What a map tile holds. Star is ground that is not there: a hole or water.
enum class EPhy { Empty = 0, Way = 1, Block = 3, Tower = 4, Star = 5, Boss = 100 };

enum class EAttackType {
    None = 0,
    Bullet = 1,
    Line = 2,
    AOE = 3,
    CollideBullet = 4,
    BounceBullet = 5,
    Fan = 6,
    CantAttack = 7,
    HuiXuan = 8, // a returning throw
    Chain = 9,
    LineAnim = 10,
    Anim = 11,
    Tornado = 12,
    LineFire = 13,
};

enum class EBuffType {
    Speed = 1,
    CantMove = 2,
    Damage = 3,
    Power = 4,
    Life = 5,
    AttackCD = 6,
    CantMoveCD = 7,
    AddBullet = 8,
    AddRange = 9,
    Baoji = 10, // critical hits
    AttackRange = 11,
    DamageReduce = 12,
    SpeedImmune = 13,
    CantBeAttack = 14,
};

// The moves of the flying boss.
enum class ESkillType { None = 0, CreateBuilding = 1, CreateMonster = 2, FlyAway = 3 };

// None while the battle runs.
enum class EResult { None = 0, Win = 1, Lose = 2 };

enum class ELevelType { Normal = 1, Boss = 2, Fort = 3 };

// The play mode. Only Normal and Hard are offered to the player.
enum class EDupType { Normal = 1, Hard = 2, Crazy = 3 };

// The "FruitType" of a pick-up's configuration. Food is configured as None; honey and clock items as Fruit.
enum class EFruitType { None = 0, Fruit = 1, Gift = 2, TryOut = 3, Festival = 4 };

// The kinds of win condition.
enum class EQuest {
    BuildTowerMost = 1,
    BuildTowerTopLevel = 2,
    BuildTowerLimit = 3,
    NoBuildTower = 4,
    KillMonsterInTime = 101,
    KillMonsterByTower = 102,
    DestroyBuilding = 201,
    GetTowerFromBuilding = 202,
    NoDestroyBuilding = 203,
    FindTower = 204,
    GetMoney = 301,
    GetMoneyLeast = 302,
    NoUseMoneyInTime = 303,
    NoUseSkill = 402,
    FullHP = 501,
    ClearAllBuilding = 502,
    GetFruit = 601,
    GetFruitX = 602,
};

// Child tags of the battle's root node, which lies under the map.
enum class EMapTag { Bg = 0, Map = 1, igm = 2, Quest = 3, Tutorial = 4 };

// Child tags of a Model.
enum class EModelTag { model = 0, hp = 1, sel = 2, lvupTip = 3, feedTip = 4, EftStart = 10, EftEnd = 200, Bg = 211 };

} // namespace hg
