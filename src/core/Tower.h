// A tower or hero of config/towers.json and config/heroes.json.
#pragma once

#include "core/GameObject.h"
#include "core/Weapon.h"

#include <map>

namespace hg {

class Tower : public GameObject {
public:
    // One root for towers, heroes and weapons, with a child for each type.
    static ConfigNode GetTowerConfig();
    // One of those children; empty for an unknown type.
    static ConfigNode ConfigOf(std::string_view type);
    static bool IsTower(const std::string& type);
    // The stem of its icon; "" for an unknown type.
    static std::string GetIcon(const std::string& type);

    // Null for an unknown type or level. A hero made above level 1 keeps that level, whatever Tower_BeforeCreate sets.
    static Ptr<Tower> Create(const std::string& type, int level);

    Tower(const std::string& type, int level);

    const std::string& GetTowerType() const { return GetTypeName(); }
    bool IsAnimal() const { return m_IsHero; }
    int GetLevel() const { return m_Level; }
    // Changes the attack and a hero's aura; the caller changes the model.
    void SetLevel(int level);
    void SetStrengLvl(int strength);
    bool IsExChange() const { return m_ExChange; }
    void SetExChange(bool exchanged) { m_ExChange = exchanged; }
    // A netted tower is disabled and does nothing.
    bool IsEnable() const { return m_Enabled; }
    void SetEnable(bool enable);

    // Configuration. A level that lacks a key takes the type's.
    const ConfigNode& GetConfig() const { return m_Config; }
    ConfigNode GetBulletConfig() const;
    std::string GetLevelPropertyString(std::string_view key) const;
    double GetLevelPropertyFloat(std::string_view key, std::optional<int> level = {}) const;

    // The attack, with strength and buffs counted in.
    const Weapon& GetWeapon() const { return *m_Weapon; }
    double GetRange() const { return m_Weapon->range; }
    MaybeId GetAttackTargetId() const { return m_TargetId; }
    void SetAttackTargetId(MaybeId id) { m_TargetId = id; }
    // Degrees anticlockwise from the right.
    double GetAngle() const { return m_Angle; }
    void SetAngle(double degrees);
    // Seconds until it may attack again.
    double GetAttackCounter() const { return m_AttackCounter; }
    void SetAttackCounter(double seconds) { m_AttackCounter = seconds; }
    // Takes its shots off the map.
    void OnRemoveBullet();

    // The money box's savings and payment clock.
    using GameObject::GetExtraArg;
    using GameObject::SetExtraArg;
    double GetExtraArg() const { return m_ExtraArg; }
    void SetExtraArg(double value) { m_ExtraArg = value; }
    double GetUpdateTime() const { return m_UpdateTime; }
    void SetUpdateTime(double seconds) { m_UpdateTime = seconds; }

    // Food. AddFruit counts it and gives its buff; AddFruitByName and ClearFruits only count.
    void AddFruit(const Fruit& food);
    void AddFruitByName(const std::string& type) { ++m_Fruits[type]; }
    void ClearFruits() { m_Fruits.clear(); }
    const std::map<std::string, int>& GetFruitList() const { return m_Fruits; }
    int GetTotalFruitCount() const;

    // A hero's aura.
    bool IsInAnimalRange(const GameObject& other) const;
    void RefreshBuff(GameObject& other) const;
    // Drops the aura that this hero gave.
    void OnOtherTowerRemove(const GameObject& hero);

    // A hero's skill.
    std::string GetSkillLevelPropertyString(std::string_view key) const;
    int GetSkillLevelPropertyInt(std::string_view key) const;
    double GetSkillLevelPropertyFloat(std::string_view key) const;
    double GetSkillBulletPropertyFloat(std::string_view key) const;
    bool HasSkillAnim() const;
    bool IsUsingSkill() const { return m_Skill.inUse; }
    void SetIsUsingSkill(bool inUse) { m_Skill.inUse = inUse; }
    // Tower_OnSkillExecute follows after the wind-up; 0 calls a pending one off.
    void StartUseSkill(double windUp);
    // Tower_OnSkillConter follows when it runs out, also under a net. Setting 0 ends the skill and calls nothing.
    void SetSkillCounter(double seconds);
    void ClearSkillTargetIds() { m_Skill.targets.clear(); }
    void AddSkillTargetId(ObjectId id) { m_Skill.targets.push_back(id); }
    // Lets the skill loose on the targets.
    void OnAnimSkill();
    Monster* FindMonsterNearHome() const;

    // The rest is the core's.
    void StepSkillCounter(double dt);
    Vec2 GetMuzzle() const;
    const std::shared_ptr<const Weapon>& ShareWeapon() const { return m_Weapon; }
    bool CanEat() const;

private:
    struct Skill {
        bool inUse = false;
        bool announced = false;
        double counter = 0;
        double windUp = 0;
        int ticksLeft = 0;
        double tickTimer = 0;
        std::vector<ObjectId> targets;
    };

    void OnAdded() override;
    void Step(double dt) override;
    void OnBuffsChanged() override { RefreshWeapon(); }

    ConfigNode WeaponConfig() const;
    void RefreshWeapon();
    GameObject* ChooseTarget();
    bool TurnTowards(const GameObject& target, double dt);
    void BeginAttack(GameObject& target);
    void StepWindUp(double dt);
    void LightBomb();

    ConfigNode SkillConfig() const { return m_Config.GetChildByName("Skill"); }
    void StepSkill(double dt);
    void StrikeWithSkill();

    ConfigNode m_Config;
    bool m_IsHero;
    bool m_IsBomb;
    bool m_IsMoneyBox;
    bool m_Turns;
    int m_Level;
    int m_Strength = 1;
    bool m_ExChange = false;
    bool m_Enabled = true;
    std::shared_ptr<const Weapon> m_Weapon; // shared with its shots in flight

    MaybeId m_TargetId;
    double m_Angle = 0;
    double m_AttackCounter;
    double m_Lookout = 0;
    double m_WindUp = 0;
    Vec2 m_AimPoint{};

    double m_ExtraArg = 0;
    double m_UpdateTime = 0;
    std::map<std::string, int> m_Fruits;
    Skill m_Skill;
};

} // namespace hg
