// The damage of a hero's skill, and what bullets show and play.
#pragma once

#include <string>

namespace hg {

class Bullet;
class GameObject;

struct SkillDamage {
    double PerDamage = 0;   // share of the target's maximum life
    double FixDamage = 0;   // with the level's strength factor counted in
    double DamageValue = 0; // the skill level's bonus

    constexpr double Against(double maxLife) const { return (maxLife * PerDamage + FixDamage) * (1 + DamageValue); }
};

// At the hero's saved skill level; all zero for a type that is not in the hero table.
SkillDamage GetDamageData(const std::string& heroType);
// One hit on every monster.
void Bullet_OnSkillUpdateSed(const std::string& heroType, const GameObject* source);

// Callbacks of the battle core.
void Bullet_OnSkillUpdate(Bullet& bullet);
void Bullet_OnSkillDamage(GameObject& source, const std::string& heroType, GameObject& target);
void Bullet_OnAttackJianshe(GameObject& target, const std::string& effect, double scale);
void Bullet_PlaySound(const std::string& file);

} // namespace hg
