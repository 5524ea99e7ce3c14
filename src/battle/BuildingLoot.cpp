// What a destroyed obstacle leaves: money, a tower, a pick-up or the next obstacle.
#include "battle/Building.h"

#include "battle/ActorTools.h"
#include "battle/BattleState.h"
#include "battle/BuildHints.h"
#include "battle/Fort.h"
#include "battle/Fruit.h"
#include "battle/GameInterface.h"
#include "battle/HitTests.h"
#include "battle/Stat.h"
#include "battle/Tower.h"
#include "core/Building.h"
#include "core/Fruit.h"
#include "core/Tower.h"
#include "engine/Random.h"
#include "guidance/Achievement.h"
#include "util/DebugLog.h"
#include "util/Numbers.h"
#include "util/Sound.h"
#include "util/Text.h"

#include <algorithm>

namespace hg {
namespace {

// Above 1 this slot is the amount of the obstacle's pick-up; kReleased also marks one that came out of another.
constexpr int kAmountSlot = 4;
constexpr double kReleased = 99;

// IceCream and Meat stand here twice to take two of the six entries each.
constexpr std::array kRandomFood{"Orange", "Pear", "IceCream", "IceCream", "Meat", "Meat"};
constexpr double kClockPicksItselfAfter = 1;

// A pick-up, and an obstacle as wide as the old one, leave no room for what the other tiles hold.
enum class ERelease { LeavesRoom, TakesAll };

// Marks the clock as pending and selects it after the delay. The slot is read again when the delay
// ends, so a clock whose slot has changed by then is left alone.
void PickLater(Fruit& clock)
{
    clock.SetExtraArg(kFruitPendingSlot, 1);
    clock.GetModel()->Run(Sequence(Delay(kClockPicksItselfAfter), CallOn(clock, [](Fruit& waiting) {
                                       if (waiting.GetExtraArg(kFruitPendingSlot) == 1)
                                           Fruit_OnSelected(waiting);
                                   })));
}

void Building_AddFruit(const std::string& type, const Building& holder, double amount)
{
    const auto fruit = Fruit::Create(type, std::max(holder.GetConfig().GetInt("Width"), 1));
    if (!fruit)
        return dbglog("Building.CreateFruit fruitType error:{}", type);
    // The holder's own amount wins when it is above 1: a slot of 25 gives 25 whatever the caller
    // passes. Otherwise the passed amount counts, raised to at least 1, so a list entry with
    // amount 0 still yields 1.
    const double ownAmount = holder.GetExtraArg(kAmountSlot);
    fruit->SetExtraArg(kFruitAmountSlot, ownAmount > 1 ? ownAmount : std::max(amount, 1.0));
    Fruit_Place(fruit, holder.GetPosition());
    if (Fruit_IsClockItem(type))
        PickLater(*fruit);
}

void DropConfiguredFruit(const Building& holder, double amount)
{
    // A type without a configured pick-up drops nothing, and "Random" stands for a draw from
    // kRandomFood.
    const auto type = holder.GetConfig().GetString("Fruit");
    if (!type.empty())
        Building_AddFruit(type == "Random" ? Random::Pick(kRandomFood) : type, holder, amount);
}

// Moves the type from the hidden towers to the offered ones. The early return guards the erase,
// because erasing the end iterator that find returns for an absent type is undefined.
void UnlockInBuildMenu(const std::string& type)
{
    if (!GameInterface::IsHideTower(type))
        return;
    g_BuildTowers.HideTowers.erase(std::ranges::find(g_BuildTowers.HideTowers, type));
    g_BuildTowers.Towers.push_back(type);
}

// The tower is placed on its tile before Tower_OnBuild and the statistics see it. Only a "Cage"
// also opens the type for building; other holders give just this one tower.
void ReleaseTower(const Building& holder, const std::string& type, int level, Vec2 tile)
{
    const auto tower = Tower::Create(type, level);
    if (!tower)
        return dbglog("Building.CreateTower towerType error:{}", type);
    Tower_Place(tower, tile);
    Tower_OnBuild(*tower, true);
    Stat::GetInstance().OnGetTowerFromBuilding(*tower);
    if (holder.GetBuildingType() == "Cage")
        UnlockInBuildMenu(type);
}

// The successor shares the map's entry of the obstacle that it comes from. Null for an unknown type.
Building* AddSuccessor(const Building& holder, const std::string& type, Vec2 point)
{
    const auto successor = Building::CreateScript(type, holder.GetTileObject());
    if (!successor)
        return nullptr;
    successor->SetPosition(point);
    Battle().AddObject(successor);
    // The caller gets a plain pointer, so it relies on the battle, which the obstacle has just
    // joined, to keep it alive.
    return successor.get();
}

// A wide successor takes the holder's own position and ends the release for the remaining tiles,
// while a narrow one stands on the given tile. Building_OnCreate is not run here, so the
// footprint, bubble and life are set one by one.
ERelease ReleaseObstacle(const Building& holder, const std::string& type, Vec2 tile)
{
    const bool isWide = Building_GetConfigByType(type).GetInt("Width") > 1;
    if (Building* obstacle = AddSuccessor(holder, type, isWide ? holder.GetPosition() : tile)) {
        // The successor shares the holder's map entry and with it the release lists. Without this
        // mark, ReleaseLists would release from the same lists again when the successor breaks.
        obstacle->SetExtraArg(kAmountSlot, kReleased);
        Building_SetPhyProp(*obstacle, EPhy::Block);
        Building_SetAddHp(*obstacle);
    }
    return isWide ? ERelease::TakesAll : ERelease::LeavesRoom;
}

// Releases one pick of a list of "name,level,weight" entries.
ERelease Building_CreateObject(const Building& holder, const std::string& list, Vec2 tile)
{
    const auto entries = SplitEntries(list, 3);
    std::vector<int> weights;
    weights.reserve(entries.size());
    for (const auto& fields : entries)
        weights.push_back(Util::ToInt(NumberIn(fields[2])));
    // When nothing is drawn the tile stays bare, and the other tiles still get their turn.
    const auto picked = DrawByWeight(weights);
    if (!picked)
        return ERelease::LeavesRoom;

    const std::string& name = entries[*picked][0];
    // The second field is the level of a tower but the amount of a pick-up. An obstacle ignores
    // it.
    const int level = Util::ToInt(NumberIn(entries[*picked][1]));
    if (Tower::IsTower(name)) {
        ReleaseTower(holder, name, level, tile);
        return ERelease::LeavesRoom;
    }
    if (Fruit::IsFruit(name)) {
        Building_AddFruit(name, holder, level);
        return ERelease::TakesAll;
    }
    return ReleaseObstacle(holder, name, tile);
}

// A single-tile obstacle may use the plain "Tower" property and falls back to "Tower1". A wider
// one reads a numbered property per tile, so index 2 of four tiles reads "Tower3".
std::string ReleaseListOf(const Building& holder, std::size_t tile, std::size_t tileCount)
{
    const auto only = tileCount == 1 ? holder.GetExtraPropertyString("Tower") : "";
    return !only.empty() ? only : holder.GetExtraPropertyString("Tower" + std::to_string(tile + 1));
}

// False when the map gives the obstacle no list.
bool ReleaseLists(const Building& holder)
{
    if (holder.GetExtraArg(kAmountSlot) == kReleased)
        return false;
    const auto tiles = CoveredTileCentres(holder);
    bool hasList = false;
    for (std::size_t tile = 0; tile < tiles.size(); ++tile) {
        const auto list = ReleaseListOf(holder, tile, tiles.size());
        if (list.empty())
            continue;
        // This is set before the draw, so an obstacle whose list yields nothing does not drop its
        // configured pick-up instead.
        hasList = true;
        if (Building_CreateObject(holder, list, tiles[tile]) == ERelease::TakesAll)
            break;
    }
    return hasList;
}

// Both sequences last one second and run together. The scale is read before the part shrinks to
// 0.1 so that the last step can restore it, and the two moves of 40 cancel out. Null is accepted
// because a link may have no bubble.
void PopUp(const NodePtr& part)
{
    if (!part)
        return;
    const Vec2 scale = part->Scale();
    constexpr double kStep = 1.0 / 3;
    part->SetScale(0.1);
    part->Run(Sequence(ScaleTo(kStep, scale * 0.8), ScaleTo(kStep, scale * 1.3), ScaleTo(kStep, scale)));
    part->Run(Sequence(MoveBy(0.5, {0, 40}, Ease::QuadOut), MoveBy(0.5, {0, -40}, Ease::QuadIn)));
}

// Puts the next obstacle of the chain where the broken one stood. An empty entry or an unknown
// type ends the chain here.
void RaiseChainLink(const Building& broken, const std::string& entry, int position)
{
    const auto fields = Util::SplitString(entry, ",");
    Building* link = fields.empty() ? nullptr : AddSuccessor(broken, fields[0], broken.GetPosition());
    if (!link)
        return;
    // The optional second field goes into the slot that Building_AddFruit prefers, so a link can
    // override the amount shared by the whole chain.
    if (fields.size() > 1)
        link->SetExtraArg(kAmountSlot, NumberIn(fields[1]));
    Building_OnCreate(*link, position);
    // The link remembers the entry after its own, which is where the chain goes on when this link
    // breaks.
    link->SetCreateBuildIndex(position + 1);
    PopUp(link->GetModel()->GetSprite());
    PopUp(link->GetModel()->Child(kBubbleTag));
}

// A chain lists the obstacles that follow one another, perhaps after the amount of every link's pick-up.
void Building_CreateSedBuild(const Building& broken)
{
    const auto entries = Util::SplitString(broken.GetExtraPropertyString("BuildCreate"), "#");
    if (entries.empty())
        return;
    const auto amount = Util::ToNumber(entries.front());
    DropConfiguredFruit(broken, amount.value_or(1));
    // A leading number is an amount and not a link, so it is skipped. With "50#A#B" and an index
    // of 0, next is 1 and A rises with index 2. When A breaks B rises with index 3, and when B
    // breaks 3 is past the end, so only the pick-up drops.
    const int next = std::max(broken.GetCreateBuildIndex(), amount ? 1 : 0);
    if (next < std::ssize(entries))
        RaiseChainLink(broken, entries[next], next);
}

} // namespace

void Building_OnDestroy(Building& building)
{
    Util_PlaySoundEffect("zhangaiwu.wav");
    if (const double loot = building.GetBuildingProperty("Money"); loot > 0)
        Battle().AddMoney(loot, false, building.GetPosition());
    Achievement_UpdateBattle("battle_05", 1, true);
    Achievement_UpdateBattle("battle_06", 1, true);
    // The tiles are freed before anything is released, because a successor blocks its own tiles
    // again. In the other order this write would open the ground under it.
    Building_SetPhyProp(building, EPhy::Empty, true);

    if (Building_IsNet(building))
        Fort_OnDestroyNet(building);
    else if (!building.GetExtraPropertyString("BuildCreate").empty())
        Building_CreateSedBuild(building);
    else if (!ReleaseLists(building))
        DropConfiguredFruit(building, 1);
    // The grid is shown last, after the freed tiles may have been taken again by a tower or a
    // successor.
    GameScene_ShowBg();
}

} // namespace hg
