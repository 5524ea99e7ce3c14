// One map object as a wave snapshot keeps it.
#pragma once

#include "core/Building.h"
#include "core/Config.h"

#include <map>
#include <variant>

namespace hg {

struct TowerRecord {
    int m_Level = 1;
    double m_Angle = 0;
    double m_AttackCounter = 0;
    double m_ExtraArg = 0;
    double m_UpdateTime = 0;
    bool m_IsEnable = true;
    bool m_IsExChange = false;
    std::map<std::string, int> Fruits;
};

struct MonsterRecord {
    ConfigNode m_MonsterConfig; // its entry in the wave
    int m_WayPathIndex = 0;
    double m_Speed = 0;
};

struct BuildingRecord {
    std::shared_ptr<const TileObject> m_TileObject;
    int buildIndex = 0;
};

struct BombRecord {
    int m_Level = 1;
};

struct FruitRecord {
    int width = 1;
    bool isFly = false;
    Vec2 SpeedVec;
};

struct PropRecord {
    std::string m_FileName;
    std::string m_AnimName;
};

struct ObjectRecord {
    hg::ObjectId ObjectId = 0;
    EGameObjectType ObjectType = EGameObjectType::None;
    std::string m_TypeName;
    double m_HP = 0; // a fruit keeps its landing point in these two
    double m_MaxHP = 0;
    std::array<double, GameObject::kSlotCount> m_ExtraArgs{};
    Vec2 Position;
    double m_Offset_y = 0;
    std::vector<Buff> Buffs;
    std::variant<PropRecord, TowerRecord, MonsterRecord, BuildingRecord, BombRecord, FruitRecord> Part;
};

// Nothing for what takes no part in a rewind: shots in flight, and fruit that was eaten or has expired.
std::optional<ObjectRecord> CopyGameObject(GameObject& object);
// Adds the object to the battle under its recorded id. UpdateGameObject completes it.
void CreateGameObject(GameScene& scene, const ObjectRecord& record);
void UpdateGameObject(GameObject& object, const ObjectRecord& record);

} // namespace hg
