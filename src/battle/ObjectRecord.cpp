/*
 * Copies battle objects into records and brings objects back to them. A record holds the state
 * common to all kinds and one part that depends on the kind. CreateGameObject builds a new object
 * from a record through Maker, while UpdateGameObject resets one that still exists; both finish
 * the common state in RestoreCommonState. The part must fit the object's kind, since std::get
 * throws on a mismatch.
 */
#include "battle/ObjectRecord.h"

#include "battle/Actors.h"
#include "core/Core.h"

namespace hg {
namespace {

using Part = decltype(ObjectRecord::Part);

// An empty result means that the object is not recorded, which applies to bullets other than bombs
// and to spent fruit. Whatever is none of the five kinds tested here becomes a prop, described by
// its file and animation names.
std::optional<Part> CopyPart(GameObject& object)
{
    if (const auto* tower = object.GetTower())
        return TowerRecord{tower->GetLevel(),      tower->GetAngle(), tower->GetAttackCounter(), tower->GetExtraArg(),
                           tower->GetUpdateTime(), tower->IsEnable(), tower->IsExChange(),       tower->GetFruitList()};
    if (const auto* monster = object.GetMonster())
        return MonsterRecord{monster->GetExtraConfig(), monster->GetMove().GetWayPathIndex(),
                             monster->GetMove().GetSpeed()};
    if (const auto* building = object.GetBuilding())
        return BuildingRecord{building->GetTileObject(), building->GetCreateBuildIndex()};
    if (const auto* bullet = object.GetBullet()) {
        if (bullet->GetTowerType() != kBombType)
            return std::nullopt;
        return BombRecord{bullet->GetLevel()};
    }
    if (const auto* fruit = object.GetFruit()) {
        if (fruit->GetExtraArg(kFruitSpentSlot) == kFruitSpent)
            return std::nullopt;
        return FruitRecord{fruit->GetWidht(), fruit->IsFlyFruit(), fruit->GetFlyFruitMoveSpeed()};
    }
    return PropRecord{object.GetModel()->GetFileName(), object.GetModel()->GetAnimName()};
}

// std::visit picks the overload that fits the record's part. A new kind of part needs an overload
// here, or the visit does not compile.
struct Maker {
    const ObjectRecord& record;
    using Made = Ptr<GameObject>;

    Made operator()(const TowerRecord& tower) const { return Tower::Create(record.m_TypeName, tower.m_Level); }
    Made operator()(const BombRecord& bomb) const { return Bullet::ScriptCreate(record.m_TypeName, bomb.m_Level); }
    Made operator()(const FruitRecord& fruit) const
    {
        return Fruit::Create(record.m_TypeName, fruit.width, fruit.isFly);
    }

    Made operator()(const MonsterRecord& monster) const
    {
        return Monster::ScriptCreate(monster.m_MonsterConfig, record.m_TypeName, monster.m_WayPathIndex);
    }
    Made operator()(const BuildingRecord& building) const
    {
        return Building::CreateScript(record.m_TypeName, building.m_TileObject);
    }
    Made operator()(const PropRecord& prop) const
    {
        // Create is given no type name for a prop, so the name is set afterwards.
        auto object = GameObject::Create(record.ObjectType, prop.m_FileName, prop.m_AnimName);
        object->SetTypeName(record.m_TypeName);
        return object;
    }
};

// A fruit that was being collected lies on its landing point again, ready for a tap.
bool WasBeingCollected(const ObjectRecord& record)
{
    return record.ObjectType == EGameObjectType::Fruit && record.m_ExtraArgs[kFruitPickedSlot] == 1;
}

void RestoreCommonState(GameObject& object, const ObjectRecord& record)
{
    object.SetHP(record.m_HP);
    object.SetMaxHP(record.m_MaxHP);
    object.SetOffsetY(record.m_Offset_y);
    object.SetFixPosition(record.Position);
    for (int slot = 0; slot < GameObject::kSlotCount; ++slot)
        object.SetExtraArg(slot, record.m_ExtraArgs.at(slot));
    if (WasBeingCollected(record)) {
        // While a fruit is being collected, its HP and maximum HP hold the landing point, so 300
        // and 200 put it at (300, 200). This must follow the lines above, which set the recorded
        // position and write the picked mark back.
        object.SetFixPosition({record.m_HP, record.m_MaxHP});
        object.SetExtraArg(kFruitPickedSlot, 0);
    }
}

void RestoreTower(Tower& tower, const TowerRecord& record)
{
    if (tower.GetLevel() != record.m_Level) {
        tower.SetLevel(record.m_Level);
        Tower_ShowLevel(tower);
    }
    tower.SetAngle(record.m_Angle);
    tower.SetAttackCounter(record.m_AttackCounter);
    // An empty id drops the present target, which belongs to the moment before the restore and may
    // no longer exist.
    tower.SetAttackTargetId({});
    tower.SetExtraArg(record.m_ExtraArg);
    tower.SetUpdateTime(record.m_UpdateTime);
    tower.SetEnable(record.m_IsEnable);
    tower.SetExChange(record.m_IsExChange);
    // Adding only increases what the tower holds, so it is emptied first. Otherwise a tower with 2
    // of a type and a record of 3 would end with 5.
    tower.ClearFruits();
    for (const auto& [type, count] : record.Fruits)
        for (int held = 0; held < count; ++held)
            tower.AddFruitByName(type);
    if (tower.IsAnimal())
        tower.StartUseSkill(0);
}

} // namespace

std::optional<ObjectRecord> CopyGameObject(GameObject& object)
{
    auto part = CopyPart(object);
    if (!part)
        return std::nullopt;
    ObjectRecord record{.ObjectId = object.GetObjectId(),
                        .ObjectType = object.GetObjectType(),
                        .m_TypeName = object.GetTypeName(),
                        .m_HP = object.GetHP(),
                        .m_MaxHP = object.GetMaxHP(),
                        .Position = object.GetFixPosition(),
                        .m_Offset_y = object.GetOffsetY(),
                        .Buffs = object.GetBuffs(),
                        .Part = std::move(*part)};
    // Slots are copied whatever their meaning for the kind, so a new use of a slot below
    // kSlotCount is recorded without a change here.
    for (int slot = 0; slot < GameObject::kSlotCount; ++slot)
        record.m_ExtraArgs.at(slot) = object.GetExtraArg(slot);
    return record;
}

void CreateGameObject(GameScene& scene, const ObjectRecord& record)
{
    const auto object = std::visit(Maker{record}, record.Part);
    // The recorded id is set before the scene takes the object, so that ids kept elsewhere lead to
    // it again.
    object->SetObjectId(record.ObjectId);
    RestoreCommonState(*object, record);
    scene.AddObject(object);
    object->RegisterUpdate();

    if (auto* building = object->GetBuilding()) {
        // A link of 3 is passed on as 3, while 0 or less is passed as no link.
        const int link = std::get<BuildingRecord>(record.Part).buildIndex;
        Building_SetPhyProp(*building, EPhy::Block);
        Building_MoreBuildEffect(*building, link > 0 ? std::optional(link) : std::nullopt);
    } else if (auto* fruit = object->GetFruit(); fruit && fruit->IsFlyFruit()) {
        // The factory was told that the fruit flies, but its speed and wings are still added here,
        // as they are in Monster_CreateFlyFruit.
        fruit->SetFlyFruitMoveSpeed(std::get<FruitRecord>(record.Part).SpeedVec);
        Fruit_AddWings(*fruit);
    }
}

void UpdateGameObject(GameObject& object, const ObjectRecord& record)
{
    if (auto* tower = object.GetTower()) {
        // A hero may be gliding to another tile.
        tower->GetModel()->StopActions();
        RestoreTower(*tower, std::get<TowerRecord>(record.Part));
    } else if (auto* building = object.GetBuilding()) {
        building->SetCreateBuildIndex(std::get<BuildingRecord>(record.Part).buildIndex);
    } else if (auto* monster = object.GetMonster()) {
        monster->GetMove().SetSpeed(std::get<MonsterRecord>(record.Part).m_Speed);
    }
    // The position is set after a tower's actions were stopped, or a glide in progress could carry
    // the hero off its recorded tile again.
    RestoreCommonState(object, record);
    // Comes last so that it works on the restored values.
    object.UpdateStatus();
}

} // namespace hg
