/*
 * Each turn the bot looks over the battle once, then tries its steps from the most pressing to the
 * least, and the first that finds something to do ends the turn. The free functions read the
 * battle and turn it into numbers or a pick: firepower on an obstacle, its worth in coins, the
 * monster nearest to biting, the tower to feed. The Tactics methods weigh these against the
 * pressure stored at the start of the turn, then touch the game through m_Hands. The steps rely on
 * that fresh survey and pressure, so they are reached through Act.
 */
#include "playtest/bot/Tactics.h"

#include "battle/ActorTools.h"
#include "battle/BossLevel.h"
#include "battle/Building.h"
#include "battle/Fort.h"
#include "battle/Fruit.h"
#include "battle/HeroSkill.h"
#include "battle/HitTests.h"
#include "battle/Tower.h"
#include "core/Core.h"

#include <algorithm>

namespace hg::Bot {
namespace {

// The pressure up to which towers may be taken off the monsters, for what must fall and for mere loot.
constexpr double kPressureForDuty = 0.45;
// Replaces the duty limit when full life is needed, so that the towers return to the monsters
// sooner.
constexpr double kPressureAtFullLife = 0.35;
constexpr double kPressureForLoot = 0.2;
// Against dithering: what is being attacked is given up a little later than it would be taken up.
constexpr double kPersistence = 1.3;
// Multiplied by the leader's speed in StopALeak: at speed 60, a fatal bite counts as imminent once
// less than 180 of the way is left.
constexpr double kSecondsToBite = 3;
constexpr double kLastBossSeconds = 8;

// These are added up or compared in LootOf, so only their ratios matter. kNetWorth also serves
// ChooseFocus as the factor that lifts duty above loot.
constexpr double kContentsWorth = 120;
constexpr double kGroundWorth = 15;
constexpr double kNetWorth = 5000;

// Monsters whose Damage is zero cost no life and are passed over. The result is null when no
// harmful monster is on the field.
Monster* Leader()
{
    Monster* leader = nullptr;
    for (Monster* monster : Battle().GetMonsters())
        if (monster->GetMonsterConfig().GetInt("Damage") > 0 &&
            (!leader || monster->GetMove().GetWayLeft() < leader->GetMove().GetWayLeft()))
            leader = monster;
    return leader;
}

// The towers that reach an object.
struct Battery {
    double damagePerSecond = 0;
    bool hasMonstersInRange = false;
};

// Counts enabled, attacking towers that reach the target. One of them with a monster in its own
// range is enough to set hasMonstersInRange, since shooting the target would then cost fire on
// monsters.
Battery BatteryOn(const GameObject& target)
{
    Battery battery;
    for (const Tower* tower : Battle().GetTowers()) {
        if (!tower->IsEnable() || !tower->GetWeapon().Attacks() ||
            !Targets::Reaches(tower->GetPosition(), tower->GetRange(), target))
            continue;
        battery.damagePerSecond += Post::Of(tower->GetWeapon(), {}).DamagePerSecond();
        battery.hasMonstersInRange |=
            Battle().GetTargets().MostUrgent(tower->GetPosition(), tower->GetRange()) != nullptr;
    }
    return battery;
}

// In coins, roughly.
double LootOf(const Building& building)
{
    if (Building_IsNet(building))
        return building.GetExtraArg(kNettedTowerSlot) > 0 ? kNetWorth : kGroundWorth;
    const bool holdsSomething = building.GetConfig().Has("Fruit") || !Contents(building).empty();
    // With Money 50 and a fruit inside this gives 50 + 15 + 120 = 185. The ground worth keeps an
    // obstacle without money or contents above zero, so ChooseFocus can still pick it.
    return building.GetBuildingProperty("Money") + kGroundWorth + (holdsSomething ? kContentsWorth : 0);
}

// With 20 rounds in all, this turns true once GetCurRound gives 19.
bool IsNearTheEnd()
{
    const MonsterCreater& waves = Battle().GetMonsterCreater();
    return waves.GetCurRound() + 1 >= waves.GetTotalRoundCount();
}

// A point of the obstacle at which a tap would not be taken by something that lies over it.
std::optional<Vec2> BarePointOf(const Building& building)
{
    for (const Vec2 point : CoveredTileCentres(building))
        if (!GameScene_GetMonsterByPos(point) && !GameScene_GetMonsterBron(point))
            return point;
    return {};
}

const Tower* Hungriest(const Aims& aims)
{
    // A tower that can eat scores at least 1 and the others 0, so an eater without damage still
    // beats them. A champion with 10 damage per second scores 1001, ahead of another tower with
    // 900, which scores 901.
    const auto appetite = [&](const Tower* tower) {
        const double damage = Post::Of(tower->GetWeapon(), {}).DamagePerSecond();
        return tower->CanEat() ? 1 + damage * (aims.IsChampion(tower->GetTypeName()) ? 100 : 1) : 0;
    };
    const auto towers = Battle().GetTowers();
    const auto best = std::ranges::max_element(towers, {}, appetite);
    // max_element returns some tower even if all score 0, hence the second look at CanEat.
    return best != towers.end() && (*best)->CanEat() ? *best : nullptr;
}

} // namespace

bool Tactics::Act()
{
    m_Builder.Survey();
    m_Pressure = m_Builder.Pressure();
    // The chain stops at the first step that returns true, so the order is the priority and a turn
    // does one thing at most.
    return BreakShield() || StopALeak() || Spend() || PickUp() || Feed() || Aim();
}

// The result tells whether there was a purchase to make, which is what ends the turn.
bool Tactics::Buy(const std::optional<Purchase>& purchase)
{
    if (purchase)
        m_Hands.Buy(*purchase);
    return purchase.has_value();
}

bool Tactics::Spend()
{
    return Buy(m_Builder.TakeNext());
}

bool Tactics::BreakShield()
{
    for (const Monster* monster : Battle().GetMonsters()) {
        if (monster->HasBuff(EBuffType::CantBeAttack)) {
            m_Hands.Tap(monster->GetPosition());
            return true;
        }
    }
    return false;
}

// Honey is scarce, so the skill is kept for a bite that would lose the battle or a boss who would outlast it.
bool Tactics::StopALeak()
{
    bool desperate = false;
    if (Battle().GetLevelType() == ELevelType::Boss) {
        desperate = Boss_GetGameTime() - Battle().GetRunningTime() < kLastBossSeconds;
    } else if (const Monster* leader = Leader(); leader && m_Pressure > 2) {
        // A bomb is tried before the skill; only if there is none to buy does the danger of a
        // fatal bite get weighed.
        if (Buy(m_Builder.BombNear(leader->GetPosition())))
            return true;
        const bool fatal = m_Aims.NeedsFullLife() || leader->GetMonsterConfig().GetInt("Damage") >= Battle().GetLife();
        desperate = fatal && leader->GetMove().GetWayLeft() < kSecondsToBite * leader->GetMove().GetSpeed();
    }
    // Press comes last, so the button is touched only when the need is real and the skill can be
    // used.
    return desperate && Tower_IsCanUseSkill(Tower_GetAnimalTower()) && m_Hands.Press("Panel_Skill");
}

bool Tactics::PickUp()
{
    for (const Fruit* fruit : Battle().GetFruits()) {
        const bool isLoose = fruit->IsFlyFruit() || fruit->GetFruitType() == EFruitType::Festival;
        const bool isUntouched = fruit->GetExtraArg(kFruitPickedSlot) == 0;
        // Loose fruit counts only while its picked slot is 0, so it is not tapped again once
        // marked. Fruit outside the battle's area is left alone.
        if ((fruit->CanBeTapped() || (isLoose && isUntouched)) &&
            Rect({}, Battle().GetSizePix()).Contains(fruit->GetPosition())) {
            m_Hands.Tap(fruit->GetPosition());
            return true;
        }
    }
    return false;
}

bool Tactics::Feed()
{
    for (const Fruit* food : Battle().GetFruits()) {
        if (const Tower* eater = food->CanBeDragged() ? Hungriest(m_Aims) : nullptr) {
            // Food that lies on its eater must still be dragged some way.
            const bool liesOnIt = Distance(food->GetPosition(), eater->GetPosition()) < kTileSize / 2;
            m_Hands.Drag(food->GetPosition(), eater->GetPosition() + Vec2{liesOnIt ? kTileSize / 3 : 0, 0});
            return true;
        }
    }
    return false;
}

// Up to this pressure, towers may be taken off the monsters for an obstacle.
double Tactics::BearablePressure(bool isDuty) const
{
    if (isDuty)
        return m_Aims.NeedsFullLife() ? kPressureAtFullLife : kPressureForDuty;
    // A limit of 0 rules out loot at any pressure from zero up while a tower in reach has monsters
    // in range, because ChooseFocus compares with >=.
    return m_Aims.IsInAHurry() || IsNearTheEnd() ? 0 : kPressureForLoot;
}

// Picks the obstacle that yields the most coins for each second of fire. Loot 135 under 20 damage
// per second with 540 HP gives 135 * 20 / 540 = 5. Null means that nothing is worth shooting now.
const Building* Tactics::ChooseFocus() const
{
    const Building* best = nullptr;
    double bestRate = 0;
    for (const Building* building : Battle().GetBuildings()) {
        const Battery battery = BatteryOn(*building);
        if (battery.damagePerSecond <= 0 || !Targets::CanBeShot(*building) || m_Aims.MustSpare(*building))
            continue;
        const bool isDuty = m_Aims.MustBreak(*building);
        const bool isDen = building->GetConfig().Has("MoneyCD");
        // Unless duty calls, forts are never chosen, and a building with MoneyCD is left standing
        // until the end is near.
        if (!isDuty && (building->GetTypeName() == kFortType || (isDen && !IsNearTheEnd())))
            continue;
        // For the present target at boldness 1, the loot limit of 0.2 becomes 0.26, and its rate
        // below grows by the same 1.3, so a slightly better rival does not draw the fire away.
        const double keenness =
            m_Plan.boldness * (Battle().GetSelectTargetId() == building->GetObjectId() ? kPersistence : 1);
        if (battery.hasMonstersInRange && m_Pressure >= BearablePressure(isDuty) * keenness)
            continue;
        const double rate =
            LootOf(*building) * battery.damagePerSecond / building->GetHP() * keenness * (isDuty ? kNetWorth : 1);
        if (rate > bestRate) {
            bestRate = rate;
            best = building;
        }
    }
    return best;
}

bool Tactics::Aim()
{
    const Building* wanted = ChooseFocus();
    const Building* present = Fetch<Building>(Battle().GetSelectTargetId());
    // Equal also covers both being null, which gives false. If the right target is already set,
    // all that is left is to bomb an obstacle that must fall.
    if (wanted == present)
        return wanted && Building_IsObstacle(*wanted) && m_Aims.MustBreak(*wanted) &&
               Buy(m_Builder.BombNear(wanted->GetPosition()));
    // A tap on the focus target releases it.
    const auto point = BarePointOf(wanted ? *wanted : *present);
    // No point means that monsters cover every tile of it; the step then reports nothing done and
    // is tried again on a later turn.
    if (point)
        m_Hands.Tap(*point);
    return point.has_value();
}

} // namespace hg::Bot
