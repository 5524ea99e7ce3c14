/*
 * Holds what the kinds of map object share: place, life, slots and the step that drives buffs and
 * spawners. Damage of either sort ends in Hurt, which lowers the HP, tells the subclass and the
 * listener, and at zero withdraws the object before its death is told. Moves of the anchor go
 * through Relocate, which brings the model and its depth along.
 */
#include "core/GameObject.h"

#include "core/Core.h"
#include "core/CoreListener.h"
#include "core/Depth.h"
#include "core/Slots.h"
#include "engine/Controls.h"

#include <algorithm>

namespace hg {
namespace {

constexpr double kMostArmour = 0.9;

template <class T>
T* CastIf(GameObject* object, EGameObjectType kind)
{
    // The cast is unchecked, so an object given one of these kinds must really be of that class.
    return object->GetObjectType() == kind ? static_cast<T*>(object) : nullptr;
}

} // namespace

Ptr<GameObject> GameObject::Create(EGameObjectType kind, const std::string& file, const std::string& animName)
{
    return std::make_shared<GameObject>(kind, "", Model::Create(file, animName));
}

GameObject::GameObject(EGameObjectType kind, std::string typeName, Ptr<Model> model)
    : m_Id(ObjMgr::GetInstance().GetNextObjectId()), m_Kind(kind), m_TypeName(std::move(typeName)),
      m_Model(std::move(model)), m_Updating(kind != EGameObjectType::MonsterCreater)
{
}

Tower* GameObject::GetTower()
{
    return CastIf<Tower>(this, EGameObjectType::Tower);
}

Monster* GameObject::GetMonster()
{
    return CastIf<Monster>(this, EGameObjectType::Monster);
}

Building* GameObject::GetBuilding()
{
    return CastIf<Building>(this, EGameObjectType::Building);
}

Fruit* GameObject::GetFruit()
{
    return CastIf<Fruit>(this, EGameObjectType::Fruit);
}

Bullet* GameObject::GetBullet()
{
    return CastIf<Bullet>(this, EGameObjectType::Bullet);
}

void GameObject::SetFixPosition(Vec2 anchor)
{
    // Moved first, so that OnPlaced finds the object at its new place.
    Relocate(anchor);
    OnPlaced();
}

void GameObject::SetOffsetY(double offset)
{
    m_OffsetY = offset;
    m_Model->SetPosition(GetPosition());
}

void GameObject::Relocate(Vec2 anchor)
{
    m_Anchor = anchor;
    m_Model->SetPosition(GetPosition());
    if (const int z = GetZOrder(); z != m_Model->ZOrder())
        m_Model->SetZOrder(z);
}

bool GameObject::Contains(Vec2 point) const
{
    return Rect::Around(GetPosition(), m_CollideSize).Contains(point);
}

int GameObject::GetZOrder() const
{
    return Depth::OfStanding(m_Anchor.y);
}

void GameObject::Damage(double amount, const GameObject* source, const std::string& towerType)
{
    // Reductions add up but stop at 0.9: buffs of 0.6 and 0.5 still let 10 of 100 through.
    if (!source && towerType.empty())
        Hurt(amount, towerType);
    else
        DamageThroughArmour(amount * (1 - std::min(SumOfBuffs(EBuffType::DamageReduce), kMostArmour)), towerType);
}

void GameObject::DamageThroughArmour(double amount, const std::string& towerType)
{
    if (!HasBuff(EBuffType::CantBeAttack))
        Hurt(amount, towerType);
}

void GameObject::Hurt(double amount, const std::string& towerType)
{
    if (!m_InBattle)
        return;
    // Taken before the loss, which is not cut to the life left: 50 damage on 30 HP leaves -20, and
    // the listener hears 50 and 30.
    const double before = m_HP;
    m_HP -= amount;
    UpdateStatus();
    OnHurt();
    Listener().GameObject_OnDamage(*this, towerType, amount, m_MaxHP, before);
    // OnHurt or the listener may already have taken the object out of the battle; its death is
    // then not told here.
    if (m_HP > 0 || !m_InBattle)
        return;

    m_Scene->Withdraw(*this);
    OnKilled();
    Listener().GameObject_OnDead(*this, towerType);
    m_Scene->ForgetFocusOn(*this);
}

void GameObject::AddHpBar()
{
    Listener().Util_AddHpBar(*this, *m_Model);
    // The listener makes the bar, and it may make none.
    if (const auto bar = m_Model->Child(EModelTag::hp)) {
        bar->SetPosition({0, m_CollideSize.height / 2}).SetVisible(false);
        Listener().Model_FixHpBarPos(*bar, *this);
    }
}

void GameObject::UpdateStatus()
{
    const bool hurt = m_HP < m_MaxHP;
    if (hurt && !m_Model->Child(EModelTag::hp))
        AddHpBar();
    if (const auto bar = m_Model->Child<ProgressBar>(EModelTag::hp)) {
        // 30 HP of 120 shows 25; a max HP of 0 shows 0 instead of dividing by it.
        bar->SetPercent(m_MaxHP > 0 ? 100 * m_HP / m_MaxHP : 0);
        bar->SetVisible(hurt);
    }
}

void GameObject::Step(double dt)
{
    if (!m_Buffs.empty())
        StepBuffs(dt);
    if (m_Kind == EGameObjectType::MonsterCreater)
        StepSpawner(dt);
}

void GameObject::StepSpawner(double dt)
{
    // The slots hold the spawner's whole state. With 2 spawns left and an interval of 3 seconds,
    // it spawns at about 3 and 6 seconds and goes at about 9.
    m_Slots[kSpawnTimerSlot] += dt;
    if (m_Slots[kSpawnTimerSlot] < m_Slots[kSpawnIntervalSlot])
        return;
    m_Slots[kSpawnTimerSlot] = 0;
    if (m_Slots[kSpawnsLeftSlot] <= 0) {
        m_Scene->RemoveObject(*this);
        return;
    }
    // Counted down first, so the listener sees how many are still to come.
    --m_Slots[kSpawnsLeftSlot];
    Listener().Fort_OnCreateMonster(*this);
}

} // namespace hg
