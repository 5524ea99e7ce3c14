// Anything that stands, walks or flies on the battle map.
#pragma once

#include "core/Buff.h"
#include "core/Config.h"
#include "core/Model.h"

#include <array>
#include <vector>

namespace hg {

class Building;
class Bullet;
class Fruit;
class GameScene;
class Monster;
class Tower;

// An object is made by its class's Create and joins the battle by the scene's AddObject. A pointer from a query is
// good until the frame ends; whatever lives longer keeps the id.
class GameObject {
public:
    static constexpr int kSlotCount = 5;

    // A plain object, or a spawner, that shows a picture or a skeleton.
    static Ptr<GameObject> Create(EGameObjectType kind, const std::string& file, const std::string& animName = {});

    GameObject(EGameObjectType kind, std::string typeName, Ptr<Model> model);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    virtual ~GameObject() = default;

    ObjectId GetObjectId() const { return m_Id; }
    // Recreates a recorded object under its old id. Call it before AddObject.
    void SetObjectId(ObjectId id) { m_Id = id; }
    EGameObjectType GetObjectType() const { return m_Kind; }
    const std::string& GetTypeName() const { return m_TypeName; }
    void SetTypeName(std::string name) { m_TypeName = std::move(name); }
    bool IsInBattle() const { return m_InBattle; }

    // This object as its own class; null when it is of another kind.
    Tower* GetTower();
    Monster* GetMonster();
    Building* GetBuilding();
    Fruit* GetFruit();
    Bullet* GetBullet();

    // The fixed position is the anchor on the ground; the position lies the offset above it (only lobbed shots have
    // one). Setting either moves the model too, but the model may be moved apart.
    Vec2 GetFixPosition() const { return m_Anchor; }
    Vec2 GetPosition() const { return {m_Anchor.x, m_Anchor.y + m_OffsetY}; }
    double GetOffsetY() const { return m_OffsetY; }
    void SetFixPosition(Vec2 anchor);
    void SetPosition(Vec2 position) { SetFixPosition({position.x, position.y - m_OffsetY}); }
    void SetOffsetY(double offset);
    // A rectangle centred on the position.
    Size GetCollideSize() const { return m_CollideSize; }
    void SetCollideSize(Size size) { m_CollideSize = size; }
    bool Contains(Vec2 point) const;

    const Ptr<Model>& GetModel() const { return m_Model; }
    // Where the model belongs among the map's children: the lower on the map, the further in front.
    virtual int GetZOrder() const;

    // Life is never clamped, and only Damage kills.
    double GetHP() const { return m_HP; }
    double GetMaxHP() const { return m_MaxHP; }
    void SetHP(double hp) { m_HP = hp; }
    void SetMaxHP(double hp) { m_MaxHP = hp; }
    // Damage with neither source nor tower type passes every shield and armour.
    void Damage(double amount, const GameObject* source = nullptr, const std::string& towerType = {});
    // Damage that a shield stops but armour does not.
    void DamageThroughArmour(double amount, const std::string& towerType);
    // Brings the HP bar up to date. It shows while the object is hurt.
    void UpdateStatus();

    double GetExtraArg(int slot) const { return m_Slots.at(slot); }
    void SetExtraArg(int slot, double value) { m_Slots.at(slot) = value; }

    // Does nothing when the object is immune or a rival buff prevails.
    void AddBuffScript(const Buff& buff);
    const std::vector<Buff>& GetBuffs() const { return m_Buffs; }
    bool HasBuff(EBuffType type) const { return m_BuffKinds & (1u << static_cast<int>(type)); }
    double SumOfBuffs(EBuffType type) const;
    // A shield (CantBeAttack) goes whatever its value.
    void RemoveBuffByTypeAndValue(EBuffType type, double value);
    void RemoveBuffsCastBy(ObjectId caster);
    void ClearBuffs();

    // A spawner waits for this call; everything else runs from AddObject on.
    void RegisterUpdate() { m_Updating = true; }

protected:
    friend class GameScene;

    GameScene& Battle() const { return *m_Scene; }
    // Moves without the object's reaction to being placed.
    void Relocate(Vec2 anchor);
    void AddHpBar();

    virtual void OnPlaced() {}
    virtual void OnAdded() {}
    virtual void Step(double dt);
    virtual void OnHurt() {}
    virtual void OnKilled() {}
    virtual void OnBuffsChanged() {}
    virtual double BuffEffectScale() const { return 1; }

private:
    void Hurt(double amount, const std::string& towerType);
    void StepSpawner(double dt);

    bool IsImmuneTo(const Buff& buff) const;
    std::optional<std::size_t> PlaceFor(const Buff& buff) const;
    void StepBuffs(double dt);
    void Execute(const Buff& buff);
    template <class Predicate>
    void RemoveBuffsIf(Predicate doomed);
    void RefreshBuffState();

    ObjectId m_Id;
    EGameObjectType m_Kind;
    std::string m_TypeName;
    Ptr<Model> m_Model;
    GameScene* m_Scene = nullptr;
    bool m_InBattle = false;
    bool m_Updating;
    Vec2 m_Anchor{};
    double m_OffsetY = 0;
    Size m_CollideSize{};
    double m_HP = 0;
    double m_MaxHP = 0;
    std::array<double, kSlotCount> m_Slots{};
    std::vector<Buff> m_Buffs;
    unsigned m_BuffKinds = 0; // one bit for each EBuffType present
};

} // namespace hg
