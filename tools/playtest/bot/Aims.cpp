/*
 * Answers what the bot may buy, should favour and must break or spare, by asking the battle's
 * quest entries. `Open` picks the conditions that still matter to this player, and the questions
 * about conditions go through that list, while `Forbids` and `Serves` judge one condition against
 * a tower or a building. `Contents` looks inside a building, so that the effect of breaking it is
 * known beforehand. Only a reference to the plan is held, so the plan must outlive the object, and
 * the answers follow the battle from moment to moment.
 */
#include "playtest/bot/Aims.h"

#include "battle/ActorTools.h"
#include "battle/Building.h"
#include "battle/Fort.h"
#include "battle/GameInterface.h"
#include "battle/Stat.h"
#include "battle/Tower.h"
#include "core/Core.h"

#include <algorithm>

namespace hg::Bot {
namespace {

using enum EQuest;

// Factors on a purchase's worth, against 1 for an ordinary tower. `Liking` returns the strongest
// that applies and does not multiply them.
constexpr double kPreferred = 1.6;
constexpr double kChampion = 4;
constexpr double kRequired = 15;
// After so long without a purchase the spell of thrift has begun.
constexpr double kThriftBegins = 2;

bool Lists(const std::vector<std::string>& list, const std::string& type)
{
    return std::ranges::count(list, type) > 0;
}

bool Forbids(const QuestEntry& entry, const std::string& tower)
{
    // A random tower could turn out to be the forbidden type, so it is treated as if it were.
    const bool isMeant = entry.Args.type == tower || tower == kRandomType;
    // An entry without a count is not full, since an empty optional compares below any number.
    const auto isFull = [&] { return entry.Count() >= entry.Args.count; };
    // This limit is on towers of all types together, from which the hero is exempt.
    if (entry.Type == BuildTowerMost)
        return !Tower_IsAnimal(tower) && isFull();
    return isMeant && (entry.Type == NoBuildTower || (entry.Type == BuildTowerLimit && isFull()));
}

bool Serves(const QuestEntry& entry, const Building& building)
{
    const auto holdsOne = [&](auto matches) { return std::ranges::any_of(Contents(building), matches); };
    const auto isMeant = [&](const std::string& type) { return type == entry.Args.type; };
    switch (entry.Type) {
    case DestroyBuilding:
        return isMeant(building.GetTypeName()) || holdsOne(isMeant);
    case BuildTowerTopLevel:
    case KillMonsterByTower:
        return building.GetTypeName() == "Cage" && holdsOne(isMeant);
    case GetTowerFromBuilding:
        return holdsOne(isMeant);
    case GetFruit:
        // Random food may turn out to be the wanted one.
        return holdsOne(isMeant) || building.GetConfig().GetString("Fruit") == "Random";
    case FindTower:
        return holdsOne(Tower::IsTower);
    case GetFruitX:
        return holdsOne(Fruit::IsFruit) || building.GetConfig().Has("Fruit");
    case GetMoney:
    case GetMoneyLeast:
    case ClearAllBuilding:
        return Building_IsObstacle(building);
    default:
        return false;
    }
}

} // namespace

std::vector<std::string> Contents(const Building& building)
{
    std::vector<std::string> types;
    for (const char* list : {"Tower", "Tower1", "Tower2", "Tower3", "Tower4", "BuildCreate"})
        for (const auto& fields : SplitEntries(building.GetExtraPropertyString(list), 1))
            types.push_back(fields.front());
    // A copy, because the loop adds to `types` while it runs. The building itself joins the
    // holders, since it may have food of its own.
    auto holders = types;
    holders.push_back(building.GetTypeName());
    for (const std::string& holder : holders)
        if (const auto food = Building_GetConfigByType(holder).GetString("Fruit"); Fruit::IsFruit(food))
            types.push_back(food);
    return types;
}

std::vector<const QuestEntry*> Aims::Open() const
{
    std::vector<const QuestEntry*> open;
    // With no conditions in the list, this player is neither bound nor driven by any of them.
    if (m_Plan.player == EPlayer::Heedless)
        return open;
    for (const QuestEntry& entry : Quest::GetInstance().m_Data)
        if (entry.State == EQuestState::Running && (!entry.IsProhibition() || entry.IsWatched()))
            open.push_back(&entry);
    return open;
}

bool Aims::AnyOpen(const auto& holds) const
{
    return std::ranges::any_of(Open(), [&](const QuestEntry* entry) { return holds(*entry); });
}

bool Aims::IsOpen(EQuest kind) const
{
    return AnyOpen([=](const QuestEntry& entry) { return entry.Type == kind; });
}

bool Aims::MayBuild(const std::string& type) const
{
    return !Lists(m_Plan.avoid, type) && !AnyOpen([&](const QuestEntry& entry) { return Forbids(entry, type); });
}

bool Aims::MaySpend() const
{
    const auto isUnderWay = [](const QuestEntry& entry) {
        return entry.Type == NoUseMoneyInTime && entry.CountTime >= kThriftBegins;
    };
    // Before the plan's thrift wave money is spent freely. From then on a spell that has lasted 2
    // seconds is left unbroken, while a younger one may be given up for a purchase.
    return Battle().GetMonsterCreater().GetCurRound() < m_Plan.thriftWave || !AnyOpen(isUnderWay);
}

bool Aims::AreTowersRationed() const
{
    return IsOpen(BuildTowerMost);
}

double Aims::Liking(const Purchase& purchase) const
{
    // New towers of the type are required only until enough were built, upgrades for as long as
    // the condition is open. With a count of 2 and one tower built, both a build and an upgrade
    // get 15; with two built, only the upgrade does.
    const bool leadsToTheTop = AnyOpen([&](const QuestEntry& entry) {
        return entry.Type == BuildTowerTopLevel && entry.Args.type == purchase.type &&
               (purchase.kind == Purchase::Kind::Upgrade ||
                Stat::GetInstance().GetTowerCount(purchase.type) < entry.Args.count);
    });
    if (leadsToTheTop)
        return kRequired;
    if (IsChampion(purchase.type))
        return kChampion;
    return Lists(m_Plan.prefer, purchase.type) ? kPreferred : 1;
}

bool Aims::IsChampion(const std::string& type) const
{
    return AnyOpen(
        [&](const QuestEntry& entry) { return entry.Type == KillMonsterByTower && entry.Args.type == type; });
}

bool Aims::MustHoldBack(const std::string& type) const
{
    // A champion who is still caged needs the others to free him.
    return AnyOpen([&](const QuestEntry& entry) {
        return entry.Type == KillMonsterByTower && entry.Args.type != type &&
               !GameInterface::IsHideTower(entry.Args.type);
    });
}

bool Aims::MustSpare(const Building& building) const
{
    return AnyOpen([&](const QuestEntry& entry) {
        if (entry.Type == NoDestroyBuilding)
            return entry.Args.type == building.GetTypeName();
        // A tower that it releases counts as built.
        const auto offends = [&](const std::string& type) { return Tower::IsTower(type) && Forbids(entry, type); };
        return entry.IsProhibition() && std::ranges::any_of(Contents(building), offends);
    });
}

bool Aims::SparesAny() const
{
    return AnyOpen([](const QuestEntry& entry) { return entry.IsProhibition(); });
}

bool Aims::MustBreak(const Building& building) const
{
    // Comes first, so that a prohibition outweighs every reason to break the building.
    if (MustSpare(building))
        return false;
    if (building.GetTypeName() == kFortType)
        return !HasOpenGoal() && (m_Plan.player != EPlayer::Thorough || Building_IsAllClear());
    return Building_IsNet(building) || m_Plan.player == EPlayer::Thorough ||
           Lists(m_Plan.breakFirst, building.GetTypeName()) ||
           AnyOpen([&](const QuestEntry& entry) { return Serves(entry, building); });
}

bool Aims::IsInAHurry() const
{
    return IsOpen(KillMonsterInTime);
}

bool Aims::NeedsFullLife() const
{
    return m_Plan.player == EPlayer::Thorough || IsOpen(FullHP);
}

bool Aims::HasOpenGoal() const
{
    // `FullHP` is no reason to prolong the battle, although it is not a prohibition.
    return AnyOpen([](const QuestEntry& entry) { return !entry.IsProhibition() && entry.Type != FullHP; });
}

std::optional<double> Aims::SecondsLeft() const
{
    std::optional<double> least;
    for (const QuestEntry* entry : Open()) {
        // Limits count from the battle's start: one of 60 leaves 15 after 45 seconds. An entry
        // without a limit, or past it, comes out at zero or less and is skipped.
        const double left = entry->Time - Battle().GetRunningTime();
        if (!entry->IsProhibition() && left > 0)
            least = std::min(least.value_or(left), left);
    }
    return least;
}

} // namespace hg::Bot
