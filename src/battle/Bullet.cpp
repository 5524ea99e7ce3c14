/*
 * Works out a hero skill's damage from the hero table, the equipment factor and the saved skill
 * level, then deals it to one target or to every monster. A skill bullet passes its tower type as
 * the hero type, so both routes share GetDamageData. The remaining callbacks forward effects and
 * sounds.
 */
#include "battle/Bullet.h"

#include "HeroConfig.h"
#include "Record.h"
#include "battle/ActorTools.h"
#include "battle/GameInterface.h"
#include "battle/Tower.h"
#include "core/Bullet.h"
#include "core/Monster.h"
#include "util/Sound.h"

namespace hg {

SkillDamage GetDamageData(const std::string& heroType)
{
    const HeroRow* hero = FindHero(heroType);
    if (!hero)
        return {};
    return {.PerDamage = hero->PerDamage,
            .FixDamage = hero->FixDamage * Tower_getEquipPower(),
            .DamageValue = hero->AtLevel(Record::GetInstance().GetSkillLvl(heroType)).DamageValue};
}

void Bullet_OnSkillDamage(GameObject& source, const std::string& heroType, GameObject& target)
{
    target.Damage(GetDamageData(heroType).Against(target.GetMaxHP()), &source, heroType);
}

void Bullet_OnSkillUpdateSed(const std::string& heroType, const GameObject* source)
{
    // Looked up once, then applied to each monster's own maximum life. With PerDamage 0.1,
    // FixDamage 50 and DamageValue 0.2, a life of 1000 takes (100 + 50) * 1.2 = 180.
    const SkillDamage damage = GetDamageData(heroType);
    for (Monster* monster : Battle().GetMonsters())
        monster->Damage(damage.Against(monster->GetMaxHP()), source, heroType);
}

void Bullet_OnSkillUpdate(Bullet& bullet)
{
    Bullet_OnSkillUpdateSed(bullet.GetTowerType(), &bullet);
}

void Bullet_OnAttackJianshe(GameObject& target, const std::string& effect, double scale)
{
    GameInterface::AddSceneEffect(effect, target.GetPosition(), scale);
}

void Bullet_PlaySound(const std::string& file)
{
    Util_PlaySoundEffect(file);
}

} // namespace hg
