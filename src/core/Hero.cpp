// What a hero has beyond a tower: its aura and its skill.
#include "core/Core.h"
#include "core/CoreListener.h"
#include "core/Depth.h"
#include "core/Whirlwind.h"

#include <algorithm>
#include <utility>

namespace hg {

// Compares tiles, not distances: each AnimalBuffRange entry is an offset from the hero's own tile.
// An entry of x 1, y 0 matches only the next column in the same row. The hero itself does not
// count, even if 0, 0 is listed.
bool Tower::IsInAnimalRange(const GameObject& other) const
{
    const TilePos own = kMapGrid.TileAt(GetPosition());
    const TilePos theirs = kMapGrid.TileAt(other.GetPosition());
    return &other != this && std::ranges::any_of(m_Config.GetChildren("AnimalBuffRange"), [&](const ConfigNode& step) {
        return own + TilePos{step.GetInt("x"), step.GetInt("y")} == theirs;
    });
}

void Tower::RefreshBuff(GameObject& other) const
{
    // Dropping this hero's earlier buffs first lets a repeated call replace them, for instance
    // after a change of level, instead of stacking them.
    other.RemoveBuffsCastBy(GetObjectId());
    for (const ConfigNode& use : m_Config.GetChildren("AnimalBuff")) {
        Buff buff = ReadBuff(use);
        // The first level adds nothing: a value of 10 with a PerLevel of 5 becomes 20 at level 3.
        buff.m_Value += use.GetFloat("PerLevel") * (m_Level - 1);
        // RemoveBuffsCastBy goes by this id, both above and in OnOtherTowerRemove.
        buff.m_CasterId = GetObjectId();
        other.AddBuffScript(buff);
    }
}

void Tower::OnOtherTowerRemove(const GameObject& hero)
{
    RemoveBuffsCastBy(hero.GetObjectId());
}

std::string Tower::GetSkillLevelPropertyString(std::string_view key) const
{
    return SkillConfig().GetString(key);
}

int Tower::GetSkillLevelPropertyInt(std::string_view key) const
{
    return SkillConfig().GetInt(key);
}

double Tower::GetSkillLevelPropertyFloat(std::string_view key) const
{
    return SkillConfig().GetFloat(key);
}

double Tower::GetSkillBulletPropertyFloat(std::string_view key) const
{
    return SkillConfig().GetChildByName("Bullet").GetFloat(key);
}

// The wind-up is the part of the animation before the hit.
bool Tower::HasSkillAnim() const
{
    return GetSkillBulletPropertyFloat("Time1") > 0;
}

void Tower::StartUseSkill(double windUp)
{
    m_Skill.windUp = windUp;
    // With a wind-up of 0 the skill is not marked as in use, and StepSkill will not call
    // Tower_OnSkillExecute for it.
    m_Skill.inUse = windUp > 0;
}

void Tower::SetSkillCounter(double seconds)
{
    // Zero or less ends the cool-down and puts the rest of the skill's state back to its defaults,
    // targets and remaining ticks included. Only inUse survives.
    if (seconds > 0)
        m_Skill.counter = seconds;
    else
        m_Skill = {.inUse = m_Skill.inUse};
}

void Tower::StepSkillCounter(double dt)
{
    if (m_Skill.counter <= 0)
        return;
    // The exchange sets the flag and yields its old value, so these two callbacks come once per
    // cool-down, on its first step.
    if (!std::exchange(m_Skill.announced, true)) {
        Listener().Tower_OnUseSkill(*this);
        Listener().Tower_ResetCD(*this, std::nullopt);
    }
    if ((m_Skill.counter -= dt) > 0)
        return;
    // The state is cleared before the callbacks, so whatever a listener sets in them is not wiped
    // afterwards. This also resets the announced flag for the next cool-down.
    m_Skill = {};
    Listener().Tower_OnSkillConter(*this);
    if (Battle().GetHoney() > 0)
        Listener().Tower_OnSkillIsReady(GetTowerType());
}

void Tower::OnAnimSkill()
{
    const ConfigNode skill = SkillConfig();
    m_Skill.ticksLeft = skill.GetInt("Ticks");
    // A timer of 0 lets the first strike fall in the next check of StepSkill. With 3 ticks and an
    // Every of 0.5, strikes come at about 0, 0.5 and 1 second from there.
    m_Skill.tickTimer = 0;
    for (const ObjectId id : m_Skill.targets) {
        GameObject* target = Battle().FindObject(id);
        if (!target || !Targets::CanBeShot(*target))
            continue;
        for (const ConfigNode& use : skill.GetChildren("Buffs"))
            target->AddBuffScript(ReadBuff(use));
        if (skill.GetString("AttackType") == "Tornado" && target->GetMonster())
            Battle().AddObject(CreateWhirlwind(*this, skill.GetChildByName("Bullet"), *target->GetMonster()));
    }
}

// A skill that has begun runs its course, also under a net.
void Tower::StepSkill(double dt)
{
    // Testing for a positive wind-up first makes the callback fire once, on the step that brings
    // it to zero or below.
    if (m_Skill.windUp > 0 && (m_Skill.windUp -= dt) <= 0)
        Listener().Tower_OnSkillExecute(*this);
    if (m_Skill.ticksLeft <= 0 || (m_Skill.tickTimer -= dt) > 0)
        return;
    --m_Skill.ticksLeft;
    m_Skill.tickTimer = SkillConfig().GetFloat("Every");
    StrikeWithSkill();
}

void Tower::StrikeWithSkill()
{
    const ConfigNode skill = SkillConfig();
    const bool everywhere = skill.GetString("AttackType") == "AOE";
    // The loop walks a copy, because a callback inside it may change m_Skill. Ids are looked up
    // one by one, so a target that has left the battle is skipped.
    for (const ObjectId id : std::vector(m_Skill.targets)) {
        GameObject* target = Battle().FindObject(id);
        if (!target)
            continue;
        Battle().ShowEffect(skill.GetString("HitEffect"), target->GetPosition(), skill.GetFloat("HitScale", 1),
                            Depth::kHitEffect);
        if (!everywhere)
            Listener().Bullet_OnSkillDamage(*this, GetTowerType(), *target);
    }
    // An AOE skill shows its effect on the targets but reports the strike once, even if the target
    // list is empty.
    if (everywhere)
        Listener().Tower_OnSkillUpdate(*this);
}

// Near means the least way left to walk, not the shortest straight line. On a tie the earlier
// arrival wins; the answer is null when nothing can be shot.
Monster* Tower::FindMonsterNearHome() const
{
    Monster* nearest = nullptr;
    for (Monster* monster : Battle().GetMonsters())
        if (Targets::CanBeShot(*monster) &&
            (!nearest || monster->GetMove().GetWayLeft() < nearest->GetMove().GetWayLeft()))
            nearest = monster;
    return nearest;
}

} // namespace hg
