/*
 * Runs a tower or hero in battle: it counts down, chooses a target, turns, begins an attack and,
 * after any wind-up, lets Attack loose. The figures come from m_Weapon, which RefreshWeapon builds
 * anew when level, strength or buffs change and which is not altered afterwards, so shots in
 * flight keep the one they left with. A bomb takes another path and replaces itself with a bullet.
 * The skill has its own clock, which runs even while the tower is disabled.
 */
#include "core/Tower.h"

#include "core/Attack.h"
#include "core/Core.h"
#include "core/CoreListener.h"
#include "core/Depth.h"
#include "core/Tables.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace hg {
namespace {

// At 60 steps a second this is 15 degrees a step.
constexpr double kTurnDegreesPerSecond = 900;
constexpr double kAimedWithinDegrees = 12;
// A tower without a target looks round this often.
constexpr double kLookoutSeconds = 0.1;
// A new bomb cannot go off before this time has passed.
constexpr double kBombRestSeconds = 1;
// The smallest divisor of the cooldown, so slowing makes it at most five times as long.
constexpr double kSlowestRate = 0.2;
constexpr Vec2 kAimJoint{0, 8};
constexpr Vec2 kFixedMuzzle{0, 15};
constexpr Vec2 kHeroMuzzle{-34, 32}; // the weapon that hovers behind a hero who faces right
constexpr double kBarrelLength = 28;

Ptr<Model> ModelOf(const std::string& type, int level)
{
    const ConfigNode config = Tower::ConfigOf(type);
    auto model = Model::Create(LevelProperty(config, level, "Anim").AsString(),
                               LevelProperty(config, level, "AnimName").AsString());
    model->SetFigureOffset({0, config.GetFloat("FootY")});
    return model;
}

// Changes the weapon in place, so it must be given a freshly read one; a second pass would count
// the buffs twice.
void ApplyBuffs(Weapon& weapon, const GameObject& tower)
{
    // Buffs of one type are summed first: 0.2 and 0.3 on a power of 100 give 150, not 156.
    weapon.power *= 1 + tower.SumOfBuffs(EBuffType::Power);
    // A positive sum slows the tower and a negative one speeds it up. From 1 second, 0.5 gives 2
    // seconds, 0.9 gives 5 because of the limit, and -0.25 gives 0.8.
    weapon.cooldown /= std::max(1 - tower.SumOfBuffs(EBuffType::AttackCD), kSlowestRate);
    weapon.range += tower.SumOfBuffs(EBuffType::AttackRange);
    weapon.critChance += tower.SumOfBuffs(EBuffType::Baoji);

    // A weapon that leaps gains further targets in place of further bullets.
    const bool leaps = weapon.kind == EAttackType::BounceBullet || weapon.kind == EAttackType::Chain;
    (leaps ? weapon.targets : weapon.bullets) += static_cast<int>(tower.SumOfBuffs(EBuffType::AddBullet));
    // Picks the one field that stands for the weapon's area: the range for AOE, else the splash if
    // there is one, else the width of the shot.
    double& area = weapon.kind == EAttackType::AOE ? weapon.range : weapon.splash > 0 ? weapon.splash : weapon.width;
    area += tower.SumOfBuffs(EBuffType::AddRange);
}

} // namespace

ConfigNode Tower::GetTowerConfig()
{
    return Tables::Towers();
}

ConfigNode Tower::ConfigOf(std::string_view type)
{
    return Tables::Towers().GetChildByName(type);
}

// The heroes' weapons share the table, but have no model of their own.
bool Tower::IsTower(const std::string& type)
{
    return bool(LevelProperty(ConfigOf(type), 1, "Anim"));
}

std::string Tower::GetIcon(const std::string& type)
{
    return ConfigOf(type).GetString("Icon");
}

Ptr<Tower> Tower::Create(const std::string& type, int level)
{
    if (!IsTower(type) || level < 1 || level > ConfigOf(type).GetArrayCount("Levels"))
        return nullptr;
    return std::make_shared<Tower>(type, level);
}

// The flags are read from m_Config and the counter from m_IsBomb, so the members must stay
// declared in this order. The weapon built here makes sure that m_Weapon is not null from now on.
Tower::Tower(const std::string& type, int level)
    : GameObject(EGameObjectType::Tower, type, ModelOf(type, level)), m_Config(ConfigOf(type)),
      m_IsHero(m_Config.GetInt("IsAnimal") == 1), m_IsBomb(type == kBombType), m_IsMoneyBox(type == "MoneyBox"),
      m_Turns(m_Config.GetInt("Turns") == 1), m_Level(level), m_AttackCounter(m_IsBomb ? kBombRestSeconds : 0)
{
    SetCollideSize({kTileSize, kTileSize});
    RefreshWeapon();
}

void Tower::OnAdded()
{
    // The listener may change the level. Asked for 3, the tower stays at 3 whatever is set; asked
    // for 1, it takes the listener's level.
    const int levelAsked = m_Level;
    Listener().Tower_BeforeCreate(*this);
    if (levelAsked > 1)
        m_Level = levelAsked;
    // Needed a second time: m_Level was assigned directly, and a hero's weapon level and power can
    // be asked of the battle from here on.
    RefreshWeapon();
    Listener().Tower_OnCreate(*this, false);
}

void Tower::SetLevel(int level)
{
    m_Level = std::clamp(level, 1, m_Config.GetArrayCount("Levels"));
    RefreshWeapon();
    // A hero's aura depends on its level, so the towers it covers get the buff again.
    if (m_IsHero && IsInBattle())
        for (const ObjectId id : Battle().ScriptGetTowersByAnimal(*this))
            RefreshBuff(*Battle().FindObject(id));
}

// A tower that was never strengthened counts as strength 1.
void Tower::SetStrengLvl(int strength)
{
    m_Strength = std::max(strength, 1);
    RefreshWeapon();
}

void Tower::SetEnable(bool enable)
{
    // Stores the new state and returns if it is the old one, so the steps below run on a real
    // change.
    if (std::exchange(m_Enabled, enable) == enable)
        return;
    // An attack that was winding up is lost, while its cooldown keeps what is left.
    m_WindUp = 0;
    GetModel()->SetPace(enable ? 1 : 0);
    if (enable && m_IsHero && IsInBattle() && Battle().GetHoney() > 0)
        Listener().Tower_ClearCD(*this);
}

ConfigNode Tower::WeaponConfig() const
{
    // A hero's attack is described in the row of the weapon it carries; a tower's is in its own
    // row.
    return m_IsHero ? ConfigOf(m_Config.GetString("Equip")) : m_Config;
}

ConfigNode Tower::GetBulletConfig() const
{
    return WeaponConfig().GetChildByName("Bullet");
}

std::string Tower::GetLevelPropertyString(std::string_view key) const
{
    return LevelProperty(m_Config, m_Level, key).AsString();
}

double Tower::GetLevelPropertyFloat(std::string_view key, std::optional<int> level) const
{
    return LevelProperty(m_Config, level.value_or(m_Level), key).AsNumber();
}

void Tower::RefreshWeapon()
{
    const bool heroInBattle = m_IsHero && IsInBattle();
    const ConfigNode config = WeaponConfig();
    const int level = heroInBattle ? Battle().GetWeaponLevel(m_Config.GetString("Equip"), m_Level) : m_Level;
    // A hero may be above its weapon's last level: level 5 with a weapon of three levels reads
    // level 3.
    Weapon weapon = ReadWeapon(config, std::min(level, config.GetArrayCount("Levels")));
    if (heroInBattle)
        weapon.power = Battle().AskHeroPower(weapon.power);
    // Strength compounds: a value of 0.1 at strength 3 gives 1.1 squared, or 1.21, and strength 1
    // changes nothing. Buffs come after it and so multiply the strengthened power.
    weapon.power *= std::pow(1 + m_Config.GetFloat("StrengthValue"), m_Strength - 1);
    ApplyBuffs(weapon, *this);
    m_Weapon = std::make_shared<const Weapon>(std::move(weapon));
}

void Tower::SetAngle(double degrees)
{
    // Kept even when the model does not turn, because a hero's muzzle changes sides with it.
    m_Angle = degrees;
    if (m_IsHero || m_Turns)
        GetModel()->SetAim(degrees);
}

Vec2 Tower::GetMuzzle() const
{
    if (m_IsHero)
        return GetPosition() + Vec2{std::abs(m_Angle) > 90 ? -kHeroMuzzle.x : kHeroMuzzle.x, kHeroMuzzle.y};
    // For a tower that turns, the muzzle lies at the end of the barrel: at 0 degrees it is 28 to
    // the right of the joint and 8 above the position.
    return GetPosition() + (m_Turns ? kAimJoint + Vec2::FromAngle(m_Angle) * kBarrelLength : kFixedMuzzle);
}

void Tower::OnRemoveBullet()
{
    // Without this a pending attack would still throw a shot after the others are gone.
    m_WindUp = 0;
    if (IsInBattle())
        for (Bullet* bullet : Battle().GetBullets())
            if (bullet->GetShooterId() == GetObjectId())
                bullet->Remove();
}

bool Tower::CanEat() const
{
    return m_Enabled && !m_IsBomb;
}

// The money box reads its buffs in units of its own, so food may have a second value for it.
void Tower::AddFruit(const Fruit& food)
{
    // Counted first and in any case, so food without a buff still adds to the total.
    AddFruitByName(food.GetTypeName());
    const bool ownValue = m_IsMoneyBox && food.GetConfig().Has("Buff_MoneyBox");
    if (const ConfigNode use = food.GetConfig().GetChildByName(ownValue ? "Buff_MoneyBox" : "Buff"))
        AddBuffScript(ReadBuff(use));
}

int Tower::GetTotalFruitCount() const
{
    return std::accumulate(m_Fruits.begin(), m_Fruits.end(), 0, [](int sum, auto& held) { return sum + held.second; });
}

void Tower::Step(double dt)
{
    GameObject::Step(dt);
    // Stands before the test for m_Enabled, so a net does not stop the skill.
    StepSkill(dt);
    if (!m_Enabled)
        return;
    if (m_IsMoneyBox)
        Listener().Tower_MoneyBoxUpdate(GetObjectId(), dt);
    if (!m_Weapon->Attacks())
        return;

    m_AttackCounter = std::max(m_AttackCounter - dt, 0.0);
    m_Lookout -= dt;
    // While the wind-up runs, the tower neither looks for another target nor turns.
    if (m_WindUp > 0) {
        StepWindUp(dt);
    } else if (m_IsBomb) {
        if (m_AttackCounter <= 0)
            LightBomb();
    } else if (GameObject* target = ChooseTarget()) {
        // The turn comes first in the condition, so that a tower that turns follows its target
        // during the cooldown as well.
        if (TurnTowards(*target, dt) && m_AttackCounter <= 0)
            BeginAttack(*target);
    }
}

// The focus target comes first; then a tower stays with its target, and else takes the monster nearest the home.
GameObject* Tower::ChooseTarget()
{
    for (const MaybeId id : {Battle().GetSelectTargetId(), m_TargetId}) {
        GameObject* known = Battle().FindObject(id);
        // A target that is not a monster is kept just as long as it is the focus; after that the
        // tower lets go of it.
        const bool wanted = known && (known->GetMonster() || id == Battle().GetSelectTargetId());
        if (wanted && Targets::CanBeShot(*known) && Targets::Reaches(GetPosition(), GetRange(), *known)) {
            m_TargetId = id;
            return known;
        }
    }
    // Forgets the old target in any case. If there was one and the tower is ready to attack, it
    // looks round at once instead of waiting for the next lookout.
    const bool urgent = std::exchange(m_TargetId, std::nullopt) && m_AttackCounter <= 0;
    if (m_Lookout > 0 && !urgent)
        return nullptr;
    m_Lookout = kLookoutSeconds;
    GameObject* found = Battle().GetTargets().MostUrgent(GetPosition(), GetRange());
    if (found)
        m_TargetId = found->GetObjectId();
    return found;
}

bool Tower::TurnTowards(const GameObject& target, double dt)
{
    // A tower that does not turn faces its target at the moment it can attack, not during the
    // cooldown.
    if (!m_Turns && m_AttackCounter > 0)
        return false;
    const double wanted = (target.GetPosition() - GetPosition() - kAimJoint).Angle();
    // The shorter way round: from 170 to -170 degrees the difference of -340 becomes 20.
    const double way = std::remainder(wanted - m_Angle, 360);
    const double most = m_Turns ? kTurnDegreesPerSecond * dt : 180;
    const double turn = std::clamp(way, -most, most);
    SetAngle(std::remainder(m_Angle + turn, 360));
    // Judged after this step's turn: 25 degrees off with 15 allowed leaves 10, which is close
    // enough to attack.
    return std::abs(way - turn) <= kAimedWithinDegrees;
}

void Tower::BeginAttack(GameObject& target)
{
    // The cooldown starts together with the wind-up, not after it: with 1 second and 0.3 the next
    // attack can begin 1 second from now.
    m_AttackCounter = m_Weapon->cooldown;
    m_WindUp = m_Weapon->windUp;
    // Remembered because the target may be gone when the wind-up ends.
    m_AimPoint = target.GetPosition();
    if (!m_Skill.inUse)
        GetModel()->PlayOnceThenIdle("A");
    if (m_Weapon->kind == EAttackType::Anim)
        Battle().ShowEffect(m_Weapon->areaEffect, m_AimPoint, m_Weapon->scale, Depth::kHitEffect);
    Listener().Tower_OnAttack(*this);
    // Without a wind-up the attack happens now; otherwise StepWindUp releases it later.
    if (m_WindUp <= 0)
        Attack(Battle(), *this, &target, m_AimPoint);
}

void Tower::StepWindUp(double dt)
{
    // The target may be null by now, so the point noted in BeginAttack goes along with it.
    if ((m_WindUp -= dt) <= 0)
        Attack(Battle(), *this, Battle().FindObject(m_TargetId), m_AimPoint);
}

// A bomb waits until a monster comes near, or until the player points at something in its reach.
void Tower::LightBomb()
{
    if (!ChooseTarget())
        return;
    // Type, level and position are taken over before the tower leaves the battle. Its tile is
    // marked empty, so the ground is free again while the bomb goes off.
    const auto bomb = Bullet::ScriptCreate(GetTowerType(), m_Level);
    bomb->SetPosition(GetPosition());
    Battle().SetPhyProp(EPhy::Empty, GetPosition());
    Battle().RemoveObject(*this);
    Battle().AddObject(bomb);
}

} // namespace hg
