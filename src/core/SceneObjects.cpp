// A battle's objects: coming, going and being found.
#include "core/Core.h"
#include "core/CoreListener.h"

#include <algorithm>
#include <utility>

namespace hg {

const std::vector<Ptr<GameObject>>& GameScene::ObjectsOf(EGameObjectType kind) const
{
    return m_Objects.at(static_cast<std::size_t>(kind));
}

// The cast is unchecked, so T must be the class that this kind holds. Callers get a list of their
// own and may remove objects while they go through it, as MonsterCreater::OnTimeBack does.
template <class T>
std::vector<T*> GameScene::ListOf(EGameObjectType kind) const
{
    std::vector<T*> list;
    list.reserve(ObjectsOf(kind).size());
    for (const auto& object : ObjectsOf(kind))
        list.push_back(static_cast<T*>(object.get()));
    return list;
}

void GameScene::AddObject(Ptr<GameObject> object)
{
    if (!object || object->m_InBattle)
        return;
    object->m_Scene = this;
    object->m_InBattle = true;
    // The object can be found by id and by kind before the listener and OnAdded run.
    m_ById[object->GetObjectId()] = object.get();
    m_Objects.at(static_cast<std::size_t>(object->GetObjectType())).push_back(object);
    // An object that arrives during a pause starts out frozen, at speed 0.
    m_Map->Add(object->GetModel(), object->GetZOrder())->SetAnimSpeed(AnimSpeed());
    Listener().GameObject_OnInit(*object);
    object->OnAdded();
}

void GameScene::RemoveObject(GameObject& object)
{
    Withdraw(object);
    ForgetFocusOn(object);
}

void GameScene::Withdraw(GameObject& object)
{
    // The scene is checked first, so that the flag of another battle's object stays untouched.
    // Clearing the flag in the same test makes a second removal do nothing.
    if (object.m_Scene != this || !std::exchange(object.m_InBattle, false))
        return;
    auto& objects = m_Objects.at(static_cast<std::size_t>(object.GetObjectType()));
    const auto place = std::ranges::find(objects, &object, &Ptr<GameObject>::get);
    // m_Removed takes over the ownership, because the reference is still used below and by
    // RemoveObject.
    m_Removed.push_back(std::move(*place));
    objects.erase(place);
    m_ById.erase(object.GetObjectId());
    object.GetModel()->Remove();
}

void GameScene::ForgetFocusOn(const GameObject& object)
{
    if (m_SelectTargetId == object.GetObjectId())
        m_SelectTargetId.reset();
}

void GameScene::SetSelectTargetId(MaybeId id)
{
    // A refused id clears the selection instead of keeping the old one. The fort can be selected
    // only when the listener allows it.
    const bool refused = !FindObject(id) || (id == m_FortId && !Listener().Fort_IsCanSelect());
    m_SelectTargetId = refused ? std::nullopt : id;
}

GameObject* GameScene::FindObject(MaybeId id) const
{
    const auto found = id ? m_ById.find(*id) : m_ById.end();
    return found == m_ById.end() ? nullptr : found->second;
}

std::vector<GameObject*> GameScene::GetObjectTable(EGameObjectType kind) const
{
    if (kind != EGameObjectType::AsTarget && kind != EGameObjectType::MonsterAndBuilding)
        return ListOf<GameObject>(kind);

    // For AsTarget, a building joins the monsters only while it is the selected target, and
    // CanBeShot then has the last word on all of them; MonsterAndBuilding takes the lot,
    // unfiltered.
    auto objects = ListOf<GameObject>(EGameObjectType::Monster);
    for (const auto& building : ObjectsOf(EGameObjectType::Building))
        if (kind == EGameObjectType::MonsterAndBuilding || m_SelectTargetId == building->GetObjectId())
            objects.push_back(building.get());
    if (kind == EGameObjectType::AsTarget)
        std::erase_if(objects, [](const GameObject* object) { return !Targets::CanBeShot(*object); });
    return objects;
}

int GameScene::GetObjectCount(EGameObjectType kind) const
{
    return static_cast<int>(ObjectsOf(kind).size());
}

GameObject* GameScene::GetObjectByIndex(EGameObjectType kind, int index) const
{
    // An index outside the list answers null, negative ones included.
    return index >= 0 && index < GetObjectCount(kind) ? ObjectsOf(kind)[index].get() : nullptr;
}

std::vector<Tower*> GameScene::GetTowers() const
{
    return ListOf<Tower>(EGameObjectType::Tower);
}

std::vector<Monster*> GameScene::GetMonsters() const
{
    return ListOf<Monster>(EGameObjectType::Monster);
}

std::vector<Building*> GameScene::GetBuildings() const
{
    return ListOf<Building>(EGameObjectType::Building);
}

std::vector<Fruit*> GameScene::GetFruits() const
{
    return ListOf<Fruit>(EGameObjectType::Fruit);
}

std::vector<Bullet*> GameScene::GetBullets() const
{
    return ListOf<Bullet>(EGameObjectType::Bullet);
}

std::vector<ObjectId> GameScene::ScriptGetObjectsByRange(const GameObject& centre, double radius,
                                                         EGameObjectType kind) const
{
    std::vector<ObjectId> ids;
    // Measured between positions, whatever the sizes, and the edge counts: at radius 100 an object
    // 100 away is in. The centre itself can be listed if it is of that kind.
    for (const GameObject* object : GetObjectTable(kind))
        if (Distance(object->GetPosition(), centre.GetPosition()) <= radius)
            ids.push_back(object->GetObjectId());
    return ids;
}

std::vector<ObjectId> GameScene::ScriptGetTowersByAnimal(const Tower& hero) const
{
    std::vector<ObjectId> ids;
    for (const auto& tower : ObjectsOf(EGameObjectType::Tower))
        if (hero.IsInAnimalRange(*tower))
            ids.push_back(tower->GetObjectId());
    return ids;
}

void GameScene::SetObjectsPaused(bool pause)
{
    // Asking for the current state again changes nothing, so the shots are shown only when a pause
    // really ends.
    if (std::exchange(m_ObjectsPaused, pause) == pause)
        return;
    RefreshAnimSpeeds();
    // A time stop hides the shots in flight.
    if (!pause)
        for (const auto& bullet : ObjectsOf(EGameObjectType::Bullet))
            bullet->GetModel()->SetVisible(true);
}

void GameScene::SetObjectsSpedUp(bool speedUp)
{
    m_ObjectsSpedUp = speedUp;
    RefreshAnimSpeeds();
}

double GameScene::AnimSpeed() const
{
    // The pause outranks the double speed, which is remembered and takes hold when the pause ends.
    return m_ObjectsPaused ? 0 : m_ObjectsSpedUp ? 2 : 1;
}

void GameScene::RefreshAnimSpeeds()
{
    for (const auto& objects : m_Objects)
        for (const auto& object : objects)
            object->GetModel()->SetAnimSpeed(AnimSpeed());
}

} // namespace hg
